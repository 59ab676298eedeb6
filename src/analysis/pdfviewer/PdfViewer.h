#pragma once

#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QSpinBox;

namespace vitrana {

// A PDF document in a window of the program's own, for a desktop that has
// no viewer for it: the pages one under another on the desktop's dark
// ground, a page box with the page count, the previous and next page, and
// zoom in steps from 50 to 400 per cent (100 is the printed size). It
// opens at the printed size, or at the largest step that shows the whole
// width of the first page when that is too wide. Its title is the
// document's file name; Esc closes it.
class PdfViewer : public QWidget {
    Q_OBJECT

public:
    // Reads the document at once; problem() says whether it could.
    explicit PdfViewer(const QString& path, QWidget* parent = nullptr);
    ~PdfViewer() override;

    // Why the document could not be read, or an empty text.
    QString problem() const { return m_problem; }

    int pageCount() const;
    // The page at the reading line of the view, from 0.
    int currentPage() const;
    void goToPage(int page);
    double zoom() const;
    // Steps the zoom up (+1) or down (-1), within the steps there are.
    void stepZoom(int steps);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolBar();
    QPushButton* addButton(const QString& name, const QString& caption, const QString& toolTip);
    void addShortcut(const QKeySequence& keys, const std::function<void()>& action);
    void showPosition();
    // The largest zoom step up to the printed size at which the first
    // page's width fits in the view.
    double zoomToFitWidth() const;

    QPdfDocument* m_document = nullptr;
    QPdfView* m_view = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QSpinBox* m_page = nullptr;
    QLabel* m_pageCount = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QString m_problem;
    bool m_zoomChosen = false;
};

// Shows the PDF file at `path` in its viewer window, one window per file:
// a second call brings the open one forward. A file that is no readable
// PDF is reported in the warning box, over `parent`, and opens nothing.
void showPdfViewer(const QString& path, QWidget* parent);

}  // namespace vitrana
