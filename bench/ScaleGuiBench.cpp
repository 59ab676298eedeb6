// The main window's filter and the trade-offs window's refresh on a dataset
// file of 37, 1,000 and 10,000 options, in process, off screen.
#include "GeneratedDataset.h"
#include "WindowBenchMain.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "app/Application.h"
#include "app/ProjectSession.h"
#include "core/project/ProjectFile.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"
#include "model/ProjectModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace vitrana;

Application* application = nullptr;

QTemporaryDir& benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A generated dataset file of that many options, written once.
QString generatedDatasetPath(int optionCount)
{
    const QString path = benchFolder().filePath(QStringLiteral("generated-%1.csv").arg(optionCount));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QByteArray::fromStdString(bench::generatedDatasetCsv(optionCount)));
    }
    return path;
}

// The main window with a generated dataset of that many options in use and
// every threshold ticked, as in the core's benchmarks.
MainWindow* mainWindowWithGeneratedDataset(int optionCount)
{
    const QString path = generatedDatasetPath(optionCount);
    MainWindow* form = application->showMainWindow();
    if (path.isEmpty() || !application->openDataset(path))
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
// window's explanation, front, table and chart, repainted; with a second
// argument of 1, a threshold typed before each run (new near misses).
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
    const bool typed = state.range(1) == 1;
    bool lower = false;
    for (auto _ : state) {
        if (typed)
            form->TxtBox_PeakCoolingLoad->setText((lower = !lower) ? QStringLiteral("150") : QStringLiteral("200"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();
        window->repaint();
    }
    window->close();
}
BENCHMARK(TradeOffsRefreshScaled)->ArgsProduct({{37, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The analysis windows opened from the View menu.
const QStringList AnalysisItems = {QStringLiteral("Trade_Offs"), QStringLiteral("Compare"), QStringLiteral("Ranking"),
                                   QStringLiteral("Building")};
const QStringList AnalysisWindows = {QStringLiteral("TradeOffs"), QStringLiteral("Compare"), QStringLiteral("Ranking"),
                                     QStringLiteral("Building")};

QList<QWidget*> shownAnalysisWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && AnalysisWindows.contains(w->objectName()))
            windows << w;
    }
    return windows;
}

void closeAnalysisWindows()
{
    for (QWidget* window : shownAnalysisWindows())
        window->close();
    QCoreApplication::processEvents();
}

// A filter run with the trade-offs, Compare, Ranking and Building windows
// open, to every window repainted.
void FilterRunEveryWindowOpen(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    for (const QString& item : AnalysisItems)
        form->analysisWindowRequested(item);
    QCoreApplication::processEvents();
    const QList<QWidget*> windows = shownAnalysisWindows();
    for (auto _ : state) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();
        for (QWidget* window : windows)
            window->repaint();
    }
    state.counters["windows"] = double(windows.size());
    closeAnalysisWindows();
}
BENCHMARK(FilterRunEveryWindowOpen)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// View > Trade-offs from the menu to the window painted, and closed again.
void OpenTradeOffsWindow(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    for (auto _ : state) {
        form->analysisWindowRequested(QStringLiteral("Trade_Offs"));
        QCoreApplication::processEvents();
        if (TradeOffsWindow* window = followingWindow<TradeOffsWindow>()) {
            window->repaint();
            state.PauseTiming();
            window->close();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(OpenTradeOffsWindow)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Stands in for the desktop's opener of documents.
class NoDesktop : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl&) {}
};

// View > Matrix of a dataset file, made on a worker thread: the longest the
// interface thread went without answering a 5 ms timer in the first three
// seconds of the work, after which Cancel is pressed.
void LongestWaitWhileMakingMatrix(benchmark::State& state)
{
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    NoDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    qint64 longest = 0;
    for (auto _ : state) {
        QElapsedTimer work, sinceTick;
        work.start();
        sinceTick.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
            longest = std::max(longest, sinceTick.restart());
            if (work.elapsed() < 3000)
                return;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->objectName() == QStringLiteral("Work_Progress"))
                    window->findChild<QPushButton*>(QStringLiteral("Work_Cancel"))->click();
            }
        });
        tick.start(5);
        form->findChild<QAction*>(QStringLiteral("Matrix"))->trigger();
    }
    state.counters["longest_wait_ms"] = double(longest);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
