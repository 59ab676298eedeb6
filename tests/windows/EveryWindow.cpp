/*
 * Opens any window of the program from its object name, so that a test can go through them all in
 * one loop. The name is mapped to a call on one shared application object, and open then waits for
 * the window to be exposed. The windows that depend on results first drive the main window through
 * a fixed search and open the charts, then trigger their own menu item. Two of them also edit the
 * project beforehand, so that there is something to show. A dark palette for tests of the colours
 * is built here too.
 */
#include "EveryWindow.h"
#include "analysis/module/FollowingWindow.h"

#include "GuiTestSupport.h"
#include "analysis/building/BuildingWindow.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"
#include "analysis/compare/CompareWindow.h"
#include "analysis/ranking/RankingWindow.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "gui/WindowStyle.h"
#include "gui/main/AboutWindow.h"
#include "gui/main/DefinitionsWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OptionsWindow.h"
#include "gui/main/SplashWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace vitrana::test {
namespace {

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

}  // namespace

// Each name here needs its branch in create; a name without one makes open return nullptr.
QStringList everyWindowName()
{
    return {QStringLiteral("frmSplash"), QStringLiteral("Form1"),         QStringLiteral("Options"),
            QStringLiteral("Form3"),     QStringLiteral("About_Vitrana"), QStringLiteral("Form2"),
            QStringLiteral("TradeOffs"), QStringLiteral("Compare"),       QStringLiteral("Ranking"),
            QStringLiteral("Building")};
}

// Runs before open can be called, so the windows it shows are laid out with the program's fonts.
EveryWindow::EveryWindow() { look::installFonts(); }

// Gives nullptr in two cases: create knew no such name or got no window, or the window was not
// exposed before QTest's timeout.
QWidget* EveryWindow::open(const QString& objectName)
{
    QWidget* window = create(objectName);
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QWidget* EveryWindow::create(const QString& objectName)
{
    if (objectName == QLatin1String("frmSplash"))
        return m_application.showSplash();
    if (objectName == QLatin1String("Form1"))
        return m_application.showMainWindow();
    if (objectName == QLatin1String("Options"))
        return m_application.showOptionsWindow();
    if (objectName == QLatin1String("Form3"))
        return m_application.showDefinitionsWindow();
    if (objectName == QLatin1String("About_Vitrana"))
        return m_application.showAboutWindow();
    if (objectName == QLatin1String("Form2"))
        return openCharts();
    if (objectName == QLatin1String("TradeOffs"))
        return openTradeOffs();
    if (objectName == QLatin1String("Compare"))
        return openCompare();
    if (objectName == QLatin1String("Ranking"))
        return openRanking();
    if (objectName == QLatin1String("Building"))
        return openBuilding();
    return nullptr;
}

// The typical use: South West, peak cooling at most 100, no shading devices.
QWidget* EveryWindow::openCharts()
{
    MainWindow* form = m_application.showMainWindow();
    pickFromList(form->Combo_Orientation, QStringLiteral("South West"));
    // These clicks toggle the boxes, so the form has to be in its initial state; repeating them on
    // the same window would undo the choice.
    click(form->ChkBox_PeakCooling);
    click(form->ChkBox_Shading);
    // Button1 searches with the inputs as they stand, so it follows them, and Button3 then opens
    // the charts that are looked up below.
    click(form->Button1);
    click(form->Button3);
    return chartsWindow();
}

// The trade-offs of the typical use, opened from View > Trade-offs.
QWidget* EveryWindow::openTradeOffs()
{
    // The result is not needed, only the effect: the search has been run and the charts are open
    // when the menu item is triggered.
    openCharts();
    m_application.showMainWindow()->findChild<QAction*>(QStringLiteral("Trade_Offs"))->trigger();
    return followingWindow<TradeOffsWindow>();
}

// Three options of the typical use on the shortlist, compared from
// View > Compare.
QWidget* EveryWindow::openCompare()
{
    openCharts();
    MainWindow* form = m_application.showMainWindow();
    form->editProject([](Project& project) {
        // Starts from an empty shortlist, so it holds just options 8, 28 and 15, whatever the
        // project had before.
        project.shortlist = Shortlist();
        for (int option : {8, 28, 15})
            project.shortlist.add(option);
    });
    // Triggered after the edit, so the window opens on a project that already has its shortlist.
    form->findChild<QAction*>(QStringLiteral("Compare"))->trigger();
    return followingWindow<CompareWindow>();
}

// The ranking of the typical use, opened from View > Ranking.
QWidget* EveryWindow::openRanking()
{
    openCharts();
    m_application.showMainWindow()->findChild<QAction*>(QStringLiteral("Ranking"))->trigger();
    return followingWindow<RankingWindow>();
}

// A building of four elevations under the typical use, opened from View >
// Building.
QWidget* EveryWindow::openBuilding()
{
    openCharts();
    MainWindow* form = m_application.showMainWindow();
    form->editProject([](Project& project) {
        // Replaces the building as a whole, elevations, criterion and prices together, so nothing
        // of an earlier one remains.
        project.building =
            BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}, {"Side", 7, 20, 100}, {"Back", 1, 30, 60}},
                           CriterionId::Cost,
                           EnergyPrices{0.07, 0.9, 0.25, 3.0}};
    });
    form->findChild<QAction*>(QStringLiteral("Building"))->trigger();
    return followingWindow<BuildingWindow>();
}

QPalette darkDesktopPalette()
{
    // The first colour is for buttons, the second for windows; QPalette derives the other roles
    // from them, and the calls below override those that matter.
    QPalette dark(QColor(60, 60, 60), QColor(40, 40, 40));
    // Both groups get the same colours, so a window looks alike whether or not it is the active
    // one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Text, QColor(240, 240, 240));
        dark.setColor(group, QPalette::ButtonText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
    }
    // Disabled text is a middle grey, 120 against 240 for enabled text, so it still stands out as
    // disabled on the dark ground.
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(40, 40, 40));
    return dark;
}

}  // namespace vitrana::test
