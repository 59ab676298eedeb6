// The Ranking window's building: its systems ranked by weights over the
// building's totals, "can it win?" of any of them, and the decision.
#include "analysis/ranking/BuildingRanker.h"
#include "analysis/ranking/RankingTable.h"
#include "analysis/ranking/RankingWindow.h"
#include "analysis/ranking/StretchText.h"
#include "analysis/ranking/WeightsPanel.h"
#include "gui/NamedButton.h"
#include "gui/SelectionHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vitrana {
namespace {

// "1 elevation", "4 elevations".
QString counted(std::size_t count, const char* noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun), count == 1 ? QString() : QStringLiteral("s"));
}

// The first few systems of a list, and how many more.
QString candidatesText(const BuildingRanker& ranker, const std::vector<BuildingCandidate>& candidates)
{
    constexpr std::size_t Named = 4;
    QStringList texts;
    for (std::size_t i = 0; i < candidates.size() && i < Named; ++i)
        texts << ranker.text(candidates[i].options);
    QString text = texts.join(QStringLiteral("; "));
    if (candidates.size() > Named)
        text += QStringLiteral(" and %1 more").arg(candidates.size() - Named);
    return text;
}

}  // namespace

QWidget* RankingWindow::buildBuildingChoices()
{
    buildingChoices = new QWidget;
    auto* row = new QHBoxLayout(buildingChoices);
    row->setContentsMargins(0, 0, 0, 0);
    rankBuilding = new QCheckBox(QStringLiteral("Rank the &building's systems by its totals"));
    rankBuilding->setObjectName(QStringLiteral("Ranking_Building"));
    rankBuilding->setToolTip(QStringLiteral("Rank systems for the whole building, each elevation under its own "
                                            "brief, by weights over the building's totals"));
    candidateKinds = new QComboBox;
    candidateKinds->setObjectName(QStringLiteral("Ranking_Candidates"));
    candidateKinds->setAccessibleName(QStringLiteral("Candidates"));
    candidateKinds->addItem(QStringLiteral("Single and mixed systems"), int(CandidateKinds::Both));
    candidateKinds->addItem(QStringLiteral("Single systems only"), int(CandidateKinds::Single));
    candidateKinds->addItem(QStringLiteral("Mixed systems only"), int(CandidateKinds::Mixed));
    candidateKinds->setToolTip(QStringLiteral("A single system is one option on every elevation; a mixed system "
                                              "gives each elevation its best passing option by the weights"));
    row->addWidget(rankBuilding);
    row->addWidget(candidateKinds);
    row->addStretch(1);
    buildingChoices->hide();
    candidateKinds->setEnabled(false);
    connect(rankBuilding, &QCheckBox::toggled, this, [this](bool on) {
        // An option's number names no system, nor a system's an option.
        table->clearSelection();
        candidateKinds->setEnabled(on);
        allOptions->setEnabled(!on);
        decisionRow->setVisible(buildingMode());
        showCriteria();
        readProjectWeights();
        rerank();
        followSelection();
    });
    connect(candidateKinds, &QComboBox::currentIndexChanged, this, [this] { rerank(); });
    return buildingChoices;
}

QWidget* RankingWindow::buildDecisionRow()
{
    decisionRow = new QWidget;
    auto* layout = new QVBoxLayout(decisionRow);
    layout->setContentsMargins(0, 0, 0, 0);
    decision = new QLabel;
    decision->setObjectName(QStringLiteral("Ranking_Decision"));
    decision->setWordWrap(true);
    decision->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    decisionNote = new QLineEdit;
    decisionNote->setObjectName(QStringLiteral("Ranking_DecisionNote"));
    decisionNote->setAccessibleName(QStringLiteral("Why this system is chosen"));
    decisionNote->setPlaceholderText(QStringLiteral("Why this system (kept with the decision)"));
    decide = namedButton(QStringLiteral("Ranking_Decide"), QStringLiteral("&Decide"),
                         QStringLiteral("Make the selected system the project's decision"));
    decide->setToolTip(QStringLiteral("Make the selected system the building's decision, with the note beside"));
    auto* row = new QHBoxLayout;
    auto* noteLabel = new QLabel(QStringLiteral("N&ote:"));
    noteLabel->setBuddy(decisionNote);
    row->addWidget(noteLabel);
    row->addWidget(decisionNote, 1);
    row->addWidget(decide);
    layout->addWidget(decision);
    layout->addLayout(row);
    decisionRow->hide();
    connect(decide, &QPushButton::clicked, this, &RankingWindow::decideSelected);
    return decisionRow;
}

bool RankingWindow::buildingMode() const { return rankBuilding->isChecked() && m_host.project().building; }

// The project's building, briefs and decision as the ranking reads them.
void RankingWindow::readBuilding()
{
    // The project's question, even while the main window shows a brief.
    m_building->read(m_host.dataset(), m_host.project(), criteriaFromInputs(m_host.question()));
    const bool any = m_host.project().building && !m_host.project().building->elevations.empty();
    buildingChoices->setVisible(any);
    decisionRow->setVisible(buildingMode());
    showDecision();
}

