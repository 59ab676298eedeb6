// "Show Comparison Charts" from the main window, the charts window's menus
// and its printing.
#include "analysis/charts/ChartsWindow.h"
#include "GuiTestSupport.h"
#include "VisibleCharts.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ComparisonCharts.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/Prompts.h"
#include "gui/Twips.h"
#include "gui/WindowStyle.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <csignal>
#include <sys/resource.h>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Exercises the charts window the way a user reaches it: the main window's controls choose and
// list options, Button3 opens the charts, and menu items switch, print or close them. A filter run
// through Button1 has to list something first, because Button3 refuses an empty list. Dialog
// answers are queued before Print is triggered, and message boxes are caught by wrapping the
// action that raises them. Printed PDFs land in a temporary folder and are read back with command
// line tools, whose text output the tests search.
QString runTool(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    // A tool that cannot start or takes over 30 seconds gives an empty string, which then fails
    // the caller's check of the output.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are summed: against (200, 100, 50), a pixel of (210,
            // 90, 59) differs by 29 and counts, while one of (210, 90, 60) differs by 30 and does
            // not.
            count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                                 + std::abs(pixel.blue() - colour.blue())
                             < 30
                         ? 1
                         : 0;
        }
    }
    return count;
}

// The print dialog's next answer: print to a PDF file, this many copies.
void answerPrintDialog(const QString& fileName, int copies)
{
    // Captures by value, since the answer runs when Print is triggered, after this function has
    // returned.
    PrintDialog::setNextAnswer([=](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        printer.setCopyCount(copies);
        // True accepts the dialog; false would cancel the printing.
        return true;
    });
}

// Limits the size of files this process writes while it lives (none for
// 0), with SIGXFSZ ignored so that a write past the limit fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ ends the process, so it has to be ignored before the limit
        // is lowered.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (bytes > 0) {
            rlimit limit = m_saved;
            // Lowers the soft limit and leaves the hard one alone; a process without privileges
            // may raise its soft limit again, but not a lowered hard limit.
            limit.rlim_cur = static_cast<rlim_t>(bytes);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler does, so no write meets the low limit with the
        // signal active again.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would restore the saved limit and handler a second time, possibly while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

}  // namespace

// Holds one application for the whole run and a main window per test. QTest calls init and cleanup
// around each data row too, so every row starts with an unfiltered form. The private helpers stand
// for the user's steps and leave the checking to the tests.
class ChartsWindowTest : public QObject {
    Q_OBJECT

private:
    // Has to stay above app: members are constructed in the order they are declared, and app is
    // constructed from this one.
    ChartsCommands charts;
    Application app{charts};
    // Set by init; use it only until cleanup closes the windows.
    MainWindow* form = nullptr;

    // On a check box this toggles, so a second click on the same box within a test takes the
    // criterion out again.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // The typical use: South West, peak cooling at most 100, no shading devices.
    void listTypicalOptions()
    {
        pickFromList(form->Combo_Orientation, u"South West"_s);
        click(form->ChkBox_PeakCooling);
        click(form->ChkBox_Shading);
        // The choices above take effect here, when the filter runs; it lists the six options 8, 9,
        // 12, 30, 33 and 37.
        click(form->Button1);
    }

    // Opens the charts or, when a window is already open, brings that same one up to date. The
    // result is null when no window is open, so a test that goes on to use it should verify it
    // first.
    ChartsWindow* pressShowCharts()
    {
        click(form->Button3);
        return chartsWindow();
    }

private slots:
    // Runs once, ahead of the first init, so the fonts are in place before a window is built; the
    // print test expects LiberationSans in the PDF.
    void initTestCase() { look::installFonts(); }

    void init() { form = app.showMainWindow(); }
    void cleanup() { closeAllWindows(); }

