#include "analysis/ranking/RankingWindow.h"

#include "analysis/export/ExportPicture.h"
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

const QString ChoicesGroup = QStringLiteral("Ranking");

QString entry(int option) { return QString::fromStdString(resultEntry(option)); }

QString entries(const std::vector<int>& options)
{
    QStringList names;
    for (int option : options)
        names << entry(option);
    return names.join(QStringLiteral(", "));
}

// A weight as it reads back exactly, as the weight boxes show it.
QString weightText(double weight) { return QString::fromStdString(shortestNumberText(weight)); }

// "Peak cooling 1.2, Cost 0.8"
QString weightsText(const FacadeDataset& d, const CriterionWeights& weights)
{
    QStringList parts;
    for (const CriterionWeight& w : weights)
        parts << QString::fromUtf8(criterionIn(d, w.id).label) + QLatin1Char(' ') + weightText(w.weight);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

RankingWindow::RankingWindow(SelectionHost& host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Ranking"));
    setWindowTitle(QStringLiteral("Ranking"));
    setAccessibleName(QStringLiteral("Ranking"));
    auto* layout = new QVBoxLayout(this);
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("Ranking_Summary"));
    summary->setWordWrap(true);
    exportTable = namedButton(QStringLiteral("Ranking_ExportTable"), QStringLiteral("Export &Table (CSV)…"),
                              QStringLiteral("Export the ranking as CSV"));
    exportPng = namedButton(QStringLiteral("Ranking_ExportPng"), QStringLiteral("Export Chart (&PNG)…"),
                            QStringLiteral("Export the score bars as a PNG picture"));
    exportSvg = namedButton(QStringLiteral("Ranking_ExportSvg"), QStringLiteral("Export Chart (&SVG)…"),
                            QStringLiteral("Export the score bars as an SVG drawing"));
    auto* top = new QHBoxLayout;
    top->addWidget(summary, 1);
    for (QWidget* b : {exportTable, exportPng, exportSvg})
        top->addWidget(b, 0, Qt::AlignTop);
    layout->addLayout(top);
    allOptions = new QCheckBox(QStringLiteral("Rank &all options, not only those that pass"));
    allOptions->setObjectName(QStringLiteral("Ranking_AllOptions"));
    layout->addWidget(allOptions);
    m_weightsPanel = new WeightsPanel;
    m_weightsPanel->setCriteria(rankingCriteria(criteriaInUse(m_host.dataset())));
    layout->addWidget(m_weightsPanel);
    m_model = new RankingTableModel(this);
    table = new QTableView;
    table->setObjectName(QStringLiteral("Ranking_Table"));
    table->setAccessibleName(QStringLiteral("Options best first with their scores"));
    table->setModel(m_model);
    table->setItemDelegateForColumn(RankingTableModel::PartsColumn, new ContributionsDelegate(*m_model, table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(RankingTableModel::NameColumn, table->fontMetrics().averageCharWidth() * 40);
    layout->addWidget(table, 1);
    layout->addWidget(buildActions());
    resize(QSize(900, 860).boundedTo(screen()->availableSize() * 0.9));
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    allOptions->setChecked(QSettings().value(ChoicesGroup + QStringLiteral("/allOptions"), false).toBool());
    connect(allOptions, &QCheckBox::toggled, this, [this](bool all) {
        QSettings().setValue(ChoicesGroup + QStringLiteral("/allOptions"), all);
        rerank();
    });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RankingWindow::followSelection);
    connect(m_weightsPanel, &WeightsPanel::weightMoved, this, &RankingWindow::weightMoved);
    connect(exportTable, &QPushButton::clicked, this, &RankingWindow::saveTable);
    connect(exportPng, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Png); });
    connect(exportSvg, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Svg); });
    host.whenFilterRuns(this, [this] { refresh(); });
    // Weights set elsewhere (undone, redone, another project) are shown;
    // those this window has just set are shown already.
    host.whenProjectChanges(this, ProjectAspect::Weights, [this] {
        if (weightsIn(m_host.project(), m_host.dataset()) != weights()) {
            readProjectWeights();
            rerank();
        }
    });
    look::closeOnEscape(this);
}

