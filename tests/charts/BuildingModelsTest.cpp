// The Building window's tables without their widgets: what the elevation
// table refuses and says, each accepted edit one undoable step of the
// project model, the prices it refuses, and the systems table's cells.
#include "analysis/building/ElevationBriefs.h"
#include "analysis/building/ElevationTableModel.h"
#include "analysis/building/SystemsTableModel.h"
#include "core/selection/FilterInputs.h"
#include "model/ProjectModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <limits>

using namespace vitrana;
using namespace vitrana::building;
using namespace Qt::StringLiterals;

// Edits a building through the elevation table and the free functions beside it, then reads back
// what the `ProjectModel` holds and how many undo steps that took. The usual path is to start a
// project, make one edit, compare the whole building with the one expected and count the steps: an
// accepted edit adds a step, a refused one leaves building and stack alone. The systems table is
// fed directly from an assessment. The two optional types are declared as metatypes because they
// are columns of test data, which `QTest::addColumn` and `QFETCH` pass through `QVariant`.
Q_DECLARE_METATYPE(std::optional<vitrana::EnergyPrices>)
Q_DECLARE_METATYPE(std::optional<vitrana::ElevationBrief>)

namespace {

// Front faces North and Garden South. Their façades make 150 m² together, which the costs in the
// systems table's test rest on.
BuildingInputs twoElevations() { return {{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}}; }

// Puts the building in through `startProject` and not `edit`, so the undo stack is still empty
// afterwards and a test can count its steps from zero.
void startWith(ProjectModel& model, const BuildingInputs& building)
{
    Project project;
    project.building = building;
    model.startProject(project, QString());
}

// The project must have a building: the optional is dereferenced unchecked. Where there may be
// none, a test asks `project().building` itself.
const BuildingInputs& buildingOf(const ProjectModel& model) { return *model.project().building; }

}  // namespace

// The class has no fields: a test that needs a project makes its own `ProjectModel`, so no test
// depends on another having run. The model stands before the table built on it, and so outlives
// it.
class BuildingModelsTest : public QObject {
    Q_OBJECT

private slots:
    // Row 1 is "Garden", facing South, 50 m² of façade over 100 m² of floor.
    void aCellsTextIsStoredOrRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        // Empty when the text is stored.
        QTest::addColumn<QString>("problem");
        // What the cell displays afterwards: the stored value, or the refused text exactly as it
        // was typed.
        QTest::addColumn<QString>("shown");

