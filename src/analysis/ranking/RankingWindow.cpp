/*
 * Builds a window that ranks facade options, or a building's candidates, by weighted criteria, and
 * answers questions about the selected one. Control runs in a circle: a filter run or project
 * change rereads the figures, rows and weights, rerank() turns the slider weights into a ranking,
 * and the table, summary and sliders show it. A moved slider reranks first and then edits the
 * project, while the nearest weights go to the project and return through its change handler.
 * m_figures must be filled by refresh() before options are ranked, and m_chance holds an answer
 * that lasts until the selection or ranking changes.
 */
#include "analysis/ranking/RankingWindow.h"

#include "analysis/export/ExportPicture.h"
#include "analysis/ranking/BuildingRanker.h"
#include "analysis/ranking/RankingChart.h"
#include "analysis/ranking/RankingTable.h"
#include "analysis/ranking/StretchText.h"
#include "analysis/ranking/WeightsPanel.h"
#include "core/project/ProjectWeights.h"
#include "core/selection/NumberText.h"
#include "core/selection/OptionFilter.h"
#include "core/selection/OrientationLookup.h"
#include "core/selection/PassingChanges.h"
#include "gui/FocusRing.h"
#include "gui/NamedButton.h"
#include "gui/Prompts.h"
#include "gui/SelectionHost.h"
#include "gui/ShortlistAdding.h"
#include "gui/WindowStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vitrana {
namespace {

// Group of the settings keys, so the tick box is stored under "Ranking/allOptions".
const QString ChoicesGroup = QStringLiteral("Ranking");

QString entry(int option) { return QString::fromStdString(resultEntry(option)); }

// The options' entries in the order given, separated by commas; an empty list gives an empty text.
QString entries(const std::vector<int>& options)
{
    QStringList names;
    for (int option : options)
        names << entry(option);
    return names.join(QStringLiteral(", "));
}

// Whether two lists give each criterion the same weight, in any order.
bool sameWeights(CriterionWeights a, CriterionWeights b)
{
    const auto byId = [](const CriterionWeight& x, const CriterionWeight& y) { return x.id < y.id; };
    // Both lists were taken by value, so sorting them leaves the callers' order alone. Cost 1,
    // AnnualTotal 2 equals AnnualTotal 2, Cost 1, but a criterion that is missing from one list
    // makes them differ, even if the other gives it 0.
    std::sort(a.begin(), a.end(), byId);
    std::sort(b.begin(), b.end(), byId);
    return a == b;
}

}  // namespace

