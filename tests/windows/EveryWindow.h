#pragma once

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace vitrana::test {

// The object names of every window of the program, in the order a user
// meets them.
QStringList everyWindowName();

// Opens the window of that name as a user would (the charts after the
// typical use) and waits until it is exposed; nullptr when it did not open.
// Call prepareEveryWindow() once first.
QWidget* openWindow(const QString& objectName);

// Loads the fonts and attaches the charts to the main window.
void prepareEveryWindow();

// A dark desktop colour scheme: pale text on dark grounds.
QPalette darkDesktopPalette();

}  // namespace vitrana::test
