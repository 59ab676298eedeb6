/*
 * Runs the whole-life page: it reads the building and the appraisal inputs from the project,
 * appraises the single systems and shows them as a table, charts and sentences. An edit in the
 * form is written to the project, whose change notice leads to refresh(); that takes the result of
 * appraise() to the table and then the charts. The assessment is kept in m_assessed and used again
 * while only the appraisal inputs change; a change of criteria or building drops it. A hidden page
 * only marks itself stale. The table's selection and sort order decide what the charts show.
 */
#include "analysis/building/wholelife/WholeLifePage.h"

#include "analysis/building/BuildingTables.h"
#include "analysis/building/wholelife/WholeLifeTable.h"
#include "core/figures/QtText.h"
#include "core/project/BriefCriteria.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/OrientationLookup.h"
#include "gui/NamedButton.h"
#include "gui/SelectionHost.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace vitrana {
namespace {

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// The building the page can appraise, or why not.
std::optional<QString> buildingProblem(const FacadeDataset& dataset, const std::optional<BuildingInputs>& building)
{
    // refresh() dereferences the building once this returns no problem, so the test for a missing
    // one must come first.
    if (!building || building->elevations.empty())
        return QStringLiteral("Add the building's elevations on the pages before to see each system's carbon and "
                              "cost over the building's life.");
    if (const std::optional<std::string> problem = buildingSumProblem(dataset, *building))
        return QStringLiteral("The building's totals cannot be worked out: %1.").arg(QString::fromStdString(*problem));
    return std::nullopt;
}

QString joined(const std::vector<std::string>& keys)
{
    QStringList texts;
    for (const std::string& key : keys)
        texts << QString::fromStdString(key);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

WholeLifePage::WholeLifePage(SelectionHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("WholeLife"));
    m_inputs = new WholeLifeInputs;
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("WholeLife_Summary"));
    m_summary->setWordWrap(true);
    m_summary->setMinimumHeight(m_summary->fontMetrics().lineSpacing() * 2 + 4);
    m_paybacks = new QLabel;
    m_paybacks->setObjectName(QStringLiteral("WholeLife_Paybacks"));
    m_paybacks->setWordWrap(true);
    m_charts = new LifeChartsView;
    m_exportTable =
        namedButton(QStringLiteral("WholeLife_ExportTable"), QStringLiteral("Export Whole-Life Table (CSV)…"),
                    QStringLiteral("Export every system's carbon and cost over the life as CSV"));
    m_exportPng = namedButton(QStringLiteral("WholeLife_ExportPng"), QStringLiteral("Export Whole-Life Charts (PNG)…"),
                              QStringLiteral("Export the whole-life charts as a PNG picture"));
    m_exportSvg = namedButton(QStringLiteral("WholeLife_ExportSvg"), QStringLiteral("Export Whole-Life Charts (SVG)…"),
                              QStringLiteral("Export the whole-life charts as an SVG drawing"));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_charts);
    // buildTable() connects the table to showCharts(), which uses m_charts and m_paybacks, so both
    // are made before it.
    splitter->addWidget(buildTable());
    splitter->setSizes({460, 220});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_exportTable);
    buttons->addWidget(m_exportPng);
    buttons->addWidget(m_exportSvg);
    buttons->addStretch(1);
    // Where the window is short of room the page scrolls; nothing of it is
    // squeezed over another.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_inputs);
    layout->addWidget(m_summary);
    layout->addWidget(m_paybacks);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("WholeLife_Scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(m_inputs, &WholeLifeInputs::edited, this, &WholeLifePage::writeInputs);
    connect(m_exportTable, &QPushButton::clicked, this, &WholeLifePage::saveTable);
    connect(m_exportPng, &QPushButton::clicked, this, [this] { saveCharts(PictureFormat::Png); });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] { saveCharts(PictureFormat::Svg); });
    // A change of the criteria or the building assesses it again; one of the
    // appraisal only appraises the same systems again.
    const auto reassess = [this] {
        m_assessed.reset();
        refresh();
    };
    host.whenFilterRuns(this, reassess);
    host.whenProjectChanges(this, ProjectAspect::Building, reassess);
    host.whenProjectChanges(this, ProjectAspect::Appraisal, [this] { refresh(); });
    // The page is not visible yet, so this only sets m_stale; the first show event does the work.
    refresh();
}

