/*
 * Shows PDF documents in windows of their own, with buttons for pages and zoom. showPdfViewer
 * looks up the window by the file's path, loads a new one where none is visible, and shows it only
 * if the document could be read. Inside a window the view's navigator holds the current page and
 * the view holds the zoom; the tool bar keeps no copy of its own but is brought up to date by
 * showPosition after either changes.
 */
#include "analysis/pdfviewer/PdfViewer.h"

#include "gui/Prompts.h"
#include "gui/SingleWindow.h"
#include "gui/WindowPlacement.h"
#include "gui/WindowStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

namespace vitrana {
namespace {

// Must stay in ascending order: stepZoom moves by index, zoomToFitWidth keeps the last step that
// fits, and showPosition takes the two ends as the limits.
constexpr std::array ZoomSteps = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr double ActualSize = 1.0;

// An empty text means that the document was read; showPdfViewer decides by that.
QString readingProblem(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::None: return {};
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("The file cannot be opened.");
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme: return QStringLiteral("It is protected by a password.");
    default: return QStringLiteral("It is not a PDF document, or a damaged one.");
    }
}

// Keyed by absolute path. A QPointer turns null when its viewer is deleted, so an entry may stay
// behind without dangling.
QHash<QString, QPointer<PdfViewer>>& openViewers()
{
    static QHash<QString, QPointer<PdfViewer>> viewers;
    return viewers;
}

}  // namespace

PdfViewer::PdfViewer(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window)
{
    const QString name = QFileInfo(path).fileName();
    setObjectName(QStringLiteral("PdfViewer"));
    setWindowTitle(name);
    setAccessibleName(name);

    m_document = new QPdfDocument(this);
    // The problem is kept, not shown, so that showPdfViewer can ask for it before any window
    // appears.
    m_problem = readingProblem(m_document->load(path));
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("PdfViewer_Pages"));
    m_view->setAccessibleName(QStringLiteral("Pages of ") + name);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setDocument(m_document);

    auto* layout = new QVBoxLayout(this);
    // Creates the page box, labels and buttons that the lines below fill and connect, so it has to
    // come first.
    layout->addWidget(buildToolBar());
    layout->addWidget(m_view, 1);
    // A document that failed to load has no pages; the lower bound of 1 still gives the box a
    // valid range. The range is set before valueChanged is connected, so it causes no jump.
    m_page->setRange(1, std::max(1, pageCount()));
    m_pageCount->setText(QStringLiteral("of %1").arg(pageCount()));

    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &PdfViewer::showPosition);
    // The box counts pages from 1, the navigator from 0.
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) { goToPage(page - 1); });
    connect(m_previous, &QPushButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { stepZoom(-1); });
    connect(m_zoomIn, &QPushButton::clicked, this, [this] { stepZoom(+1); });
    addShortcut(QKeySequence::ZoomIn, [this] { stepZoom(+1); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { stepZoom(+1); });
    addShortcut(QKeySequence::ZoomOut, [this] { stepZoom(-1); });
    look::closeOnEscape(this);
    // No page change has been reported yet, so the first state of the tool bar is set by hand.
    showPosition();
    m_view->setFocus();
    resize(QSize(900, 1000).boundedTo(screen()->availableSize() * 0.9));
}

// The document goes before the view as the children are deleted, and the
// view's navigator then reports a page change: not to this half-destroyed
// window.
PdfViewer::~PdfViewer() { disconnect(m_view->pageNavigator(), nullptr, this, nullptr); }

QWidget* PdfViewer::buildToolBar()
{
    m_previous = addButton(QStringLiteral("PdfViewer_Previous"), QStringLiteral("&Previous page"),
                           QStringLiteral("Go to the previous page"));
    m_next = addButton(QStringLiteral("PdfViewer_Next"), QStringLiteral("&Next page"),
                       QStringLiteral("Go to the next page"));
    m_page = new QSpinBox;
    m_page->setObjectName(QStringLiteral("PdfViewer_Page"));
    m_page->setAccessibleName(QStringLiteral("Page number"));
    // Otherwise typing 12 would first jump to page 1; now the value counts once the entry is
    // finished.
    m_page->setKeyboardTracking(false);
    auto* pageLabel = new QLabel(QStringLiteral("P&age"));
    pageLabel->setBuddy(m_page);
    m_pageCount = new QLabel;
    m_pageCount->setObjectName(QStringLiteral("PdfViewer_PageCount"));
    m_zoomOut = addButton(QStringLiteral("PdfViewer_ZoomOut"), QStringLiteral("Zoom &out"),
                          QStringLiteral("Smaller pages (Ctrl+-)"));
    m_zoomIn = addButton(QStringLiteral("PdfViewer_ZoomIn"), QStringLiteral("Zoom &in"),
                         QStringLiteral("Larger pages (Ctrl++)"));
    m_zoomLabel = new QLabel;
    m_zoomLabel->setObjectName(QStringLiteral("PdfViewer_Zoom"));

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_previous, m_next, pageLabel, m_page, m_pageCount})
        row->addWidget(widget);
    row->addStretch(1);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_zoomOut, m_zoomLabel, m_zoomIn})
        row->addWidget(widget);
    return bar;
}

