#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

// The style shared by Vitrana's fixed windows: colours, palette, fonts and
// the fixed frame. Where windows go on screen is in WindowPlacement.h, the
// controls they place by twips in Controls.h.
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
// rings the control that has the keyboard focus and moves itself in where it
// would cross an edge of the screen when it is shown.
void makeFixedWindow(QWidget* window, Frame frame, const QString& title, int widthTwips, int heightTwips);

// Lets the Esc key close the window.
void closeOnEscape(QWidget* window);

}  // namespace vitrana::look
