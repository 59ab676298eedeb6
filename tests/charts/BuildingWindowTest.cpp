// The building window over a stand-in for the main window, driven by the
// names of its controls and by the keyboard.
#include "analysis/building/BuildingWindow.h"
#include "analysis/module/FollowingWindow.h"

#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "gui/Prompts.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Glazing type 3 and peak cooling at most 100: facing North options 33, 34
// and 36 pass, facing South 33 and 34, facing West 34 alone.
void glazing3Cooling100(FilterInputs& in)
{
    in.glazingTypeTicked = true;
    in.glazingIndex = 2;
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "100";
}

// What a table shows in a cell, as its view lists the rows.
QString cellText(QTableView* table, int r, int c) { return table->model()->index(r, c).data().toString(); }

int rowCount(QTableView* table) { return table->model()->rowCount(); }

// Clicks a tick box on its box, which a box stretched along a row of the
// dialog does not have at its middle.
void clickTick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

QStringList column(QTableView* table, int c)
{
    QStringList cells;
    for (int r = 0; r < rowCount(table); ++r)
        cells << cellText(table, r, c);
    return cells;
}

QStringList rowOf(QTableView* table, int r)
{
    QStringList cells;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        cells << cellText(table, r, c);
    return cells;
}

QStringList headers(QTableView* table)
{
    QStringList texts;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        texts << table->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
}

QStringList listedItems(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void setCurrentCell(QTableView* table, int r, int c) { table->setCurrentIndex(table->model()->index(r, c)); }

// Types into the table's current cell as a user does: the first key opens
// its editor, Return closes it.
void typeIntoCell(QTableView* table, const QString& text)
{
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table takes the text and closes the editor once back in its loop.
    QCoreApplication::processEvents();
}

// One elevation by keyboard: Alt+A adds a row and puts the keyboard on
// its name; Right moves along the row; the orientation is picked from its
// list with Home and Down, `orientation` steps from North.
void addElevationByKeyboard(QWidget* window, QTableView* table, const QString& name, int orientation,
                            const QString& facade, const QString& floor)
{
    const int rows = rowCount(table);
    // A button's shortcut clicks it as the mouse would, pressed a moment.
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(rowCount(table), rows + 1);
    typeIntoCell(table, name);
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* list = QApplication::focusWidget();
    QTest::keyClick(list, Qt::Key_Home);
    for (int down = 0; down < orientation; ++down)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(table, Qt::Key_Right);
    typeIntoCell(table, facade);
    QTest::keyClick(table, Qt::Key_Right);
    typeIntoCell(table, floor);
}

BuildingInputs fourElevations()
{
    return {{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}, {"Side", 7, 20, 100}, {"Back", 1, 30, 60}},
            CriterionId::Cost,
            {}};
}

}  // namespace

class BuildingWindowTest : public QObject {
    Q_OBJECT

private:
    FakeHost* host = nullptr;

    BuildingWindow* open()
    {
        BuildingWindow* window = openFollowing<BuildingWindow>(*host, u"Building"_s);
        if (!window)
            return nullptr;
        // The keyboard's shortcuts go to the active window.
        window->activateWindow();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }
    template <typename T> T* find(QWidget* window, const QString& name) { return window->findChild<T*>(name); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QSettings().clear();
        host = new FakeHost;
        glazing3Cooling100(host->inputs);
        host->runFilter();
    }
    void cleanup()
    {
        closeAllWindows();
        delete host;
    }