QWidget* WholeLifePage::buildTable()
{
    m_table = new WholeLifeTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_table);
    // Sorts by the values under Qt::UserRole, not by the shown text, in which "1,000" would come
    // before "200".
    m_sorted->setSortRole(Qt::UserRole);
    m_systems = new QTableView;
    m_systems->setModel(m_sorted);
    building::setUpResultTable(m_systems, QStringLiteral("WholeLife_Systems"),
                               QStringLiteral("Each system's carbon and cost over the building's life"));
    m_systems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_systems->setMinimumHeight(160);
    m_systems->horizontalHeader()->setSortIndicatorShown(true);
    m_systems->horizontalHeader()->setSectionsClickable(true);
    // The header only reports the click; the proxy does the sorting. The bars follow the table's
    // order, so they are drawn again afterwards.
    connect(m_systems->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_sorted->sort(column, order);
                showCharts();
            });
    // setModel() gives the view a new selection model, so this connection must come after it, and
    // be made again if the model is ever replaced.
    connect(m_systems->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WholeLifePage::showCharts);
    return m_systems;
}

// A project without an appraisal is shown the defaults, and nothing is written to it until the
// user makes an edit.
AppraisalInputs WholeLifePage::shownInputs() const { return m_host.project().appraisal.value_or(AppraisalInputs{}); }

// Adding the input's number gives each input its own merge key: Period adds 0, Discount 1 and All
// 7, so edits of two different inputs never share one. The lambda holds next by reference and so
// must run before this method returns.
void WholeLifePage::writeInputs(const QString& step, WholeLifeInputs::Input input, const AppraisalInputs& next)
{
    m_host.editProject(
        step, [&next](Project& p) { p.appraisal = next; }, AppraisalMergeKey + int(input));
}

void WholeLifePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

void WholeLifePage::refresh()
{
    // A page behind another tab is worked out when it is shown.
    m_stale = !isVisible();
    if (m_stale)
        return;
    // The controls are filled before any check, so they show the project's inputs even when
    // nothing can be appraised.
    const AppraisalInputs appraisal = shownInputs();
    m_inputs->show(appraisal);
    const std::optional<BuildingInputs>& building = m_host.project().building;
    if (const std::optional<QString> problem = buildingProblem(m_host.dataset(), building)) {
        showProblem(*problem);
        return;
    }
    std::optional<AppraisedBuilding> appraised = appraise(*building, appraisal);
    if (!appraised)
        return;
    const QString notStated = appraised->notStated.empty()
                                  ? QString()
                                  : QStringLiteral(" Taken as 0, as the dataset or the building does not state "
                                                   "them: %1.")
                                        .arg(joined(appraised->notStated));
    m_summary->setText(QStringLiteral("%1 systems pass at every elevation, against %2 on every elevation (the "
                                      "benchmark): carbon by EN 15978's modules and cost as ISO 15686-5 discounts "
                                      "it, over %3 years.%4")
                           .arg(appraised->singleSystems.size())
                           .arg(QString::fromStdString(resultEntry(m_host.dataset().benchmarkOption())))
                           .arg(appraisal.period)
                           .arg(notStated));
    // Taken before m_table->show() replaces the rows; only its row number is used afterwards.
    const QModelIndex current = m_systems->currentIndex();
    std::vector<std::string> notStatedKeys = appraised->notStated;
    m_table->show(lifeSystems(std::move(*appraised)), std::move(notStatedKeys));
    // lifeSystems takes the appraisals only; the assessment is kept for the
    // next change of the appraisal.
    if (!building->byLife)
        m_assessed = std::move(appraised->assessment);
    fitLifeColumns(m_systems);
    // The row selected before stays selected, which shows the charts.
    if (current.isValid() && current.row() < m_sorted->rowCount())
        m_systems->selectRow(current.row());
    else
        showCharts();
}