RankingWindow::RankingWindow(SelectionHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), m_host(host), m_building(std::make_unique<BuildingRanker>())
{
    setObjectName(QStringLiteral("Ranking"));
    setWindowTitle(QStringLiteral("Ranking"));
    setAccessibleName(QStringLiteral("Ranking"));
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Ranking_Summary"));
    m_summary->setWordWrap(true);
    m_exportTable = namedButton(QStringLiteral("Ranking_ExportTable"), QStringLiteral("Export &Table (CSV)…"),
                                QStringLiteral("Export the ranking as CSV"));
    m_exportPng = namedButton(QStringLiteral("Ranking_ExportPng"), QStringLiteral("Export Chart (&PNG)…"),
                              QStringLiteral("Export the score bars as a PNG picture"));
    m_exportSvg = namedButton(QStringLiteral("Ranking_ExportSvg"), QStringLiteral("Export Chart (&SVG)…"),
                              QStringLiteral("Export the score bars as an SVG drawing"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    for (QWidget* b : {m_exportTable, m_exportPng, m_exportSvg})
        top->addWidget(b, 0, Qt::AlignTop);
    layout->addLayout(top);
    m_allOptions = new QCheckBox(QStringLiteral("Rank &all options, not only those that pass"));
    m_allOptions->setObjectName(QStringLiteral("Ranking_AllOptions"));
    layout->addWidget(m_allOptions);
    layout->addWidget(buildBuildingChoices());
    m_weightsPanel = new WeightsPanel;
    m_weightsPanel->setCriteria(rankingCriteria(criteriaInUse(m_host.dataset())));
    layout->addWidget(m_weightsPanel);
    m_keptWeights = new QLabel;
    m_keptWeights->setObjectName(QStringLiteral("Ranking_KeptWeights"));
    m_keptWeights->setWordWrap(true);
    // A disabled label is drawn greyed, which marks these weights as having no effect here.
    m_keptWeights->setEnabled(false);
    m_keptWeights->hide();
    layout->addWidget(m_keptWeights);
    m_model = new RankingTableModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("Ranking_Table"));
    m_table->setAccessibleName(QStringLiteral("Options best first with their scores"));
    m_table->setModel(m_model);
    // The delegate keeps a reference to the model, not the index's data, so the model has to live
    // as long as the table paints.
    m_table->setItemDelegateForColumn(RankingTableModel::PartsColumn, new ContributionsDelegate(*m_model, m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    // Tab then moves on to the next control instead of walking through the cells; the arrow keys
    // still move between rows.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // The contributions are the last column, so the bars take the width the others leave.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(RankingTableModel::NameColumn, m_table->fontMetrics().averageCharWidth() * 40);
    layout->addWidget(m_table, 1);
    layout->addWidget(buildActions());
    layout->addWidget(buildDecisionRow());
    // Sets the buttons for an empty selection. It reads the table's selection and touches buttons
    // of both rows, so it must come after the table, buildActions() and buildDecisionRow().
    followSelection();
    // At most 900 by 860, and at most nine tenths of the free screen: with 1280 by 720 available
    // the limit is 1152 by 648, and the window opens at 900 by 648.
    resize(QSize(900, 860).boundedTo(screen()->availableSize() * 0.9));
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    // Restored before the signal is connected. Otherwise a stored tick would call rerank() at
    // once, and rankedSet() would read m_figures before refresh() has filled it.
    m_allOptions->setChecked(QSettings().value(ChoicesGroup + QStringLiteral("/allOptions"), false).toBool());
    connect(m_allOptions, &QCheckBox::toggled, this, [this](bool all) {
        QSettings().setValue(ChoicesGroup + QStringLiteral("/allOptions"), all);
        rerank();
    });
    // The selection model comes into being with setModel(), so this connection has to follow it;
    // setting another model later would need it made again.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RankingWindow::followSelection);
    connect(m_weightsPanel, &WeightsPanel::weightMoved, this, &RankingWindow::weightMoved);
    connect(m_exportTable, &QPushButton::clicked, this, &RankingWindow::saveTable);
    connect(m_exportPng, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Png); });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Svg); });
    host.whenFilterRuns(this, [this] { refresh(); });
    // Weights set elsewhere (undone, redone, another project) are shown;
    // those this window has just set are shown already.
    host.whenProjectChanges(this, ProjectAspect::Weights, [this] {
        if (!sameWeights(projectWeights(), weightsToKeep())) {
            readProjectWeights();
            rerank();
        }
    });
    host.whenProjectChanges(this, ProjectAspect::Building, [this] { buildingChanged(); });
    look::closeOnEscape(this);
}

// Defined here, where BuildingRanker is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
RankingWindow::~RankingWindow() = default;

