#pragma once

#include "PdfAdditions.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

class QIODevice;

namespace vitrana::documents {

struct TableCell {
    QString text;
    QColor background = Qt::transparent;
    bool bold = false;
};

// A table drawn row by row; a header group spans several columns above the
// header row. Header texts wrap; body cells take their column's alignment.
struct Table {
    QList<double> widths;             // points
    QList<Qt::Alignment> alignments;  // per column; left when missing
    QList<QPair<QString, int>> headerGroups;
    QList<TableCell> header;
    QList<QList<TableCell>> rows;
    double fontSize = 8;
    double rowHeight = 13;
};

// What every page and the file's properties say about a document.
struct DocumentInfo {
    QString title;    // the file's title, also in the footer
    QString subject;  // the file's subject
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// An A4 PDF being written top to bottom in points, breaking pages as it goes
// and ending every page with a footer: the program's version, the document's
// title and "page N of M". Sections become the file's bookmarks.
class PdfCanvas {
public:
    // pageTotal is the M of the footers (0 while it is still unknown).
    PdfCanvas(QIODevice* device, const DocumentInfo& info, int pageTotal);
    ~PdfCanvas();

    bool isOpen() const { return m_painter.isActive(); }
    // Ends the document; false when any write to its file failed.
    bool finish();

    QPainter& painter() { return m_painter; }
    double width() const { return m_area.width(); }
    double bottom() const;
    double y() const { return m_y; }
    int pageCount() const { return m_page; }
    const QList<PdfBookmark>& bookmarks() const { return m_bookmarks; }
    void skip(double points) { m_y += points; }
    void newPage();
    // Starts a new page when less than this much room is left.
    void ensureRoom(double points);

    void heading(const QString& text, double size = 16, bool bookmarked = false);
    // A heading of 13 points that is also a bookmark of the file.
    void section(const QString& text);
    void bookmark(const QString& title);
    void paragraph(const QString& text, double size = 10, bool justify = false);
    void bullet(const QString& text, double size = 10);
    // Lines in two columns side by side, each half the page wide.
    void twoColumns(const QStringList& left, const QStringList& right, double size = 10);
    void table(const Table& table);
    // A picture scaled to fit, framed, with its caption below.
    void image(const QImage& picture, double maxWidth, double maxHeight, const QString& caption = {});
    static QSizeF imageSize(const QImage& picture, double maxWidth, double maxHeight);
    // Text placed at the foot of the current page, above the footer.
    void footnote(const QStringList& lines, double size = 8);
    double textHeight(const QString& text, const QFont& font, double width, int flags);

private:
    double rowHeight(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header);
    // Draws a row of the given height (from rowHeight).
    void drawRow(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header,
                 double height);
    void drawHeader(const Table& table);
    void drawFooter();

    QPdfWriter m_writer;
    QPainter m_painter;
    DocumentInfo m_info;
    QRectF m_area;
    double m_pageHeight = 0;
    double m_y = 0;
    int m_page = 1;
    int m_pageTotal = 0;
    QList<PdfBookmark> m_bookmarks;
};

// A font of the documents at a size in points.
QFont documentFont(double size, bool bold = false);

}  // namespace vitrana::documents
