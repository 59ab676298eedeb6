// The Ranking window's building: its systems ranked over the building's
// totals (each elevation under its own brief), "can it win?" and Use These
// Weights of a system, the decision, and the project's weights that have
// no row here. Orders are checked against costs added up here.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "analysis/ranking/RankingWindow.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Peak cooling at most 100 and no shading devices, asked of every
// elevation at its own orientation.
void question(FilterInputs& in)
{
    // The orientation is only a starting value: passingAt puts an elevation's own name in its copy
    // before filtering.
    in.orientationText = "South West";
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "100";
    in.shadingTicked = true;
}

// North: 100 m² of façade, South: 50 m².
BuildingInputs twoElevations() { return {{{"North", 1, 100, 200}, {"South", 5, 50, 300}}, CriterionId::Cost, {}, {}}; }

// Runs the filter outside the window, giving the options that pass at one orientation. The inputs
// come by value, so writing the orientation leaves the caller's brief as it was.
std::vector<int> passingAt(const FacadeDataset& d, FilterInputs in, const char* orientation)
{
    in.orientationText = orientation;
    return runFilter(d, in).OptionPass.passingOptions();
}

// Reads the cells as displayed, in the model's row order, so a comparison covers both wording and
// ranking.
QStringList column(QTableView* table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells << table->model()->index(row, column).data().toString();
    return cells;
}

// The cheapest option of a list by its cost per m², ties to the lower
// number.
int cheapest(const FacadeDataset& d, const std::vector<int>& options)
{
    // The result of std::min_element is dereferenced at once, so the list must hold at least one
    // option. Comparing numbers on equal cost keeps the choice independent of the list's order:
    // options 9 and 4 at one cost give 4.
    return *std::min_element(options.begin(), options.end(), [&d](int a, int b) {
        return d.FacCost(a) < d.FacCost(b) || (d.FacCost(a) == d.FacCost(b) && a < b);
    });
}

}  // namespace

// Each test gets a new host with cost weighed 1.0 and a building of two elevations, opens the
// window on it and works the controls by object name. Expected systems are computed from the
// dataset with passingAt and cheapest, then compared with the table's text. Project edits go
// through the host, so the tests also cover how an open window follows them.
class RankingBuildingTest : public QObject {
    Q_OBJECT

private:
    // Made in init and deleted in cleanup, so no test sees another's project or undo steps.
    FakeHost* host = nullptr;

    RankingWindow* open() { return openFollowing<RankingWindow>(*host, u"Ranking"_s); }
    QTableView* table(QWidget* w) { return w->findChild<QTableView*>(u"Ranking_Table"_s); }
    QString answer(QWidget* w) { return w->findChild<QLabel*>(u"Ranking_Answer"_s)->text(); }
    QCheckBox* building(QWidget* w) { return w->findChild<QCheckBox*>(u"Ranking_Building"_s); }
    void click(QWidget* w, const QString& name) { w->findChild<QPushButton*>(name)->click(); }

