// The building window over a stand-in for the main window, driven by the
// names of its controls and by the keyboard: elevations typed in, refused
// and undone, totals, order and prices, exports and the chart.
#include "BuildingFixture.h"
#include "gui/Prompts.h"

#include <QAccessible>
#include <QCategoryAxis>
#include <QChartView>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace building_test;

// Drives the building window through its controls and checks both sides of each action: what the
// tables, labels, chart and exported files show, and what the project then holds. The tests share
// the host, which owns the project, its undo stack and the filter run. Most tests put a building
// into the project first, open the window on it and look controls up by object name, so renaming a
// control breaks them. Input goes from a cell, list or key into the project, and the totals shown
// are worked out from there.
class BuildingWindowTest : public BuildingFixture {
    Q_OBJECT

private slots:
    // Four elevations typed in; only option 34 passes everywhere. Its totals:
    // £650 × 200 m²; heating 1.8×200 + 1.7×100 + 1.8×100 + 1.8×60 kWh;
    // cooling 49.1×200 + 61.6×100 + 55.8×100 + 49.1×60; over 460 m².
    void buildsAFourElevationBuildingByKeyboard()
    {
        // The elevations go in through the window alone, so this test covers the way from typed
        // text to stored building that the other tests skip by editing the project directly.
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        // The number is a position in the orientation list counted from 0, while the project
        // counts from 1: 0 here is North, stored as 1, and 4 is South, stored as 5. The two texts
        // are the façade area and then the floor area.
        addElevationByKeyboard(window, table, u"Front"_s, 0, u"100"_s, u"200"_s);
        addElevationByKeyboard(window, table, u"Garden"_s, 4, u"50"_s, u"100"_s);
        addElevationByKeyboard(window, table, u"Side"_s, 6, u"20"_s, u"100"_s);
        addElevationByKeyboard(window, table, u"Back"_s, 0, u"30"_s, u"60"_s);

        QCOMPARE(column(table, 0), QStringList({u"Front"_s, u"Garden"_s, u"Side"_s, u"Back"_s}));
        QCOMPARE(column(table, 1), QStringList({u"North"_s, u"South"_s, u"West"_s, u"North"_s}));
        // Checked before the next line dereferences it, since a failed QVERIFY leaves the test
        // method at once.
        QVERIFY(host->project().building);
        QCOMPARE(*host->project().building, fourElevations());

        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(headers(systems),
                 QStringList({u"Option"_s, u"Name"_s, u"Façade cost (£)"_s, u"Annual heating (kWh/yr)"_s,
                              u"Annual cooling (kWh/yr)"_s, u"Annual total (kWh/yr)"_s,
                              u"Annual total per floor area (kWh/m² floor area)"_s, u"Daylight factor (%)"_s}));
        QCOMPARE(rowCount(systems), 1);
        // Figures are rounded for reading: 25,324 kWh over 460 m² is 55.052, shown as 55.1. The
        // exact value appears only in the exported table.
        QCOMPARE(rowOf(systems, 0),
                 QStringList({u"Option 34"_s, u"Narrow 3850mm Height NDSF; Interstitial Blinds"_s, u"130,000"_s,
                              u"818"_s, u"24,506"_s, u"25,324"_s, u"55.1"_s, u"2.10"_s}));
        // Money and energy with thousands separators, as a reader reads them.
        // Its peaks stay per elevation, the largest marked, none added up.
        auto* peaks = find<QTableWidget>(window, u"Building_Peaks"_s);
        QCOMPARE(peaks->rowCount(), 4);
        // One row per elevation in the order typed, so North comes twice with the same 52.7. Side,
        // facing West, has the largest and alone carries the mark.
        QCOMPARE(column(peaks, 3), QStringList({u"52.7"_s, u"66.7"_s, u"77.8 (largest)"_s, u"52.7"_s}));

        // Per elevation by cost: 33 (£640) where it passes, 34 facing West.
        auto* choices = find<QTableWidget>(window, u"Building_Choices"_s);
        QCOMPARE(column(choices, 2), QStringList({u"Option 33"_s, u"Option 33"_s, u"Option 34"_s, u"Option 33"_s}));
        auto* mixed = find<QTableWidget>(window, u"Building_MixedTotals"_s);
        // £640 × 180 + £650 × 20, and £1,800 less than option 34 everywhere.
        QCOMPARE(mixed->item(0, 1)->text(), u"128,200"_s);
        // Only the label and the cost are compared here; the energy differences are checked in
        // exportsTheTableWithExactFigures().
        QCOMPARE(rowOf(mixed, 1).mid(0, 2),
                 QStringList({u"Difference to Option 34 on every elevation"_s, u"-1,800"_s}));
    }