    // Four elevations typed in; only option 34 passes everywhere. Its totals:
    // £650 × 200 m²; heating 1.8×200 + 1.7×100 + 1.8×100 + 1.8×60 kWh;
    // cooling 49.1×200 + 61.6×100 + 55.8×100 + 49.1×60; over 460 m².
    void buildsAFourElevationBuildingByKeyboard()
    {
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        addElevationByKeyboard(window, table, u"Front"_s, 0, u"100"_s, u"200"_s);
        addElevationByKeyboard(window, table, u"Garden"_s, 4, u"50"_s, u"100"_s);
        addElevationByKeyboard(window, table, u"Side"_s, 6, u"20"_s, u"100"_s);
        addElevationByKeyboard(window, table, u"Back"_s, 0, u"30"_s, u"60"_s);

        QCOMPARE(column(table, 0), QStringList({u"Front"_s, u"Garden"_s, u"Side"_s, u"Back"_s}));
        QCOMPARE(column(table, 1), QStringList({u"North"_s, u"South"_s, u"West"_s, u"North"_s}));
        QVERIFY(host->project().building);
        QCOMPARE(*host->project().building, fourElevations());

        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(headers(systems),
                 QStringList({u"Option"_s, u"Name"_s, u"Façade cost (£)"_s, u"Annual heating (kWh/yr)"_s,
                              u"Annual cooling (kWh/yr)"_s, u"Annual total (kWh/yr)"_s,
                              u"Annual total per floor area (kWh/m² floor area)"_s, u"Daylight factor (%)"_s}));
        QCOMPARE(rowCount(systems), 1);
        QCOMPARE(rowOf(systems, 0),
                 QStringList({u"Option 34"_s, u"Narrow 3850mm Height NDSF; Interstitial Blinds"_s, u"130,000"_s,
                              u"818"_s, u"24,506"_s, u"25,324"_s, u"55.1"_s, u"2.10"_s}));
        // Money and energy with thousands separators, as a reader reads them.
        // Its peaks stay per elevation, the largest marked, none added up.
        auto* peaks = find<QTableWidget>(window, u"Building_Peaks"_s);
        QCOMPARE(peaks->rowCount(), 4);
        QCOMPARE(column(peaks, 3), QStringList({u"52.7"_s, u"66.7"_s, u"77.8 (largest)"_s, u"52.7"_s}));

        // Per elevation by cost: 33 (£640) where it passes, 34 facing West.
        auto* choices = find<QTableWidget>(window, u"Building_Choices"_s);
        QCOMPARE(column(choices, 2), QStringList({u"Option 33"_s, u"Option 33"_s, u"Option 34"_s, u"Option 33"_s}));
        auto* mixed = find<QTableWidget>(window, u"Building_MixedTotals"_s);
        // £640 × 180 + £650 × 20, and £1,800 less than option 34 everywhere.
        QCOMPARE(mixed->item(0, 1)->text(), u"128,200"_s);
        QCOMPARE(rowOf(mixed, 1).mid(0, 2),
                 QStringList({u"Difference to Option 34 on every elevation"_s, u"-1,800"_s}));
    }

