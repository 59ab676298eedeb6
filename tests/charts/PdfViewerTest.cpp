// The program's own PDF viewer, for a desktop with no viewer of its own:
// the document's name and pages, page by page, zoom, Esc, and its look
// under a light and a dark desktop palette.
#include "analysis/pdfviewer/PdfViewer.h"
#include "Contrast.h"
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "gui/WindowStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Pixels of the image that read as text on the ground: 4.5:1 against it,
// darker or lighter as asked.
int textPixels(const QImage& image, const QColor& ground, bool darkText)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const bool darker = luminance(pixel) < luminance(ground);
            count += (darker == darkText && contrastRatio(pixel, ground) >= 4.5) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class PdfViewerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_threePages;

    QWidget* openViewer(const QString& path)
    {
        showPdfViewer(path, nullptr);
        QWidget* viewer = visibleWindow(u"PdfViewer"_s);
        if (viewer && !QTest::qWaitForWindowExposed(viewer))
            return nullptr;
        return viewer;
    }

    template <typename Widget> static Widget* part(QWidget* viewer, const QString& name)
    {
        auto* widget = viewer->findChild<Widget*>(u"PdfViewer_"_s + name);
        if (!widget)
            qWarning("no PdfViewer_%s", qPrintable(name));
        return widget;
    }

    static void click(QWidget* viewer, const QString& button)
    {
        QTest::mouseClick(part<QPushButton>(viewer, button), Qt::LeftButton);
    }

    static int shownPage(QWidget* viewer) { return part<QSpinBox>(viewer, u"Page"_s)->value(); }
    static QString zoomText(QWidget* viewer) { return part<QLabel>(viewer, u"Zoom"_s)->text(); }

