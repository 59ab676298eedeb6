#pragma once

#include <QMessageBox>
#include <QPageLayout>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;

namespace vitrana::test {

// What the warning box showed, as the test answered it with OK instead of
// a user.
struct ShownMessage {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Runs the action, answering the first warning box it shows with OK.
ShownMessage captureMessage(const std::function<void()>& action);

// The visible top-level window with this object name, or nullptr.
QWidget* visibleWindow(const QString& objectName);
int visibleWindowCount(const QString& objectName);

// Closes every window and lets Qt delete what was closed.
void closeAllWindows();

// A menu item of a window by object name; triggers it as a click would.
void triggerMenuItem(QWidget* window, const QString& itemName);

// Picks an entry from a drop-down list with the mouse, as a user would.
void pickFromList(QComboBox* box, const QString& entry);

// Replaces the text of a text box by typing, as a user would.
void typeInto(QWidget* box, const QString& text);

// Writes a PDF document of that many A4 pages, each saying "Page N" in
// large black letters on white; false when it could not.
bool writePdf(const QString& path, int pages, QPageLayout::Orientation orientation = QPageLayout::Portrait);

}  // namespace vitrana::test