BENCHMARK(LongestWaitWhileMakingMatrix)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest the interface thread goes without answering a 5 ms timer
// while `open` runs, the time after the last tick included.
qint64 longestWaitDuring(const std::function<bool()>& open, bool& opened)
{
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] { longest = std::max(longest, sinceTick.restart()); });
    tick.start(5);
    opened = open();
    return std::max(longest, sinceTick.elapsed());
}

// Project > Open Dataset… of a generated dataset file, to the main window
// repainted: the file is read on a worker thread, the windows are then
// filled from it on the interface thread. Counts the longest wait of the
// interface thread (longestWaitDuring).
void OpenDatasetScaled(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    const QString path = generatedDatasetPath(int(state.range(0)));
    qint64 longest = 0;
    for (auto _ : state) {
        bool opened = false;
        longest = std::max(longest, longestWaitDuring([&] { return application->openDataset(path); }, opened));
        if (!opened) {
            state.SkipWithError("dataset not opened");
            return;
        }
        form->repaint();
    }
    state.counters["longest_wait_ms"] = double(longest);
}
BENCHMARK(OpenDatasetScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Project > Open Project… of a project whose dataset is a generated file:
// the project and its dataset read on a worker thread, then the windows
// filled; the longest wait of the interface thread as above.
void OpenProjectScaled(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    const QString path = benchFolder().filePath(QStringLiteral("generated-%1.vitrana").arg(state.range(0)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.write(QByteArray::fromStdString(projectText(application->projectModel().projectToSave(path))))) {
        state.SkipWithError("project not written");
        return;
    }
    file.close();
    // Opened once first, the changes before it discarded: the project is
    // then saved as it is, and opening it again asks nothing.
    ChoiceBox::setNextAnswer(
        [](const QString&, const QStringList& choices) { return int(choices.indexOf(QStringLiteral("&Discard"))); });
    const bool first = application->projectSession().openProject(path);
    ChoiceBox::setNextAnswer(nullptr);
    if (!first) {
        state.SkipWithError("project not opened");
        return;
    }
    qint64 longest = 0;
    for (auto _ : state) {
        bool opened = false;
        longest = std::max(longest,
                           longestWaitDuring([&] { return application->projectSession().openProject(path); }, opened));
        if (!opened) {
            state.SkipWithError("project not opened");
            return;
        }
        form->repaint();
    }
    state.counters["longest_wait_ms"] = double(longest);
}
BENCHMARK(OpenProjectScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One weight moved through the project model with the Compare, Ranking and
// Building windows open: the model's change reaches each window that shows
// the weights, and every open window is repainted.
void EditToEveryWindowScaled(benchmark::State& state)
{
    MainWindow* form = mainWindowWithGeneratedDataset(int(state.range(0)));
    if (!form) {
        state.SkipWithError("dataset not opened");
        return;
    }
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->editProject(QStringLiteral("Shortlist"), [](Project& p) {
        for (int option : {1, 2, 3, 4})
            p.shortlist.add(option);
        p.building = BuildingInputs{{{"East", 3, 200, 900}, {"West", 7, 150, 600}}, CriterionId::Cost, {}};
    });
    for (const char* id : {"Compare", "Ranking", "Building"})
        form->analysisWindowRequested(QString::fromLatin1(id));
    QCoreApplication::processEvents();
    const QList<QWidget*> windows = shownAnalysisWindows();
    double weight = 1.0;
    for (auto _ : state) {
        weight = weight == 1.0 ? 2.0 : 1.0;
        form->editProject(
            QStringLiteral("Weight"),
            [weight](Project& p) {
                p.weights = {{CriterionId::Cost, weight}};
            },
            WeightMergeKey);
        QCoreApplication::processEvents();
        form->repaint();
        for (QWidget* window : windows)
            window->repaint();
    }
    closeAnalysisWindows();
}
BENCHMARK(EditToEveryWindowScaled)->Arg(37)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vitrana::bench::runWindowBenchmarks(argc, argv, application); }

#include "ScaleGuiBench.moc"
