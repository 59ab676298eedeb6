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
    // Only a count of 1 drops the "s", so 0 reads "0 systems".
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
    // Six candidates give four texts and "and 2 more"; exactly four give no ending.
    if (candidates.size() > Named)
        text += QStringLiteral(" and %1 more").arg(candidates.size() - Named);
    return text;
}

}  // namespace

// Builds the row with the building checkbox and the choice of candidates. It starts hidden, and
// readBuilding() shows it once the project has a building with elevations. The widget has no
// parent yet, so the caller must place it in a layout or give it one.
QWidget* RankingWindow::buildBuildingChoices()
{
    m_buildingChoices = new QWidget;
    auto* row = new QHBoxLayout(m_buildingChoices);
    row->setContentsMargins(0, 0, 0, 0);
    m_rankBuilding = new QCheckBox(QStringLiteral("Rank the &building's systems by its totals"));
    m_rankBuilding->setObjectName(QStringLiteral("Ranking_Building"));
    m_rankBuilding->setToolTip(QStringLiteral("Rank systems for the whole building, each elevation under its own "
                                              "brief, by weights over the building's totals"));
    m_candidateKinds = new QComboBox;
    m_candidateKinds->setObjectName(QStringLiteral("Ranking_Candidates"));
    m_candidateKinds->setAccessibleName(QStringLiteral("Candidates"));
    // Each item carries its CandidateKinds value as an int, which rerankBuilding() casts back, so
    // the captions and their order can change without touching the ranking.
    m_candidateKinds->addItem(QStringLiteral("Single and mixed systems"), int(CandidateKinds::Both));
    m_candidateKinds->addItem(QStringLiteral("Single systems only"), int(CandidateKinds::Single));
    m_candidateKinds->addItem(QStringLiteral("Mixed systems only"), int(CandidateKinds::Mixed));
    m_candidateKinds->setToolTip(QStringLiteral("A single system is one option on every elevation; a mixed system "
                                                "gives each elevation its best passing option by the weights"));
    row->addWidget(m_rankBuilding);
    row->addWidget(m_candidateKinds);
    row->addStretch(1);
    m_buildingChoices->hide();
    // Matches the unchecked box: the handler below runs only when the box changes, so the first
    // state has to be set by hand.
    m_candidateKinds->setEnabled(false);
    connect(m_rankBuilding, &QCheckBox::toggled, this, [this](bool on) {
        // An option's number names no system, nor a system's an option.
        m_table->clearSelection();
        m_candidateKinds->setEnabled(on);
        m_allOptions->setEnabled(!on);
        m_decisionRow->setVisible(buildingMode());
        // The criteria and weights are brought up to date before the ranking, because
        // rerankBuilding() takes its weights from weights().
        showCriteria();
        readProjectWeights();
        rerank();
        followSelection();
    });
    // Connected after the items are added: the first item added to an empty box changes its
    // current index, which would otherwise start a ranking while the window is still being built.
    connect(m_candidateKinds, &QComboBox::currentIndexChanged, this, [this] { rerank(); });
    return m_buildingChoices;
}

