#include "documents/guide/UserGuide.h"

#include "Version.h"
#include "core/figures/ChartData.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/reports/FigureCells.h"

#include <QFile>

#include <functional>

namespace vitrana::documents {
namespace {

// Pictures as wide as the page allows, up to their size on screen, so that
// the windows' text prints at a readable size.
constexpr double PictureHeight = 360;

struct Step {
    QString title;
    QStringList paragraphs;
    QImage picture;
    QString caption;
    QStringList bullets;
    // What the step shows after its bullets, laid out by the step itself.
    std::function<void(PdfCanvas&)> more = {};
};

double pictureHeight(PdfCanvas& canvas, const Step& step)
{
    if (step.picture.isNull())
        return 0;
    return PdfCanvas::imageSize(step.picture, canvas.width(), PictureHeight).height()
           + canvas.textHeight(step.caption, documentFont(9), canvas.width(), Qt::TextWordWrap) + 18;
}

// The heading, the paragraphs and what comes first after them: they stay on one page.
double openingHeight(PdfCanvas& canvas, const Step& step)
{
    double height = canvas.textHeight(step.title, documentFont(13, true), canvas.width(), Qt::TextWordWrap) + 7;
    for (const QString& text : step.paragraphs)
        height += canvas.paragraphHeight(text);
    if (!step.picture.isNull())
        return height + pictureHeight(canvas, step);
    if (!step.bullets.isEmpty())
        return height
               + canvas.textHeight(step.bullets.first(), documentFont(10), canvas.width() - 15, Qt::TextWordWrap);
    return height;
}

double stepHeight(PdfCanvas& canvas, const Step& step)
{
    double height = openingHeight(canvas, step);
    for (const QString& text : step.bullets.mid(step.picture.isNull() ? 1 : 0))
        height += canvas.textHeight(text, documentFont(10), canvas.width() - 15, Qt::TextWordWrap) + 3;
    return height;
}

// A step of the guide, kept on one page with its picture when it fits one;
// a longer one starts where its opening fits.
void write(PdfCanvas& canvas, const Step& step)
{
    const double whole = stepHeight(canvas, step);
    canvas.ensureRoom(step.more || whole >= canvas.bottom() ? openingHeight(canvas, step) : whole);
    canvas.section(step.title);
    for (const QString& text : step.paragraphs)
        canvas.paragraph(text, 10, true);
    if (!step.picture.isNull())
        canvas.image(step.picture, canvas.width(), PictureHeight, step.caption);
    for (const QString& text : step.bullets)
        canvas.bullet(text);
    if (step.more)
        step.more(canvas);
    canvas.skip(6);
}

// A command-line example: the sentence leading into it, the command and
// what it prints.
struct Example {
    QString step;
    QString leadIn;
    QStringList lines;
};

// The step the examples belong to until a line "@ NAME" names another.
const QString CommandLineStep = QStringLiteral("command line");

// Tabs set at every eighth column, as a terminal shows them.
QString withoutTabs(const QString& line)
{
    QString spaced;
    for (const QChar c : line) {
        if (c == u'\t')
            spaced += QString(8 - spaced.size() % 8, u' ');
        else
            spaced += c;
    }
    return spaced;
}

// The examples as the build ran them with its vitrana-cli.
QList<Example> cliExamples()
{
    QFile file(QStringLiteral(":/documents/cli-examples.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Example> examples;
    QString step = CommandLineStep;
    QString leadIn;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("@ "))) {
            step = line.mid(2);
        } else if (line.startsWith(QStringLiteral(": "))) {
            leadIn = line.mid(2);
        } else if (line.startsWith(QStringLiteral("$ "))) {
            examples << Example{step, leadIn, {line}};
            leadIn.clear();
        } else if (!examples.isEmpty()) {
            examples.last().lines << withoutTabs(line);
        }
    }
    for (Example& example : examples) {
        while (example.lines.last().trimmed().isEmpty())
            example.lines.removeLast();
    }
    return examples;
}

// The examples of one step.
void writeExamples(PdfCanvas& canvas, const QString& step)
{
    for (const Example& example : cliExamples()) {
        if (example.step != step)
            continue;
        // The lead-in stays with the start of its example.
        canvas.ensureRoom(canvas.paragraphHeight(example.leadIn) + canvas.codeStartHeight(example.lines));
        canvas.paragraph(example.leadIn, 10, true);
        canvas.code(example.lines);
    }
}

// What a step shows after its bullets: its command-line examples.
std::function<void(PdfCanvas&)> examplesOf(const QString& step)
{
    return [step](PdfCanvas& canvas) { writeExamples(canvas, step); };
}

// The guide speaks of "{options}" options: the number the dataset holds.
void countOptions(QList<Step>& steps, const FacadeDataset& d)
{
    const QString count = QString::number(d.optionCount());
    for (Step& step : steps) {
        for (QString* text : {&step.title, &step.caption})
            text->replace(QStringLiteral("{options}"), count);
        for (QStringList* texts : {&step.paragraphs, &step.bullets})
            texts->replaceInStrings(QStringLiteral("{options}"), count);
    }
}

// The titles of the steps in two columns, each with its page and a link to it.
void writeContents(PdfCanvas& canvas, const QList<Step>& steps)
{
    QStringList titles;
    for (const Step& step : steps)
        titles << step.title;
    canvas.heading(QStringLiteral("Contents"), 11);
    canvas.contents(titles);
    canvas.skip(6);
}

QList<Step> gettingStarted(const GuidePictures& pictures)
{
    return {
        {QStringLiteral("1. Start"),
         {QStringLiteral("Vitrana opens on its splash window with two notices on the limits of its data: the {options} "
                         "options are not every system on the market, and the costs are indicative 1Q/2004 South "
                         "East England figures. Press Enter (the button, the Enter key or the Space bar) to open the "
                         "main window and the list of the {options} façade options beside it.")},
         pictures.splash,
         QStringLiteral("Figure 1. The splash window."),
         {}},
        {QStringLiteral("2. Choose an orientation"),
         {QStringLiteral("Pick the direction your façade faces from the Orientation list. Picking an orientation "
                         "refreshes the Min Value and Max Value boxes; typing a name does not, although \"Show "
                         "Façade Options\" reads a typed name too, which must then be one of the eight names exactly "
                         "as the list spells them.")},
         pictures.start,
         QStringLiteral("Figure 2. The main window as it opens: orientation North, nothing ticked."),
         {}},
        {QStringLiteral("3. Tick criteria and type thresholds"),
         {QStringLiteral(
              "Each criterion has a check box at its left. A cross in the box means the criterion is off: "
              "it is ignored and its threshold box is closed. Click the box, or press the Space bar while it "
              "has the focus, and a tick replaces the cross: the criterion is on and its threshold box opens "
              "for typing. Clicking again brings the cross back, closes the box and keeps what you typed."),
          QStringLiteral("A figure equal to its threshold passes: with a threshold of 100, an option whose peak "
                         "cooling is exactly 100 W/m² floor area passes, and so does a daylight factor of exactly 4 "
                         "against a threshold of 4, although the caption says \"greater than\".")},
         {},
         {},
         {QStringLiteral("Peak heating, peak cooling and peak solar gain (W/m² floor area, at the chosen "
                         "orientation) and glazed façade cost (£/m² façade area): an option passes when its figure "
                         "is at most the threshold."),
          QStringLiteral("Average daylight factor (%): an option passes when its factor is at least the threshold, "
                         "so a higher threshold asks for more daylight."),
          QStringLiteral("Glazing type: an option passes when it has the type picked from the list; with the box "
                         "ticked and no type picked, no option passes."),
          QStringLiteral("Only Façades Without Shading Devices: options with louvres, fins, overhangs or blinds "
                         "fail."),
          QStringLiteral("Thresholds are read from the number they begin with, with \".\" as the decimal point: "
                         "\" 85.5 W\" reads 85.5, \"1,5\" reads 1, and a text that does not begin with a number "
                         "reads 0.")}},
        {QStringLiteral("4. Read the ranges"),
         {QStringLiteral("The Min Value and Max Value boxes beside each criterion show the lowest and highest "
                         "figure of that criterion over all {options} options at the picked orientation, whatever is "
                         "ticked: a threshold outside that range keeps all options or none. The daylight factor "
                         "and cost ranges are the same at every orientation.")},
         {},
         {},
         {}},
        {QStringLiteral("5. List the options"),
         {QStringLiteral(
             "Press \"Show Façade Options\". The list shows every option that passes all ticked "
             "criteria, as \"Option 1\" to \"Option {options}\" in ascending number; an empty list means no "
             "option passes: loosen a threshold. The list changes only when you press the button "
             "again.")},
         pictures.listed,
         QStringLiteral("Figure 3. South West, peak cooling at most 100 W/m² floor area, no shading devices: the "
                        "passing options are listed and one is selected."),
         {}},
    };
}

// "0 to 200".
QString scaleText(const AxisScale& scale)
{
    return QStringLiteral("%1 to %2").arg(figureText(scale.minimum), figureText(scale.maximum));
}

QString gridStepText(const AxisScale& scale) { return figureText((scale.maximum - scale.minimum) / scale.divisions); }

// The cost chart's two fixed scales, as the charts window draws them; with
// no option charted the chart still has its scales.
QString costChartText(const FacadeDataset& d)
{
    const ChartContent costs = assembleCharts(d, PassFlags(), 0, 1, QString())[CostChartIndex];
    const AxisScale index = costs.valueScale.value();
    const AxisScale cost = costs.secondaryAxis.value().scale;
    return QStringLiteral("The cost chart has two scales for one set of bars. The left scale reads the cost index, %1, "
                          "where the benchmark's cost is %2; the right scale reads the same bar as façade cost, %3 "
                          "£/m² façade area, since the benchmark's %4 £/m² is index %2. Each grid line is %5 index "
                          "points or %6 £/m².")
        .arg(scaleText(index), figureText(d.CostIndex(d.benchmarkOption())), scaleText(cost),
             figureText(d.FacCost(d.benchmarkOption())), gridStepText(index), gridStepText(cost));
}

QList<Step> documentsAndCharts(const FacadeDataset& d, const GuidePictures& pictures)
{
    return {
        {QStringLiteral("6. Open a report"),
         {QStringLiteral("Select an option in the list and press \"Show Summary Report\" to open its summary report "
                         "in your PDF viewer. The View menu opens the technical document and the comparison matrix; "
                         "Help > Using Vitrana opens this guide. The documents lie in the Data folder under the "
                         "folder Vitrana was started in."),
          QStringLiteral(
              "A summary report gives the option's glazing type, shading device, daylight factor, cost "
              "and cost index, and its cost against the benchmark, option 5, in £/m² façade area and per "
              "cent. Its table sets the option's figures at each orientation beside the benchmark's, with "
              "the option's rank among the {options} there (1 is the lowest figure, the best); the shading of "
              "its figures darkens from the best to the worst, as the key below the table shows. Its two "
              "charts show peak loads and solar gain (W/m² floor area) and annual demand (kWh/m² floor "
              "area) at the eight orientations, each bar with its value; every report uses the same "
              "scales, so two reports side by side compare at a glance.")},
         {},
         {},
         {}},
        {QStringLiteral("7. Compare in charts"),
         {QStringLiteral("Press \"Show Comparison Charts\" to chart the listed options, one group of bars per "
                         "option, labelled with its number. The Analysis menu switches between the five charts: "
                         "Peak Loads (heating and cooling, W/m² floor area, at the chosen orientation), Peak Solar "
                         "(W/m² floor area), Annual Demand (heating and cooling, kWh/m² floor area), Daylight "
                         "Factors (%) and Costs. The first three name the orientation in their titles; daylight "
                         "factors and costs are the same at every orientation. In every chart but Daylight Factors a "
                         "shorter bar is better; there a taller bar means more daylight.")},
         pictures.charts,
         QStringLiteral("Figure 4. The charts window with the peak loads of the listed options at South West."),
         {}},
        {QStringLiteral("8. Print"),
         {QStringLiteral("In the charts window choose File > Print, pick a printer and the number of copies. Each "
                         "copy prints the window with its visible chart on A4 landscape paper. Cancel prints "
                         "nothing. File > Exit closes the charts window; the next \"Show Comparison Charts\" opens "
                         "it again on the peak loads.")},
         {},
         {},
         {}},
        {QStringLiteral("9. Weigh the trade-offs"),
         {QStringLiteral("View > Trade-offs opens a window that follows the main window: each time you press "
                         "\"Show Façade Options\" it reads the same orientation, ticks and thresholds again. Its chart "
                         "sets each option's cost against a criterion you choose (annual total demand at first): "
                         "passing options are filled blue, near misses filled orange, failing options hollow and "
                         "grey. The line joins the options that no other of all {options} beats on both figures; hover "
                         "over a point "
                         "to see its figures and which option beats it."),
          QStringLiteral(
              "The table below lists all {options} options with their status, each failure with its shortfall "
              "(\"Peak cooling 105.1 > 100 (+5.1 %)\") and their figures; click a heading to sort. A near "
              "miss fails one threshold only, by at most the per cent you set (10 % at first); \"Near "
              "misses only\" shows just those. Above the table, each ticked criterion says how many "
              "options it excludes and for how many it is the only failure: relax that one first. Select "
              "a row to ring its point, or click a point to select its row. The buttons save the table as "
              "CSV and the chart as PNG or SVG.")},
         pictures.tradeOffs,
         QStringLiteral("Figure 5. The trade-offs window after the filter run of Figure 3, down to the last row "
                        "its table shows whole: the table scrolls to all {options} options and their figures."),
         {}},
        {QStringLiteral("10. From the command line"),
         {QStringLiteral(
              "vitrana-cli answers the same questions as the main window from a terminal or a script, with the same "
              "figures and the same rules: a figure equal to its threshold passes. Each example below shows the "
              "command after the prompt $ and what it prints; the build of this guide ran every one of them."),
          QStringLiteral(
              "Any criterion takes a threshold by its key, as --sort does: --at-most KEY=VALUE for a figure that "
              "is better lower, --at-least KEY=VALUE for one that is better higher (--at-most peak-cooling=100 "
              "is --peak-cooling 100, --at-least daylight=4 is --daylight 4). An orientation is named as the "
              "list spells it, in any case, with a hyphen for the blank (south-west) or by its initials (N, NE, "
              "E, SE, S, SW, W, NW). Every command writes text, CSV (--format csv) or JSON (--format json); "
              "vitrana-cli --version prints the version, Vitrana " VITRANA_VERSION "."),
          QStringLiteral(
              "Your own options: vitrana-cli dataset writes the figures as CSV; edit them in a spreadsheet or add "
              "your own options and criteria (a column headed \"key (unit, lower)\" or \"key (unit, higher)\"), "
              "then vitrana-cli --dataset FILE answers every command from that file. The file is checked whole "
              "first: each problem is named by line and column, and a file with any problem is not used. "
              "Project > Open Dataset (or vitrana --dataset FILE) puts it in every window, with summary "
              "reports, matrix and technical document made from it; Project > Use Built-in Dataset goes back.")},
         {},
         {},
         {},
         examplesOf(CommandLineStep)},
        {QStringLiteral("11. Read the cost chart"),
         {costChartText(d)},
         pictures.costs,
         QStringLiteral("Figure 6. The cost chart: cost index on the left scale, £/m² façade area on the right."),
         {}},
    };
}

QList<Step> projectsAndDecisions(const GuidePictures& pictures)
{
    return {
        {QStringLiteral("12. Keep your work in a project"),
         {QStringLiteral(
              "A façade is chosen over weeks, not in one sitting. A project keeps what you have decided so far: "
              "its name, the dataset it was made with (the built-in one, or a file named by its path relative to "
              "the project and its SHA-256), the orientation, the criteria with their ticks and thresholds exactly "
              "as typed, the shortlist with its verdicts and notes, the ranking's weights and the building. The "
              "Project menu holds New Project (Ctrl+N), Open Project (Ctrl+O), Save Project (Ctrl+S), Save "
              "Project As (Ctrl+Shift+S) and Recent Projects, the last five. vitrana FILE.vitrana opens a "
              "project, and so does double-clicking a .vitrana file on a desktop where Vitrana is installed."),
          QStringLiteral(
              "Until you start, open or save a project, or shortlist, weight or describe a building, there is no "
              "project and Vitrana asks nothing when it closes. While there is one, the caption reads \"Vitrana — "
              "NAME\", with a * while changes are not saved.")},
         {},
         {},
         {QStringLiteral("No change is lost unasked: closing Vitrana, opening another project or starting a new "
                         "one while changes are not saved asks whether to Save, Discard or Cancel."),
          QStringLiteral("Saving is all or nothing: a save that fails (a full disk, a folder you may not write to, "
                         "a folder in the way) says so and leaves the earlier file as it was."),
          QStringLiteral("A dataset file that is missing: Vitrana offers to locate it or to continue with the "
                         "dataset in use. One that has changed since the project was saved (its SHA-256 differs): "
                         "continue with it as it is now, or locate the original."),
          QStringLiteral("A damaged or foreign file is refused with \"FILE: line L, column C: what is wrong\", and "
                         "nothing changes."),
          QStringLiteral("The file is UTF-8 JSON (format \"vitrana-project\", version \"1.0\"), so a script can "
                         "write one; the fields a newer Vitrana adds are kept when an older one saves."),
          QStringLiteral("On the command line, options, explain, pareto, rank, what-if and building take --project "
                         "FILE: the orientation, ticks, thresholds (read as the window reads them), dataset, "
                         "weights and building come from the project, and a flag given as well wins.")},
         examplesOf(QStringLiteral("project"))},
        {QStringLiteral("13. Compare a shortlist"),
         {QStringLiteral(
              "View > Compare puts two to eight shortlisted options side by side. To shortlist an option, "
              "select it in the main window's list or the trade-offs table and press Ctrl+D, or right-click it "
              "and choose \"Add to Shortlist\"; in the Compare window, pick one in the Option box and press Add. "
              "Remove takes the option shown in the Option box off the shortlist; clicking a column picks that "
              "column's option. A full shortlist, or an option already on it, is reported in a message box."),
          QStringLiteral(
              "The Figures page gives every criterion at the main window's orientation. The best of the "
              "shortlist is marked ★ and set in bold; each figure has its difference to the benchmark option "
              "and, for each ticked threshold, whether the option passes or by how much it fails. Give each "
              "option a verdict (Keep, Maybe or Reject) and a note in the table: they are saved with the "
              "project. \"Across orientations\" charts each load and demand at all eight orientations, one line "
              "per option: see which option holds up whichever way the façade faces. The Radar scales every "
              "axis from the dataset's worst figure at the orientation (centre) to its best (rim), so a larger "
              "shape is better."),
          QStringLiteral("The window follows the main window: a new filter run or a change to the shortlist "
                         "updates it at once. Export Table saves the figures as CSV; Export Page saves the page "
                         "shown as a PNG picture or an SVG drawing.")},
         pictures.compare,
         QStringLiteral(
             "Figure 7. The Compare window at South West: options 9 and 12, which pass the criteria of Figure 3, "
             "beside option 28, which fails them."),
         {}},
        {QStringLiteral("14. Rank by weights"),
         {QStringLiteral(
              "View > Ranking ranks the options by the weights you give the criteria: a slider and a number box "
              "per criterion, 0 to 10. Only the ratios between weights matter: doubling them all changes "
              "nothing. The table ranks the options best first, each with a stacked bar of each criterion's "
              "part of its score; ties go to the lower option number. \"Rank all options\" ranks every option, "
              "not only those that pass the main window's criteria; \"Add to Shortlist\" shortlists the selected "
              "one. The table exports as CSV and the chart as PNG or SVG, and the weights are saved in the "
              "project."),
          QStringLiteral(
              "Each weight's slider shows how far that weight can move, the others held, before the first "
              "option changes, and which option takes first place past each end: a first place that holds over "
              "a wide range of every weight is a safe choice; one that changes with a small move is a close "
              "call. For the selected option, \"Can it win?\" finds the weights nearest to yours (the least "
              "total change, at the same total) that put it first, or names the options that beat it whatever "
              "the weights. \"What would it take?\" moves each threshold the option fails to the option's "
              "figure, and says which other options each such change would let in too.")},
         pictures.ranking,
         QStringLiteral("Figure 8. The Ranking window: the options of Figure 3, cost weighed twice the annual "
                        "total demand."),
         {},
         examplesOf(QStringLiteral("ranking"))},
        {QStringLiteral("15. How the ranking works"),
         {QStringLiteral(
              "Each criterion's figure is scaled from 0 (the worst) to 1 (the best), the scaled figures are "
              "weighted, and the weighted mean is the option's score. This is the weighted L1 distance to the "
              "ideal point, an option that would be best in every weighted criterion: the higher the score, the "
              "nearer the option is to that ideal."),
          QStringLiteral(
              "The worst and best figures are taken over all the dataset's options at the orientation, not over "
              "those that pass. These bounds stay fixed, so filtering, adding or removing options never swaps the "
              "order of two others, and an option's score is the same whichever set you are looking at."),
          QStringLiteral(
              "Some options on the trade-off front of step 9 can never come first under any weights, because "
              "they sit between others that lead elsewhere: \"Can it win?\" names the options in the way.")},
         {},
         {},
         {QStringLiteral("Keep its limits in mind. The score is linear: a large gain in one criterion can make up "
                         "for a poor figure in another, so check that the first option has no figure you could "
                         "not accept (a threshold rules it out)."),
          QStringLiteral("Scaling to the dataset's range means a narrow spread weighs as much as a wide one: a "
                         "criterion whose options differ by little still moves the score from 0 to 1."),
          QStringLiteral("The figures carry no uncertainty: two options whose scores differ by little are as "
                         "good as each other.")}},
        {QStringLiteral("16. The whole building"),
         {QStringLiteral(
              "View > Building adds up the whole building from its elevations, each with a name, an "
              "orientation, its glazed façade area and the floor area it serves, in m². Add Elevation (Alt+A) "
              "and Remove Elevation (Alt+M) change the list; the arrow keys move between cells, F2 or typing "
              "edits one, and the orientation is picked from its list. A building has 1 to 16 elevations, and "
              "two may face the same way. An area that is not a number above zero shows a warning sign in its "
              "cell and a message below the table; the results keep the last valid building until it is "
              "corrected. Every valid change is kept in the project."),
          QStringLiteral(
              "The One System tab lists the options that pass the main window's criteria at every elevation, "
              "each at its own orientation, best first by the total chosen in \"Order by\" (click a heading to "
              "sort by another). Each system has its façade cost in £ (cost per m² × façade area), its annual "
              "heating, cooling and total demand in kWh/yr (demand × floor area, and per m² of all the floor) "
              "and its daylight factor weighted by floor area. Tick Running cost and enter the heating and "
              "cooling prices, the heating efficiency and the cooling COP to add the running cost in £/yr and "
              "the payback in years against the benchmark option (\"never\" when it saves nothing)."),
          QStringLiteral(
              "Peak loads are shown for each elevation of the selected system, the largest marked. They are "
              "never added up: each elevation peaks at a different hour, and a whole-building peak needs a "
              "simulation. The Per Elevation tab picks each elevation's best passing option on its own and shows "
              "what mixing systems saves or costs against the best single system. The Chart tab plots each "
              "single system's façade cost against its annual total demand, the per-elevation mix as a square. "
              "Export Table (CSV), Export Chart (PNG) and Export Chart (SVG) save the results.")},
         pictures.building,
         QStringLiteral("Figure 9. The Building window: three elevations under the criteria of Figure 3."),
         {},
         examplesOf(QStringLiteral("building"))},
        {QStringLiteral("17. The decision record"),
         {QStringLiteral(
             "Project > Export Decision Record writes one PDF to hand to a client or a colleague: the "
             "project's name, the date, the dataset's name and SHA-256, the orientation, the criteria and "
             "thresholds (as typed and as read), the passing options, the near misses with their shortfalls, "
             "each criterion's impact, the cost / annual total front, the shortlist comparison (the table with "
             "the best marked, the difference to the benchmark and pass or fail, the radar and the charts "
             "across orientations) with verdicts and notes, the ranking by the project's weights with its "
             "stability, the building's totals, and the vitrana-cli command lines that reproduce every list. "
             "vitrana-documents --project FILE --output FILE.pdf writes the same record from a script.")},
         {},
         {},
         {}},
    };
}

QList<Step> windowsAndMenus(const GuidePictures& pictures)
{
    return {
        {QStringLiteral("18. Menus of the main window"),
         {QStringLiteral("Every item of the main window's menus:")},
         {},
         {},
         {QStringLiteral("File > Exit closes the main window and the options list. The charts, definitions and "
                         "About windows stay open; Vitrana ends when its last window closes. Closing the main "
                         "window with its close button closes it alone."),
          QStringLiteral("View > Technical Document opens the technical document: what the figures are, their "
                         "units, codes and limits, and the definitions."),
          QStringLiteral(
              "View > Matrix opens the comparison matrix: every figure of the {options} options, one page per "
              "orientation and a last page of the figures that do not depend on it; the shading of each "
              "column darkens from its best to its worst figure."),
          QStringLiteral("View > Options List opens the list of the {options} options by number and name, or brings it "
                         "forward."),
          QStringLiteral("View > Trade-offs opens the trade-offs window (step 9), or brings it forward; View > "
                         "Compare, View > Ranking and View > Building do the same for the windows of steps 13, "
                         "14 and 16."),
          QStringLiteral("Project > New Project, Open Project, Save Project, Save Project As and Recent Projects "
                         "keep your work (step 12). Project > Open Dataset answers from a dataset file of your own "
                         "(step 10) and Use Built-in Dataset goes back. Project > Export Decision Record writes "
                         "the decision record (step 17)."),
          QStringLiteral("Help > Definitions opens a sheet of the terms used in the option names and criteria: DGU, "
                         "TGU, NDSF, MDSF, daylight factor, uniformity and view factor."),
          QStringLiteral("Help > Using Vitrana opens this guide."),
          QStringLiteral("Help > About Vitrana shows the version, Vitrana " VITRANA_VERSION
                         "; OK, Enter or Esc closes it.")}},
        {QStringLiteral("19. The options list"),
         {QStringLiteral("The options list opens with the main window and names the {options} options, white on dark "
                         "blue. It changes nothing; close it with its close button and reopen it from View > "
                         "Options List.")},
         pictures.options,
         QStringLiteral("Figure 10. The options list window."),
         {}},
        {QStringLiteral("20. Definitions"),
         {QStringLiteral("Help > Definitions opens the definitions sheet; choosing it again brings the open window "
                         "forward. Close it with its close button.")},
         pictures.definitions,
         QStringLiteral("Figure 11. The definitions window."),
         {}},
        {QStringLiteral("21. About Vitrana"),
         {QStringLiteral("Help > About Vitrana shows the program's version, Vitrana " VITRANA_VERSION
                         ", the same version as the footer of every document. OK, Enter or Esc closes it.")},
         pictures.about,
         QStringLiteral("Figure 12. The About window."),
         {}},
    };
}

QList<Step> messagesAndTroubleshooting(const GuidePictures& pictures)
{
    return {
        {QStringLiteral("22. Messages and what to do"),
         {QStringLiteral("Vitrana reports a problem in a warning box titled \"Error Message\"; press OK and act on "
                         "it:")},
         pictures.message,
         QStringLiteral("Figure 13. The message of \"Show Comparison Charts\" before any option is listed."),
         {QStringLiteral("\"No facade option listed, please retry.\" came from \"Show Comparison Charts\" with an "
                         "empty list: press \"Show Façade Options\" first, loosening thresholds until options are "
                         "listed."),
          QStringLiteral("\"Please pick an orientation from the list.\" means the Orientation box holds a text that "
                         "is none of the eight names while a peak criterion is ticked or charts are asked for: pick "
                         "the orientation from the list instead of typing it."),
          QStringLiteral("\"No facade option selected.\" came from \"Show Summary Report\" with no option selected: "
                         "click an option in the list first."),
          QStringLiteral("\"Document not found:\" followed by a path: the Data folder or that document is missing "
                         "there; see Troubleshooting."),
          QStringLiteral("\"No application could open the document:\" followed by a path: no PDF viewer is set up; "
                         "see Troubleshooting.")}},
        {QStringLiteral("23. Troubleshooting"),
         {},
         {},
         {},
         {QStringLiteral("No Data folder: Vitrana looks for its documents in the Data folder under the folder it "
                         "was started in, not the folder of the program. Start it from the folder that holds Data "
                         "(the desktop entry of an installed Vitrana does so), or run \"make run\" in a built source "
                         "tree."),
          QStringLiteral("No PDF viewer: install one (for example Evince or Okular) and make it the desktop's "
                         "application for PDF files; the documents can also be opened straight from the Data folder "
                         "with any viewer."),
          QStringLiteral("No display: started from a terminal without one, vitrana says so and stops; use "
                         "\"xvfb-run vitrana\" (\"xvfb-run make run\" in the source tree), or vitrana-cli, which "
                         "answers the same questions in a terminal."),
          QStringLiteral("A list that stays empty: compare each threshold with the Min Value and Max Value of its "
                         "criterion, and untick the criteria that matter least.")}},
    };
}

}  // namespace

bool writeUserGuide(const FacadeDataset& d, const GuidePictures& pictures, const QString& path)
{
    const DocumentInfo info{QStringLiteral("Using Vitrana"),
                            QStringLiteral("How to choose a glazed façade option with Vitrana: every window, menu, "
                                           "message, chart and report"),
                            QPageLayout::Portrait};
    return writeDocument(path, info, [&](PdfCanvas& canvas) {
        canvas.heading(info.title, 18);
        canvas.paragraph(QStringLiteral("Vitrana helps you choose a glazed façade system for one elevation of an "
                                        "office building from %1 façade options, each with figures at eight "
                                        "orientations. This guide follows one use from start to finish, then "
                                        "describes every window, menu and message.")
                             .arg(d.optionCount()),
                         10, true);
        QList<Step> steps;
        for (const QList<Step>& part :
             {gettingStarted(pictures), documentsAndCharts(d, pictures), projectsAndDecisions(pictures),
              windowsAndMenus(pictures), messagesAndTroubleshooting(pictures)})
            steps += part;
        countOptions(steps, d);
        writeContents(canvas, steps);
        for (const Step& step : steps)
            write(canvas, step);
    });
}

}  // namespace vitrana::documents
