/*
 * Writes the user guide, a portrait PDF of ten numbered steps, some of them with a picture of the
 * program's own windows. takePictures first plays through one session: it opens the windows, sets
 * criteria, lists options, opens the charts and the trade-offs, and grabs an image at each stage.
 * writeUserGuide then lays out the steps with those images. The text of step 5 describes the very
 * choices made in that session, so the two must be changed together. As real widgets are created,
 * a QApplication must exist.
 */
#include "UserGuide.h"

#include "AppWindows.h"
#include "ChartsWindow.h"
#include "ComparisonCharts.h"
#include "InProcessCharts.h"
#include "MainWindow.h"
#include "PdfCanvas.h"
#include "ResultList.h"
#include "SplashWindow.h"
#include "TradeOffs.h"
#include "TradeOffsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vitrana::documents {
namespace {

// Returns an image that no longer depends on the window, so it can still be used after the window
// is closed and deleted.
QImage picture(QWidget* window)
{
    QCoreApplication::processEvents();  // lets charts and layouts settle before the picture
    return window->grab().toImage();
}

// The pictures of one session of typical use, taken along the way.
struct Pictures {
    QImage splash;
    QImage start;
    QImage listed;
    QImage charts;
    QImage tradeOffs;
};

// The order matters: each picture shows the state left by the calls before it, and the charts and
// trade-offs come after the options have been listed.
Pictures takePictures()
{
    Pictures pictures;
    {
        // The inner scope destroys the splash window before the main window is shown; its picture
        // has been copied out by then.
        SplashWindow splash;
        splash.show();
        pictures.splash = picture(&splash);
    }
    // Set before the main window is made, because a callback for its creation would come too late
    // afterwards.
    windows::onMainWindowCreated(&attachCharts);
    MainWindow* form = windows::showMainWindow();
    pictures.start = picture(form);

    // The index counts from 0, so this picks the sixth entry. The ranges are then refreshed by an
    // explicit call.
    form->Combo_Orientation->setCurrentIndex(5);  // South West
    form->Update_MinMax();
    // Only the box is ticked; no threshold is typed, so the filter uses the one the form already
    // holds. Step 5 of the guide gives it as 100 W/m².
    form->ChkBox_PeakCooling->setChecked(true);
    form->ChkBox_Shading->setChecked(true);
    form->Button1_Click();
    // Rows count from 0, so the third listed option is shown as selected.
    form->List1->setCurrentRow(2);
    pictures.listed = picture(form);

    showComparisonCharts(*form);
    // Without a charts window the picture stays null, and step() then prints the text alone. The
    // trade-offs picture below is treated the same way.
    if (ChartsWindow* charts = chartsWindow())
        pictures.charts = picture(charts);
    emit form->tradeOffsRequested();
    if (TradeOffsWindow* tradeOffs = tradeOffsWindow())
        pictures.tradeOffs = picture(tradeOffs);

    QApplication::closeAllWindows();
    // Windows marked with deleteLater normally wait for the event loop to delete them; this call
    // deletes them now, for all receivers. The form may be gone afterwards, so nothing may use it
    // from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pictures;
}

// Prints one numbered step. The image may be left out: its default is a null image, which is
// skipped, as in steps 3, 4, 6, 8 and 10. A picture is fitted into 80 % of the page width and 330
// points of height.
void step(PdfCanvas& canvas, const QString& title, const QStringList& paragraphs, const QImage& image = {})
{
    canvas.heading(title, 13);
    for (const QString& text : paragraphs)
        canvas.paragraph(text, 10, true);
    if (!image.isNull())
        canvas.image(image, canvas.width() * 0.8, 330);
}

}  // namespace