    void typicalUseEndsOnThePeakLoadChart()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Comparison Charts"_s);
        QCOMPARE(visibleCharts(window), QStringList({u"PeakChart"_s}));
        QCOMPARE(window->PeakChart->chartTitle(), u"Peak Loads Comparison Chart (South West)"_s);
        QCOMPARE(window->PeakChart->rowLabels(), QStringList({u"8"_s, u"9"_s, u"12"_s, u"30"_s, u"33"_s, u"37"_s}));
        QCOMPARE(window->PeakChart->columnCount(), 2);
        QCOMPARE(window->PeakChart->columnLabel(1), u"Peak Cooling"_s);
        // Chart values are stored as float: 87.7f widens to about 87.699997, which QCOMPARE's
        // tolerance for doubles would not accept as 87.7.
        QCOMPARE(window->PeakChart->value(0, 1), static_cast<double>(87.7f));
        QCOMPARE(window->PeakChart->categoryAxis()->titleText(), u"Options"_s);
        triggerMenuItem(window, u"Peak_Solar"_s);
        QCOMPARE(window->SolarChart->columnCount(), 1);
        // Read after the Peak Solar item is triggered, because until then the solar chart has
        // drawn no rows.
        QCOMPARE(window->SolarChart->rowLabels(), window->PeakChart->rowLabels());
        triggerMenuItem(window, u"DF"_s);
        QCOMPARE(window->DFChart->chartTitle(), u"Daylight Factor Comparison Chart"_s);
    }

    // A hidden chart takes new content when it is shown; reading it before
    // changes nothing.
    void hiddenChartsDrawTheirContentWhenShown()
    {
        click(form->Button1);
        ChartsWindow* window = pressShowCharts();
        QCOMPARE(window->CostChart->rowCount(), 0);
        // content() gives the rows handed to the chart, rowCount() the rows it has drawn: 37 are
        // waiting here while 0 are drawn.
        QCOMPARE(window->CostChart->content().rowLabels.size(), 37);
        QCOMPARE(window->CostChart->rowCount(), 0);
        triggerMenuItem(window, u"Costs"_s);
        QCOMPARE(window->CostChart->rowCount(), 37);

        click(form->ChkBox_Shading);
        click(form->Button1);
        pressShowCharts();
        // Costs is the visible chart, so it redraws at once: leaving out options with shading cuts
        // 37 rows to 21.
        QCOMPARE(window->CostChart->rowCount(), 21);
        QCOMPARE(window->PeakChart->rowCount(), 37);  // hidden since Costs was chosen
        QCOMPARE(window->PeakChart->content().rowLabels, window->CostChart->rowLabels());
        triggerMenuItem(window, u"Peak_Loads"_s);
        QCOMPARE(window->PeakChart->rowLabels(), window->CostChart->rowLabels());
    }

    // On a screen with room for it the window is exactly as specified: the
    // client area its central widget, the window no larger than it and the
    // menu bar.
    void largeScreenShowsTheWindowWhole()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        // The menu bar's height enters the size below, so the window has to be laid out and on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->findChild<QScrollArea*>());
        QCOMPARE(window->centralWidget()->objectName(), u"Form2Client"_s);
        // A twip is 1/1440 inch, so at 96 pixels to the inch 13080 by 9135 twips come to 872 by
        // 609 pixels.
        QCOMPARE(window->centralWidget()->size(), twipsSize(13080, 9135));
        QCOMPARE(window->size(), twipsSize(13080, 9135) + QSize(0, window->menuBar()->height()));
    }

    void emptyListIsRefused()
    {
        // No filter has run since init, so the list is still empty. The click runs inside
        // captureMessage so that the warning box is answered there instead of waiting for a user.
        const ShownMessage message = captureMessage([&] { click(form->Button3); });
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.text, u"No facade option listed, please retry."_s);
        QCOMPARE(message.icon, QMessageBox::Warning);
        QVERIFY(!chartsWindow());
        QVERIFY(!visibleWindow(u"Form2"_s));
    }

    void unknownOrientationIsRefused()
    {
        listTypicalOptions();
        // Typed after the filter has run: six options are listed, so the refusal can come only
        // from the orientation.
        typeInto(form->Combo_Orientation, u"Nowhere"_s);
        const ShownMessage message = captureMessage([&] { click(form->Button3); });
        QCOMPARE(message.text, u"Please pick an orientation from the list."_s);
        QVERIFY(!visibleWindow(u"Form2"_s));
        // The refusal leaves the earlier results in the list.
        QCOMPARE(form->List1->count(), 6);
    }

    void chosenChartStaysAcrossBuildsUntilClosed()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        triggerMenuItem(window, u"Costs"_s);
        QCOMPARE(visibleCharts(window), QStringList({u"CostChart"_s}));
        // Choosing the same item twice must not switch its chart off, as a plain toggle would.
        triggerMenuItem(window, u"Costs"_s);
        QCOMPARE(visibleCharts(window), QStringList({u"CostChart"_s}));

        click(form->ChkBox_PeakCooling);  // now every option without shading
        click(form->Button1);
        // The pointers are compared to show that the open window is reused; the chart chosen in it
        // then survives the new content.
        QCOMPARE(pressShowCharts(), window);
        QCOMPARE(visibleWindowCount(u"Form2"_s), 1);
        QCOMPARE(visibleCharts(window), QStringList({u"CostChart"_s}));
        QCOMPARE(window->CostChart->rowCount(), 21);

        triggerMenuItem(window, u"Exit"_s);
        QVERIFY(!chartsWindow());
        ChartsWindow* rebuilt = pressShowCharts();
        QVERIFY(rebuilt);
        // The choice ends with the window: a rebuilt one opens on the peak loads. The two pointers
        // are not compared, since a new window may get the old address.
        QCOMPARE(visibleCharts(rebuilt), QStringList({u"PeakChart"_s}));
    }

    // Both columns hold object names, which need not match the menu text: Daylight Factors is the
    // item named DF.
    void everyAnalysisItemShowsItsChart_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("chart");
        QTest::newRow("Peak Loads") << u"Peak_Loads"_s << u"PeakChart"_s;
        QTest::newRow("Peak Solar") << u"Peak_Solar"_s << u"SolarChart"_s;
        QTest::newRow("Annual Demand") << u"Annual_Demand"_s << u"AnnualChart"_s;
        QTest::newRow("Daylight Factors") << u"DF"_s << u"DFChart"_s;
        QTest::newRow("Costs") << u"Costs"_s << u"CostChart"_s;
    }

    void everyAnalysisItemShowsItsChart()
    {
        QFETCH(QString, item);
        QFETCH(QString, chart);
        click(form->Button1);
        ChartsWindow* window = pressShowCharts();
        // Peak loads show at first, so without this detour the Peak Loads row would pass even if
        // its item did nothing.
        triggerMenuItem(window, u"Costs"_s);
        triggerMenuItem(window, item);
        QCOMPARE(visibleCharts(window), QStringList({chart}));
    }

    void analysisMenuMarksTheChartShown()
    {
        click(form->Button1);
        ChartsWindow* window = pressShowCharts();
        const QStringList items = {u"Peak_Loads"_s, u"Peak_Solar"_s, u"Annual_Demand"_s, u"DF"_s, u"Costs"_s};
        // Collects the names of all checked items, so a mark left on the previous chart fails the
        // comparison just as a missing one does.
        const auto checkedItems = [&] {
            QStringList checked;
            for (const QString& item : items) {
                if (window->findChild<QAction*>(item)->isChecked())
                    checked << item;
            }
            return checked;
        };
        QCOMPARE(checkedItems(), QStringList{u"Peak_Loads"_s});
        for (const QString& item : items) {
            triggerMenuItem(window, item);
            QCOMPARE(checkedItems(), QStringList{item});
        }
        // Choosing the chart shown again leaves it marked.
        triggerMenuItem(window, u"Costs"_s);
        QCOMPARE(checkedItems(), QStringList{u"Costs"_s});
        // The mark lives in the action's checked state; the text itself stays unchanged.
        QCOMPARE(window->findChild<QAction*>(u"Costs"_s)->text(), u"Costs"_s);
    }

    void anOpenChartsWindowFollowsEachFilterRun()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        QCOMPARE(window->PeakChart->rowCount(), 6);
        click(form->ChkBox_PeakCooling);             // now every option without shading
        QCOMPARE(window->PeakChart->rowCount(), 6);  // not before the filter runs
        click(form->Button1);
        QCOMPARE(window->PeakChart->rowCount(), 21);
        pickFromList(form->Combo_Orientation, u"North"_s);
        click(form->Button1);
        // The 21 options are listed again, so here the title is what shows that the new
        // orientation arrived.
        QCOMPARE(window->PeakChart->chartTitle(), u"Peak Loads Comparison Chart (North)"_s);
        // A run that lists nothing leaves the charts empty, not stale.
        click(form->ChkBox_Cost);
        typeInto(form->TxtBox_Cost, u"1"_s);
        click(form->Button1);
        QCOMPARE(form->List1->count(), 0);
        // An empty list is refused when Button3 is pressed, but a window already open accepts it
        // and clears its chart.
        QCOMPARE(window->PeakChart->rowCount(), 0);
    }

    void costChartKeepsBothFixedScales()
    {
        // Narrows the list to triple glazing; the axis ranges below are fixed and must not shrink
        // to fit these options.
        click(form->ChkBox_Glz_Type);
        pickFromList(form->Select_Glz_Type, u"Triple Glazed"_s);
        click(form->Button1);
        ChartsWindow* window = pressShowCharts();
        triggerMenuItem(window, u"Costs"_s);
        const QValueAxis* index = window->CostChart->valueAxis();
        const QValueAxis* cost = window->CostChart->secondaryAxis();
        // Stops the test here if the chart has no second axis, before the pointer is used below.
        QVERIFY(cost);
        QCOMPARE(index->min(), 0.0);
        QCOMPARE(index->max(), 200.0);
        QCOMPARE(index->tickCount(), 11);
        QCOMPARE(index->titleText(), u"Cost Indices (Base 100)"_s);
        QCOMPARE(cost->min(), 0.0);
        QCOMPARE(cost->max(), 830.0);
        // Eleven ticks make ten steps on either axis, 20 on the index scale and 83 on the cost
        // scale, so the ticks of both sit at the same heights.
        QCOMPARE(cost->tickCount(), 11);
        QCOMPARE(cost->titleText(), u"Costs (£/m2 façade area)"_s);
        QCOMPARE(window->CostChart->value(0, 0), 169.0);
    }

    void printsOneA4LandscapePrintoutPerCopy()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        QTemporaryDir folder;
        const QString first = folder.filePath(u"charts.pdf"_s);
        PrintDialog::setNextAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(first);
            printer.setCopyCount(3);
            return true;
        });
        QCoreApplication::processEvents();  // let the charts lay out, as before any user's click
        triggerMenuItem(window, u"Print"_s);
        const QStringList printed = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        // The first copy keeps the chosen name and the later ones add -2 and -3. Sorted by name,
        // the hyphen comes before the dot, which puts charts.pdf last.
        QCOMPARE(printed, QStringList({u"charts-2.pdf"_s, u"charts-3.pdf"_s, u"charts.pdf"_s}));
        for (const QString& file : printed) {
            const QString info = runTool(u"pdfinfo"_s, {folder.filePath(file)});
            // Three copies are three files of one page, not one file of three pages.
            QVERIFY2(info.contains(u"Pages:           1"_s), qPrintable(info));
            // A4 on its side is 297 by 210 mm, or 841.89 by 595.276 points; the second form allows
            // for a tool that prints rounded numbers.
            QVERIFY2(info.contains(u"841.89 x 595.276 pts (A4)"_s) || info.contains(u"842 x 595 pts (A4)"_s),
                     qPrintable(info));
            // The page shows the chart: bars in both series' colours.
            runTool(u"pdftoppm"_s,
                    {u"-png"_s, u"-r"_s, u"30"_s, u"-singlefile"_s, folder.filePath(file), folder.filePath(u"page"_s)});
            // At 30 dots per inch the page is about 351 by 248 pixels. If the conversion failed,
            // the image is null and 0 > 0 fails the next check.
            const QImage page(folder.filePath(u"page.png"_s));
            QVERIFY(page.width() > page.height());
            const QList<QColor> series = {window->PeakChart->seriesColour(0), window->PeakChart->seriesColour(1)};
            for (const QColor& colour : series)
                QVERIFY2(pixelsNear(page, colour) > 100, qPrintable(colour.name()));
            // Removed so that a failed conversion of the next file cannot be judged by this file's
            // picture.
            QFile::remove(folder.filePath(u"page.png"_s));
        }
    }

    // The print dialog shows the page as it prints: A4 landscape. The page
    // is drawn in lines and text, not as a picture of the screen: the chart's
    // texts can be read (and selected) in the PDF, in embedded fonts.
    void printsTheChartInLinesAndText()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        QTemporaryDir folder;
        const QString file = folder.filePath(u"charts.pdf"_s);
        QPageLayout asked;
        PrintDialog::setNextAnswer([&](QPrinter& printer) {
            // Taken before the answer changes the printer, so it is the layout the dialog was
            // offered.
            asked = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
        QCoreApplication::processEvents();
        triggerMenuItem(window, u"Print"_s);
        QCOMPARE(asked.orientation(), QPageLayout::Landscape);
        // A default QPageLayout has no A4 page size, so this also shows that the answer was
        // called.
        QCOMPARE(asked.pageSize().id(), QPageSize::A4);

        const QString info = runTool(u"pdfinfo"_s, {file});
        QVERIFY2(info.contains(u"841.89 x 595.276 pts (A4)"_s) || info.contains(u"842 x 595 pts (A4)"_s),
                 qPrintable(info));
        // Line breaks and runs of spaces become single spaces, so a title broken over two lines is
        // still found in the joined text.
        const QStringList words = runTool(u"pdftotext"_s, {file, u"-"_s}).simplified().split(u' ');
        const QString text = words.join(u' ');
        for (const QString& shown :
             {u"Peak Loads Comparison Chart (South West)"_s, u"Peak Heating"_s, u"Peak Cooling"_s, u"Options"_s})
            QVERIFY2(text.contains(shown), qPrintable(shown + u" not in: "_s + text));
        // Option numbers are matched as whole words: a search for 8 in the joined text would also
        // be satisfied by an axis label such as 80.
        for (const QString& option : {u"8"_s, u"9"_s, u"12"_s, u"30"_s, u"33"_s, u"37"_s})
            QVERIFY2(words.contains(option), qPrintable(option));
        // No picture on the page: pdfimages lists its two header lines only.
        const QStringList images = runTool(u"pdfimages"_s, {u"-list"_s, file}).split(u'\n', Qt::SkipEmptyParts);
        // Exactly two, so a tool that failed and printed nothing does not pass as a page without
        // pictures.
        QCOMPARE(images.size(), 2);
        const QStringList fonts = runTool(u"pdffonts"_s, {file}).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(fonts.size() > 2 && fonts[2].contains(u"LiberationSans"_s), qPrintable(fonts.join(u'\n')));
        // The column is found by its offset in the header, because font types can contain spaces
        // and splitting a row into words would shift the columns.
        const qsizetype embedded = fonts[0].indexOf(u"emb"_s);
        for (const QString& font : fonts.mid(2))
            QVERIFY2(font.mid(embedded, 3) == u"yes"_s, qPrintable(font));
    }

    // A copy never overwrites a file: with charts-2.pdf present, copies 2 and
    // 3 take the next free names, and the file stays as it was.
    void copiesSkipNamesThatExist()
    {
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        QTemporaryDir folder;
        QFile existing(folder.filePath(u"charts-2.pdf"_s));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("someone else's file\n") > 0);
        existing.close();
        answerPrintDialog(folder.filePath(u"charts.pdf"_s), 3);
        // Captured although none is expected, so that an unforeseen warning fails the next line
        // with its text.
        const ShownMessage message = captureMessage([&] { triggerMenuItem(window, u"Print"_s); });
        QVERIFY2(!message.shown, qPrintable(message.text));
        // The first copy takes charts.pdf; the second finds -2 in use and takes -3, which leaves
        // -4 for the third.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({u"charts-2.pdf"_s, u"charts-3.pdf"_s, u"charts-4.pdf"_s, u"charts.pdf"_s}));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("someone else's file\n"));
        for (const QString& file : {u"charts.pdf"_s, u"charts-3.pdf"_s, u"charts-4.pdf"_s})
            QVERIFY2(runTool(u"pdfinfo"_s, {folder.filePath(file)}).contains(u"Pages:           1"_s),
                     qPrintable(file));
    }

    void printingFailureShowsTheCause_data()
    {
        QTest::addColumn<QString>("fileName");
        // The rows need the qint64 casts because QTest requires a value to have exactly its
        // column's type, and a plain 0 is an int.
        QTest::addColumn<qint64>("fileSizeLimit");
        QTest::addColumn<QString>("cause");
        QTest::newRow("folder missing") << u"no such folder/charts.pdf"_s << qint64(0) << u"could not be written to"_s;
        // The two rows fail at different moments: a missing folder stops the file from being
        // opened, while the limit lets it open and stops it after 4096 bytes.
        QTest::newRow("file size limit") << u"charts.pdf"_s << qint64(4096) << u"could not be written completely"_s;
    }

    // A print job that fails says so in the warning box, prints no further
    // copy and leaves no incomplete file.
    void printingFailureShowsTheCause()
    {
        QFETCH(QString, fileName);
        QFETCH(qint64, fileSizeLimit);
        QFETCH(QString, cause);
        listTypicalOptions();
        ChartsWindow* window = pressShowCharts();
        QTemporaryDir folder;
        // Two copies are asked for, so the empty folder at the end also shows that no second one
        // was tried after the failure.
        answerPrintDialog(folder.filePath(fileName), 2);
        QCoreApplication::processEvents();
        // The limit covers the whole process, so it lives inside the lambda and is lifted before
        // the test goes on.
        const ShownMessage message = captureMessage([&] {
            // Past the limit writes fail with EFBIG, as on a full disk.
            const FileSizeLimit limit(fileSizeLimit);
            triggerMenuItem(window, u"Print"_s);
        });
        QVERIFY(message.shown);
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.icon, QMessageBox::Warning);
        QVERIFY2(message.text.contains(cause), qPrintable(message.text));
        QVERIFY2(message.text.contains(folder.filePath(fileName)), qPrintable(message.text));
        // Holds for both rows: nothing is created in the first, and the partly written file is
        // removed in the second.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    void cancelPrintsNothing()
    {
        click(form->Button1);
        ChartsWindow* window = pressShowCharts();
        QTemporaryDir folder;
        PrintDialog::setNextAnswer([&](QPrinter& printer) {
            printer.setOutputFileName(folder.filePath(u"charts.pdf"_s));
            // The answer names a file and then cancels, so the output name alone must not start
            // any writing.
            return false;
        });
        const ShownMessage message = captureMessage([&] { triggerMenuItem(window, u"Print"_s); });
        // Cancelling is not a failure, so it brings up no warning.
        QVERIFY(!message.shown);
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_MAIN(ChartsWindowTest)
#include "ChartsWindowTest.moc"
