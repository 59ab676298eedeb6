/*
 * Builds the About dialog entirely in its constructor: icon, title, credits and an OK button at
 * fixed positions given in twips, with an etched rule above the credits and another above the
 * button. Only the dataset's name varies the layout. When one is given, a label is added for it,
 * and a single offset makes the window taller and moves down everything below that label.
 */
#include "gui/main/AboutWindow.h"

#include "Version.h"
#include "gui/Controls.h"
#include "gui/Twips.h"
#include "gui/WindowPlacement.h"
#include "gui/WindowStyle.h"
#include "resources/Pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vitrana {
namespace {

// An etched rule: a grey line with a white one below it.
void addEtchedRule(QWidget* parent, int top, int firstIndex)
{
    // Only the left edge, top and width of this rectangle are used. The line heights are set in
    // pixels below, and the white line starts one pixel down so that it leaves the grey one
    // visible.
    const QRect line = twipsRect(120, top, 2640, 15);
    auto* grey = new QFrame(parent);
    // The grey line takes the higher number: a firstIndex of 2 gives Line1_3 for grey and Line1_2
    // for white, so calls must pass numbers at least two apart to keep the names distinct.
    grey->setObjectName(QStringLiteral("Line1_%1").arg(firstIndex + 1));
    grey->setGeometry(line.x(), line.y(), line.width(), 1);
    grey->setStyleSheet(QStringLiteral("background: rgb(128, 128, 128);"));
    auto* white = new QFrame(parent);
    white->setObjectName(QStringLiteral("Line1_%1").arg(firstIndex));
    white->setGeometry(line.x(), line.y() + 1, line.width(), 2);
    white->setStyleSheet(QStringLiteral("background: white;"));
}

}  // namespace

AboutWindow::AboutWindow(const QString& datasetName, QWidget* parent) : QDialog(parent)
{
    // A dataset file's name takes a line above the lower rule, which moves
    // down with OK.
    const int datasetLine = datasetName.isEmpty() ? 0 : 600;
    setObjectName(QStringLiteral("About_Vitrana"));
    // Without a dataset the window is 2955 twips tall and OK ends at 2520 + 345 = 2865. With one,
    // both grow by 600, to 3555 and 3465, so the margin of 90 below the button stays.
    look::makeFixedWindow(this, look::Frame::Dialog, QStringLiteral("About Vitrana"), 2895, 2955 + datasetLine);
    look::placeAt(this, QPoint(px(2340), px(1935)));

    QLabel* icon = look::addLabel(this, QStringLiteral("picIcon"), QString(), twipsRect(120, 240, 480, 480));
    icon->setPixmap(pictures::applicationIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    icon->setAccessibleName(QStringLiteral("Vitrana icon"));

    QLabel* title = look::addLabel(this, QStringLiteral("lblTitle"), QStringLiteral("Vitrana Version " VITRANA_VERSION),
                                   twipsRect(720, 240, 2055, 600));
    title->setFont(look::aboutTitleFont());
    title->setWordWrap(true);

    addEtchedRule(this, 960, 2);
    look::addLabel(this, QStringLiteral("lblDescription"), QStringLiteral("Created By: "),
                   twipsRect(120, 1080, 885, 330))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* authors = look::addLabel(this, QStringLiteral("Label1"), QStringLiteral("The Vitrana façade research team"),
                                     twipsRect(1080, 1080, 1725, 645));
    authors->setWordWrap(true);
    authors->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* maker = look::addLabel(this, QStringLiteral("Label2"), QStringLiteral("Built with Qt for the desktop"),
                                   twipsRect(1080, 1800, 1605, 435));
    maker->setWordWrap(true);
    maker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!datasetName.isEmpty()) {
        QLabel* dataset =
            look::addLabel(this, QStringLiteral("lblDataset"), QStringLiteral("Dataset in use: ") + datasetName,
                           twipsRect(120, 2400, 2655, 480));
        dataset->setWordWrap(true);
        dataset->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    addEtchedRule(this, 2400 + datasetLine, 0);

    // Default and cancel button at once: Enter and Esc both close the window.
    QPushButton* ok = look::addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                                      twipsRect(1200, 2520 + datasetLine, 540, 345));
    ok->setDefault(true);
    // Esc needs no connection of its own, because QDialog already answers it with reject().
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace vitrana
