#include "EveryWindow.h"

#include "AboutWindow.h"
#include "AppWindows.h"
#include "ChartsWindow.h"
#include "ComparisonCharts.h"
#include "DefinitionsWindow.h"
#include "GuiTestSupport.h"
#include "InProcessCharts.h"
#include "Look.h"
#include "MainWindow.h"
#include "OptionsWindow.h"
#include "SplashWindow.h"
#include "TradeOffs.h"
#include "TradeOffsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace vitrana::test {
namespace {

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// The typical use: South West, peak cooling at most 100, no shading devices.
QWidget* openCharts()
{
    MainWindow* form = windows::showMainWindow();
    pickFromList(form->Combo_Orientation, QStringLiteral("South West"));
    click(form->ChkBox_PeakCooling);
    click(form->ChkBox_Shading);
    click(form->Button1);
    click(form->Button3);
    return chartsWindow();
}

// The trade-offs of the typical use, opened from View > Trade-offs.
QWidget* openTradeOffs()
{
    openCharts();
    windows::showMainWindow()->findChild<QAction*>(QStringLiteral("Trade_Offs"))->trigger();
    return tradeOffsWindow();
}

QWidget* createWindow(const QString& objectName)
{
    if (objectName == QLatin1String("frmSplash")) {
        auto* splash = new SplashWindow;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        look::centreOnScreen(splash);
        splash->show();
        return splash;
    }
    if (objectName == QLatin1String("Form1"))
        return windows::showMainWindow();
    if (objectName == QLatin1String("Options"))
        return windows::showOptionsWindow();
    if (objectName == QLatin1String("Form3"))
        return windows::showDefinitionsWindow();
    if (objectName == QLatin1String("About_Vitrana"))
        return windows::showAboutWindow();
    if (objectName == QLatin1String("Form2"))
        return openCharts();
    if (objectName == QLatin1String("TradeOffs"))
        return openTradeOffs();
    return nullptr;
}

}  // namespace

QStringList everyWindowName()
{
    return {QStringLiteral("frmSplash"), QStringLiteral("Form1"),         QStringLiteral("Options"),
            QStringLiteral("Form3"),     QStringLiteral("About_Vitrana"), QStringLiteral("Form2"),
            QStringLiteral("TradeOffs")};
}

void prepareEveryWindow()
{
    look::installFonts();
    windows::onMainWindowCreated(&attachCharts);
}

QWidget* openWindow(const QString& objectName)
{
    QWidget* window = createWindow(objectName);
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

QPalette darkDesktopPalette()
{
    QPalette dark(QColor(60, 60, 60), QColor(40, 40, 40));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Text, QColor(240, 240, 240));
        dark.setColor(group, QPalette::ButtonText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
    }
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(40, 40, 40));
    return dark;
}

}  // namespace vitrana::test