    // A refused entry stays in its cell with the reason, while the project keeps the last good
    // value. The test goes from a word to zero to a valid area, because the first two are refused
    // on different grounds: one is no number, the other is a number not above zero.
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
        // A plain index is held across the two later edits, so it stays usable only because they
        // neither reset the model nor move its rows.
        const QModelIndex floor = table->model()->index(1, 3);
        QCOMPARE(floor.data(Qt::ToolTipRole).toString(), told);
        // The reason is given to screen readers in the same words as in the tooltip, so the mark
        // does not depend on sight or on the mouse.
        QCOMPARE(floor.data(Qt::AccessibleDescriptionRole).toString(), told);
        // The cell shows the refused text, not the stored 100, so that the user can mend what was
        // typed.
        QCOMPARE(floor.data().toString(), u"lots"_s);
        QVERIFY(!floor.data(Qt::DecorationRole).value<QIcon>().isNull());
        auto* problems = find<QLabel>(window, u"Building_ElevationProblems"_s);
        QVERIFY(problems->isVisible());
        QVERIFY(problems->text().startsWith(told));
        // The whole building is compared, which also shows that the refusal changed no
        // neighbouring field.
        QCOMPARE(*host->project().building, fourElevations());
        // Mended, the mark goes and the building takes the new area.
        typeIntoCell(table, u"0"_s);
        // Zero parses as a number, yet the message must stay, since the rule is an area above
        // zero.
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
        // Set before the window opens, so the first filling of the tables is over before the spies
        // start to count.
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* table = find<QTableView>(window, u"Building_Elevations"_s);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        // The two spies tell the two directions apart: a reset of the systems means new results, a
        // reset of the elevations means the rows were read back from the project.
        QSignalSpy results(systems->model(), &QAbstractItemModel::modelReset);
        QSignalSpy rowsReread(table->model(), &QAbstractItemModel::modelReset);
        // Counted from here rather than from zero, since preparing the project may have left steps
        // of its own on the stack.
        const int steps = host->projectModel().undoStack().count();
        table->setFocus();
        setCurrentCell(table, 1, 2);
        typeIntoCell(table, u"60"_s);
        QCOMPARE(host->project().building->elevations[1].facadeArea, 60.0);
        QCOMPARE(host->projectModel().undoStack().count(), steps + 1);
        QCOMPARE(host->projectModel().undoStack().undoText(), u"Façade Area"_s);
        // The counts run on through the test: 1 after the edit, 2 after the undo, 3 after the new
        // order and 4 after the filter run. A number too high means an action was worked out
        // twice.
        QCOMPARE(results.count(), 1);
        QCOMPARE(rowsReread.count(), 0);
        // A model reset would clear the view's current cell, and with it the place of someone
        // working by keyboard.
        QCOMPARE(table->currentIndex(), table->model()->index(1, 2));