// Builds the row that states the decision, with the note and the Decide button under it. It stays
// hidden until building mode is on; decideSelected() reads the note from here and showDecision()
// fills it.
QWidget* RankingWindow::buildDecisionRow()
{
    m_decisionRow = new QWidget;
    auto* layout = new QVBoxLayout(m_decisionRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_decision = new QLabel;
    m_decision->setObjectName(QStringLiteral("Ranking_Decision"));
    m_decision->setWordWrap(true);
    m_decision->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_decisionNote = new QLineEdit;
    m_decisionNote->setObjectName(QStringLiteral("Ranking_DecisionNote"));
    m_decisionNote->setAccessibleName(QStringLiteral("Why this system is chosen"));
    m_decisionNote->setPlaceholderText(QStringLiteral("Why this system (kept with the decision)"));
    m_decide = namedButton(QStringLiteral("Ranking_Decide"), QStringLiteral("&Decide"),
                           QStringLiteral("Make the selected system the project's decision"));
    m_decide->setToolTip(QStringLiteral("Make the selected system the building's decision, with the note beside"));
    auto* row = new QHBoxLayout;
    auto* noteLabel = new QLabel(QStringLiteral("N&ote:"));
    // The buddy lets the label's Alt+O move the focus to the note box.
    noteLabel->setBuddy(m_decisionNote);
    row->addWidget(noteLabel);
    row->addWidget(m_decisionNote, 1);
    row->addWidget(m_decide);
    layout->addWidget(m_decision);
    layout->addLayout(row);
    m_decisionRow->hide();
    connect(m_decide, &QPushButton::clicked, this, &RankingWindow::decideSelected);
    return m_decisionRow;
}

// Both are asked for because the box can stay checked after the project has lost its building:
// readBuilding() hides the choices but does not uncheck it.
bool RankingWindow::buildingMode() const { return m_rankBuilding->isChecked() && m_host.project().building; }

// The project's building, briefs and decision as the ranking reads them.
void RankingWindow::readBuilding()
{
    // The project's question, even while the main window shows a brief.
    m_building->read(m_host.dataset(), m_host.project(), criteriaFromInputs(m_host.question()));
    // A building without elevations has nothing to rank, so it hides the choices just as a missing
    // one does.
    const bool any = m_host.project().building && !m_host.project().building->elevations.empty();
    m_buildingChoices->setVisible(any);
    m_decisionRow->setVisible(buildingMode());
    showDecision();
}

// The building, its briefs or the decision changed elsewhere; the decision
// this window made is shown already but for its words.
void RankingWindow::buildingChanged()
{
    const Project& project = m_host.project();
    // The short way holds only while the building equals the one last read and the decision is a
    // system in the current list. The order and scores can then stay, and only the decision mark
    // and its words are renewed. A decision that was removed, or one outside the list, goes
    // through the full reading below.
    if (project.building.value_or(BuildingInputs{}) == m_building->building() && project.decision
        && m_building->numberOf(project.decision->options)) {
        // Remembered first, because showing the candidates resets the model and with it the
        // table's selection.
        const std::optional<int> selected = selectedOption();
        showCandidates(m_model->ranking());
        if (selected)
            selectOption(*selected);
        showDecision();
        return;
    }
    // The building is read before the ranking, which works on the figures and passing options that
    // reading prepares.
    readBuilding();
    showCriteria();
    rerank();
}

// Ranks the building's systems by the current weights and keeps the selected system selected. The
// selection is carried over as its options rather than its number, because each ranking makes a
// new list in which the same system may have another number.
void RankingWindow::rerankBuilding()
{
    std::optional<std::vector<int>> selected;
    // candidate() throws for a number past the list, so such a selection is dropped instead of
    // looked up.
    if (const std::optional<int> n = selectedOption(); n && *n <= int(m_building->candidates().size()))
        selected = m_building->candidate(*n).options;
    const CriterionWeights chosen = weights();
    // An earlier answer to "can it win?" belonged to the old weights and candidates, so it is
    // forgotten and its weights can no longer be applied.
    m_chance.reset();
    m_useWeights->setEnabled(false);
    const Ranking ranking =
        m_building->rank(chosen, static_cast<CandidateKinds>(m_candidateKinds->currentData().toInt()));
    showCandidates(ranking);
    const std::size_t elevations = m_building->building().elevations.size();
    // The order of these cases matters: a missing building and unusable weights also give an empty
    // ranking, so they are tested before the message that no system passes. A full summary starts
    // like "Building of 4 elevations: 12 systems ranked by".
    if (!m_building->ready())
        m_summary->setText(m_building->problem());
    else if (!validWeights(chosen))
        m_summary->setText(
            QStringLiteral("Give at least one criterion that adds up over the building a weight above 0."));
    else if (ranking.options.empty())
        m_summary->setText(QStringLiteral("Building: no system passes every elevation's criteria (its own brief, or "
                                          "the main window's)."));
    else
        m_summary->setText(
            QStringLiteral("Building of %1: %2 ranked by %3 over its totals; %4 first.")
                .arg(counted(elevations, "elevation"), counted(ranking.options.size(), "system"))
                .arg(weightsText(m_host.dataset(), chosen), m_building->text(ranking.options.front().option)));
    m_table->resizeColumnToContents(RankingTableModel::RankColumn);
    m_table->resizeColumnToContents(RankingTableModel::OptionColumn);
    m_table->resizeColumnToContents(RankingTableModel::ScoreColumn);
    // When the system is not in the new list, for instance a mixed one after changing to single
    // systems only, nothing is selected.
    if (selected) {
        if (const std::optional<int> n = m_building->numberOf(*selected))
            selectOption(*n);
    }
}

// The candidates in the table, the decision marked, and what comes first
// on the weights' sliders.
void RankingWindow::showCandidates(Ranking ranking)
{
    // The model keeps both functions and they look a number up in the ranker when called, so the
    // ranking shown must be the one made from the ranker's current candidates.
    const auto entry = [this](int n) { return m_building->entry(n); };
    const auto name = [this](int n) {
        const std::optional<BuildingDecision>& decided = m_host.project().decision;
        const QString text = m_building->text(n);
        // The decision is recognised by its options, since it is stored without a candidate
        // number.
        return decided && decided->options == m_building->candidate(n).options
                   ? text + QStringLiteral(" (the decision)")
                   : text;
    };
    // The panel comes first, because the ranking is moved into the model on the next line.
    m_weightsPanel->showStability(ranking, entry);
    m_model->show(m_host.dataset(), std::move(ranking), entry, name);
}

// Answers whether some weights would put this candidate first, in one of three ways: yes, with the
// nearest such weights; no, as certain systems beat it under every weighting; or no, although no
// single system does so. The candidate must be in the last list.
void RankingWindow::answerCanItWinBuilding(int candidate)
{
    const QString text = m_building->text(candidate);
    const CandidateChance chance = m_building->chance(weights(), candidate);
    // Keeps the weights for later use and leaves the last member empty; the systems that beat the
    // candidate go only into the text.
    m_chance = WinningChance{chance.canWin, chance.nearestWeights, {}};
    m_useWeights->setEnabled(chance.canWin);
    if (chance.canWin) {
        m_answer->setText(QStringLiteral("%1 comes first with the weights %2, the nearest to these (the same total, "
                                         "the least change).")
                              .arg(text, weightsText(m_host.dataset(), chance.nearestWeights)));
    } else if (!chance.alwaysBeatenBy.empty()) {
        m_answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first: %2 beat it in every one.")
                              .arg(text, candidatesText(*m_building, chance.alwaysBeatenBy)));
    } else {
        m_answer->setText(QStringLiteral("No weights of the weighted criteria put %1 first, though no one system beats "
                                         "it in all of them: under any weights some system that leads elsewhere "
                                         "scores higher.")
                              .arg(text));
    }
}

