// The Building window's briefs: an elevation given criteria of its own in
// the Edit Brief dialog, what then passes there, and back to the question.
#include "BuildingFixture.h"
#include "gui/Prompts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>

using namespace building_test;

// Drives the Building window and its brief dialog with clicks and typing, then reads the outcome
// in three places: the host's project, the undo stack and the window's own tables. The tests start
// from the question the fixture has already run, glazing type 3 and peak cooling at most 100, put
// a building into the project and only then open the window. A brief travels from the dialog's
// widgets through OK into the elevation at the dialog's row, and from there into the results. The
// expected options and costs are those of the datasets, so a change of their figures changes these
// tests.
class BuildingBriefTest : public BuildingFixture {
    Q_OBJECT

private slots:
    // The West elevation ("Side") given its own brief: glazing type 3 with no
    // peak cooling limit, but a daylight factor of at least 2. Facing West
    // options 33 (4.64 %), 34 (2.1) and 35 (7.73) then pass, not 36 (1.77):
    // 33 passes everywhere besides 34, and 35 (£615) is the West's cheapest.
    void anElevationsOwnBriefDecidesWhatPassesThere()
    {
        // The building goes in before the window opens, so the window's first results are already
        // those of the four elevations. Row 2 is "Side".
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        QCOMPARE(column(table, 4), QStringList(4, u"Same as the main window"_s));
        setCurrentCell(table, 2, 0);
        QTest::mouseClick(find<QPushButton>(window, u"Building_EditBrief"_s), Qt::LeftButton);
        QDialog* dialog = nullptr;
        // The pointer is assigned inside the condition, which is tried again while events run;
        // once it holds, `dialog` is the visible dialog. A plain lookup straight after the click
        // could come too early.
        QTRY_VERIFY((dialog = find<QDialog>(window, u"Building_BriefDialog"_s)) && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"Brief of Side"_s);
        // It starts from the main window's question.
        auto* same = find<QCheckBox>(dialog, u"Building_BriefSame"_s);
        auto* cooling = find<QCheckBox>(dialog, u"Building_BriefTick_peak_cooling"_s);
        QVERIFY(same->isChecked());
        // While "Same as the main window" is ticked the criteria show the question's values but
        // cannot be changed, so the tick is there and its box is disabled.
        QVERIFY(cooling->isChecked() && !cooling->isEnabled());
        QCOMPARE(find<QLineEdit>(dialog, u"Building_BriefThreshold_peak_cooling"_s)->text(), u"100"_s);
        QVERIFY(find<QCheckBox>(dialog, u"Building_BriefGlazingTicked"_s)->isChecked());

        // Unticking "same" must come first: the click on the cooling box below would do nothing
        // while that box is disabled.
        clickTick(same);
        QVERIFY(cooling->isEnabled());
        clickTick(cooling);
        QTest::mouseClick(find<QPushButton>(dialog, u"Building_BriefAddBound"_s), Qt::LeftButton);
        auto* bounds = find<QTableWidget>(dialog, u"Building_BriefBounds"_s);
        // The casts that follow are unchecked, so this count also guards them: with no row 0,
        // `cellWidget` would give null. Along the row stand the criterion, the limit and the
        // value.
        QCOMPARE(bounds->rowCount(), 1);
        pickFromList(static_cast<QComboBox*>(bounds->cellWidget(0, 0)), u"Daylight factor (%)"_s);
        pickFromList(static_cast<QComboBox*>(bounds->cellWidget(0, 1)), u"at least"_s);
        auto* value = static_cast<QLineEdit*>(bounds->cellWidget(0, 2));
        typeInto(value, u"plenty"_s);
        auto* buttons = find<QDialogButtonBox>(dialog, u"Building_BriefButtons"_s);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Refused in place: the dialog stays and the project is as it was.
        auto* problems = find<QLabel>(dialog, u"Building_BriefProblems"_s);
        QVERIFY(dialog->isVisible() && problems->isVisible());
        QCOMPARE(problems->text(), u"Bound 1 (Daylight factor (%)): \"plenty\" is not a number."_s);
        // The OK above must have written nothing: neither the bound nor the unticked cooling limit
        // may reach the project while one value is refused.
        QVERIFY(!host->project().building->elevations[2].brief);

        // The same line edit takes the new text, as the refusal left the dialog and its rows
        // standing. The typing has to replace "plenty", or the bound of 2.0 below would not be
        // read.
        typeInto(value, u"2"_s);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        // The spy is set up before OK so that it sees the reset OK causes. One reset is expected:
        // ticks, glazing type and bound arrive as one change, and the results are listed once.
        QSignalSpy results(systems->model(), &QAbstractItemModel::modelReset);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // `findChild` finds hidden widgets too, so this waits until the dialog is destroyed and
        // not merely closed.
        QTRY_VERIFY(!find<QDialog>(window, u"Building_BriefDialog"_s));
        const std::optional<ElevationBrief>& brief = host->project().building->elevations[2].brief;
        QVERIFY(brief);
        QVERIFY(!brief->thresholds[thresholdPosition(CriterionId::PeakCooling)].ticked);
        QVERIFY(brief->glazingTypeTicked);
        // The glazing type is kept by name. Index 2 is the third in the dataset's list, the one
        // the fixture ticked in the question, and it came along when the brief left the question.
        QCOMPARE(brief->glazingType, host->dataset().glazingTypes()[2]);
        QCOMPARE(brief->bounds, (std::vector<BriefBound>{{"daylight_factor", Limit::AtLeast, 2.0}}));
        QCOMPARE(host->projectModel().undoStack().undoText(), u"Elevation Brief"_s);
        QCOMPARE(results.count(), 1);
        // The unticked cooling limit is not mentioned. A bound is written with its criterion's
        // key, `daylight_factor`, while the dialog's list offers it by its label.
        QCOMPARE(cellText(table, 2, 4), u"Own brief: glazing type %1; daylight_factor ≥ 2"_s.arg(
                                            QString::fromStdString(host->dataset().glazingTypes()[2])));
        QCOMPARE(column(table, 4).count(u"Same as the main window"_s), 3);

        // West now passes 33, 34 and 35, South 33 and 34, North 33, 34 and 36. What they share is
        // 33 and 34, the cheaper first.
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));
        // The four façades make 100 + 50 + 20 + 30 = 200 m², and option 33 costs £640 per m²: 640
        // × 200 = 128,000.
        QCOMPARE(cellText(systems, 0, 2), u"128,000"_s);
        auto* choices = find<QTableWidget>(window, u"Building_Choices"_s);
        // Rows follow the elevations, so the third is "Side": its £615 option 35 wins there though
        // it passes nowhere else, while the others keep 33.
        QCOMPARE(column(choices, 2), QStringList({u"Option 33"_s, u"Option 33"_s, u"Option 35"_s, u"Option 33"_s}));
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)
                    ->text()
                    .contains(u"2 of 37 options pass each elevation's brief"_s));

        // Undone, the elevation takes the main window's question again.
        host->projectModel().undoStack().undo();
        // Under the question West passes 34 alone, so 34 is again the one system for the whole
        // building. The table is read straight after the undo, so the window must have followed it
        // by then.
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s}));
        QCOMPARE(cellText(table, 2, 4), u"Same as the main window"_s);
    }

    // Opened again, the brief is the elevation's own; ticking "Same as the
    // main window" gives it the question back.
    void anOwnBriefReopensAndGoesBackToTheQuestion()
    {
        // Nothing is ticked in a new `ElevationBrief`, so the cost bound is Front's one criterion:
        // the question's glazing type and cooling limit do not apply there, though they still hold
        // for the other three.
        host->editProject([](Project& p) {
            p.building = fourElevations();
            ElevationBrief brief;
            brief.bounds = {{"cost", Limit::AtMost, 645}};
            p.building->elevations[0].brief = brief;
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        // Only 34 passes facing West, and it costs £650: no system passes
        // everywhere.
        QCOMPARE(column(find<QTableView>(window, u"Building_SingleSystems"_s), 0), QStringList({}));
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        // The signal is emitted directly for the Brief column, a second way into the dialog
        // besides the Edit Brief button.
        table->doubleClicked(table->model()->index(0, 4));
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = find<QDialog>(window, u"Building_BriefDialog"_s)) && dialog->isVisible());
        auto* same = find<QCheckBox>(dialog, u"Building_BriefSame"_s);
        QVERIFY(!same->isChecked());
        auto* bounds = find<QTableWidget>(dialog, u"Building_BriefBounds"_s);
        QCOMPARE(bounds->rowCount(), 1);
        // The combo box carries the criterion's key as its data; comparing that instead of the
        // label checks what would be stored.
        QCOMPARE(static_cast<QComboBox*>(bounds->cellWidget(0, 0))->currentData().toString(), u"cost"_s);
        QCOMPARE(static_cast<QLineEdit*>(bounds->cellWidget(0, 2))->text(), u"645"_s);
        clickTick(same);
        QTest::mouseClick(find<QDialogButtonBox>(dialog, u"Building_BriefButtons"_s)->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // Going back means that the optional is empty, not that it holds a copy of the question:
        // the elevation then follows whatever the main window asks.
        QTRY_VERIFY(!host->project().building->elevations[0].brief);
        QCOMPARE(column(find<QTableView>(window, u"Building_SingleSystems"_s), 0), QStringList({u"Option 34"_s}));
    }

    // A bound on the dataset's own criterion: the practice's catalogue with
    // the back elevation's embodied carbon at most 40 kgCO2e/m², which
    // options 1 (32.5), 2 (36.0) and 3 (39.5) keep; the peaks the catalogue
    // lacks are not offered.
    void aBriefBoundsTheDatasetsOwnCriterion()
    {
        // The dataset is replaced before the window opens, so its criteria and options are the
        // catalogue's from the start.
        QVERIFY(host->useDatasetFile(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv", "South"));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 5, 620, 1500}, {"Back", 1, 300, 800}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        // Twelve systems pass while both elevations follow the question. The three at the end are
        // therefore the work of Back's bound.
        QCOMPARE(rowCount(systems), 12);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        table->doubleClicked(table->model()->index(1, 4));
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = find<QDialog>(window, u"Building_BriefDialog"_s)) && dialog->isVisible());
        auto* cooling = find<QCheckBox>(dialog, u"Building_BriefTick_peak_cooling"_s);
        clickTick(find<QCheckBox>(dialog, u"Building_BriefSame"_s));
        // Unticking "same" is not enough here: a criterion the dataset lacks stays disabled, and
        // its tool tip says why.
        QVERIFY(!cooling->isEnabled());
        QCOMPARE(cooling->toolTip(), u"not in this dataset"_s);
        QTest::mouseClick(find<QPushButton>(dialog, u"Building_BriefAddBound"_s), Qt::LeftButton);
        auto* bounds = find<QTableWidget>(dialog, u"Building_BriefBounds"_s);
        auto* criterion = static_cast<QComboBox*>(bounds->cellWidget(0, 0));
        QVERIFY(listedItems(criterion).contains(u"Embodied carbon (kgCO2e/m² façade area)"_s));
        // `QStringList::contains` matches whole entries, so the list is joined into one string to
        // find "Peak" inside any of them.
        QVERIFY(!listedItems(criterion).join(u' ').contains(u"Peak"_s));
        pickFromList(criterion, u"Embodied carbon (kgCO2e/m² façade area)"_s);
        // The limit is left as the new row has it, and the stored bound shows that this is "at
        // most".
        typeInto(static_cast<QLineEdit*>(bounds->cellWidget(0, 2)), u"40"_s);
        QTest::mouseClick(find<QDialogButtonBox>(dialog, u"Building_BriefButtons"_s)->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QTRY_VERIFY(host->project().building->elevations[1].brief);
        QCOMPARE(host->project().building->elevations[1].brief->bounds,
                 (std::vector<BriefBound>{{"embodied_carbon", Limit::AtMost, 40.0}}));
        QCOMPARE(column(systems, 0), QStringList({u"Option 1"_s, u"Option 2"_s, u"Option 3"_s}));
    }

    // An elevation removed while its brief is open (an undo in the main
    // window): OK says so and gives no other elevation that brief.
    void aBriefOfAnElevationGoneMeanwhileIsNotApplied()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        table->doubleClicked(table->model()->index(2, 4));
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = find<QDialog>(window, u"Building_BriefDialog"_s)) && dialog->isVisible());
        clickTick(find<QCheckBox>(dialog, u"Building_BriefSame"_s));
        // Erasing Front moves Side up to row 1 and Back to row 2, the row the dialog was opened
        // for. A brief applied by that row alone would land on Back.
        host->editProject([](Project& p) { p.building->elevations.erase(p.building->elevations.begin()); });
        QString told;
        // The answer is set before the click, as the message box comes up while OK is being
        // handled.
        MessageBox::setNextAnswer([&told](QMessageBox& box) { told = box.text(); });
        QTest::mouseClick(find<QDialogButtonBox>(dialog, u"Building_BriefButtons"_s)->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // The handler holds a reference to the local `told`. It is dropped before the first check
        // that could leave the function, so that no later box can call it.
        MessageBox::setNextAnswer(nullptr);
        QCOMPARE(told, u"The elevation \"Side\" is no longer in the building: its brief is not applied."_s);
        // Checked over the whole building, not just row 2, with the elevation's name as the
        // message should one have taken the brief.
        for (const Elevation& e : host->project().building->elevations)
            QVERIFY2(!e.brief, e.name.c_str());
    }
};

QTEST_MAIN(BuildingBriefTest)
#include "BuildingBriefTest.moc"
