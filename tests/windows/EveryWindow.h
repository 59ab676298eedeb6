#pragma once

#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace vitrana::test {

// The object names of every window of the program, in the order a user
// meets them.
QStringList everyWindowName();

// Every window of the program, opened as a user opens it, through an
// application object with the charts linked in. Loads the fonts.
class EveryWindow {
public:
    EveryWindow();

    // Opens the window of that name (the charts after the typical use) and
    // waits until it is exposed; nullptr when it did not open.
    QWidget* open(const QString& objectName);

private:
    QWidget* create(const QString& objectName);
    QWidget* openCharts();
    QWidget* openTradeOffs();
    QWidget* openCompare();
    QWidget* openRanking();
    QWidget* openBuilding();

    ChartsCommands m_charts;
    Application m_application{m_charts};
};

// A dark desktop colour scheme: pale text on dark grounds.
QPalette darkDesktopPalette();

}  // namespace vitrana::test
