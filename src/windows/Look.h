#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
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
inline const QColor DialogFace(212, 208, 200);  // the classic desktop's dialog face and window border
inline const QColor FocusColour(0, 84, 166);    // 7:1 on white, 3:1 on the pale pictures

// A complete palette for a window with a fixed ground: its own window,
// text, base, button, highlight and disabled colours, so that no desktop
// colour scheme can put pale text on its pale ground. Disabled text keeps
// at least 4.5:1 against the ground it is drawn on.
QPalette fixedPalette(const QColor& ground, const QColor& text = Qt::black);

// Loads the fonts compiled into the program (Liberation Sans regular and
// bold, Liberation Serif bold) and sets the default font; call once after
// the application object exists. The fixed layouts were drawn for these
// widths. Each font below is the compiled-in family that stands in for the
// face named beside it: Liberation Sans for "Arial" and "MS Sans Serif",
// Liberation Serif for "Eterna".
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
// keeps the program running while it is open, with the fixed palette on the
// dialog grey (a window of another ground sets its own after this call). It
// rings the control that
// has the keyboard focus and moves itself in where it would cross an edge of
// the screen when it is shown.
void makeFixedWindow(QWidget* window, Frame frame, const QString& title, int widthTwips, int heightTwips);

// Gives a main window its client area: a white central widget.
QWidget* addWhiteClientArea(QMainWindow* window, const QString& name);

// Moves the window in each time it is shown where it would cross an edge
// of the screen's available area (its top-left corner first, when it is
// larger than the screen).
void keepOnScreenWhenShown(QWidget* window);

// Lets the Esc key close the window.
void closeOnEscape(QWidget* window);

// Places a window centred on the available area of the screen it is on.
void centreOnScreen(QWidget* window);

// Places a window's client area at a point of the screen.
void placeAt(QWidget* window, const QPoint& clientTopLeft);

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

}  // namespace vitrana::look
