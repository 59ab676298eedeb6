#include "documents/pictures/WindowPictures.h"

#include "analysis/module/FollowingWindow.h"
#include "core/dataset/FacadeDataset.h"

#include "analysis/building/BuildingWindow.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"
#include "analysis/compare/CompareWindow.h"
#include "analysis/module/ChartsCommands.h"
#include "analysis/ranking/RankingWindow.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "app/Application.h"
#include "gui/FocusRing.h"
#include "gui/Prompts.h"
#include "gui/WindowStyle.h"
#include "gui/main/AboutWindow.h"
#include "gui/main/DefinitionsWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OptionsWindow.h"
#include "gui/main/ResultList.h"
#include "gui/main/SplashWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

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

// The picture down to the last row the table shows whole, so that no row
// is cut in half at the foot of its view.
QImage withWholeRows(const QImage& image, QWidget* window)
{
    const auto* table = window->findChild<QTableView*>();
    if (!table || !table->model())
        return image;
    int bottom = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const int end = table->rowViewportPosition(row) + table->rowHeight(row);
        if (end > table->viewport()->height())
            break;
        bottom = end;
    }
    const int height = table->viewport()->mapTo(window, QPoint(0, bottom)).y() + 1;
    QImage cropped = image.copy(0, 0, image.width(), qRound(height * Scale));
    cropped.setDevicePixelRatio(Scale);
    return cropped;
}

// The warning box the action opens, shown, pictured and dismissed.
QImage pictureOfMessage(const std::function<void()>& action)
{
    QImage image;
    MessageBox::setNextAnswer([&image](QMessageBox& box) {
        box.show();
        image = picture(&box);
    });
    action();
    MessageBox::setNextAnswer(nullptr);
    return image;
}

// The project of the guide's use: two listed options and one that fails on
// the shortlist, cost weighed twice the annual total, and a building of three
// elevations.
void describeProject(MainWindow& form)
{
    form.editProject([](Project& project) {
        project.shortlist = Shortlist();
        for (int option : {9, 12, 28})
            project.shortlist.add(option);
        project.weights = {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, 1}};
        project.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}, {"Side", 7, 20, 100}},
                                          CriterionId::Cost,
                                          EnergyPrices{0.07, 0.9, 0.25, 3.0}};
    });
}

// The widest window whose smallest text still prints at 6 points across the
// page's width.
constexpr int WidestWindow = 920;

// The window a View menu item opens, narrowed to print and pictured.
QImage pictureOfView(MainWindow& form, const QString& item, const std::function<QWidget*()>& window)
{
    form.findChild<QAction*>(item)->trigger();
    QWidget* shown = window();
    if (!shown)
        return {};
    shown->resize(std::min(shown->width(), WidestWindow), shown->height());
    return picture(shown);
}

// The Building window's Whole Life page, under the appraisal's defaults.
QImage pictureOfWholeLife()
{
    auto* building = followingWindow<BuildingWindow>();
    auto* tabs = building ? building->findChild<QTabWidget*>(QStringLiteral("Building_Tabs")) : nullptr;
    if (!tabs)
        return {};
    const int shown = tabs->currentIndex();
    tabs->setCurrentIndex(tabs->count() - 1);
    const QImage image = picture(building);
    tabs->setCurrentIndex(shown);
    return image;
}

// The Ranking window ranking the building's systems, the Garden elevation
// under a brief of its own (cost at most 450 £/m²) and one system decided.
QImage pictureOfBuildingRanking(MainWindow& form)
{
    form.editProject([](Project& project) {
        ElevationBrief brief;
        brief.thresholds[thresholdPosition(CriterionId::PeakCooling)] = {true, "100"};
        brief.shadingTicked = true;
        brief.bounds = {{"cost", Limit::AtMost, 450}};
        project.building->elevations[1].brief = brief;
        project.decision = BuildingDecision{{9, 9, 9}, "First by the weights; passes every brief"};
    });
    return pictureOfView(form, QStringLiteral("Ranking"), [] {
        auto* ranking = followingWindow<RankingWindow>();
        if (auto* building = ranking ? ranking->findChild<QCheckBox*>(QStringLiteral("Ranking_Building")) : nullptr)
            building->setChecked(true);
        return ranking;
    });
}

}  // namespace

GuidePictures takeGuidePictures()
{
    look::installFonts();
    GuidePictures pictures;
    {
        SplashWindow splash(FacadeDataset::loaded());
        splash.show();
        pictures.splash = picture(&splash);
    }
    ChartsCommands linkedCharts;
    Application application(linkedCharts);
    MainWindow* form = application.showMainWindow();
    pictures.start = picture(form);
    pictures.options = picture(application.showOptionsWindow());
    pictures.definitions = picture(application.showDefinitionsWindow());
    pictures.about = picture(application.showAboutWindow());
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
    emit form->analysisWindowRequested(QStringLiteral("Trade_Offs"));
    if (TradeOffsWindow* tradeOffs = followingWindow<TradeOffsWindow>())
        pictures.tradeOffs = withWholeRows(picture(tradeOffs), tradeOffs);

    describeProject(*form);
    pictures.compare = pictureOfView(*form, QStringLiteral("Compare"), [] { return followingWindow<CompareWindow>(); });
    pictures.ranking = pictureOfView(*form, QStringLiteral("Ranking"), [] { return followingWindow<RankingWindow>(); });
    pictures.building =
        pictureOfView(*form, QStringLiteral("Building"), [] { return followingWindow<BuildingWindow>(); });

    pictures.wholeLife = pictureOfWholeLife();
    pictures.buildingRanking = pictureOfBuildingRanking(*form);

    // The project of the pictures is not kept: closing discards it unasked.
    ChoiceBox::setNextAnswer([](const QString&, const QStringList&) { return 1; });

    QApplication::closeAllWindows();
    ChoiceBox::setNextAnswer(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pictures;
}

}  // namespace vitrana::documents