// Returns nothing after having shown the reason itself. The inputs and the briefs are checked
// before m_assessed is touched, so a kept assessment outlives inputs that are refused and serves
// again once they are valid.
std::optional<AppraisedBuilding> WholeLifePage::appraise(const BuildingInputs& building,
                                                         const AppraisalInputs& appraisal)
{
    const QString cannot = QStringLiteral("The building's systems cannot be appraised: %1.");
    if (const std::optional<std::string> problem = appraisalProblem(appraisal)) {
        showProblem(cannot.arg(QString::fromStdString(*problem)));
        return std::nullopt;
    }
    const BuildingBriefs briefs = buildingBriefs(building, criteriaFromInputs(m_host.question()), m_host.dataset());
    if (!briefs.error.empty()) {
        showProblem(cannot.arg(QString::fromStdString(briefs.error)));
        return std::nullopt;
    }
    // With byLife the appraisal inputs go in together with the briefs and refresh() does not keep
    // the assessment, so each change of an input works everything out again.
    if (building.byLife)
        return appraiseBuildingWithBriefs(m_host.dataset(), briefs.criteria, building, appraisal);
    if (!m_assessed)
        m_assessed = assessBuildingWithBriefs(m_host.dataset(), briefs.criteria, building);
    // The assessment is lent to the appraisal rather than copied (a copy of
    // ten thousand systems costs a tenth of a change) and taken back in
    // refresh; should the appraisal fail, the next one assesses again.
    BuildingAssessment lent = std::move(*m_assessed);
    // A moved-from optional still counts as holding a value, so without the reset the next call
    // would take the emptied assessment for a kept one.
    m_assessed.reset();
    return appraiseAssessment(m_host.dataset(), std::move(lent), building, appraisal);
}

// With no rows, showCharts() finds nothing chosen, builds no appraiser and draws empty charts, so
// no figures of an earlier building stay beside the message.
void WholeLifePage::showProblem(const QString& problem)
{
    m_summary->setText(problem);
    m_paybacks->clear();
    m_table->show({}, {});
    showCharts();
}

// Walks the rows as sorted on screen and maps each back to its place in m_table: if row 0 stands
// for source row 4, systems()[4] comes first. The pointers lead into the table model and last only
// until m_table->show() is called again.
std::vector<const LifeSystem*> WholeLifePage::orderedSystems() const
{
    std::vector<const LifeSystem*> ordered;
    ordered.reserve(std::size_t(m_sorted->rowCount()));
    for (int r = 0; r < m_sorted->rowCount(); ++r)
        ordered.push_back(&m_table->systems()[std::size_t(m_sorted->mapToSource(m_sorted->index(r, 0)).row())]);
    return ordered;
}

// Maps the selected rows back to the table's systems in the same way. With nothing selected the
// first row on screen stands in, so the curves and paybacks are not blank; the result is empty
// only for an empty table.
std::vector<const LifeSystem*> WholeLifePage::chosenSystems() const
{
    std::vector<const LifeSystem*> chosen;
    for (const QModelIndex& row : m_systems->selectionModel()->selectedRows())
        chosen.push_back(&m_table->systems()[std::size_t(m_sorted->mapToSource(row).row())]);
    if (chosen.empty() && !m_table->systems().empty())
        chosen.push_back(&m_table->systems()[std::size_t(m_sorted->mapToSource(m_sorted->index(0, 0)).row())]);
    return chosen;
}

void WholeLifePage::showCharts()
{
    const std::vector<const LifeSystem*> chosen = chosenSystems();
    // Every system gets bars, in the table's order; only the chosen ones get curves, which are
    // worked out afresh on each call.
    std::vector<documents::LifeChartSystem> bars, curves;
    bars.reserve(std::size_t(m_sorted->rowCount()));
    for (const LifeSystem* system : orderedSystems())
        bars.push_back(lifeChartSystem(system->name, system->appraisal.building));
    CumulativeCurves benchmark;
    const std::optional<BuildingInputs>& building = m_host.project().building;
    if (!chosen.empty() && building) {
        const BuildingAppraiser appraiser(m_host.dataset(), *building, shownInputs());
        for (const LifeSystem* system : chosen) {
            documents::LifeChartSystem charted = lifeChartSystem(system->name, system->appraisal.building);
            CumulativeCurves lines = appraiser.curves(system->options);
            charted.carbonCurve = std::move(lines.carbon);
            charted.costCurve = std::move(lines.cost);
            curves.push_back(std::move(charted));
        }
        benchmark = appraiser.benchmarkCurves();
    }
    m_charts->showCharts(
        documents::lifeChartSet(bars, curves, benchmark.carbon, benchmark.cost, lifeChartColours(isDark(palette()))));
    showPaybacks(chosen);
}

