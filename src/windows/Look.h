#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QWidget;

// The look shared by Vitrana's windows: fonts, colours, fixed frames and
// the few kinds of control every window places by twips.
namespace vitrana::look {

inline const QColor ButtonFace(224, 224, 224);
inline const QColor OptionsBackground(0, 0, 64);

// Registers substitutes for the fonts the windows ask for by name and sets
// the default font; call once after the application object exists.
void installFonts();

QFont titleFont();          // "Arial" 18 pt
QFont productNameFont();    // "Eterna" 36 pt bold
QFont versionFont();        // "Eterna" 14.25 pt bold
QFont noticeHeadingFont();  // "Arial" 8.25 pt
QFont aboutTitleFont();     // "MS Sans Serif" 12 pt bold

enum class Frame {
    Single,  // title bar with close button, in the taskbar
    Dialog,  // title bar with close button, kept out of the taskbar
    None,    // no title bar at all, kept out of the taskbar
};

// A top-level window of fixed client size (in twips; for a main window the
// central widget must exist already), no minimize or maximize button, that
// keeps the program running while it is open.
void makeFixedWindow(QWidget* window, Frame frame, const QString& title, int widthTwips, int heightTwips);

// Gives a main window its client area: a white central widget.
QWidget* addWhiteClientArea(QMainWindow* window, const QString& name);

// Places a window's client area centred on the screen it is on.
void centreOnScreen(QWidget* window);

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

}  // namespace vitrana::look