        // The spaces around a name are dropped on storing, so what is shown differs from what was
        // typed.
        QTest::newRow("name") << int(NameColumn) << u" Rear "_s << QString() << u"Rear"_s;
        // The message can still call the row Garden because the refused name never reached the
        // project.
        QTest::newRow("blank name") << int(NameColumn) << u"  "_s << u"Garden has no name."_s << u"  "_s;
        QTest::newRow("orientation") << int(OrientationColumn) << u"South West"_s << QString() << u"South West"_s;
        QTest::newRow("no orientation") << int(OrientationColumn) << u"Up"_s
                                        << u"Garden: the orientation \"Up\" is none of the eight."_s << u"Up"_s;
        QTest::newRow("façade") << int(FacadeColumn) << u"62.5"_s << QString() << u"62.5"_s;
        QTest::newRow("façade in words") << int(FacadeColumn) << u"lots"_s
                                         << u"Garden: the façade area \"lots\" is not a number of m² above zero."_s
                                         << u"lots"_s;
        // Zero is the edge of the range: an area has to be above it, so 0 is refused just as -5 is
        // below.
        QTest::newRow("façade of zero") << int(FacadeColumn) << u"0"_s
                                        << u"Garden: the façade area \"0\" is not a number of m² above zero."_s
                                        << u"0"_s;
        QTest::newRow("floor below zero")
            << int(FloorColumn) << u"-5"_s << u"Garden: the floor area \"-5\" is not a number of m² above zero."_s
            << u"-5"_s;
        // 1e400 lies beyond the largest double, about 1.8e308, so it has no finite value to store.
        QTest::newRow("floor past every number")
            << int(FloorColumn) << u"1e400"_s << u"Garden: the floor area \"1e400\" is not a number of m² above zero."_s
            << u"1e400"_s;
        // Comparisons with NaN are false, so a check for "zero or less" alone would let it in.
        // This row holds that case shut.
        QTest::newRow("floor not a number")
            << int(FloorColumn) << u"nan"_s << u"Garden: the floor area \"nan\" is not a number of m² above zero."_s
            << u"nan"_s;
        QTest::newRow("floor") << int(FloorColumn) << u"150"_s << QString() << u"150"_s;
    }
    void aCellsTextIsStoredOrRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(QString, shown);
        ProjectModel model;
        startWith(model, twoElevations());
        ElevationTableModel table(model);
        // Connected before the edit, so that it counts what `setData` itself emits: one signal for
        // a refusal and none for a stored text.
        QSignalSpy problemsChanged(&table, &ElevationTableModel::problemsChanged);
        const QModelIndex cell = table.index(1, column);

        // `setData` answers whether the text was stored, and an empty `problem` in the row stands
        // for just that.
        QCOMPARE(table.setData(cell, typed), problem.isEmpty());
        QCOMPARE(cell.data().toString(), shown);
        if (problem.isEmpty()) {
            // One step, named by what it changed, and nothing to tell.
            QCOMPARE(model.undoStack().count(), 1);
            QVERIFY(buildingOf(model) != twoElevations());
            QVERIFY(table.problems().isEmpty());
            QCOMPARE(problemsChanged.count(), 0);
            // One undo must bring back the whole building, which also shows that the edit touched
            // nothing the step does not cover.
            model.undoStack().undo();
            QCOMPARE(buildingOf(model), twoElevations());
            return;
        }
        // Refused: the project as it was, the text kept and explained.
        QCOMPARE(model.undoStack().count(), 0);
        QCOMPARE(buildingOf(model), twoElevations());
        // Two lines for one refusal: what is wrong with the text, then a note that the results do
        // not include it.
        QCOMPARE(table.problems(),
                 QStringList({problem, u"The results are those of the building before this change."_s}));
        QCOMPARE(problemsChanged.count(), 1);
        // An area is marked in its cell; a name or orientation below only.
        const QString inCell = column >= FacadeColumn ? problem : QString();
        // The comparison above relies on the order of the columns: façade and floor come after
        // name and orientation.
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), inCell);
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), inCell);
    }

    // A refused text stays while the value it would replace is there: over
    // another cell's edit and its undo, and moved up with its row; a change
    // of that value from elsewhere takes it away.
    void aRefusedTextStaysOverTheValueItWouldReplace()
    {
        ProjectModel model;
        startWith(model, twoElevations());
        ElevationTableModel table(model);
        // Garden's floor area stays 100 in the project, with "lots" laid over it in the table.
        QVERIFY(!table.setData(table.index(1, FloorColumn), u"lots"_s));
        QVERIFY(table.setData(table.index(0, NameColumn), u"Street"_s));
        // The edit and its undo both change the project, and the table must keep the refused text
        // through both, as the 100 beneath it is untouched.
        model.undoStack().undo();
        QCOMPARE(table.index(1, FloorColumn).data().toString(), u"lots"_s);
        QCOMPARE(table.problems().size(), 2);

        // With Front gone, Garden is row 0. The refused text has to move with its elevation; kept
        // by row number it would be lost or shown in the wrong place.
        table.removeElevation(0);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.index(0, FloorColumn).data().toString(), u"lots"_s);
        QVERIFY(table.problems().front().startsWith(u"Garden: the floor area"_s));

        // An edit made past the table changes the floor area from 100 to 120. The value "lots" was
        // to replace is gone, so the text and its message go too.
        model.edit(u"Elsewhere"_s, [](Project& p) { p.building->elevations[0].floorArea = 120; });
        QCOMPARE(table.index(0, FloorColumn).data().toString(), u"120"_s);
        QVERIFY(table.problems().isEmpty());
    }

    // Added rows face North, East, South and West in turn; a building made by
    // the first takes the order and prices given; removing the last leaves
    // no building. Each is one step, undone whole.
    void rowsAreAddedAndRemovedAsSteps()
    {
        // No project is started here, so there is no building until the first elevation is added.
        ProjectModel model;
        ElevationTableModel table(model);
        QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
        const EnergyPrices prices{0.07, 0.9, 0.25, 3.0};
        // The argument's empty list of elevations is no building of its own: its order and prices
        // are taken, and the row added is the table's.
        table.addElevation({{}, CriterionId::AnnualTotal, prices});
        for (int i = 0; i < 4; ++i)
            table.addElevation();
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(resets.count(), 5);
        QStringList facing;
        for (int r = 0; r < table.rowCount(); ++r)
            facing << table.index(r, OrientationColumn).data().toString();
        // The fifth row wraps round to North, which four rows alone would not show.
        QCOMPARE(facing, QStringList({u"North"_s, u"East"_s, u"South"_s, u"West"_s, u"North"_s}));
        QCOMPARE(table.index(4, NameColumn).data().toString(), u"Elevation 5"_s);
        QCOMPARE(buildingOf(model).by, CriterionId::AnnualTotal);
        QCOMPARE(buildingOf(model).energy, std::optional(prices));
        QCOMPARE(model.undoStack().undoText(), u"Add Elevation"_s);

        // Rows go from the last to the first, so the numbers still to come stay valid as the table
        // shrinks.
        for (int r = 4; r >= 0; --r)
            table.removeElevation(r);
        // The building itself is gone, not left behind with an empty list.
        QVERIFY(!model.project().building);
        QCOMPARE(table.rowCount(), 0);
        model.undoStack().undo();
        QCOMPARE(table.rowCount(), 1);
        // Five additions and five removals. An undone step stays on the stack for redo and still
        // counts, so the undo above does not make it nine.
        QCOMPARE(model.undoStack().count(), 10);
    }

    // A building can hold 16 elevations; a 17th is not added.
    void noMoreThanSixteenElevations()
    {
        ProjectModel model;
        ElevationTableModel table(model);
        // One call more than the limit: the last must add no row, and no undo step either, as the
        // two counts below show.
        for (int i = 0; i < MaxElevations + 1; ++i)
            table.addElevation();
        QCOMPARE(table.rowCount(), MaxElevations);
        QCOMPARE(model.undoStack().count(), MaxElevations);
    }

    void pricesAreStoredOrRefused_data()
    {
        QTest::addColumn<std::optional<EnergyPrices>>("energy");
        QTest::addColumn<bool>("stored");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Prices are optional, so clearing them is a valid change and not a refusal.
        QTest::newRow("none") << std::optional<EnergyPrices>() << true;
        QTest::newRow("prices") << std::optional(EnergyPrices{0.07, 0.9, 0.25, 3.0}) << true;
        // The two prices, first and third, may be zero. The efficiency and the COP, second and
        // fourth, must be above it, as the next rows show.
        QTest::newRow("free energy") << std::optional(EnergyPrices{0, 0.9, 0, 3.0}) << true;
        QTest::newRow("no efficiency") << std::optional(EnergyPrices{0.07, 0, 0.25, 3.0}) << false;
        QTest::newRow("COP below zero") << std::optional(EnergyPrices{0.07, 0.9, 0.25, -1}) << false;
        QTest::newRow("price below zero") << std::optional(EnergyPrices{-0.01, 0.9, 0.25, 3.0}) << false;
        QTest::newRow("price not a number") << std::optional(EnergyPrices{0.07, 0.9, nan, 3.0}) << false;
        // Infinity passes a check for "above zero", so being finite has to be asked separately.
        QTest::newRow("endless COP") << std::optional(EnergyPrices{0.07, 0.9, 0.25, HUGE_VAL}) << false;
    }
    void pricesAreStoredOrRefused()
    {
        QFETCH(std::optional<EnergyPrices>, energy);
        QFETCH(bool, stored);
        ProjectModel model;
        BuildingInputs start = twoElevations();
        // These prices differ from those in the test rows, so storing, clearing and refusing leave
        // three different buildings.
        start.energy = EnergyPrices{0.1, 0.8, 0.2, 2.5};
        startWith(model, start);
        // The elevations passed are an empty list, yet the building must keep its own two: the
        // function takes the order and the prices and nothing else.
        QCOMPARE(setOrderAndPrices(model, BuildingInputs{{}, CriterionId::AnnualTotal, energy}), stored);
        BuildingInputs expected = start;
        // Order and prices stand or fall together. With a refused price the order stays as it was
        // too, though `AnnualTotal` would be valid by itself.
        if (stored) {
            expected.by = CriterionId::AnnualTotal;
            expected.energy = energy;
        }
        QCOMPARE(buildingOf(model), expected);
        QCOMPARE(model.undoStack().count(), stored ? 1 : 0);
    }

    // A price typed figure by figure is one step.
    void pricesTypedInAreOneStep()
    {
        ProjectModel model;
        startWith(model, twoElevations());
        // As typing 0.125 would go, each value is stored at once, but the later ones join the
        // first one's step: the count stays 1 and the last price remains.
        for (double price : {0.1, 0.12, 0.125})
            QVERIFY(
                setOrderAndPrices(model, BuildingInputs{{}, CriterionId::Cost, EnergyPrices{price, 0.9, 0.25, 3.0}}));
        QCOMPARE(model.undoStack().count(), 1);
        QCOMPARE(buildingOf(model).energy->heatPrice, 0.125);
    }

    // What the Brief column says of a row: the question's, or what the
    // elevation's own brief asks; the column is shown, not typed in.
    void aRowsBriefIsSummed_data()
    {
        QTest::addColumn<std::optional<ElevationBrief>>("brief");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << std::optional<ElevationBrief>() << u"Same as the main window"_s;
        // An own brief without criteria is not the same as none: it asks nothing of the options,
        // while a missing brief asks what the main window does.
        QTest::newRow("nothing ticked") << std::optional(ElevationBrief{}) << u"Own brief: no criteria"_s;
        ElevationBrief all;
        // The spaces are part of the text as typed; the summary shows "≤ 80" without them.
        all.thresholds[thresholdPosition(CriterionId::PeakCooling)] = {true, " 80 "};
        all.thresholds[thresholdPosition(CriterionId::DaylightFactor)] = {true, "3.5"};
        // An unticked threshold's text is not read.
        all.thresholds[thresholdPosition(CriterionId::Cost)] = {false, "200"};
        all.glazingTypeTicked = true;
        all.glazingType = "Double";
        all.shadingTicked = true;
        all.bounds = {{"embodied_carbon", Limit::AtMost, 42.5}, {"cost", Limit::AtLeast, 1e6}};
        // The parts come in a fixed order: thresholds, glazing type, shading, bounds. A threshold
        // goes by its label and a bound by its key, and 1e6 is written out in figures instead of
        // with an exponent.
        QTest::newRow("everything")
            << std::optional(all)
            << u"Own brief: Peak cooling ≤ 80; Daylight factor ≥ 3.5; glazing type Double; without shading devices; "
               "embodied_carbon ≤ 42.5; cost ≥ 1000000"_s;
    }
    void aRowsBriefIsSummed()
    {
        QFETCH(std::optional<ElevationBrief>, brief);
        QFETCH(QString, shown);
        ProjectModel model;
        BuildingInputs building = twoElevations();
        building.elevations[1].brief = brief;
        startWith(model, building);
        ElevationTableModel table(model);
        const QModelIndex cell = table.index(1, BriefColumn);
        QCOMPARE(cell.data().toString(), shown);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), shown);
        // Both ways in are closed: the flags keep a view from opening an editor, and `setData`
        // refuses a direct call.
        QVERIFY(!(table.flags(cell) & Qt::ItemIsEditable));
        QVERIFY(!table.setData(cell, u"anything"_s));
        QCOMPARE(model.undoStack().count(), 0);
    }

    void aBoundsValueIsANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("read");
        QTest::newRow("whole") << u"42"_s << true;
        // Unlike an area, a bound may be below zero; it need only be a finite number.
        QTest::newRow("below zero") << u"-3.5"_s << true;
        QTest::newRow("padded") << u" 7 "_s << true;
        QTest::newRow("words") << u"plenty"_s << false;
        QTest::newRow("blank") << u""_s << false;
        QTest::newRow("past every number") << u"1e400"_s << false;
        QTest::newRow("not a number") << u"nan"_s << false;
        // The whole text has to be the number: a leading "12" is not read out of "12 kg".
        QTest::newRow("a number and more") << u"12 kg"_s << false;
    }
    void aBoundsValueIsANumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QCOMPARE(readTypedNumber(typed).has_value(), read);
        // The problem must appear exactly when the number cannot be read. The 2 is the bound's
        // number as the message gives it, and the typed text is quoted unaltered.
        const std::optional<QString> problem = boundProblem(2, u"U value (W/m²K)"_s, typed);
        QCOMPARE(problem.has_value(), !read);
        if (problem)
            QCOMPARE(*problem, u"Bound 2 (U value (W/m²K)): \"%1\" is not a number."_s.arg(typed));
    }

    // A brief given and taken back: one step each, the other rows untouched,
    // and nothing for a row the building does not have.
    void aBriefIsGivenAsOneStep()
    {
        ProjectModel model;
        startWith(model, twoElevations());
        ElevationBrief brief;
        brief.shadingTicked = true;
        setElevationBrief(model, 1, brief);
        QCOMPARE(buildingOf(model).elevations[1].brief, std::optional(brief));
        QVERIFY(!buildingOf(model).elevations[0].brief);
        QCOMPARE(model.undoStack().undoText(), u"Elevation Brief"_s);
        // The building has rows 0 and 1, so row 5 is ignored: no step is added and the count stays
        // at 1.
        setElevationBrief(model, 5, brief);
        QCOMPARE(model.undoStack().count(), 1);
        // Taking the brief back is a step of its own, so undoing it below returns the brief and
        // not the building from before it was given.
        setElevationBrief(model, 1, std::nullopt);
        QCOMPARE(buildingOf(model), twoElevations());
        model.undoStack().undo();
        QCOMPARE(buildingOf(model).elevations[1].brief, std::optional(brief));
    }

    // A brief starts from the main window's question: its ticks and texts,
    // its glazing type by name, its shading.
    void aBriefStartsFromTheQuestion()
    {
        ProjectModel model;
        FilterInputs question;
        question.threshold(CriterionId::PeakSolar) = {true, "150"};
        question.glazingTypeTicked = true;
        question.glazingIndex = 1;
        question.shadingTicked = true;
        // The question holds its glazing type as a position in the dataset's list, so the dataset
        // is needed to turn position 1 into a name.
        const ElevationBrief brief = briefOfQuestion(question, model.dataset());
        QCOMPARE(brief.thresholds, question.thresholds);
        QCOMPARE(brief.glazingType, model.dataset().glazingTypes()[1]);
        QVERIFY(brief.glazingTypeTicked && brief.shadingTicked && brief.bounds.empty());
        // -1 is no position in the list, so there is no name to look up and the brief's stays
        // blank.
        question.glazingIndex = -1;
        QCOMPARE(briefOfQuestion(question, model.dataset()).glazingType, std::string());
    }

    // Options 33 and 34 on the two elevations, as the window lists them:
    // cost £640 × 150 and £650 × 150, figures grouped by thousands, sorted by
    // the figure and not its text, payback "never" sorting after any.
    void theSystemsTableShowsAndSortsByFigures()
    {
        ProjectModel model;
        BuildingInputs building = twoElevations();
        building.energy = EnergyPrices{0.07, 0.9, 0.25, 3.0};
        const FacadeDataset& dataset = model.dataset();
        // Nothing is ticked in the inputs, so the question's criteria do not keep options 33 and
        // 34 out of the assessment.
        const BuildingAssessment assessment = assessBuilding(dataset, criteriaFromInputs(FilterInputs{}), building);
        std::vector<SingleSystem> two;
        for (const SingleSystem& s : assessment.singleSystems) {
            if (s.option == 33 || s.option == 34)
                two.push_back(s);
        }
        // The last of the two is option 34. Without a payback its cell has to say "never", while
        // option 33 keeps its figure to compare with.
        two.back().paybackYears.reset();
        SystemsTableModel table;
        table.show(dataset, building, two);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.headerData(2, Qt::Horizontal).toString(), u"Façade cost (£)"_s);
        QCOMPARE(table.headerData(table.columnCount() - 1, Qt::Horizontal).toString(), u"Payback (years)"_s);
        QCOMPARE(table.index(0, 0).data().toString(), u"Option 33"_s);
        // 640 × 150 m² = 96,000 for option 33, and in the row below 650 × 150 = 97,500 for option
        // 34.
        QCOMPARE(table.index(0, 2).data().toString(), u"96,000"_s);
        // The bare number for sorting. As text "128,000" would come before "96,000", since "1"
        // sorts before "9".
        QCOMPARE(table.index(0, 2).data(Qt::UserRole).toDouble(), 96000.0);
        QCOMPARE(table.index(1, 2).data().toString(), u"97,500"_s);
        QCOMPARE(table.index(1, table.columnCount() - 1).data().toString(), u"never"_s);
        // "never" has no figure of its own, so its sorting value must still be a number greater
        // than a real payback; the text is no help in a comparison of doubles.
        QVERIFY(table.index(1, table.columnCount() - 1).data(Qt::UserRole).toDouble()
                > table.index(0, table.columnCount() - 1).data(Qt::UserRole).toDouble());
        QCOMPARE(table.index(0, 1).data().toString(), QString::fromStdString(dataset.optionName(33)));
    }
};

// Table models need no widgets, so a `QCoreApplication` is enough and the test runs without a
// display. The moc file is included because the class with `Q_OBJECT` is declared in this source
// file.
QTEST_GUILESS_MAIN(BuildingModelsTest)
#include "BuildingModelsTest.moc"