private slots:
    void initTestCase()
    {
        look::installFonts();
        QVERIFY(m_folder.isValid());
        m_threePages = m_folder.filePath(u"three pages.pdf"_s);
        QVERIFY(writePdf(m_threePages, 3));
    }

    void cleanup()
    {
        closeAllWindows();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void showsTheDocumentByNameWithItsPageCount_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("five pages") << 5;
    }

    void showsTheDocumentByNameWithItsPageCount()
    {
        QFETCH(int, pages);
        const QString path = m_folder.filePath(u"guide %1.pdf"_s.arg(pages));
        QVERIFY(writePdf(path, pages));
        QWidget* viewer = openViewer(path);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), u"guide %1.pdf"_s.arg(pages));
        QCOMPARE(part<QLabel>(viewer, u"PageCount"_s)->text(), u"of %1"_s.arg(pages));
        QCOMPARE(part<QSpinBox>(viewer, u"Page"_s)->maximum(), pages);
        QCOMPARE(shownPage(viewer), 1);
        QVERIFY(!part<QPushButton>(viewer, u"Previous"_s)->isEnabled());
        QCOMPARE(part<QPushButton>(viewer, u"Next"_s)->isEnabled(), pages > 1);
    }

    // On a 1920 × 1080 screen an upright A4 page shows whole at its printed
    // size; a landscape one is shown smaller, its whole width in view.
    void opensAtTheLargestZoomShowingThePageWidth_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("zoom");
        QTest::newRow("portrait") << QPageLayout::Portrait << u"100 %"_s;
        QTest::newRow("landscape") << QPageLayout::Landscape << u"75 %"_s;
    }

    void opensAtTheLargestZoomShowingThePageWidth()
    {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, zoom);
        const QString path = m_folder.filePath(u"page %1.pdf"_s.arg(int(orientation)));
        QVERIFY(writePdf(path, 2, orientation));
        QWidget* viewer = openViewer(path);
        QVERIFY(viewer);
        QCOMPARE(zoomText(viewer), zoom);
        QCOMPARE(part<QAbstractScrollArea>(viewer, u"Pages"_s)->horizontalScrollBar()->maximum(), 0);
        click(viewer, u"ZoomIn"_s);
        QVERIFY(part<QAbstractScrollArea>(viewer, u"Pages"_s)->horizontalScrollBar()->maximum() > 0);
    }

    // The buttons and the page box move the view to the page; scrolling
    // the view moves the page box.
    void pagesAreReachedByButtonsPageBoxAndScrolling()
    {
        QWidget* viewer = openViewer(m_threePages);
        QVERIFY(viewer);
        QScrollBar* scroll = part<QAbstractScrollArea>(viewer, u"Pages"_s)->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);
        click(viewer, u"Next"_s);
        QCOMPARE(shownPage(viewer), 2);
        const int secondPage = scroll->value();
        QVERIFY(secondPage > 0);

        typeInto(part<QSpinBox>(viewer, u"Page"_s), u"3"_s);
        QTest::keyClick(part<QSpinBox>(viewer, u"Page"_s), Qt::Key_Return);
        QCOMPARE(shownPage(viewer), 3);
        QVERIFY(scroll->value() > secondPage);
        QVERIFY(!part<QPushButton>(viewer, u"Next"_s)->isEnabled());

        click(viewer, u"Previous"_s);
        QCOMPARE(shownPage(viewer), 2);
        QCOMPARE(scroll->value(), secondPage);
        scroll->setValue(0);
        QCOMPARE(shownPage(viewer), 1);
        QVERIFY(!part<QPushButton>(viewer, u"Previous"_s)->isEnabled());
    }

    // From the printed size in steps by the buttons and Ctrl++ / Ctrl+-,
    // the pages growing and shrinking with it, down to 50 per cent.
    void zoomGoesInStepsByButtonsAndKeys()
    {
        QWidget* viewer = openViewer(m_threePages);
        QVERIFY(viewer);
        QScrollBar* scroll = part<QAbstractScrollArea>(viewer, u"Pages"_s)->verticalScrollBar();
        const int atPrintedSize = scroll->maximum();
        QCOMPARE(zoomText(viewer), u"100 %"_s);
        click(viewer, u"ZoomIn"_s);
        QCOMPARE(zoomText(viewer), u"125 %"_s);
        QTest::keyClick(viewer, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoomText(viewer), u"150 %"_s);
        QVERIFY(scroll->maximum() > atPrintedSize);
        QTest::keyClick(viewer, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoomText(viewer), u"125 %"_s);
        for (int step = 0; step < 3; ++step)
            click(viewer, u"ZoomOut"_s);
        QCOMPARE(zoomText(viewer), u"50 %"_s);
        QVERIFY(!part<QPushButton>(viewer, u"ZoomOut"_s)->isEnabled());
        QVERIFY(scroll->maximum() < atPrintedSize);
    }

    // The page in view stays in view when the zoom changes.
    void zoomKeepsThePage()
    {
        const QString path = m_folder.filePath(u"five pages.pdf"_s);
        QVERIFY(writePdf(path, 5));
        QWidget* viewer = openViewer(path);
        QVERIFY(viewer);
        typeInto(part<QSpinBox>(viewer, u"Page"_s), u"4"_s);
        QTest::keyClick(part<QSpinBox>(viewer, u"Page"_s), Qt::Key_Return);
        for (const char* button : {"ZoomIn", "ZoomIn", "ZoomOut", "ZoomOut", "ZoomOut", "ZoomOut"}) {
            click(viewer, QString::fromLatin1(button));
            QVERIFY2(shownPage(viewer) == 4, qPrintable(zoomText(viewer)));
        }
    }

    void escapeClosesTheViewer()
    {
        QWidget* viewer = openViewer(m_threePages);
        QVERIFY(viewer);
        QTest::keyClick(part<QSpinBox>(viewer, u"Page"_s), Qt::Key_Escape);
        QVERIFY(!visibleWindow(u"PdfViewer"_s));
    }

    // One window per document: showing it again brings the open one
    // forward; another document opens beside it.
    void oneWindowPerDocument()
    {
        QWidget* viewer = openViewer(m_threePages);
        click(viewer, u"Next"_s);
        QCOMPARE(openViewer(m_threePages), viewer);
        QCOMPARE(shownPage(viewer), 2);
        const QString other = m_folder.filePath(u"other.pdf"_s);
        QVERIFY(writePdf(other, 1));
        showPdfViewer(other, nullptr);
        QCOMPARE(visibleWindowCount(u"PdfViewer"_s), 2);
    }

    void aFileThatIsNoPdfIsReported()
    {
        const QString path = m_folder.filePath(u"notes.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("plain text, no PDF\n") > 0);
        file.close();
        const ShownMessage message = captureMessage([&] { showPdfViewer(path, nullptr); });
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.text, u"The document could not be shown: "_s + QDir::toNativeSeparators(path)
                                   + u"\nIt is not a PDF document, or a damaged one."_s);
        QVERIFY(!visibleWindow(u"PdfViewer"_s));
    }

    void readableUnderLightAndDarkPalettes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The controls take the desktop's colours, with text that stands out;
    // the page stays white with its black text on the view's ground.
    void readableUnderLightAndDarkPalettes()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkDesktopPalette() : QApplication::style()->standardPalette());
        QWidget* viewer = openViewer(m_threePages);
        QVERIFY(viewer);

        auto* count = part<QLabel>(viewer, u"PageCount"_s);
        const QImage label = count->grab().toImage();
        const QColor ground = count->palette().color(QPalette::Window);
        QCOMPARE(luminance(ground) < 0.5, dark);
        QVERIFY2(textPixels(label, ground, !dark) > 20, qPrintable(ground.name()));

        QWidget* pages = part<QAbstractScrollArea>(viewer, u"Pages"_s)->viewport();
        // Pages are drawn as they come from the renderer, off the window's thread.
        QTRY_VERIFY(textPixels(pages->grab().toImage(), Qt::white, true) > 500);
        const QImage view = pages->grab().toImage();
        QCOMPARE(view.pixelColor(view.width() / 2, view.height() / 20), QColor(Qt::white));
    }
};

QTEST_MAIN(PdfViewerTest)
#include "PdfViewerTest.moc"