// The area has no parent yet; the constructor's layout adopts it, and the layouts in it adopt the
// buttons and the answer.
QWidget* RankingWindow::buildActions()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_canItWin = namedButton(QStringLiteral("Ranking_CanItWin"), QStringLiteral("Can it &win?"),
                             QStringLiteral("Can the selected option come first?"));
    m_canItWin->setToolTip(QStringLiteral("Whether some weights of the weighted criteria put the selected option "
                                          "first, and the nearest such weights"));
    m_whatWouldItTake = namedButton(QStringLiteral("Ranking_WhatWouldItTake"), QStringLiteral("What would it ta&ke?"),
                                    QStringLiteral("What would the selected option need to pass?"));
    m_whatWouldItTake->setToolTip(QStringLiteral("The thresholds the selected option fails, moved to its figures, and "
                                                 "which other options each change would let in"));
    m_useWeights = namedButton(QStringLiteral("Ranking_UseWeights"), QStringLiteral("&Use These Weights"),
                               QStringLiteral("Use the weights that put the option first"));
    // Stays off until answerCanItWin() has found weights that put the selected option first.
    m_useWeights->setEnabled(false);
    m_addToShortlist = namedButton(QStringLiteral("Ranking_AddToShortlist"), QStringLiteral("Add to &Shortlist"),
                                   QStringLiteral("Add the selected option to the project's shortlist"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_canItWin, m_whatWouldItTake, m_useWeights, m_addToShortlist})
        buttons->addWidget(b);
    buttons->addStretch(1);
    m_answer = new QLabel;
    m_answer->setObjectName(QStringLiteral("Ranking_Answer"));
    m_answer->setAccessibleName(QStringLiteral("Answer about the selected option"));
    m_answer->setWordWrap(true);
    // Lets the answer be selected and copied, by keyboard as well as by mouse.
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addLayout(buttons);
    layout->addWidget(m_answer);
    connect(m_canItWin, &QPushButton::clicked, this, &RankingWindow::answerCanItWin);
    connect(m_whatWouldItTake, &QPushButton::clicked, this, &RankingWindow::answerWhatWouldItTake);
    connect(m_useWeights, &QPushButton::clicked, this, &RankingWindow::applyNearestWeights);
    connect(m_addToShortlist, &QPushButton::clicked, this, &RankingWindow::addSelectedToShortlist);
    return area;
}

// The order matters: the figures and the building decide which criteria have rows, the rows must
// stand before the project's weights are shown on them, and rerank() reads the weights back from
// the panel.
void RankingWindow::refresh()
{
    const std::optional<int> orientation = orientationCode(m_host.filterInputs().orientationText);
    // A text that names no orientation keeps the one ranked last, or 1 if there has been none, so
    // there are always figures to rank.
    m_orientation = orientation.value_or(m_orientation);
    m_figures.emplace(m_host.dataset(), m_orientation);
    readBuilding();
    showCriteria();
    readProjectWeights();
    rerank();
}

// The rows of the weights: the criteria that rank the options, or those
// that add up over the building while it is ranked.
void RankingWindow::showCriteria()
{
    std::vector<Criterion> criteria =
        buildingMode() ? m_building->criteria() : rankingCriteria(criteriaInUse(m_host.dataset()));
    // The rows are set anew only when the criteria differ, so an ordinary filter run leaves them
    // alone.
    if (criteria != m_weightsPanel->criteria())
        m_weightsPanel->setCriteria(std::move(criteria));
}

// The project's weights, or cost and the annual total alike while it has
// none.
void RankingWindow::readProjectWeights()
{
    // The fallback goes to the panel alone; this method does not write it to the project.
    CriterionWeights saved = projectWeights();
    if (!validWeights(saved))
        saved = {{CriterionId::Cost, 1.0}, {CriterionId::AnnualTotal, 1.0}};
    m_weightsPanel->showWeights(saved);
}

// A weight moved on its slider or typed in its box: the ranking is redone
// at once and the project keeps the weights.
void RankingWindow::weightMoved(std::size_t row)
{
    // Reranking comes before the check, so that moving the last weight to 0 empties the table and
    // shows the hint while the project keeps its earlier weights.
    rerank();
    const CriterionWeights chosen = weightsToKeep();
    // The check is on weights(), not on `chosen`: the latter also holds weights without a row, so
    // it may be usable although every slider is at 0. The merge key differs by row, row 2 having
    // WeightMergeKey + 2, so edits of two sliders do not share one.
    if (validWeights(weights()))
        m_host.editProject(
            QStringLiteral("Weight of ") + m_weightsPanel->label(row).toLower(),
            [this, chosen](Project& project) { storeWeights(project, chosen); }, WeightMergeKey + int(row));
}

