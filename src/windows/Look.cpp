/*
 * Sets up the fonts, window frames and plain controls that the program's windows share.
 * installFonts registers substitute families and the default font, so the application object has
 * to exist by then. A main window is built in a fixed order: addWhiteClientArea gives it a central
 * widget, controls are placed on that by rectangle, and makeFixedWindow then sizes the widget it
 * finds there. The add functions return widgets that belong to the Qt parent passed in, so callers
 * do not delete them.
 */
#include "Look.h"

#include "Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <limits>

namespace vitrana::look {
namespace {

QFont font(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    // The fractional setter keeps sizes such as 8.25 and 14.25, which setPointSize would take as
    // whole numbers.
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

// Qt turns to the substitutes, in list order, when the named family is not installed. The sans
// names fall back to sans faces and the remaining one to serif faces.
void installFonts()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Eterna"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QApplication::setFont(font(QStringLiteral("MS Sans Serif"), 8.25, false));
}

QFont titleFont() { return font(QStringLiteral("Arial"), 18, false); }
QFont productNameFont() { return font(QStringLiteral("Eterna"), 36, true); }
QFont versionFont() { return font(QStringLiteral("Eterna"), 14.25, true); }
QFont noticeHeadingFont() { return font(QStringLiteral("Arial"), 8.25, false); }
QFont aboutTitleFont() { return font(QStringLiteral("MS Sans Serif"), 12, true); }

void makeFixedWindow(QWidget* window, Frame frame, const QString& title, int widthTwips, int heightTwips)
{
    // CustomizeWindowHint switches off Qt's default title bar hints, so a window gets just the
    // title and buttons its case below asks for.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (frame) {
    case Frame::Single: flags |= Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case Frame::Dialog: flags |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case Frame::None: flags |= Qt::Tool | Qt::FramelessWindowHint; break;
    }
    // Changing the flags hides a window that is already visible, so this belongs before the first
    // show.
    window->setWindowFlags(flags);
    // Tool windows stay out of the taskbar but would not keep the program
    // alive; every window of ours does.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    window->setWindowTitle(title);  // the icon is the application's, set once at start
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // The client area lies below the menu bar: fix it, and let the
        // window take its size from it.
        main->centralWidget()->setFixedSize(twipsSize(widthTwips, heightTwips));
        // The window then follows its layout's size hint, client area plus menu bar, and cannot be
        // resized by hand.
        main->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(twipsSize(widthTwips, heightTwips));
    }
}

QWidget* addWhiteClientArea(QMainWindow* window, const QString& name)
{
    auto* client = new QWidget(window);
    client->setObjectName(name);
    // A plain child widget does not paint its palette's window colour unless this is on.
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    // The window takes ownership of the client, and a central widget set earlier would be deleted.
    window->setCentralWidget(client);
    return client;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Only the size matters at first; moveCenter then supplies the position. An 800 by 600 window
    // on an available area of 1920 by 1040 at the origin lands at 560, 220.
    QRect area = QRect(QPoint(), window->size());
    area.moveCenter(screen->availableGeometry().center());
    window->move(area.topLeft());
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setMaxLength(std::numeric_limits<int>::max());  // the boxes take text of any length
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, ButtonFace);
    button->setPalette(palette);
    // In a dialog, an auto-default button could be pressed by Enter while the focus is in another
    // control.
    button->setAutoDefault(false);
    return button;
}

}  // namespace vitrana::look