    // The window ranking the building by cost alone.
    RankingWindow* openOnTheBuilding()
    {
        // Null stands for a window that did not open or that offers no building to rank, so
        // callers check it before going on.
        RankingWindow* window = open();
        if (!window || !building(window)->isVisible())
            return nullptr;
        // A row is selected while single options are still listed; the switch to the building then
        // happens with a selection in place.
        table(window)->selectRow(0);
        building(window)->click();
        return window;
    }

private slots:
    // Moves the standard writable locations to test directories before anything is written.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Settings outlive a window, so they are cleared before each test to start from the same
        // defaults.
        QSettings().clear();
        host = new FakeHost;
        question(host->inputs);
        // The filter runs after the question is filled in, so the host's results belong to these
        // inputs when a window opens.
        host->runFilter();
        host->editProject([](Project& p) {
            p.weights = {{CriterionId::Cost, 1.0}};
            p.building = twoElevations();
        });
    }
    void cleanup()
    {
        // The windows follow the host by reference and have to be gone before it is deleted.
        closeAllWindows();
        delete host;
    }

    void withoutABuildingTheWindowIsAsBefore()
    {
        // The building is taken away before the window opens; putting it back below must bring the
        // check box out in the window already open.
        host->editProject([](Project& p) { p.building.reset(); });
        RankingWindow* window = open();
        QVERIFY(window);
        QVERIFY(!building(window)->isVisible());
        QVERIFY(!window->findChild<QPushButton*>(u"Ranking_Decide"_s)->isVisible());
        QVERIFY(column(table(window), 1).first().startsWith(u"Option "_s));
        host->editProject([](Project& p) { p.building = twoElevations(); });
        QVERIFY(building(window)->isVisible());
    }

    // By cost alone, the single systems go cheapest first (the building's
    // cost is the option's cost per m² times 150 m² whichever it is), and
    // the mixed system of each elevation's cheapest passing option leads
    // them when it is not one of them.
    void ranksTheBuildingsSystemsByCost()
    {
        RankingWindow* window = openOnTheBuilding();
        QVERIFY(window);
        const FacadeDataset& d = host->dataset();
        const std::vector<int> north = passingAt(d, host->inputs, "North");
        const std::vector<int> south = passingAt(d, host->inputs, "South");
        std::vector<int> singles;
        // A single system has to pass on both elevations. std::set_intersection needs both lists
        // in ascending order and gives its result in that order.
        std::set_intersection(north.begin(), north.end(), south.begin(), south.end(), std::back_inserter(singles));
        // The sort is stable, so options of equal cost stay in ascending number: 4 and 9 at one
        // price remain 4, 9.
        std::stable_sort(singles.begin(), singles.end(), [&d](int a, int b) { return d.FacCost(a) < d.FacCost(b); });
        QStringList expected;
        const int n = cheapest(d, north);
        const int s = cheapest(d, south);
        // With different cheapest options the mix comes first. Say North's costs 400 per m² and
        // South's 450: the mix is 100 × 400 + 50 × 450 = 62,500, while a single system passing on
        // both costs at least 450, so 150 × 450 = 67,500. When both are the same option, it is
        // already among the singles.
        if (n != s)
            expected << u"Mixed %1, %2"_s.arg(n).arg(s);
        for (int option : singles)
            expected << u"Option %1"_s.arg(option);
        // Column 1 names the system, column 2 says which option each elevation gets.
        QCOMPARE(column(table(window), 1), expected);
        QCOMPARE(column(table(window), 2).first(), n != s ? u"North Option %1, South Option %2"_s.arg(n).arg(s)
                                                          : u"Option %1 on every elevation"_s.arg(n));
        const QString summary = window->findChild<QLabel*>(u"Ranking_Summary"_s)->text();
        QVERIFY2(
            summary.startsWith(u"Building of 2 elevations: %1 systems ranked by Façade cost 1"_s.arg(expected.size())),
            qPrintable(summary));
        // Peaks never add up over a building: no row for them.
        QVERIFY(!window->findChild<QSlider*>(u"Ranking_Weight_peak-cooling"_s));
        // With cost the only weight, changing its size cannot change the order, which the tooltip
        // puts into words.
        QVERIFY(window->findChild<QSlider*>(u"Ranking_Weight_cost"_s)->toolTip().contains(u"stays first"_s));
        // One elevation, one system: no plural.
        host->editProject([](Project& p) { p.building->elevations.resize(1); });
        // The filter is run again after the elevations change, and again when both are restored,
        // before the summary or table is read.
        host->runFilter();
        window->findChild<QComboBox*>(u"Ranking_Candidates"_s)->setCurrentIndex(1);
        QVERIFY(window->findChild<QLabel*>(u"Ranking_Summary"_s)->text().startsWith(u"Building of 1 elevation: "_s));
        host->editProject([](Project& p) { p.building = twoElevations(); });
        host->runFilter();
        window->findChild<QComboBox*>(u"Ranking_Candidates"_s)->setCurrentIndex(0);
        // Single systems only.
        window->findChild<QComboBox*>(u"Ranking_Candidates"_s)->setCurrentIndex(1);
        // Without mixed systems only the leading "Mixed" entry drops out. When there was none,
        // mid(0) keeps the whole list.
        QCOMPARE(column(table(window), 1), expected.mid(n != s ? 1 : 0));
    }

    // South's own brief: peak cooling at most 60 there; North keeps the
    // question.
    void eachElevationIsFilteredByItsOwnBrief()
    {
        // A brief carries its own thresholds and shading condition, so the question's are copied
        // in first. South then differs in one figure alone, 60 in place of 100.
        ElevationBrief tight;
        tight.thresholds = host->inputs.thresholds;
        tight.thresholds[thresholdPosition(CriterionId::PeakCooling)].text = "60";
        tight.shadingTicked = true;
        host->editProject([tight](Project& p) { p.building->elevations[1].brief = tight; });
        RankingWindow* window = openOnTheBuilding();
        QVERIFY(window);
        // The same tightening in the form passingAt takes, so the expected list is filtered as
        // South should be.
        FilterInputs southBrief = host->inputs;
        southBrief.threshold(CriterionId::PeakCooling).text = "60";
        const std::vector<int> north = passingAt(host->dataset(), host->inputs, "North");
        const std::vector<int> south = passingAt(host->dataset(), southBrief, "South");
        // The tighter limit must drop at least one option at South; otherwise the checks below
        // would also hold for a brief that was ignored.
        QVERIFY(south.size() < passingAt(host->dataset(), host->inputs, "South").size());
        std::vector<int> singles;
        std::set_intersection(north.begin(), north.end(), south.begin(), south.end(), std::back_inserter(singles));
        window->findChild<QComboBox*>(u"Ranking_Candidates"_s)->setCurrentIndex(1);
        QCOMPARE(table(window)->model()->rowCount(), int(singles.size()));
        // mid(7) cuts the seven characters of "Option ", leaving the number: "Option 12" gives 12.
        for (const QString& entry : column(table(window), 1))
            QVERIFY(std::count(singles.begin(), singles.end(), entry.mid(7).toInt()) == 1);
    }

    // Every system asked of: one that can win names weights that, used,
    // put it first; the first one of the list is told it can.
    void canItWinAndItsWeightsPutTheSystemFirst()
    {
        const CriterionWeights mixedWeights = {
            {CriterionId::AnnualHeating, 1.0}, {CriterionId::DaylightFactor, 1.0}, {CriterionId::Cost, 1.0}};
        host->editProject([mixedWeights](Project& p) { p.weights = mixedWeights; });
        RankingWindow* window = openOnTheBuilding();
        QVERIFY(window);
        int wins = 0;
        const int rows = table(window)->model()->rowCount();
        QVERIFY(rows > 2);
        for (int row = 0; row < rows; ++row) {
            // Weights used for an earlier row reorder the table. Setting them back makes the row
            // number mean the same system on each round.
            host->editProject([mixedWeights](Project& p) { p.weights = mixedWeights; });
            // Read before any click, because using the weights moves the system to another row.
            const QString asked = column(table(window), 2).at(row);
            table(window)->selectRow(row);
            click(window, u"Ranking_CanItWin"_s);
            if (row == 0)
                QVERIFY2(answer(window).startsWith(asked + u" comes first"_s), qPrintable(answer(window)));
            // Just two answers are accepted: the system comes first with named weights, or no
            // weights do it. A system of the second kind has nothing to use, so the round ends
            // there.
            if (!answer(window).startsWith(asked + u" comes first with the weights "_s)) {
                QVERIFY2(answer(window).startsWith(u"No weights"_s), qPrintable(answer(window)));
                continue;
            }
            ++wins;
            click(window, u"Ranking_UseWeights"_s);
            QCOMPARE(column(table(window), 2).first(), asked);
        }
        // The first row accounts for one win, so a second shows that a system from further down
        // was really brought to the top.
        QVERIFY(wins > 1);
    }

    void decidesOnASystemWithANoteAsOneStep()
    {
        RankingWindow* window = openOnTheBuilding();
        QVERIFY(window);
        auto* decide = window->findChild<QPushButton*>(u"Ranking_Decide"_s);
        QVERIFY(decide->isVisible());
        // The row selected before the switch to the building does not count as a chosen system:
        // Decide waits for a selection in the new list.
        QVERIFY(!decide->isEnabled());
        // The second row, so that the decision differs from what the ranking puts first.
        table(window)->selectRow(1);
        const QString chosen = column(table(window), 2).at(1);
        QTest::keyClicks(window->findChild<QLineEdit*>(u"Ranking_DecisionNote"_s), u"Cheapest that meets both"_s);
        decide->click();
        QVERIFY(host->project().decision);
        QCOMPARE(host->project().decision->note, std::string("Cheapest that meets both"));
        // One option per elevation, also for a single system: "Option 12" is stored as 12, 12. A
        // mixed system has no single number in column 1, so the next check passes over it.
        QCOMPARE(host->project().decision->options.size(), 2u);
        const QString option = column(table(window), 1).at(1);
        if (option.startsWith(u"Option "_s))
            QCOMPARE(host->project().decision->options, (std::vector<int>(2, option.mid(7).toInt())));
        QCOMPARE(column(table(window), 2).at(1), chosen + u" (the decision)"_s);
        QCOMPARE(window->findChild<QLabel*>(u"Ranking_Decision"_s)->text(),
                 u"Decided: %1. Cheapest that meets both"_s.arg(chosen));
        QUndoStack& steps = host->projectModel().undoStack();
        QCOMPARE(steps.undoText(), u"Decide on "_s + chosen);
        // A single undo has to take back the options, the note and the mark in the table together.
        steps.undo();
        QVERIFY(!host->project().decision);
        QVERIFY(window->findChild<QLabel*>(u"Ranking_Decision"_s)->text().startsWith(u"No decision yet"_s));
        QCOMPARE(column(table(window), 2).at(1), chosen);
    }

    // A weight of a criterion this dataset lacks has no row: it is listed
    // greyed and kept when another weight moves; so is a peak's while the
    // building is ranked.
    void weightsWithoutARowAreListedGreyedAndKept()
    {
        host->editProject([](Project& p) {
            p.weights = {{CriterionId::Cost, 1.0}, {CriterionId::PeakCooling, 3.0}};
            p.ownWeights = {{"glare_index", 2.5}};
        });
        RankingWindow* window = open();
        QVERIFY(window);
        auto* kept = window->findChild<QLabel*>(u"Ranking_KeptWeights"_s);
        QVERIFY(kept->isVisible());
        QVERIFY(!kept->isEnabled());
        // Peak cooling is not in this text yet: while single options are ranked it has a row of
        // its own.
        QCOMPARE(kept->text(), u"Kept in the project, not used here: glare_index 2.5 (not in this dataset)"_s);
        auto* slider = window->findChild<QSlider*>(u"Ranking_Weight_annual-total"_s);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageUp);
        // Cost, peak cooling and the annual total, which the key press has just given its first
        // weight.
        QCOMPARE(host->project().weights.size(), 3u);
        QCOMPARE(host->project().ownWeights, (std::vector<OwnCriterionWeight>{{"glare_index", 2.5}}));
        building(window)->click();
        QVERIFY(kept->text().contains(u"Peak cooling 3 (a peak, never added up over a building)"_s));
        QVERIFY(kept->text().contains(u"2.5 (not in this dataset)"_s));
        auto* cost = window->findChild<QSlider*>(u"Ranking_Weight_cost"_s);
        cost->setFocus();
        // Cost already had a weight, so raising it leaves the count at three.
        QTest::keyClick(cost, Qt::Key_PageUp);
        QCOMPARE(host->project().weights.size(), 3u);
        // Peak cooling must be there once with its value unchanged, neither dropped for lack of a
        // row nor entered twice.
        QVERIFY(std::count(host->project().weights.begin(), host->project().weights.end(),
                           CriterionWeight{CriterionId::PeakCooling, 3.0})
                == 1);
        QCOMPARE(host->project().ownWeights.size(), 1u);
    }
};

// Supplies a main with a QApplication, which widgets need. The class is declared in a source file,
// so its generated meta-object code is included below.
QTEST_MAIN(RankingBuildingTest)
#include "RankingBuildingTest.moc"