// The criteria of the dataset weighted above 0, in the catalogue's order.
CriterionWeights RankingWindow::weights() const
{
    CriterionWeights chosen;
    const std::vector<double>& shown = m_weightsPanel->weights();
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const CriterionId id = m_weightsPanel->criterionAt(row);
        // Before the first refresh() there are no figures, so outside building mode nothing ranks
        // and the list comes out empty. With rows at 2, 0 and 1 that all rank, the first and third
        // are returned with their weights unscaled.
        const bool ranks = buildingMode() ? m_building->ranksBy(id) : m_figures && m_figures->ranksBy(id);
        if (shown[row] > 0.0 && ranks)
            chosen.push_back({id, shown[row]});
    }
    return chosen;
}

// The project's weights as this window reads them: those of the dataset's
// criteria, then those of the building's totals over its life.
CriterionWeights RankingWindow::projectWeights() const { return buildingWeightsIn(m_host.project(), m_host.dataset()); }

void RankingWindow::storeWeights(Project& project, const CriterionWeights& weights) const
{
    // The life weights are cleared before the new list is written, so one whose slider went to 0
    // does not linger. The list must therefore be complete, including weights without a row, which
    // is why callers pass weightsToKeep() or append those themselves.
    std::erase_if(project.weights, [](const CriterionWeight& w) { return isLifeCriterionId(w.id); });
    setWeightsIn(project, m_host.dataset(), weights);
}

// A row counts whatever its weight, even at 0; this is what tells a weight the user has taken away
// from one that merely is not shown.
bool RankingWindow::hasRow(CriterionId id) const
{
    const std::vector<Criterion>& rows = m_weightsPanel->criteria();
    return std::any_of(rows.begin(), rows.end(), [id](const Criterion& c) { return criterionId(c) == id; });
}

// Say the project holds Cost 1, AnnualTotal 2 and a criterion without a row at 3, and the Cost
// slider is now at 0. weights() gives AnnualTotal 2, the loop adds the one at 3, and Cost is
// dropped because it has a row.
CriterionWeights RankingWindow::weightsToKeep() const
{
    CriterionWeights kept = weights();
    for (const CriterionWeight& w : projectWeights()) {
        if (!hasRow(w.id))
            kept.push_back(w);
    }
    return kept;
}

// The project's weights of criteria without a row, greyed: those of
// criteria this dataset lacks, and those that do not rank here (the peaks
// while the building is ranked).
void RankingWindow::showKeptWeights()
{
    const Project& project = m_host.project();
    const FacadeDataset& d = m_host.dataset();
    const QString absent = QStringLiteral("not in this dataset");
    QStringList parts;
    // Three sources are gathered in turn: catalogue criteria the dataset lacks, own criteria whose
    // field it lacks, and weights that can be read but have no row. Own and life criteria are
    // ruled out before the catalogue is asked, as the later loops deal with them.
    for (const CriterionWeight& w : project.weights) {
        if (!isOwnCriterionId(w.id) && !isLifeCriterionId(w.id) && !datasetHas(d, criterion(w.id)))
            parts << QStringLiteral("%1 %2 (%3)")
                         .arg(QString::fromUtf8(criterion(w.id).label), weightText(w.weight), absent);
    }
    const CriterionWeights read = weightsIn(project, d);
    for (const OwnCriterionWeight& w : project.ownWeights) {
        // Own criteria are matched by field name, since the project stores them by field while the
        // weights read from it carry ids.
        const bool held = std::any_of(read.begin(), read.end(), [&](const CriterionWeight& r) {
            return isOwnCriterionId(r.id) && criterionIn(d, r.id).field == w.field;
        });
        if (!held)
            parts << QStringLiteral("%1 %2 (%3)").arg(QString::fromStdString(w.field), weightText(w.weight), absent);
    }
    for (const CriterionWeight& w : projectWeights()) {
        if (hasRow(w.id))
            continue;
        const Criterion c = criterionIn(d, w.id);
        // The reason about peaks holds only while the building is ranked; a life total met while
        // options are ranked gets the general one.
        const QString why = c.addingUp == AddingUp::Peak && buildingMode()
                                ? QStringLiteral("a peak, never added up over a building")
                                : QStringLiteral("not ranked here");
        parts << QStringLiteral("%1 %2 (%3)").arg(QString::fromUtf8(c.label), weightText(w.weight), why);
    }
    m_keptWeights->setText(QStringLiteral("Kept in the project, not used here: ") + parts.join(QStringLiteral(", ")));
    // Without parts the text would be the bare introduction, so the label is hidden.
    m_keptWeights->setVisible(!parts.isEmpty());
}

