// The Building window's Whole life page at 37, 1,000 and 10,000 options
// with life columns and 16 elevations, in process, off screen: one input
// changed on the page (the study period typed), through the project model,
// until the window is repainted.
#include "LifeBenchData.h"
#include "WindowBenchMain.h"
#include "analysis/module/FollowingWindow.h"
#include "app/Application.h"
#include "gui/main/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

Application* application = nullptr;

// The main window with the life dataset of that many options in use and
// nothing ticked: every option passes at every elevation.
MainWindow* mainWindowWithLifeDataset(int optionCount)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("life-%1.csv").arg(optionCount));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(QByteArray::fromStdString(bench::lifeDatasetCsv(optionCount)));
    }
    MainWindow* form = application->showMainWindow();
    return application->openDataset(path) ? form : nullptr;
}

QWidget* shownBuildingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QStringLiteral("Building"))
            return w;
    }
    return nullptr;
}

void WholeLifeInputRepainted(benchmark::State& state)
{
    MainWindow* form = mainWindowWithLifeDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    form->editProject(QStringLiteral("Building"), [](Project& p) {
        p.building = bench::sixteenElevations();
        p.appraisal = bench::decarbonising();
    });
    form->analysisWindowRequested(QStringLiteral("Building"));
    QCoreApplication::processEvents();
    QWidget* building = shownBuildingWindow();
    auto* tabs = building ? building->findChild<QTabWidget*>(QStringLiteral("Building_Tabs")) : nullptr;
    QWidget* page = building ? building->findChild<QWidget*>(QStringLiteral("WholeLife")) : nullptr;
    if (!tabs || !page) {
        state.SkipWithError("no Whole life page");
        return;
    }
    tabs->setCurrentWidget(page);
    QCoreApplication::processEvents();
    auto* period = page->findChild<QSpinBox*>(QStringLiteral("WholeLife_Period"));
    for (auto _ : state) {
        period->setValue(period->value() == 60 ? 59 : 60);
        QCoreApplication::processEvents();
        building->repaint();
    }
    building->close();
    QCoreApplication::processEvents();
}
BENCHMARK(WholeLifeInputRepainted)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vitrana::bench::runWindowBenchmarks(argc, argv, application); }
