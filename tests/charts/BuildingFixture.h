#pragma once

// What the Building window's tests share: BuildingFixture, which opens the
// window over a stand-in for the main window, and the helpers that read its
// tables and type into them as a user does.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "analysis/building/BuildingWindow.h"
#include "analysis/module/FollowingWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

namespace building_test {

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

// Glazing type 3 and peak cooling at most 100: facing North options 33, 34
// and 36 pass, facing South 33 and 34, facing West 34 alone.
inline void glazing3Cooling100(FilterInputs& in)
{
    in.glazingTypeTicked = true;
    in.glazingIndex = 2;
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "100";
}

// What a table shows in a cell, as its view lists the rows.
inline QString cellText(QTableView* table, int r, int c) { return table->model()->index(r, c).data().toString(); }

inline int rowCount(QTableView* table) { return table->model()->rowCount(); }

// Clicks a tick box on its box, which a box stretched along a row of the
// dialog does not have at its middle.
inline void clickTick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

inline QStringList column(QTableView* table, int c)
{
    QStringList cells;
    for (int r = 0; r < rowCount(table); ++r)
        cells << cellText(table, r, c);
    return cells;
}

inline QStringList rowOf(QTableView* table, int r)
{
    QStringList cells;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        cells << cellText(table, r, c);
    return cells;
}

inline QStringList headers(QTableView* table)
{
    QStringList texts;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        texts << table->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
}

inline QStringList listedItems(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

inline void setCurrentCell(QTableView* table, int r, int c) { table->setCurrentIndex(table->model()->index(r, c)); }

// Types into the table's current cell as a user does: the first key opens
// its editor, Return closes it.
inline void typeIntoCell(QTableView* table, const QString& text)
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
inline void addElevationByKeyboard(QWidget* window, QTableView* table, const QString& name, int orientation,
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

inline BuildingInputs fourElevations()
{
    return {{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}, {"Side", 7, 20, 100}, {"Back", 1, 30, 60}},
            CriterionId::Cost,
            {}};
}

class BuildingFixture : public QObject {
    Q_OBJECT

protected:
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
};

}  // namespace building_test