QWidget* RankingWindow::buildActions()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    canItWin = namedButton(QStringLiteral("Ranking_CanItWin"), QStringLiteral("Can it &win?"),
                           QStringLiteral("Can the selected option come first?"));
    canItWin->setToolTip(QStringLiteral("Whether some weights of the weighted criteria put the selected option "
                                        "first, and the nearest such weights"));
    whatWouldItTake = namedButton(QStringLiteral("Ranking_WhatWouldItTake"), QStringLiteral("What would it ta&ke?"),
                                  QStringLiteral("What would the selected option need to pass?"));
    whatWouldItTake->setToolTip(QStringLiteral("The thresholds the selected option fails, moved to its figures, and "
                                               "which other options each change would let in"));
    useWeights = namedButton(QStringLiteral("Ranking_UseWeights"), QStringLiteral("&Use These Weights"),
                             QStringLiteral("Use the weights that put the option first"));
    useWeights->setEnabled(false);
    addToShortlist = namedButton(QStringLiteral("Ranking_AddToShortlist"), QStringLiteral("Add to &Shortlist"),
                                 QStringLiteral("Add the selected option to the project's shortlist"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {canItWin, whatWouldItTake, useWeights, addToShortlist})
        buttons->addWidget(b);
    buttons->addStretch(1);
    answer = new QLabel;
    answer->setObjectName(QStringLiteral("Ranking_Answer"));
    answer->setAccessibleName(QStringLiteral("Answer about the selected option"));
    answer->setWordWrap(true);
    answer->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addLayout(buttons);
    layout->addWidget(answer);
    connect(canItWin, &QPushButton::clicked, this, &RankingWindow::answerCanItWin);
    connect(whatWouldItTake, &QPushButton::clicked, this, &RankingWindow::answerWhatWouldItTake);
    connect(useWeights, &QPushButton::clicked, this, &RankingWindow::applyNearestWeights);
    connect(addToShortlist, &QPushButton::clicked, this, &RankingWindow::addSelectedToShortlist);
    followSelection();
    return area;
}

void RankingWindow::refresh()
{
    const std::optional<int> orientation = orientationCode(m_host.filterInputs().orientationText);
    m_orientation = orientation.value_or(m_orientation);
    m_figures.emplace(m_host.dataset(), m_orientation);
    std::vector<Criterion> criteria = rankingCriteria(criteriaInUse(m_host.dataset()));
    if (criteria != m_weightsPanel->criteria())
        m_weightsPanel->setCriteria(std::move(criteria));
    readProjectWeights();
    rerank();
}

// The project's weights, or cost and the annual total alike while it has
// none.
void RankingWindow::readProjectWeights()
{
    CriterionWeights saved = weightsIn(m_host.project(), m_host.dataset());
    if (!validWeights(saved))
        saved = {{CriterionId::Cost, 1.0}, {CriterionId::AnnualTotal, 1.0}};
    m_weightsPanel->showWeights(saved);
}

// A weight moved on its slider or typed in its box: the ranking is redone
// at once and the project keeps the weights.
void RankingWindow::weightMoved(std::size_t row)
{
    rerank();
    const CriterionWeights chosen = weights();
    if (validWeights(chosen))
        m_host.editProject(
            QStringLiteral("Weight of ") + m_weightsPanel->label(row).toLower(),
            [this, chosen](Project& project) { setWeightsIn(project, m_host.dataset(), chosen); },
            WeightMergeKey + int(row));
}

// The criteria of the dataset weighted above 0, in the catalogue's order.
CriterionWeights RankingWindow::weights() const
{
    CriterionWeights chosen;
    const std::vector<double>& shown = m_weightsPanel->weights();
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const CriterionId id = m_weightsPanel->criterionAt(row);
        if (shown[row] > 0.0 && m_figures && m_figures->ranksBy(id))
            chosen.push_back({id, shown[row]});
    }
    return chosen;
}

std::vector<int> RankingWindow::rankedSet() const
{
    if (allOptions->isChecked())
        return {m_figures->options().begin(), m_figures->options().end()};
    return m_host.passFlags().passingOptions();
}

void RankingWindow::rerank()
{
    const std::optional<int> selected = selectedOption();
    const CriterionWeights chosen = weights();
    const std::vector<int> set = rankedSet();
    m_chance.reset();
    useWeights->setEnabled(false);
    if (!validWeights(chosen)) {
        m_model->show(m_host.dataset(), Ranking{});
        m_weightsPanel->showStability(Ranking{});
        summary->setText(QStringLiteral("Give at least one criterion a weight above 0."));
        return;
    }
    const Ranking ranking = rankOptions(*m_figures, chosen, set);
    const QString orientation = QString::fromUtf8(orientationName(m_orientation));
    summary->setText(
        ranking.options.empty()
            ? QStringLiteral("%1: no option passes the main window's criteria; tick \"Rank all options\" to rank "
                             "every one.")
                  .arg(orientation)
            : QStringLiteral("%1: %2 options ranked by %3; %4 first.")
                  .arg(orientation)
                  .arg(ranking.options.size())
                  .arg(weightsText(m_host.dataset(), chosen), entry(ranking.options.front().option)));
    m_model->show(m_host.dataset(), ranking);
    table->resizeColumnToContents(RankingTableModel::RankColumn);
    table->resizeColumnToContents(RankingTableModel::OptionColumn);
    table->resizeColumnToContents(RankingTableModel::ScoreColumn);
    m_weightsPanel->showStability(ranking);
    if (selected)
        selectOption(*selected);
}