// With the box ticked this reads m_figures, so refresh() must have run. Otherwise it is the set
// the main window's last filter let through, which may be empty.
std::vector<int> RankingWindow::rankedSet() const
{
    if (m_allOptions->isChecked())
        return {m_figures->options().begin(), m_figures->options().end()};
    return m_host.passFlags().passingOptions();
}

void RankingWindow::rerank()
{
    showKeptWeights();
    if (buildingMode()) {
        rerankBuilding();
        return;
    }
    // Remembered by option number before the model changes, because a new ranking may move the
    // option to another row.
    const std::optional<int> selected = selectedOption();
    const CriterionWeights chosen = weights();
    const std::vector<int> set = rankedSet();
    // Nearest weights found for the previous ranking do not belong to this one; they are dropped
    // before the early return too.
    m_chance.reset();
    m_useWeights->setEnabled(false);
    if (!validWeights(chosen)) {
        // An empty ranking clears the table and the sliders' stability marks, so no scores of
        // earlier weights stay on view.
        m_model->show(m_host.dataset(), Ranking{});
        m_weightsPanel->showStability(Ranking{});
        m_summary->setText(QStringLiteral("Give at least one criterion a weight above 0."));
        return;
    }
    const Ranking ranking = rankOptions(*m_figures, chosen, set);
    const QString orientation = QString::fromUtf8(orientationName(m_orientation));
    // The first option is read only when there is one. The weights and the entry are filled in by
    // a single arg() call, so a percent sign in a criterion's name is not taken for the next place
    // marker.
    m_summary->setText(
        ranking.options.empty()
            ? QStringLiteral("%1: no option passes the main window's criteria; tick \"Rank all options\" to rank "
                             "every one.")
                  .arg(orientation)
            : QStringLiteral("%1: %2 options ranked by %3; %4 first.")
                  .arg(orientation)
                  .arg(ranking.options.size())
                  .arg(weightsText(m_host.dataset(), chosen), entry(ranking.options.front().option)));
    m_model->show(m_host.dataset(), ranking);
    // The name column keeps its fixed width and the bars stretch, so only the three short columns
    // are fitted to their contents.
    m_table->resizeColumnToContents(RankingTableModel::RankColumn);
    m_table->resizeColumnToContents(RankingTableModel::OptionColumn);
    m_table->resizeColumnToContents(RankingTableModel::ScoreColumn);
    m_weightsPanel->showStability(ranking);
    if (selected)
        selectOption(*selected);
}

// The number is an option of the dataset, or a candidate's number while the building is ranked;
// callers must check buildingMode() before using it as an option. Single selection makes the first
// row the only one.
std::optional<int> RankingWindow::selectedOption() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return m_model->optionOfRow(rows.front().row());
}