// Stores the selected system as the decision through the host's editProject(). Without a selection
// or outside building mode it does nothing.
void RankingWindow::decideSelected()
{
    const std::optional<int> n = selectedOption();
    if (!n || !buildingMode())
        return;
    // The options and note are copied out before the edit, and the edit function holds its own
    // copy, so neither depends on the candidate list, which a later ranking replaces.
    const BuildingDecision decided{m_building->candidate(*n).options, m_decisionNote->text().trimmed().toStdString()};
    const QString text = m_building->text(*n);
    m_host.editProject(QStringLiteral("Decide on ") + text,
                       [decided](Project& project) { project.decision = decided; });
    m_answer->setText(QStringLiteral("%1 is the project's decision.").arg(text));
}

// The decision in words, and its note in the box unless it is being typed.
void RankingWindow::showDecision()
{
    const std::optional<BuildingDecision>& decided = m_host.project().decision;
    // A decision without options names no system and is treated as none; the note box is then left
    // as it is.
    if (!decided || decided->options.empty()) {
        m_decision->setText(QStringLiteral("No decision yet: select a system, say why in the note and press Decide."));
        return;
    }
    // The text comes from the options and the building last read, so it also works for a decision
    // that is not among the candidates.
    QString text = QStringLiteral("Decided: %1.").arg(m_building->text(decided->options));
    if (!decided->note.empty())
        text += QLatin1Char(' ') + QString::fromStdString(decided->note);
    m_decision->setText(text);
    if (!m_decisionNote->hasFocus())
        m_decisionNote->setText(QString::fromStdString(decided->note));
}

}  // namespace vitrana