// The building, its briefs or the decision changed elsewhere; the decision
// this window made is shown already but for its words.
void RankingWindow::buildingChanged()
{
    const Project& project = m_host.project();
    if (project.building.value_or(BuildingInputs{}) == m_building->building() && project.decision
        && m_building->numberOf(project.decision->options)) {
        const std::optional<int> selected = selectedOption();
        showCandidates(m_model->ranking());
        if (selected)
            selectOption(*selected);
        showDecision();
        return;
    }
    readBuilding();
    showCriteria();
    rerank();
}

void RankingWindow::rerankBuilding()
{
    std::optional<std::vector<int>> selected;
    if (const std::optional<int> n = selectedOption(); n && *n <= int(m_building->candidates().size()))
        selected = m_building->candidate(*n).options;
    const CriterionWeights chosen = weights();
    m_chance.reset();
    useWeights->setEnabled(false);
    const Ranking ranking =
        m_building->rank(chosen, static_cast<CandidateKinds>(candidateKinds->currentData().toInt()));
    showCandidates(ranking);
    const std::size_t elevations = m_building->building().elevations.size();
    if (!m_building->ready())
        summary->setText(m_building->problem());
    else if (!validWeights(chosen))
        summary->setText(
            QStringLiteral("Give at least one criterion that adds up over the building a weight above 0."));
    else if (ranking.options.empty())
        summary->setText(QStringLiteral("Building: no system passes every elevation's criteria (its own brief, or "
                                        "the main window's)."));
    else
        summary->setText(
            QStringLiteral("Building of %1: %2 ranked by %3 over its totals; %4 first.")
                .arg(counted(elevations, "elevation"), counted(ranking.options.size(), "system"))
                .arg(weightsText(m_host.dataset(), chosen), m_building->text(ranking.options.front().option)));
    table->resizeColumnToContents(RankingTableModel::RankColumn);
    table->resizeColumnToContents(RankingTableModel::OptionColumn);
    table->resizeColumnToContents(RankingTableModel::ScoreColumn);
    if (selected) {
        if (const std::optional<int> n = m_building->numberOf(*selected))
            selectOption(*n);
    }
}

// The candidates in the table, the decision marked, and what comes first
// on the weights' sliders.
void RankingWindow::showCandidates(Ranking ranking)
{
    const auto entry = [this](int n) { return m_building->entry(n); };
    const auto name = [this](int n) {
        const std::optional<BuildingDecision>& decided = m_host.project().decision;
        const QString text = m_building->text(n);
        return decided && decided->options == m_building->candidate(n).options
                   ? text + QStringLiteral(" (the decision)")
                   : text;
    };
    m_weightsPanel->showStability(ranking, entry);
    m_model->show(m_host.dataset(), std::move(ranking), entry, name);
}

void RankingWindow::answerCanItWinBuilding(int candidate)
{
    const QString text = m_building->text(candidate);
    const CandidateChance chance = m_building->chance(weights(), candidate);
    m_chance = WinningChance{chance.canWin, chance.nearestWeights, {}};
    useWeights->setEnabled(chance.canWin);
    if (chance.canWin) {
        answer->setText(QStringLiteral("%1 comes first with the weights %2, the nearest to these (the same total, "
                                       "the least change).")
                            .arg(text, weightsText(m_host.dataset(), chance.nearestWeights)));
    } else if (!chance.alwaysBeatenBy.empty()) {
        answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first: %2 beat it in every one.")
                            .arg(text, candidatesText(*m_building, chance.alwaysBeatenBy)));
    } else {
        answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first, though no one system beats "
                                       "it in all of them: under any weights some system that leads elsewhere "
                                       "scores higher.")
                            .arg(text));
    }
}

void RankingWindow::decideSelected()
{
    const std::optional<int> n = selectedOption();
    if (!n || !buildingMode())
        return;
    const BuildingDecision decided{m_building->candidate(*n).options, decisionNote->text().trimmed().toStdString()};
    const QString text = m_building->text(*n);
    m_host.editProject(QStringLiteral("Decide on ") + text,
                       [decided](Project& project) { project.decision = decided; });
    answer->setText(QStringLiteral("%1 is the project's decision.").arg(text));
}

// The decision in words, and its note in the box unless it is being typed.
void RankingWindow::showDecision()
{
    const std::optional<BuildingDecision>& decided = m_host.project().decision;
    if (!decided || decided->options.empty()) {
        decision->setText(QStringLiteral("No decision yet: select a system, say why in the note and press Decide."));
        return;
    }
    QString text = QStringLiteral("Decided: %1.").arg(m_building->text(decided->options));
    if (!decided->note.empty())
        text += QLatin1Char(' ') + QString::fromStdString(decided->note);
    decision->setText(text);
    if (!decisionNote->hasFocus())
        decisionNote->setText(QString::fromStdString(decided->note));
}

}  // namespace vitrana