// Looks the option up row by row, since rows follow the rank. An option that is not ranked, such
// as one a new filter run has shut out, clears the selection.
void RankingWindow::selectOption(int option)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->optionOfRow(row) == option) {
            m_table->selectRow(row);
            m_table->scrollTo(m_model->index(row, 0));
            return;
        }
    }
    m_table->clearSelection();
}

// Both modes can ask whether the selected one can win; thresholds and the shortlist apply to
// options, and deciding applies to the building's candidates.
void RankingWindow::followSelection()
{
    const bool any = selectedOption().has_value();
    m_canItWin->setEnabled(any);
    for (QPushButton* b : {m_whatWouldItTake, m_addToShortlist})
        b->setEnabled(any && !buildingMode());
    m_decide->setEnabled(any && buildingMode());
    // The answer and the nearest weights belong to the option selected before; kept, they would
    // let "Use These Weights" apply another option's result.
    m_answer->clear();
    m_chance.reset();
    m_useWeights->setEnabled(false);
}

void RankingWindow::answerCanItWin()
{
    const std::optional<int> option = selectedOption();
    if (!option)
        return;
    if (buildingMode()) {
        answerCanItWinBuilding(*option);
        return;
    }
    std::vector<int> set = rankedSet();
    // Adds the option if the ranked set lacks it, so that it is measured against the others rather
    // than missing from the comparison.
    if (std::find(set.begin(), set.end(), *option) == set.end())
        set.push_back(*option);
    m_chance = winningChance(*m_figures, weights(), set, *option);
    m_useWeights->setEnabled(m_chance->canWin);
    if (m_chance->canWin) {
        m_answer->setText(QStringLiteral("%1 comes first with the weights %2, the nearest to these (the same total, "
                                         "the least change).")
                              .arg(entry(*option), weightsText(m_host.dataset(), m_chance->nearestWeights)));
    } else if (!m_chance->alwaysBeatenBy.empty()) {
        m_answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first: %2 beat it in every one.")
                              .arg(entry(*option), entries(m_chance->alwaysBeatenBy)));
    } else {
        // For example, with two weights adding up to 1, options scoring (1, 0) and (0, 1) always
        // leave one of them at 0.5 or more. An option at (0.4, 0.4) scores 0.4 and never leads,
        // yet it beats either one under some weights.
        m_answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first, though no one option beats "
                                         "it in all of them: under any weights some option that leads elsewhere "
                                         "scores higher.")
                              .arg(entry(*option)));
    }
}

void RankingWindow::answerWhatWouldItTake()
{
    const std::optional<int> option = selectedOption();
    if (!option)
        return;
    const Explanation explanation = explainOptions(m_host.dataset(), m_host.filterInputs());
    // Unlike refresh(), which falls back on the last orientation, this needs a finished run over
    // the filter's present inputs.
    if (explanation.status != FilterStatus::Done) {
        m_answer->setText(QStringLiteral("Pick one of the eight orientations in the main window first."));
        return;
    }
    const PassingChanges changes = passingChanges(explanation, *option);
    // Reached when the selected option already passes, so there is nothing to move.
    if (changes.passes) {
        m_answer->setText(QStringLiteral("%1 passes the main window's criteria.").arg(entry(*option)));
        return;
    }
    QStringList lines;
    for (const Relaxation& r : changes.relaxations) {
        // A relaxation that carries a bound is named by the bound's own figure, the others by
        // their criterion's. The old threshold is shown as set, the new one rounded as a figure.
        const Criterion& figure = r.bound ? r.bound->figure : criterionFigure(r.criterion);
        QString line = QStringLiteral("%1: the threshold moved from %2 to %3")
                           .arg(QString::fromUtf8(figure.label), QString::fromStdString(numberToText(r.threshold)),
                                QString::fromStdString(numberToText(roundedFigure(r.to))));
        line += r.alsoAdmits.empty() ? QStringLiteral(", which lets in no other option.")
                                     : QStringLiteral(", which also lets in %1.").arg(entries(r.alsoAdmits));
        lines << line;
    }
    // Each relaxation answers for a failure that a threshold can cure. With 3 failures and 2
    // relaxations one is left over, and the added line says that moving thresholds will not be
    // enough.
    const int failures = int(explanation.of(*option).failures.size());
    if (failures > int(changes.relaxations.size()))
        lines << QStringLiteral("It also fails the glazing type or shading, which no threshold changes.");
    m_answer->setText(QStringLiteral("To pass, %1 needs every change below.\n").arg(entry(*option))
                      + lines.join(u'\n'));
}