QPushButton* PdfViewer::addButton(const QString& name, const QString& caption, const QString& toolTip)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

void PdfViewer::addShortcut(const QKeySequence& keys, const std::function<void()>& action)
{
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, action);
}

int PdfViewer::pageCount() const { return m_document->pageCount(); }

int PdfViewer::currentPage() const { return m_view->pageNavigator()->currentPage(); }

void PdfViewer::goToPage(int page)
{
    // In a document of 12 pages a request for page 12 becomes 11, the last index. The inner max
    // keeps the upper bound from falling to -1 without pages, which std::clamp does not allow.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    // The present zoom goes along so that a change of page asks for no other zoom.
    m_view->pageNavigator()->jump(page, {}, zoom());
}

double PdfViewer::zoom() const { return m_view->zoomFactor(); }

void PdfViewer::stepZoom(int steps)
{
    const double from = zoom();
    // The exact comparison works because the view starts at 1.0 and this class sets only values
    // from ZoomSteps. From 1.0, at index 2, one step up gives index 3, or 1.25; at either end the
    // clamp keeps the zoom as it is.
    const auto* now = std::find(ZoomSteps.begin(), ZoomSteps.end(), from);
    const double to =
        ZoomSteps[std::size_t(std::clamp<std::ptrdiff_t>(now - ZoomSteps.begin() + steps, 0, ZoomSteps.size() - 1))];
    // The view keeps its place in the document: what was at its top edge
    // stays there, as far as the end of the document lets it.
    QScrollBar* scroll = m_view->verticalScrollBar();
    // Read before the zoom changes, since that changes the scroll range, and written back after
    // it: position 600 going from 1.0 to 1.5 becomes 900.
    const int position = scroll->value();
    m_view->setZoomFactor(to);
    scroll->setValue(qRound(position * to / from));
    // A zoom need not change the page, so the navigator's signal cannot be relied on to update the
    // label and buttons.
    showPosition();
}

// Chooses the starting zoom; a later show keeps the one the user has reached, because m_zoomChosen
// stays true.
void PdfViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once the view has its size, the first time only.
    if (!std::exchange(m_zoomChosen, true)) {
        m_view->setZoomFactor(zoomToFitWidth());
        showPosition();
    }
}

// Picks the largest step up to actual size at which the first page fits the view's width. A page
// 595 points wide at 96 dpi takes about 793 pixels: with room for 700 the step 1.0 is too wide and
// 0.75, about 595 pixels, is chosen.
double PdfViewer::zoomToFitWidth() const
{
    const QMargins margins = m_view->documentMargins();
    const double room = m_view->viewport()->width() - margins.left() - margins.right();
    // At zoom 1 a point of the page is a point on screen: 1/72 inch.
    const double printedWidth = m_document->pagePointSize(0).width() * m_view->logicalDpiX() / 72.0;
    // Stays the answer when even the smallest step is too wide; the user then scrolls sideways.
    double fitting = ZoomSteps.front();
    for (const double zoom : ZoomSteps) {
        if (zoom <= ActualSize && printedWidth * zoom <= room)
            fitting = zoom;
    }
    return fitting;
}

void PdfViewer::showPosition()
{
    const int page = currentPage();
    {
        // Scrolling also changes the current page. Unblocked, setValue would call goToPage, which
        // would jump to the top of that page under the user's hand.
        const QSignalBlocker quiet(m_page);
        m_page->setValue(page + 1);
    }
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < pageCount());
    const QString percent = QStringLiteral("%1 %").arg(qRound(zoom() * 100));
    m_zoomLabel->setText(percent);
    m_zoomLabel->setAccessibleName(QStringLiteral("Zoom ") + percent);
    m_zoomOut->setEnabled(zoom() > ZoomSteps.front());
    m_zoomIn->setEnabled(zoom() < ZoomSteps.back());
}

void showPdfViewer(const QString& path, QWidget* parent)
{
    // The absolute path lets a relative and a full spelling of one file share a window.
    QPointer<PdfViewer>& slot = openViewers()[QFileInfo(path).absoluteFilePath()];
    // Loaded ahead of showSingleWindow, so that an unreadable document brings a message and no
    // window; the unique_ptr then deletes the viewer on return. A viewer that is still visible is
    // not loaded again.
    std::unique_ptr<PdfViewer> fresh;
    if (!slot || !slot->isVisible()) {
        fresh = std::make_unique<PdfViewer>(path);
        if (!fresh->problem().isEmpty()) {
            showErrorMessage(parent, QStringLiteral("The document could not be shown: %1\n%2")
                                         .arg(QDir::toNativeSeparators(path), fresh->problem()));
            return;
        }
    }
    // Relies on being called only when no visible viewer is in the slot, as fresh is null
    // otherwise. The release hands the window over, so it outlives this function.
    showSingleWindow(slot, [&fresh] {
        look::centreOnScreen(fresh.get());
        look::keepOnScreenWhenShown(fresh.get());
        return fresh.release();
    });
}

}  // namespace vitrana
