#include "WindowPictures.h"

#include "AboutWindow.h"
#include "AppWindows.h"
#include "ChartsWindow.h"
#include "ComparisonCharts.h"
#include "DefinitionsWindow.h"
#include "FocusRing.h"
#include "InProcessCharts.h"
#include "Look.h"
#include "MainWindow.h"
#include "OptionsWindow.h"
#include "ResultList.h"
#include "SplashWindow.h"
#include "TradeOffs.h"
#include "TradeOffsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

#include <memory>

namespace vitrana::documents {
namespace {

constexpr qreal Scale = 2;

// The window rendered at twice its size.
QImage picture(QWidget* window)
{
    QCoreApplication::processEvents();  // lets charts and layouts settle before the picture
    // No focus ring or text cursor in the picture.
    if (QWidget* focused = window->focusWidget())
        focused->clearFocus();
    for (FocusRing* ring : window->findChildren<FocusRing*>())
        ring->hide();
    QImage image(window->size() * Scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::white);
    window->render(&image);
    return image;
}

// The warning box the action opens, pictured and then dismissed.
QImage pictureOfMessage(const std::function<void()>& action)
{
    auto image = std::make_shared<QImage>();
    QTimer::singleShot(0, [image] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            *image = picture(box);
            box->close();
        }
    });
    action();
    return *image;
}

}  // namespace

GuidePictures takeGuidePictures()
{
    look::installFonts();
    GuidePictures pictures;
    {
        SplashWindow splash;
        splash.show();
        pictures.splash = picture(&splash);
    }
    windows::onMainWindowCreated(&attachCharts);
    MainWindow* form = windows::showMainWindow();
    pictures.start = picture(form);
    pictures.options = picture(windows::showOptionsWindow());
    pictures.definitions = picture(windows::showDefinitionsWindow());
    pictures.about = picture(windows::showAboutWindow());
    pictures.message = pictureOfMessage([form] { showComparisonCharts(*form); });

    form->Combo_Orientation->setCurrentIndex(5);  // South West
    form->Update_MinMax();
    form->ChkBox_PeakCooling->setChecked(true);
    form->ChkBox_Shading->setChecked(true);
    form->Button1_Click();
    form->List1->setCurrentRow(2);
    pictures.listed = picture(form);

    showComparisonCharts(*form);
    if (ChartsWindow* charts = chartsWindow()) {
        pictures.charts = picture(charts);
        charts->showChart(CostChartIndex);
        pictures.costs = picture(charts);
    }
    emit form->tradeOffsRequested();
    if (TradeOffsWindow* tradeOffs = tradeOffsWindow())
        pictures.tradeOffs = picture(tradeOffs);

    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pictures;
}

}  // namespace vitrana::documents
