#include "gui/WindowStyle.h"

#include "gui/FocusRing.h"
#include "gui/Twips.h"
#include "gui/WindowPlacement.h"
#include "resources/BundledFonts.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QShortcut>

namespace vitrana::look {
namespace {

const QColor GreyText(96, 96, 96);  // 6:1 on white, 4.8:1 on the button face

// The windows' fonts are asked for by the compiled-in families directly.
using fonts::SansFamily;
using fonts::SerifFamily;

QFont font(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

QPalette fixedPalette(const QColor& ground, const QColor& text)
{
    QPalette palette(ButtonFace, ground);  // bevel shades follow the button face and the ground
    const auto set = [&palette](QPalette::ColorRole role, const QColor& enabled, const QColor& disabled) {
        palette.setColor(QPalette::Active, role, enabled);
        palette.setColor(QPalette::Inactive, role, enabled);
        palette.setColor(QPalette::Disabled, role, disabled);
    };
    const bool lightGround = ground.lightnessF() > 0.5;
    set(QPalette::Window, ground, ground);
    set(QPalette::WindowText, text, lightGround ? GreyText : QColor(176, 176, 176));
    set(QPalette::Base, Qt::white, QColor(244, 244, 244));
    set(QPalette::AlternateBase, QColor(245, 245, 245), QColor(245, 245, 245));
    set(QPalette::Text, Qt::black, GreyText);
    set(QPalette::PlaceholderText, GreyText, GreyText);
    set(QPalette::Button, ButtonFace, ButtonFace);
    set(QPalette::ButtonText, Qt::black, GreyText);
    set(QPalette::BrightText, Qt::white, Qt::white);
    set(QPalette::Highlight, FocusColour, FocusColour);
    set(QPalette::HighlightedText, Qt::white, Qt::white);
    set(QPalette::Link, QColor(0, 0, 204), QColor(0, 0, 204));
    set(QPalette::LinkVisited, QColor(85, 26, 139), QColor(85, 26, 139));
    set(QPalette::ToolTipBase, QColor(255, 255, 225), QColor(255, 255, 225));
    set(QPalette::ToolTipText, Qt::black, Qt::black);
    return palette;
}

void installFonts()
{
    fonts::registerBundledFonts();
    QApplication::setFont(font(SansFamily, 8.25, false));
}

QFont titleFont() { return font(SansFamily, 18, false); }
QFont productNameFont() { return font(SerifFamily, 36, true); }
QFont versionFont() { return font(SerifFamily, 14.25, true); }
QFont noticeHeadingFont() { return font(SansFamily, 8.25, false); }
QFont aboutTitleFont() { return font(SansFamily, 12, true); }

void makeFixedWindow(QWidget* window, Frame frame, const QString& title, int widthTwips, int heightTwips)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (frame) {
    case Frame::Single: flags |= Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case Frame::Dialog: flags |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case Frame::None: flags |= Qt::Tool | Qt::FramelessWindowHint; break;
    }
    window->setWindowFlags(flags);
    // Tool windows stay out of the taskbar but would not keep the program
    // alive; every window of ours does.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    window->setWindowTitle(title);  // the icon is the application's, set once at start
    // Its own colours, so that no desktop scheme can make its text vanish.
    window->setPalette(fixedPalette(DialogFace));
    keepOnScreenWhenShown(window);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // The client area lies below the menu bar: fix it, and let the
        // window take its size from it.
        main->centralWidget()->setFixedSize(twipsSize(widthTwips, heightTwips));
        main->layout()->setSizeConstraint(QLayout::SetFixedSize);
        new FocusRing(main->centralWidget());
    } else {
        window->setFixedSize(twipsSize(widthTwips, heightTwips));
        new FocusRing(window);
    }
}

void closeOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace vitrana::look