bool writeUserGuide(const QString& path)
{
    // The whole session runs before the PDF is opened, so the windows are shown even when the path
    // turns out not to be writable.
    const Pictures pictures = takePictures();
    PdfCanvas canvas(path, QPageLayout::Portrait, QStringLiteral("Using Vitrana"));
    if (!canvas.isOpen())
        return false;
    canvas.heading(QStringLiteral("Using Vitrana"), 18);
    canvas.paragraph(QStringLiteral("Vitrana helps you choose a glazed façade system for one elevation of an office "
                                    "building from 37 façade options."),
                     10, true);
    step(canvas, QStringLiteral("1. Start"),
         {QStringLiteral("Vitrana opens on its splash window with two notices on the limits of its data. Press Enter "
                         "(the button, the Enter key or the Space bar) to open the main window and the list of the "
                         "37 façade options beside it.")},
         pictures.splash);
    step(canvas, QStringLiteral("2. Choose an orientation"),
         {QStringLiteral("Pick the direction your façade faces from the Orientation list. Picking an orientation "
                         "refreshes the Min Value and Max Value boxes; typing a name does not, although \"Show "
                         "Façade Options\" uses a typed name too.")},
         pictures.start);
    step(canvas, QStringLiteral("3. Tick criteria and type thresholds"),
         {QStringLiteral("Tick each criterion that matters: its threshold box opens for typing. Peak heating, peak "
                         "cooling, peak solar gain and cost keep options at or below the threshold; the average "
                         "daylight factor keeps options at or above it. You can also require a glazing type, picked "
                         "from its list, and façades without shading devices. Unticking keeps what you typed.")});
    step(canvas, QStringLiteral("4. Read the ranges"),
         {QStringLiteral("The Min Value and Max Value boxes show the lowest and highest figure of each criterion over "
                         "all 37 options at the picked orientation, to help you choose a threshold that separates "
                         "them.")});
    step(canvas, QStringLiteral("5. List the options"),
         {QStringLiteral("Press \"Show Façade Options\". The list shows every option that passes all ticked criteria, "
                         "in ascending number. Here: South West, peak cooling at most 100 W/m² floor area, no "
                         "shading devices.")},
         pictures.listed);
    step(canvas, QStringLiteral("6. Open a report"),
         {QStringLiteral("Select an option in the list and press \"Show Summary Report\" to open its summary report. "
                         "The View menu opens the technical document and the comparison matrix; Help > Using "
                         "Vitrana opens this guide. The documents lie in the Data folder under the folder Vitrana was "
                         "started in.")});
    step(canvas, QStringLiteral("7. Compare in charts"),
         {QStringLiteral("Press \"Show Comparison Charts\" to chart the listed options. The Analysis menu switches "
                         "between peak loads, peak solar gains, annual demand, daylight factors and costs.")},
         pictures.charts);
    // The step numbers are part of the titles, so a step put in or moved means renumbering those
    // after it.
    step(canvas, QStringLiteral("8. Print"),
         {QStringLiteral("In the charts window choose File > Print, pick a printer and the number of copies. Each "
                         "copy prints the window with its visible chart on A4 landscape paper.")});
    // The only step with two paragraphs: the comma between the two texts starts a new list entry,
    // while adjacent quoted pieces join into one. The sample shortfall is measured against the
    // threshold: (105.1 - 100) ÷ 100 is 5.1 %, within the 10 % allowed at first for a near miss.
    step(canvas, QStringLiteral("9. Weigh the trade-offs"),
         {QStringLiteral("View > Trade-offs opens a window that follows the main window: each time you press "
                         "\"Show Façade Options\" it reads the same orientation, ticks and thresholds again. Its chart "
                         "sets each option's cost against a criterion you choose (annual total demand at first): "
                         "passing options are filled blue, near misses filled orange, failing options hollow and "
                         "grey. The line joins the options no other option beats on both figures; hover over a point "
                         "to see its figures and which option beats it."),
          QStringLiteral("The table below lists all 37 options with their status, each failure with its shortfall "
                         "(\"Peak cooling 105.1 > 100 (+5.1 %)\") and their figures; click a heading to sort. A near "
                         "miss fails one threshold only, by at most the per cent you set (10 % at first); \"Near "
                         "misses only\" shows just those. Above the table, each ticked criterion says how many "
                         "options it excludes and for how many it is the only failure: relax that one first. Select "
                         "a row to ring its point, or click a point to select its row. The buttons save the table as "
                         "CSV and the chart as PNG or SVG.")},
         pictures.tradeOffs);
    step(canvas, QStringLiteral("10. From the command line"),
         {QStringLiteral("vitrana-cli explain takes the criteria of vitrana-cli options and prints, for every option, "
                         "what it fails and by how much, then the near misses (--within sets the per cent) and each "
                         "criterion's impact; vitrana-cli pareto --objectives cost,annual-total lists the options no "
                         "other beats on those figures; vitrana-cli options --sort KEY lists the passing options best "
                         "first. Each writes text, CSV or JSON (--format); vitrana-cli --help lists every flag.")});
    return canvas.finish();
}

}  // namespace vitrana::documents