        host->projectModel().undoStack().undo();
        QCOMPARE(cellText(table, 1, 2), u"50"_s);
        QCOMPARE(results.count(), 2);
        pickFromList(find<QComboBox>(window, u"Building_OrderBy"_s), u"Annual total"_s);
        QCOMPARE(results.count(), 3);
        host->runFilter();
        QCOMPARE(results.count(), 4);
        // Still zero after the undo, though the cell went back to 50: the old value has to reach
        // the view by a narrower change than a reset of the model.
        QCOMPARE(rowsReread.count(), 0);
    }

    void showsTheProjectsBuildingAndFollowsAnotherProject()
    {
        // The window must follow a building replaced while it is open, not only the one it was
        // opened on. The second building differs in the number of rows as well as in their values,
        // so stale rows would show.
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
        // The current cell set above tells which elevation goes. Qt clicks a button a moment after
        // its mnemonic is pressed, so the next line polls instead of comparing at once.
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(rowCount(table), 0);
        QVERIFY(!host->project().building);
        // Without a building there is nothing to total, so the systems must empty too instead of
        // keeping the last results.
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
        // By cost, 33 at £640 × 150 m² = £96,000 comes before 34 at £650 × 150 = £97,500. By
        // annual total the two change places, so a choice that had no effect would fail below.
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));
        auto* by = find<QComboBox>(window, u"Building_OrderBy"_s);
        pickFromList(by, u"Annual total"_s);
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s, u"Option 33"_s}));
        QCOMPARE(host->project().building->by, CriterionId::AnnualTotal);
        QCOMPARE(column(systems, 5), QStringList({u"16,510"_s, u"18,050"_s}));
        // A click on a heading sorts by it.
        QHeaderView* header = systems->horizontalHeader();
        // The click goes to the header's viewport, at the middle of column 2, the façade cost,
        // because near a section's edge a press would start resizing it.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));

        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(find<QCheckBox>(window, u"Building_Energy"_s)->isChecked());
        // The first eight columns are always there; the two that need prices come after them, so
        // the column numbers used above still hold.
        QCOMPARE(headers(systems).mid(8), QStringList({u"Running cost (£/yr)"_s, u"Payback (years)"_s}));
        const std::optional<EnergyPrices> energy = host->project().building->energy;
        QVERIFY(energy);
        // No price was typed, so these are the values the window starts from. The extra
        // parentheses keep the macro from splitting the braces at their commas.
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
        // The answer replaces the dialog, which would otherwise wait for a user. It refers to the
        // local path, so it is cleared after the click, before that string goes out of scope.
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return path; });
        QTest::mouseClick(find<QPushButton>(window, u"Building_ExportTable"_s), Qt::LeftButton);
        SaveFileDialog::setNextAnswer(nullptr);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file has plain figures without thousands separators, and quotients to 15 significant
        // digits: 25324 / 460 = 55.0521739130435. The empty last entry comes from the line break
        // that ends the file.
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
        // Each answer returns one fixed path, so it has to be changed between the two clicks or
        // the PNG would go over the SVG.
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return png; });
        QTest::mouseClick(find<QPushButton>(window, u"Building_ExportPng"_s), Qt::LeftButton);
        SaveFileDialog::setNextAnswer(nullptr);
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        // The raw bytes are searched, so the title has to be in the drawing as one run of text,
        // not as outlines or broken over lines.
        QVERIFY(
            drawing.readAll().contains("Building of 4 elevations: Front North, Garden South, Side West, Back North"));
        // QImage is null when a file is absent or cannot be decoded, so this covers both.
        QVERIFY(!QImage(png).isNull());
    }

    // Ten times the four elevations: option 34 at £650 × 2,000 m² = £1.3 M.
    // The axes read in plain figures and the point carries its option.
    void chartReadsInPlainFiguresAndLabelsEachPointByOption()
    {
        host->editProject([](Project& p) {
            p.building = fourElevations();
            // Both areas grow, so that energy is large as well as money: the annual total goes
            // from 25,324 to 253,240 kWh.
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
            // A category axis holds its labels as finished strings, which is what lets them read
            // "1.20 M". Any other axis gives null here and fails.
            auto* labelled = qobject_cast<QCategoryAxis*>(axis);
            QVERIFY2(labelled, "an axis writes its figures by a printf format, 1.3e+06");
            axisLabels << labelled->categoriesLabels();
        }
        // Without this the loop below would pass on an empty list.
        QVERIFY2(!axisLabels.isEmpty(), "the axes have no figures");
        for (const QString& label : axisLabels)
            QVERIFY2(!label.contains(u'e') && !label.contains(u'E'), qPrintable(label));
        // The cast cannot give null here, as the loop above has already failed on an axis of
        // another type.
        const QStringList across =
            qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).first())->categoriesLabels();
        // £1.3 M padded by 5% either side, 1.235 M to 1.365 M, rounds out to
        // 1.2 M to 1.4 M in steps of 0.05 M.
        QCOMPARE(across, (QStringList{u"1.20 M"_s, u"1.25 M"_s, u"1.30 M"_s, u"1.35 M"_s, u"1.40 M"_s}));
        QStringList pointLabels;
        for (QGraphicsItem* item : view->scene()->items()) {
            // Graphics items are not QObjects, hence dynamic_cast. Hidden labels are left out, and
            // one label is expected because one option passes on every elevation.
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->isVisible())
                pointLabels << text->text();
        }
        QCOMPARE(pointLabels, QStringList{u"34"_s});
    }

    // Opened on the 1920 × 1080 screen these tests run with, every peak
    // and system heading shows whole; at 1280 px wide, payback needs no
    // sideways scroll.
    void headingsShowWholeAndPaybackFitsAt1280()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        QVERIFY(window);
        // Prices add the running cost and payback columns, which makes the table as wide as these
        // tests see it.
        find<QCheckBox>(window, u"Building_Energy"_s)->setChecked(true);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        systems->selectRow(0);
        auto* peaks = find<QTableWidget>(window, u"Building_Peaks"_s);
        // Pending layout work has to run before widths are read, or the old ones would be
        // measured.
        QCoreApplication::processEvents();
        QHeaderView* heads = peaks->horizontalHeader();
        for (int c = 0; c < peaks->columnCount(); ++c) {
            const QString text = peaks->horizontalHeaderItem(c)->text();
            QVERIFY2(heads->sectionSize(c) > heads->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
        // The systems' headings wrap within their columns, and the heading
        // row is as tall as the longest of them needs.
        QHeaderView* systemHeads = systems->horizontalHeader();
        const QFontMetrics headMetrics = systemHeads->fontMetrics();
        for (int c = 0; c < systems->model()->columnCount(); ++c) {
            const QString text = headers(systems).value(c);
            // The rectangle fixes the width and leaves the height open at 0, so the result is the
            // height the wrapped text needs. Two average characters are taken off the width as
            // margins.
            const QRect wrapped = headMetrics.boundingRect(
                QRect(0, 0, systemHeads->sectionSize(c) - 2 * headMetrics.averageCharWidth(), 0),
                Qt::AlignCenter | Qt::TextWordWrap, text);
            QVERIFY2(wrapped.height() <= systemHeads->height(),
                     qPrintable(u"%1 needs %2 px of %3"_s.arg(text).arg(wrapped.height()).arg(systemHeads->height())));
        }
        window->resize(1280, window->height());
        QCoreApplication::processEvents();
        const int payback = systems->model()->columnCount() - 1;
        QCOMPARE(headers(systems).value(payback), u"Payback (years)"_s);
        const QRect shown = systems->viewport()->rect();
        const int right = systems->columnViewportPosition(payback) + systems->columnWidth(payback);
        // Both edges are checked: a table already scrolled sideways could show the right edge with
        // the left one cut off.
        QVERIFY2(systems->columnViewportPosition(payback) >= 0 && right <= shown.width(),
                 qPrintable(u"payback ends at %1 of %2"_s.arg(right).arg(shown.width())));
    }

    void everyControlHasANameAndEscapeCloses()
    {
        host->editProject([](Project& p) { p.building = fourElevations(); });
        BuildingWindow* window = open();
        // Walks every widget below the window, so a control added later is covered without a
        // change here. Hidden widgets and those that take no focus are passed over.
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
        // Polls, so that the window may close a little after the key press.
        QTRY_VERIFY(!visibleWindow(u"Building"_s));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be found.
QTEST_MAIN(BuildingWindowTest)
#include "BuildingWindowTest.moc"