    void anAreaThatIsNoNumberIsToldInPlaceAndNotStored()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        table->setFocus();
        setCurrentCell(table, 1, 3);
        typeIntoCell(table, u"lots"_s);
        const QString told = u"Garden: the floor area \"lots\" is not a number of m² above zero."_s;
        const QModelIndex floor = table->model()->index(1, 3);
        QCOMPARE(floor.data(Qt::ToolTipRole).toString(), told);
        QCOMPARE(floor.data(Qt::AccessibleDescriptionRole).toString(), told);
        QCOMPARE(floor.data().toString(), u"lots"_s);
        QVERIFY(!floor.data(Qt::DecorationRole).value<QIcon>().isNull());
        auto* problems = find<QLabel>(window, u"Building_ElevationProblems"_s);
        QVERIFY(problems->isVisible());
        QVERIFY(problems->text().startsWith(told));
        QCOMPARE(*host->project().building, fourElevations());
        // Mended, the mark goes and the building takes the new area.
        typeIntoCell(table, u"0"_s);
        QVERIFY(problems->isVisible());
        typeIntoCell(table, u"150"_s);
        QVERIFY(!problems->isVisible());
        QVERIFY(floor.data(Qt::DecorationRole).isNull());
        QCOMPARE(floor.data().toString(), u"150"_s);
        QCOMPARE(host->project().building->elevations[1].floorArea, 150.0);
    }

    // One change, one reaction: an area typed in is one step, the results
    // are worked out once and the elevations are not read back over the
    // cell being edited; an undo, another order and a filter run are shown
    // once each.
    void eachChangeIsShownOnce()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QSignalSpy results(systems->model(), &QAbstractItemModel::modelReset);
        QSignalSpy rowsReread(table->model(), &QAbstractItemModel::modelReset);
        const int steps = host->projectModel().undoStack().count();
        table->setFocus();
        setCurrentCell(table, 1, 2);
        typeIntoCell(table, u"60"_s);
        QCOMPARE(host->project().building->elevations[1].facadeArea, 60.0);
        QCOMPARE(host->projectModel().undoStack().count(), steps + 1);
        QCOMPARE(host->projectModel().undoStack().undoText(), u"Façade Area"_s);
        QCOMPARE(results.count(), 1);
        QCOMPARE(rowsReread.count(), 0);
        QCOMPARE(table->currentIndex(), table->model()->index(1, 2));

        host->projectModel().undoStack().undo();
        QCOMPARE(cellText(table, 1, 2), u"50"_s);
        QCOMPARE(results.count(), 2);
        pickFromList(find<QComboBox>(window, u"Building_OrderBy"_s), u"Annual total"_s);
        QCOMPARE(results.count(), 3);
        host->runFilter();
        QCOMPARE(results.count(), 4);
        QCOMPARE(rowsReread.count(), 0);
    }

    // The West elevation ("Side") given its own brief: glazing type 3 with no
    // peak cooling limit, but a daylight factor of at least 2. Facing West
    // options 33 (4.64 %), 34 (2.1) and 35 (7.73) then pass, not 36 (1.77):
    // 33 passes everywhere besides 34, and 35 (£615) is the West's cheapest.
    void anElevationsOwnBriefDecidesWhatPassesThere()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        QCOMPARE(column(table, 4), QStringList(4, u"Same as the main window"_s));
        setCurrentCell(table, 2, 0);
        QTest::mouseClick(find<QPushButton>(window, u"Building_EditBrief"_s), Qt::LeftButton);
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = find<QDialog>(window, u"Building_BriefDialog"_s)) && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u"Brief of Side"_s);
        // It starts from the main window's question.
        auto* same = find<QCheckBox>(dialog, u"Building_BriefSame"_s);
        auto* cooling = find<QCheckBox>(dialog, u"Building_BriefTick_peak_cooling"_s);
        QVERIFY(same->isChecked());
        QVERIFY(cooling->isChecked() && !cooling->isEnabled());
        QCOMPARE(find<QLineEdit>(dialog, u"Building_BriefThreshold_peak_cooling"_s)->text(), u"100"_s);
        QVERIFY(find<QCheckBox>(dialog, u"Building_BriefGlazingTicked"_s)->isChecked());

        clickTick(same);
        QVERIFY(cooling->isEnabled());
        clickTick(cooling);
        QTest::mouseClick(find<QPushButton>(dialog, u"Building_BriefAddBound"_s), Qt::LeftButton);
        auto* bounds = find<QTableWidget>(dialog, u"Building_BriefBounds"_s);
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
        QVERIFY(!host->project().building->elevations[2].brief);

        typeInto(value, u"2"_s);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QSignalSpy results(systems->model(), &QAbstractItemModel::modelReset);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!find<QDialog>(window, u"Building_BriefDialog"_s));
        const std::optional<ElevationBrief>& brief = host->project().building->elevations[2].brief;
        QVERIFY(brief);
        QVERIFY(!brief->thresholds[thresholdPosition(CriterionId::PeakCooling)].ticked);
        QVERIFY(brief->glazingTypeTicked);
        QCOMPARE(brief->glazingType, host->dataset().glazingTypes()[2]);
        QCOMPARE(brief->bounds, (std::vector<BriefBound>{{"daylight_factor", Limit::AtLeast, 2.0}}));
        QCOMPARE(host->projectModel().undoStack().undoText(), u"Elevation Brief"_s);
        QCOMPARE(results.count(), 1);
        QCOMPARE(cellText(table, 2, 4), u"Own brief: glazing type %1; daylight_factor ≥ 2"_s.arg(
                                            QString::fromStdString(host->dataset().glazingTypes()[2])));
        QCOMPARE(column(table, 4).count(u"Same as the main window"_s), 3);

        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));
        QCOMPARE(cellText(systems, 0, 2), u"128,000"_s);
        auto* choices = find<QTableWidget>(window, u"Building_Choices"_s);
        QCOMPARE(column(choices, 2), QStringList({u"Option 33"_s, u"Option 33"_s, u"Option 35"_s, u"Option 33"_s}));
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)
                    ->text()
                    .contains(u"2 of 37 options pass each elevation's brief"_s));

        // Undone, the elevation takes the main window's question again.
        host->projectModel().undoStack().undo();
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s}));
        QCOMPARE(cellText(table, 2, 4), u"Same as the main window"_s);
    }

    // Opened again, the brief is the elevation's own; ticking "Same as the
    // main window" gives it the question back.
    void anOwnBriefReopensAndGoesBackToTheQuestion()
    {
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
        table->doubleClicked(table->model()->index(0, 4));
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = find<QDialog>(window, u"Building_BriefDialog"_s)) && dialog->isVisible());
        auto* same = find<QCheckBox>(dialog, u"Building_BriefSame"_s);
        QVERIFY(!same->isChecked());
        auto* bounds = find<QTableWidget>(dialog, u"Building_BriefBounds"_s);
        QCOMPARE(bounds->rowCount(), 1);
        QCOMPARE(static_cast<QComboBox*>(bounds->cellWidget(0, 0))->currentData().toString(), u"cost"_s);
        QCOMPARE(static_cast<QLineEdit*>(bounds->cellWidget(0, 2))->text(), u"645"_s);
        clickTick(same);
        QTest::mouseClick(find<QDialogButtonBox>(dialog, u"Building_BriefButtons"_s)->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QTRY_VERIFY(!host->project().building->elevations[0].brief);
        QCOMPARE(column(find<QTableView>(window, u"Building_SingleSystems"_s), 0), QStringList({u"Option 34"_s}));
    }

    void showsTheProjectsBuildingAndFollowsAnotherProject()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        QCOMPARE(column(table, 2), QStringList({u"100"_s, u"50"_s, u"20"_s, u"30"_s}));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Only", 6, 10, 30}}, CriterionId::Cost, {}};
        });
        QCOMPARE(column(table, 0), QStringList({u"Only"_s}));
        QCOMPARE(column(table, 1), QStringList({u"South West"_s}));
        // Removing the last elevation leaves the project without a building.
        setCurrentCell(table, 0, 0);
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(rowCount(table), 0);
        QVERIFY(!host->project().building);
        QCOMPARE(rowCount(find<QTableView>(window, u"Building_SingleSystems"_s)), 0);
    }

    // Ordered by annual total: 34 (16,510 kWh) before 33 (18,050) on two
    // elevations; with energy prices, running cost and payback against
    // option 5 appear and go into the project.
    void ordersByAnyTotalAndAddsRunningCost()
    {
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));
        auto* by = find<QComboBox>(window, u"Building_OrderBy"_s);
        pickFromList(by, u"Annual total"_s);
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s, u"Option 33"_s}));
        QCOMPARE(host->project().building->by, CriterionId::AnnualTotal);
        QCOMPARE(column(systems, 5), QStringList({u"16,510"_s, u"18,050"_s}));
        // A click on a heading sorts by it.
        QHeaderView* header = systems->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));

        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(find<QCheckBox>(window, u"Building_Energy"_s)->isChecked());
        QCOMPARE(headers(systems).mid(8), QStringList({u"Running cost (£/yr)"_s, u"Payback (years)"_s}));
        const std::optional<EnergyPrices> energy = host->project().building->energy;
        QVERIFY(energy);
        QCOMPARE(*energy, (EnergyPrices{0.07, 0.9, 0.25, 3.0}));
        // 34: 530 kWh × 0.07 / 0.9 + 15980 × 0.25 / 3 = £1372.89 a year.
        QCOMPARE(cellText(systems, 0, 8), u"1,373"_s);
    }

    // Per elevation 33, 33, 34, 33: heating 1.5×260 + 1.5×100 + 1.8×100,
    // cooling 55.1×260 + 65.8×100 + 55.8×100, daylight (4.64×360 + 2.1×100)
    // / 460.
    void exportsTheTableWithExactFigures()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"building.csv"_s);
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return path; });
        QTest::mouseClick(find<QPushButton>(window, u"Building_ExportTable"_s), Qt::LeftButton);
        SaveFileDialog::setNextAnswer(nullptr);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split(u'\n'),
                 QStringList({u"system,options,name,cost,annual_heating,annual_cooling,annual_total,"
                              "annual_total_per_floor_area,daylight_factor"_s,
                              u"single,34,\"Narrow 3850mm Height NDSF; Interstitial Blinds\",130000,818,24506,25324,"
                              "55.0521739130435,2.1"_s,
                              u"per elevation,\"33;33;34;33\",,128200,720,26486,27206,59.1434782608696,"
                              "4.08782608695652"_s,
                              u"difference to best single,,,-1800,-98,1980,1882,4.09130434782609,1.98782608695652"_s,
                              u""_s}));
    }

    void exportsTheChartWithItsTitle()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QTemporaryDir dir;
        const QString svg = dir.filePath(u"building.svg"_s);
        const QString png = dir.filePath(u"building.png"_s);
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return svg; });
        QTest::mouseClick(find<QPushButton>(window, u"Building_ExportSvg"_s), Qt::LeftButton);
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return png; });
        QTest::mouseClick(find<QPushButton>(window, u"Building_ExportPng"_s), Qt::LeftButton);
        SaveFileDialog::setNextAnswer(nullptr);
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QVERIFY(
            drawing.readAll().contains("Building of 4 elevations: Front North, Garden South, Side West, Back North"));
        QVERIFY(!QImage(png).isNull());
    }

    // Ten times the four elevations: option 34 at £650 × 2,000 m² = £1.3 M.
    // The axes read in plain figures and the point carries its option.
    void chartReadsInPlainFiguresAndLabelsEachPointByOption()
    {
        host->editProject([](Project& p) {
            p.building = fourElevations();
            for (Elevation& e : p.building->elevations) {
                e.facadeArea *= 10;
                e.floorArea *= 10;
            }
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* view = find<QChartView>(window, u"Building_Chart"_s);
        QVERIFY(view);
        QStringList axisLabels;
        for (QAbstractAxis* axis : view->chart()->axes()) {
            auto* labelled = qobject_cast<QCategoryAxis*>(axis);
            QVERIFY2(labelled, "an axis writes its figures by a printf format, 1.3e+06");
            axisLabels << labelled->categoriesLabels();
        }
        QVERIFY2(!axisLabels.isEmpty(), "the axes have no figures");
        for (const QString& label : axisLabels)
            QVERIFY2(!label.contains(u'e') && !label.contains(u'E'), qPrintable(label));
        const QStringList across =
            qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).first())->categoriesLabels();
        // £1.3 M padded by 5% either side, 1.235 M to 1.365 M, rounds out to
        // 1.2 M to 1.4 M in steps of 0.05 M.
        QCOMPARE(across, (QStringList{u"1.20 M"_s, u"1.25 M"_s, u"1.30 M"_s, u"1.35 M"_s, u"1.40 M"_s}));
        QStringList pointLabels;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible())
                pointLabels << text->text();
        }
        QCOMPARE(pointLabels, QStringList{u"34"_s});
    }

    // Opened on the 1920 × 1080 screen these tests run with, every peak
    // heading shows whole; at 1280 px wide, payback needs no sideways scroll.
    void peakHeadingsShowWholeAndPaybackFitsAt1280()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        find<QCheckBox>(window, u"Building_Energy"_s)->setChecked(true);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        systems->selectRow(0);
        auto* peaks = find<QTableWidget>(window, u"Building_Peaks"_s);
        QCoreApplication::processEvents();
        QHeaderView* heads = peaks->horizontalHeader();
        for (int c = 0; c < peaks->columnCount(); ++c) {
            const QString text = peaks->horizontalHeaderItem(c)->text();
            QVERIFY2(heads->sectionSize(c) > heads->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
        window->resize(1280, window->height());
        QCoreApplication::processEvents();
        const int payback = systems->model()->columnCount() - 1;
        QCOMPARE(headers(systems).value(payback), u"Payback (years)"_s);
        const QRect shown = systems->viewport()->rect();
        const int right = systems->columnViewportPosition(payback) + systems->columnWidth(payback);
        QVERIFY2(systems->columnViewportPosition(payback) >= 0 && right <= shown.width(),
                 qPrintable(u"payback ends at %1 of %2"_s.arg(right).arg(shown.width())));
    }

    void everyControlHasANameAndEscapeCloses()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A box's own text field is named through the box.
            const bool focusProxy =
                widget->focusProxy() || (widget->parentWidget() && widget->parentWidget()->focusProxy() == widget);
            if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus || focusProxy)
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName() + u" "_s + QString::fromUtf8(widget->metaObject()->className())));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!visibleWindow(u"Building"_s));
    }

    // The order list offers every total of the dataset that adds up: the
    // five of the built-in figures, then with an appraisal the two life
    // totals. Ordered by whole-life carbon, option 34 comes before 33: over
    // 60 years at 0.210 and 0.136 kgCO2e/kWh, 60 × (530 × 0.210 + 15,980 ×
    // 0.136) = 137,075 kgCO2e against 60 × (450 × 0.210 + 17,600 × 0.136) =
    // 149,286, though 33 costs less.
    void ordersOverTheLifeOnceAppraised()
    {
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* by = find<QComboBox>(window, u"Building_OrderBy"_s);
        const QStringList builtIn = {u"Façade cost"_s, u"Annual heating"_s, u"Annual cooling"_s, u"Annual total"_s,
                                     u"Daylight factor"_s};
        QCOMPARE(listedItems(by), builtIn);
        host->editProject([](Project& p) { p.appraisal = AppraisalInputs{}; });
        QCOMPARE(listedItems(by), builtIn + QStringList({u"Whole-life carbon"_s, u"Life-cycle cost"_s}));

        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));
        pickFromList(by, u"Whole-life carbon"_s);
        QCOMPARE(host->project().building->byLife, std::optional(LifeMeasure::WholeLifeCarbon));
        QCOMPARE(host->project().building->by, CriterionId::Cost);
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s, u"Option 33"_s}));
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)->text().endsWith(u"best first by whole-life carbon."_s));
        // Each elevation's best by it too: 34 uses less facing North and South.
        QCOMPARE(column(find<QTableWidget>(window, u"Building_Choices"_s), 2),
                 QStringList({u"Option 34"_s, u"Option 34"_s}));

        pickFromList(by, u"Annual cooling"_s);
        QVERIFY(!host->project().building->byLife);
        QCOMPARE(host->project().building->by, CriterionId::AnnualCooling);
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s, u"Option 33"_s}));
    }

    // A project ordered over the life, without appraisal inputs of its own,
    // opens so ordered, by the appraisal's defaults, as the command line
    // reads it.
    void aProjectOrderedOverTheLifeShowsThatOrder()
    {
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}};
            p.building->byLife = LifeMeasure::WholeLifeCarbon;
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        QCOMPARE(find<QComboBox>(window, u"Building_OrderBy"_s)->currentText(), u"Whole-life carbon"_s);
        QCOMPARE(column(find<QTableView>(window, u"Building_SingleSystems"_s), 0),
                 QStringList({u"Option 34"_s, u"Option 33"_s}));
    }

    // A catalogue in euros with criteria of its own: the order list offers
    // its totals that add up (the cost, the daylight factor and its three
    // own), the money reads in €, and ordered by embodied carbon the systems
    // come lowest total first.
    void ordersByTheDatasetsOwnTotalsInItsCurrency()
    {
        QTemporaryDir dir;
        QFile source(QStringLiteral(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString path = dir.filePath(u"euros.csv"_s);
        QFile euros(path);
        QVERIFY(euros.open(QIODevice::WriteOnly));
        euros.write(source.readAll().replace("# currency: £", "# currency: €"));
        euros.close();
        QVERIFY(host->useDatasetFile(path.toStdString(), "South"));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 5, 620, 1500}}, CriterionId::Cost, EnergyPrices{0.07, 0.9, 0.25, 3}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* by = find<QComboBox>(window, u"Building_OrderBy"_s);
        QCOMPARE(listedItems(by), QStringList({u"Façade cost"_s, u"Daylight factor"_s, u"Embodied carbon"_s,
                                               u"U value"_s, u"G value"_s}));
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(headers(systems).mid(2, 1), QStringList({u"Façade cost (€)"_s}));
        auto* heatPrice = find<QDoubleSpinBox>(window, u"Building_HeatPrice"_s);
        QCOMPARE(heatPrice->accessibleName(), u"Heating price, € per kWh"_s);
        QStringList captions;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() == heatPrice || label->buddy() == find<QDoubleSpinBox>(window, u"Building_CoolPrice"_s))
                captions << label->text();
        }
        QCOMPARE(captions, QStringList({u"Heating &price €/kWh"_s, u"Cooling pr&ice €/kWh"_s}));
        auto* view = find<QChartView>(window, u"Building_Chart"_s);
        QCOMPARE(view->chart()->axes(Qt::Horizontal).first()->titleText(), u"Façade cost (€)"_s);

        pickFromList(by, u"Embodied carbon"_s);
        QCOMPARE(host->project().building->by, ownCriterionId(0));
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)->text().endsWith(u"best first by embodied carbon."_s));
        QCOMPARE(headers(systems)[4], u"Embodied carbon (kgCO2e)"_s);
        std::vector<double> carbon;
        for (int r = 0; r < rowCount(systems); ++r)
            carbon.push_back(systems->model()->index(r, 4).data(Qt::UserRole).toDouble());
        QCOMPARE(carbon.size(), std::size_t(12));
        QVERIFY(std::is_sorted(carbon.begin(), carbon.end()));
        QVERIFY(carbon.front() < carbon.back());
    }

    // The practice's catalogue has costs, daylight factors and criteria of
    // its own, no simulated figures: the totals are its own, the embodied
    // carbon of option 1 being 32.5 kgCO2e/m² × 620 m² = 20150 kgCO2e and its
    // cost £420 × 620 = £260400; the U value is a mean, as its unit says.
    void totalsTheDatasetsOwnCriteriaAndNotThoseItLacks()
    {
        QVERIFY(host->useDatasetFile(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv", "South"));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 5, 620, 1500}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(headers(systems),
                 QStringList({u"Option"_s, u"Name"_s, u"Façade cost (£)"_s, u"Daylight factor (%)"_s,
                              u"Embodied carbon (kgCO2e)"_s, u"U value (W/m²K)"_s, u"G value (-)"_s}));
        QCOMPARE(rowCount(systems), 12);
        QCOMPARE(rowOf(systems, 0), QStringList({u"Option 1"_s, u"Clear DGU 2750"_s, u"260,400"_s, u"8.40"_s,
                                                 u"20,150"_s, u"1.40"_s, u"0.62"_s}));
    }
};

QTEST_MAIN(BuildingWindowTest)
#include "BuildingWindowTest.moc"