std::optional<int> RankingWindow::selectedOption() const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return m_model->optionOfRow(rows.front().row());
}

void RankingWindow::selectOption(int option)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->optionOfRow(row) == option) {
            table->selectRow(row);
            table->scrollTo(m_model->index(row, 0));
            return;
        }
    }
    table->clearSelection();
}

void RankingWindow::followSelection()
{
    const bool any = selectedOption().has_value();
    for (QPushButton* b : {canItWin, whatWouldItTake, addToShortlist})
        b->setEnabled(any);
    answer->clear();
    m_chance.reset();
    useWeights->setEnabled(false);
}

void RankingWindow::answerCanItWin()
{
    const std::optional<int> option = selectedOption();
    if (!option)
        return;
    std::vector<int> set = rankedSet();
    if (std::find(set.begin(), set.end(), *option) == set.end())
        set.push_back(*option);
    m_chance = winningChance(*m_figures, weights(), set, *option);
    useWeights->setEnabled(m_chance->canWin);
    if (m_chance->canWin) {
        answer->setText(QStringLiteral("%1 comes first with the weights %2, the nearest to these (the same total, "
                                       "the least change).")
                            .arg(entry(*option), weightsText(m_host.dataset(), m_chance->nearestWeights)));
    } else if (!m_chance->alwaysBeatenBy.empty()) {
        answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first: %2 beat it in every one.")
                            .arg(entry(*option), entries(m_chance->alwaysBeatenBy)));
    } else {
        answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first, though no one option beats "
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
    if (explanation.status != FilterStatus::Done) {
        answer->setText(QStringLiteral("Pick one of the eight orientations in the main window first."));
        return;
    }
    const PassingChanges changes = passingChanges(explanation, *option);
    if (changes.passes) {
        answer->setText(QStringLiteral("%1 passes the main window's criteria.").arg(entry(*option)));
        return;
    }
    QStringList lines;
    for (const Relaxation& r : changes.relaxations) {
        const Criterion& figure = r.bound ? r.bound->figure : criterionFigure(r.criterion);
        QString line = QStringLiteral("%1: the threshold moved from %2 to %3")
                           .arg(QString::fromUtf8(figure.label), QString::fromStdString(numberToText(r.threshold)),
                                QString::fromStdString(numberToText(roundedFigure(r.to))));
        line += r.alsoAdmits.empty() ? QStringLiteral(", which lets in no other option.")
                                     : QStringLiteral(", which also lets in %1.").arg(entries(r.alsoAdmits));
        lines << line;
    }
    const int failures = int(explanation.of(*option).failures.size());
    if (failures > int(changes.relaxations.size()))
        lines << QStringLiteral("It also fails the glazing type or shading, which no threshold changes.");
    answer->setText(QStringLiteral("To pass, %1 needs every change below.\n").arg(entry(*option)) + lines.join(u'\n'));
}

void RankingWindow::applyNearestWeights()
{
    if (!m_chance || !m_chance->canWin)
        return;
    const CriterionWeights nearest = m_chance->nearestWeights;
    m_host.editProject(QStringLiteral("Use These Weights"),
                       [this, nearest](Project& project) { setWeightsIn(project, m_host.dataset(), nearest); });
}

void RankingWindow::addSelectedToShortlist()
{
    const std::optional<int> option = selectedOption();
    if (!option)
        return;
    const bool there = m_host.project().shortlist.contains(*option);
    vitrana::addToShortlist(m_host, *option, this);
    if (!there && m_host.project().shortlist.contains(*option))
        answer->setText(QStringLiteral("%1 is on the shortlist.").arg(entry(*option)));
}

// "ranking South West": a file name that says what the export holds.
QString RankingWindow::exportName() const
{
    return QStringLiteral("ranking ") + QString::fromUtf8(orientationName(m_orientation));
}

QStringList RankingWindow::exportTitle() const
{
    const QString date = exportDate();
    return {QStringLiteral("Vitrana ranking, %1, %2").arg(QString::fromUtf8(orientationName(m_orientation)), date),
            QStringLiteral("Weights: %1").arg(weightsText(m_host.dataset(), m_model->ranking().weights))};
}

void RankingWindow::saveTable()
{
    saveCsv(this, exportName(), [this] { return rankingCsv(m_host.dataset(), m_model->ranking()); });
}

void RankingWindow::saveChart(PictureFormat format)
{
    savePicture(this, format, QStringLiteral("Export Chart"), exportName(), [this] {
        const QStringList title = exportTitle();
        return ExportPicture{rankingChartSize(m_model->ranking(), title), title.front(),
                             [this, title](QPainter& painter) {
                                 paintRankingChart(painter, m_host.dataset(), m_model->ranking(), title);
                             }};
    });
}

}  // namespace vitrana
