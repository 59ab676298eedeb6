// The main window's filter and the trade-offs window's refresh on a dataset
// file of 37, 1,000 and 10,000 options, in process, off screen.
#include "GeneratedDataset.h"
#include "WindowBenchMain.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "app/Application.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

Application* application = nullptr;

// The main window with a generated dataset of that many options in use and
// every threshold ticked, as in the core's benchmarks.
MainWindow* mainWindowWithGeneratedDataset(int optionCount)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("generated-%1.csv").arg(optionCount));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(QByteArray::fromStdString(bench::generatedDatasetCsv(optionCount)));
    }
    MainWindow* form = application->showMainWindow();
    if (!application->openDataset(path))
        return nullptr;
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        box->setChecked(true);
    for (QLineEdit* box : {form->TxtBox_PeakHeatingLoad, form->TxtBox_PeakCoolingLoad, form->TxtBox_PeakSolar})
        box->setText(QStringLiteral("200"));
    form->TxtBox_DF->setText(QStringLiteral("1"));
    form->TxtBox_Cost->setText(QStringLiteral("900"));
    form->Select_Glz_Type->setCurrentIndex(0);
    return form;
}

void ShowFacadeOptionsScaled(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    if (TradeOffsWindow* open = followingWindow<TradeOffsWindow>())
        open->close();
    for (auto _ : state) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        form->List1->repaint();
    }
    state.counters["listed"] = form->List1->count();
}
BENCHMARK(ShowFacadeOptionsScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A filter run with the trade-offs window open: the list, then the
// window's explanation, front, table and chart, repainted.
void TradeOffsRefreshScaled(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    form->analysisWindowRequested(QStringLiteral("Trade_Offs"));
    QCoreApplication::processEvents();
    TradeOffsWindow* window = followingWindow<TradeOffsWindow>();
    if (!window) {
        state.SkipWithError("trade-offs window not shown");
        return;
    }
    for (auto _ : state) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();
        window->repaint();
    }
    window->close();
}
BENCHMARK(TradeOffsRefreshScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vitrana::bench::runWindowBenchmarks(argc, argv, application); }