void RankingWindow::applyNearestWeights()
{
    if (!m_chance || !m_chance->canWin)
        return;
    // The weights the project keeps without a row stay as they are.
    CriterionWeights nearest = m_chance->nearestWeights;
    for (const CriterionWeight& w : projectWeights()) {
        if (!hasRow(w.id))
            nearest.push_back(w);
    }
    // Nothing is reranked here. The change handler from the constructor finds the project's
    // weights unlike the sliders', reads them into the panel and reranks.
    m_host.editProject(QStringLiteral("Use These Weights"),
                       [this, nearest](Project& project) { storeWeights(project, nearest); });
}

void RankingWindow::addSelectedToShortlist()
{
    const std::optional<int> option = selectedOption();
    if (!option)
        return;
    // Read beforehand so that the message appears only if this call put the option there, not if
    // it was listed already or was not added.
    const bool there = m_host.project().shortlist.contains(*option);
    vitrana::addToShortlist(m_host, *option, this);
    if (!there && m_host.project().shortlist.contains(*option))
        m_answer->setText(QStringLiteral("%1 is on the shortlist.").arg(entry(*option)));
}

// "ranking South West": a file name that says what the export holds.
QString RankingWindow::exportName() const
{
    if (buildingMode())
        return QStringLiteral("ranking building");
    return QStringLiteral("ranking ") + QString::fromUtf8(orientationName(m_orientation));
}

// The first line also serves as the picture's title, so the list must not be empty. The weights
// are those stored with the ranking shown, not the sliders', so they match the exported scores.
QStringList RankingWindow::exportTitle() const
{
    const QString date = exportDate();
    if (buildingMode())
        return {QStringLiteral("Vitrana ranking of the building's systems, %1").arg(date),
                QStringLiteral("Weights: %1").arg(weightsText(m_host.dataset(), m_model->ranking().weights))};
    return {QStringLiteral("Vitrana ranking, %1, %2").arg(QString::fromUtf8(orientationName(m_orientation)), date),
            QStringLiteral("Weights: %1").arg(weightsText(m_host.dataset(), m_model->ranking().weights))};
}

void RankingWindow::saveTable()
{
    // Candidates are not options of the dataset, so the building's ranker writes its own table.
    saveCsv(this, exportName(), [this] {
        return buildingMode() ? m_building->csv(m_host.dataset(), m_model->ranking())
                              : rankingCsv(m_host.dataset(), m_model->ranking());
    });
}

void RankingWindow::saveChart(PictureFormat format)
{
    savePicture(this, format, QStringLiteral("Export Chart"), exportName(), [this] {
        // Made once and used for both the size and the drawing, so the space set aside fits the
        // lines that are painted.
        const QStringList title = exportTitle();
        return ExportPicture{
            rankingChartSize(m_model->ranking(), title), title.front(), [this, title](QPainter& painter) {
                // Both branches are wrapped in EntryText because a capturing lambda and a plain
                // function have no common type for the conditional operator.
                paintRankingChart(painter, m_host.dataset(), m_model->ranking(), title,
                                  buildingMode() ? EntryText([this](int n) { return m_building->entry(n); })
                                                 : EntryText(optionEntry));
            }};
    });
}

}  // namespace vitrana