// Each chosen system gets one line. A payback that is not reached has no value and reads "no year
// of the period". Three systems at a line spacing of 16 get a least height of 16 * 3 * 2 = 96.
void WholeLifePage::showPaybacks(const std::vector<const LifeSystem*>& chosen)
{
    QStringList lines;
    for (const LifeSystem* system : chosen) {
        const LifeAppraisal& a = system->appraisal.building;
        // One call of arg() with all seven texts replaces them in a single pass, so a name that
        // has "%2" in it is left as it is.
        lines << QStringLiteral("%1: whole-life carbon %2 kgCO2e (%3 against the benchmark), pays it back in %4; "
                                "life-cycle cost £%5 (%6), paid back in %7.")
                     .arg(system->name, building::figureText(a.totals.wholeLifeCarbon(), 0),
                          building::figureText(a.deltaWholeLifeCarbon, 0, true),
                          a.paybacks.carbon ? QStringLiteral("year %1").arg(*a.paybacks.carbon)
                                            : QStringLiteral("no year of the period"),
                          building::figureText(a.totals.lifeCycleCost(), 0),
                          building::figureText(a.deltaLifeCycleCost, 0, true),
                          a.paybacks.discounted ? QStringLiteral("year %1").arg(*a.paybacks.discounted)
                                                : QStringLiteral("no year of the period"));
    }
    m_paybacks->setText(lines.join(QLatin1Char('\n')));
    // Room for each line, and for each to wrap once.
    m_paybacks->setMinimumHeight(m_paybacks->fontMetrics().lineSpacing() * int(lines.size()) * 2);
}

// Gives two lines, the building and then the terms; saveCharts() takes the first as the picture's
// title and draws both. A rate of 0.05 reads "5 % a year".
QStringList WholeLifePage::exportTitle() const
{
    const AppraisalInputs a = shownInputs();
    QStringList names;
    if (const std::optional<BuildingInputs>& building = m_host.project().building) {
        for (const Elevation& e : building->elevations)
            names << QString::fromStdString(e.name) + QLatin1Char(' ') + utf8Text(orientationName(e.orientation));
    }
    return {QStringLiteral("Over the building's life: %1").arg(names.join(u", ")),
            QStringLiteral("%1 years, %2; %3")
                .arg(a.period)
                .arg(a.discount.greenBook ? QStringLiteral("Green Book rates")
                                          : QStringLiteral("%1 % a year").arg(a.discount.rate * 100))
                .arg(exportDate())};
}

// The rows come from m_table rather than the sorted proxy, so the order chosen in the header does
// not change the file.
void WholeLifePage::saveTable()
{
    saveCsv(this, QStringLiteral("whole-life"), [this] { return m_table->csv(); });
}

void WholeLifePage::saveCharts(PictureFormat format)
{
    savePicture(this, format, QStringLiteral("Export Whole-Life Charts"), QStringLiteral("whole-life"), [this] {
        const QStringList title = exportTitle();
        const documents::ChartInk ink = m_charts->ink();
        // The picture cannot scroll, so it grows with its rows up to 40; beyond that the first 40
        // in the table's order are drawn.
        const qsizetype rows = std::min<qsizetype>(m_charts->charts().carbon.rows.size(), 40);
        const double line = QFontMetricsF(ink.font).height();
        const QSize size(1000, int(line * 3 + documents::lifeBarsHeight(ink, rows) + 360));
        const QColor ground = palette().color(QPalette::Window);
        const documents::LifeChartSet set = m_charts->charts();
        // The drawing function holds copies of the title, ink, ground and charts, so it draws the
        // same picture whatever the page shows by the time it runs.
        return ExportPicture{
            size, title.value(0), [=](QPainter& painter) {
                // The text and curve colours were picked for the window's ground, so that ground
                // is painted first; light text from a dark palette would be lost on white.
                painter.fillRect(QRect(QPoint(), size), ground);
                painter.setPen(ink.text);
                painter.setFont(ink.font);
                for (qsizetype i = 0; i < title.size(); ++i)
                    painter.drawText(QRectF(8, 4 + line * double(i), size.width() - 16, line), Qt::AlignLeft, title[i]);
                // With a line of 16 the two title lines start at 4 and 20 and the charts at 48.
                // The first row is 0, whatever the scroll position on screen.
                documents::paintLifeCharts(painter, QRectF(8, line * 3, size.width() - 16, size.height() - line * 3),
                                           set, ink, 0, rows, LifeChartsView::LabelWidth);
            }};
    });
}

}  // namespace vitrana
