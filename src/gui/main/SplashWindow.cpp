/*
 * Lays out a fixed-size opening window from child widgets placed in twips (1/1440 inch). Later
 * children are stacked over earlier ones, so the picture comes first and the text and button last.
 * The two notices take their wording from the dataset once, at construction. A click on the
 * button, or Return or Enter pressed in the window, ends in enterProgram(), which signals and then
 * closes.
 */
#include "gui/main/SplashWindow.h"

#include "core/dataset/DataNotices.h"
#include "gui/Controls.h"
#include "gui/Twips.h"
#include "gui/WindowStyle.h"
#include "resources/Pictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace vitrana {

SplashWindow::SplashWindow(const FacadeDataset& dataset, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAccessibleName(QStringLiteral("Vitrana"));  // the window has no title to name it
    look::makeFixedWindow(this, look::Frame::None, QString(), 7650, 5115);

    QLabel* logo = look::addLabel(this, QStringLiteral("imgLogo"), QString(), twipsRect(0, 0, 7635, 5115));
    logo->setPixmap(pictures::sharpPicture(pictures::Splash, logo->devicePixelRatioF()));
    logo->setScaledContents(true);
    logo->setAccessibleName(QStringLiteral("Photograph of a glazed building courtyard"));

    // A window without a title bar still shows a raised dialog edge, drawn
    // over the rim of the logo.
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Panel | QFrame::Raised);
    edge->setLineWidth(2);
    edge->setGeometry(rect());
    // The frame covers the whole window and would otherwise take clicks meant for what lies
    // beneath it.
    edge->setAttribute(Qt::WA_TransparentForMouseEvents);

    QLabel* name = look::addLabel(this, QStringLiteral("lblProductName"), QStringLiteral("Vitrana"),
                                  twipsRect(2160, 1200, 4980, 885));
    name->setFont(look::productNameFont());
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Name and year share a right edge, 2160 + 4980 = 6480 + 660 = 7140 twips, so the
    // right-aligned texts line up.
    QLabel* year =
        look::addLabel(this, QStringLiteral("lblVersion"), QStringLiteral("2004"), twipsRect(6480, 1920, 660, 345));
    year->setFont(look::versionFont());
    year->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    look::addLabel(this, QStringLiteral("lblWarning"), QStringLiteral("Important: "), twipsRect(600, 2640, 735, 195))
        ->setFont(look::noticeHeadingFont());
    const auto addNotice = [this](const QString& objectName, const std::string& notice, const QRect& geometry) {
        QLabel* label = look::addLabel(this, objectName, QString::fromStdString(notice), geometry);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    addNotice(QStringLiteral("Label2"), firstNotice(dataset.optionCount()), twipsRect(600, 3000, 6615, 495));
    addNotice(QStringLiteral("Label1"), secondNotice(dataset), twipsRect(600, 3480, 6615, 975));

    Enter = look::addButton(this, QStringLiteral("Enter"), QStringLiteral("Enter"), twipsRect(3240, 4560, 1215, 375));
    Enter->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the window goes on to the button, where Space presses it.
    setFocusProxy(Enter);
    connect(Enter, &QPushButton::clicked, this, &SplashWindow::enterProgram);
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Takes the same route as the mouse, through clicked to enterProgram(), and does nothing
        // while the button is disabled.
        Enter->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SplashWindow::enterProgram()
{
    // Directly connected slots run before close(), so a main window they show is already open and
    // the splash is not the last window to close.
    emit entered();
    close();
}

}  // namespace vitrana
