// The Building window's results: the single systems with the selected
// one's peaks, the best per elevation, and their exports.
#include "analysis/building/BuildingWindow.h"

#include "analysis/building/BuildingChart.h"
#include "analysis/building/BuildingTables.h"
#include "analysis/building/SystemsTableModel.h"
#include "analysis/export/ExportPicture.h"
#include "core/appraisal/Appraisal.h"
#include "core/figures/QtText.h"
#include "core/project/BriefCriteria.h"
#include "core/selection/CsvText.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "gui/SelectionHost.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QTableWidget>

namespace vitrana {

using namespace building;

namespace {

QString areaText(double area) { return QString::fromStdString(numberToText(area)); }

bool anyOwnBrief(const BuildingInputs& building)
{
    return std::any_of(building.elevations.begin(), building.elevations.end(),
                       [](const Elevation& e) { return e.brief.has_value(); });
}

}  // namespace

// Refreshes the controls, tables and chart from the project in one go. The tables look up
// building().elevations by the row numbers of m_assessment, so both must come from the same state
// of the project; showing one of them without the other could pair figures with the wrong
// elevation.
void BuildingWindow::recompute()
{
    showChoices();
    // Emptied before assess(), which returns early with only a message when something stands in
    // the way; the tables and chart then show nothing left over from the last run.
    m_assessment = {};
    m_summary->setText(assess());
    showSingleSystems();
    showPerElevation();
    showChartTitles();
    m_chart->showAssessment(m_assessment);
}

// The chart's axes named as the tables name their columns, in the dataset's
// currency.
void BuildingWindow::showChartTitles()
{
    // A total the dataset lacks leaves its title empty, and the chart then keeps the one it has.
    // Fields are matched by their key, not by the label a reader sees.
    QString across, up;
    for (const BuildingTotalField& field : buildingTotalFields(m_host.dataset())) {
        if (field.field == criterion(CriterionId::Cost).field)
            across = columnTitle(field);
        else if (field.field == criterion(CriterionId::AnnualTotal).field)
            up = columnTitle(field);
    }
    m_chart->setAxisTitles(across, up);
}

// Works the building's results out, each elevation under its brief, and
// says what they are or why there are none.
QString BuildingWindow::assess()
{
    // Each check below ends the work with its own reason and leaves m_assessment empty; the
    // systems are assessed only when all of them hold.
    const BuildingInputs& shown = building();
    if (shown.elevations.empty()) {
        return QStringLiteral("Add the building's elevations (at most %1) to see which systems pass at every one "
                              "and what each costs and uses in a year.")
            .arg(MaxElevations);
    }
    const QString cannot = QStringLiteral("The building's totals cannot be worked out: %1.");
    if (const std::optional<std::string> problem = buildingSumProblem(m_host.dataset(), shown))
        return cannot.arg(QString::fromStdString(*problem));
    const BuildingBriefs briefs = buildingBriefs(shown, criteriaFromInputs(m_host.question()), m_host.dataset());
    if (!briefs.error.empty())
        return cannot.arg(QString::fromStdString(briefs.error));
    if (shown.byLife) {
        // Ordered over the life: by the project's appraisal, or its defaults.
        const AppraisalInputs inputs = m_host.project().appraisal.value_or(AppraisalInputs{});
        if (const std::optional<std::string> problem = appraisalProblem(inputs))
            return cannot.arg(QString::fromStdString(*problem));
        // Only the assessment is kept of what the appraisal returns, so both branches fill the
        // same member for the tables and chart.
        m_assessment = appraiseBuildingWithBriefs(m_host.dataset(), briefs.criteria, shown, inputs).assessment;
    } else {
        m_assessment = assessBuildingWithBriefs(m_host.dataset(), briefs.criteria, shown);
    }
    // Summed as entered and rounded once for the sentence, so rounding does not build up: façades
    // of 120.4 and 80.4 m² make 200.8 before any rounding.
    double facade = 0.0, floor = 0.0;
    for (const Elevation& e : shown.elevations) {
        facade += e.facadeArea;
        floor += e.floorArea;
    }
    // One elevation with its own brief is enough to change the wording, since the systems are then
    // no longer held to the same criteria everywhere.
    const QString passing = anyOwnBrief(shown) ? QStringLiteral("pass each elevation's brief")
                                               : QStringLiteral("pass the main window's criteria at every elevation");
    return QStringLiteral("%1 %2, %3 m² of façade serving %4 m² of floor: %5 of %6 options %7, best first by %8.")
        .arg(shown.elevations.size())
        .arg(shown.elevations.size() == 1 ? QStringLiteral("elevation") : QStringLiteral("elevations"))
        .arg(areaText(roundedFigure(facade)), areaText(roundedFigure(floor)))
        .arg(qsizetype(m_assessment.singleSystems.size()))
        .arg(m_host.dataset().optionCount())
        .arg(passing, orderText());
}

// The model gets the new systems before the sort is dropped. Clearing the indicator signals the
// header's handler, which sorts the proxy by column -1, and that puts back the model's own order,
// best first.
void BuildingWindow::showSingleSystems()
{
    m_systems->show(m_host.dataset(), building(), m_assessment.singleSystems);
    // Best first again, until a heading is clicked.
    m_singleSystems->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    fitColumnsWrappingHeadings(m_singleSystems);
    // Selecting a row runs showPeaksOfSelected through the selection signal. With no rows there is
    // nothing to select, so it is called directly to clear the peaks.
    if (m_sortedSystems->rowCount() > 0)
        m_singleSystems->selectRow(0);  // which shows its peaks
    else
        showPeaksOfSelected();
}

// The peaks the dataset has, its own included, of the selected system at
// each elevation, the largest of each marked; never added up.
void BuildingWindow::showPeaksOfSelected()
{
    const std::vector<Criterion> shownPeaks = peakCriteria(m_host.dataset());
    QStringList headers = {QStringLiteral("Elevation"), QStringLiteral("Orientation")};
    for (const Criterion& c : shownPeaks)
        headers << utf8Text(c.label) + QStringLiteral(" (") + utf8Text(c.unit) + QLatin1Char(')');
    // Clears the old cells along with the headings, so returning below with nothing selected
    // leaves no peaks of an earlier system.
    setHeaders(m_peaks, headers);
    const QModelIndexList selected = m_singleSystems->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // The view's rows are the proxy's, which a click on a heading reorders, so the row is mapped
    // back before the model is asked: the third row shown may be the model's first.
    const SingleSystem* system = &m_systems->system(m_sortedSystems->mapToSource(selected.front()).row());
    // Peaks stand in the order of the building's elevations, one for each, so row r takes its name
    // and orientation from elevation r.
    m_peaks->setRowCount(int(system->peaks.size()));
    for (int r = 0; r < m_peaks->rowCount(); ++r) {
        const Elevation& e = building().elevations[std::size_t(r)];
        m_peaks->setItem(r, 0, textItem(QString::fromStdString(e.name)));
        m_peaks->setItem(r, 1, textItem(utf8Text(orientationName(e.orientation))));
    }
    for (std::size_t kind = 0; kind < shownPeaks.size(); ++kind) {
        const CriterionId peak = criterionId(shownPeaks[kind]);
        // The first of equal values wins: peaks of 40, 55 and 55 mark only the second row. With no
        // peaks the loop below has no rows to visit, so the end iterator is not used.
        const auto largest = std::max_element(system->peaks.begin(), system->peaks.end(),
                                              [peak](const auto& a, const auto& b) { return a.of(peak) < b.of(peak); });
        for (int r = 0; r < m_peaks->rowCount(); ++r) {
            QTableWidgetItem* item = figureItem(system->peaks[std::size_t(r)].of(peak), shownPeaks[kind].decimals);
            if (r == largest - system->peaks.begin()) {
                item->setText(item->text() + QStringLiteral(" (largest)"));
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_peaks->setItem(r, 2 + int(kind), item);
        }
    }
    m_peaks->resizeColumnsToContents();
}

// Fills two tables from one choice: the option each elevation gets, then what that mix totals for
// the building and how far it lies from the best single system.
void BuildingWindow::showPerElevation()
{
    const PerElevationChoice& p = m_assessment.perElevation;
    setHeaders(m_choices, {QStringLiteral("Elevation"), QStringLiteral("Orientation"), QStringLiteral("Best option"),
                           QStringLiteral("Name")});
    m_choices->setRowCount(int(p.choices.size()));
    for (int r = 0; r < m_choices->rowCount(); ++r) {
        const Elevation& e = building().elevations[std::size_t(r)];
        const std::optional<int> choice = p.choices[std::size_t(r)];
        m_choices->setItem(r, 0, textItem(QString::fromStdString(e.name)));
        m_choices->setItem(r, 1, textItem(utf8Text(orientationName(e.orientation))));
        m_choices->setItem(r, 2, textItem(choice ? optionText(*choice) : QStringLiteral("none passes")));
        m_choices->setItem(r, 3,
                           textItem(choice ? QString::fromStdString(m_host.dataset().optionName(*choice)) : QString()));
    }
    m_choices->resizeColumnsToContents();
    const std::vector<BuildingTotalField> columns = shownTotalColumns(m_host.dataset(), building());
    QStringList headers = {QString()};
    for (const BuildingTotalField& column : columns)
        headers << columnTitle(column);
    setHeaders(m_mixedTotals, headers);
    if (!p.totals) {
        m_mixedTotals->setRowCount(building().elevations.empty() ? 0 : 1);
        if (!building().elevations.empty())
            m_mixedTotals->setItem(0, 0, textItem(QStringLiteral("No totals: no option passes at some elevation")));
        m_mixedTotals->resizeColumnsToContents();
        return;
    }
    m_mixedTotals->setRowCount(p.differenceToBestSingle ? 2 : 1);
    m_mixedTotals->setItem(0, 0, textItem(QStringLiteral("Best per elevation")));
    putTotals(m_mixedTotals, 0, 1, columns, *p.totals);
    if (p.differenceToBestSingle) {
        // front() needs a single system to exist, which a difference to the best one implies. It
        // is the best by the assessment, whatever column the table of systems is sorted by.
        m_mixedTotals->setItem(1, 0,
                               textItem(QStringLiteral("Difference to %1 on every elevation")
                                            .arg(optionText(m_assessment.singleSystems.front().option))));
        // Signed, so that a mix that costs or uses more reads as +1,200, while a saving keeps its
        // minus.
        putTotals(m_mixedTotals, 1, 1, columns, *p.differenceToBestSingle, true);
    }
    m_mixedTotals->resizeColumnsToContents();
}

QStringList BuildingWindow::exportTitle() const
{
    QStringList names;
    for (const Elevation& e : building().elevations)
        names << QString::fromStdString(e.name) + QLatin1Char(' ') + utf8Text(orientationName(e.orientation));
    const QString date = exportDate();
    return {QStringLiteral("Building of %1 elevations: %2").arg(building().elevations.size()).arg(names.join(u", ")),
            QStringLiteral("Systems that pass at every elevation, best first by %1; %2").arg(orderText(), date)};
}

// The single systems as listed, then the best per elevation and its
// difference to the first single system; figures exact, peaks per
// elevation never summed.
void BuildingWindow::saveTable()
{
    saveCsv(this, QStringLiteral("building"), [this] {
        const std::vector<BuildingTotalField>& columns = m_systems->totalColumns();
        std::string csv = "system,options,name";
        for (const BuildingTotalField& column : columns)
            csv += "," + std::string(column.field);
        csv += "\n";
        // Each column writes its comma even when it has no value, so rows keep the header's number
        // of cells: with two columns, a first total of 5 and no second one give ",5,".
        const auto totalsCsv = [&columns](const std::optional<BuildingTotals>& totals) {
            std::string text;
            for (const BuildingTotalField& column : columns) {
                const std::optional<double> value = totals ? column.read(*totals) : std::nullopt;
                text += "," + (value ? shortestNumberText(roundedFigure(*value)) : std::string());
            }
            return text;
        };
        // The single systems in the order the table lists them.
        for (int r = 0; r < m_sortedSystems->rowCount(); ++r) {
            const SingleSystem& s = m_systems->system(m_sortedSystems->mapToSource(m_sortedSystems->index(r, 0)).row());
            csv += "single," + std::to_string(s.option) + "," + csvField(m_host.dataset().optionName(s.option))
                   + totalsCsv(s.totals) + "\n";
        }
        std::string chosen;
        for (const std::optional<int>& c : m_assessment.perElevation.choices)
            chosen += (chosen.empty() ? "" : ";") + (c ? std::to_string(*c) : std::string());
        // The chosen options share one cell, joined by semicolons as in "12;7;12". The comma after
        // it opens the empty name cell, and the totals bring their own leading commas.
        csv += "per elevation," + csvField(chosen) + "," + totalsCsv(m_assessment.perElevation.totals) + "\n";
        // Options and name are both empty here, hence the two commas before the totals.
        csv += "difference to best single,," + totalsCsv(m_assessment.perElevation.differenceToBestSingle) + "\n";
        return csv;
    });
}

void BuildingWindow::saveChart(PictureFormat format)
{
    savePicture(this, format, QStringLiteral("Export Chart"), QStringLiteral("building"), [this] {
        // One list of title lines gives both the size and the drawing, so the picture has room for
        // what is painted on it. The painting function keeps a copy, since it outlives this local.
        const QStringList title = exportTitle();
        return ExportPicture{m_chart->exportSize(title), title.value(0),
                             [this, title](QPainter& painter) { m_chart->paintForExport(painter, title); }};
    });
}

}  // namespace vitrana
