// The main window's two heavier commands and one printed copy, timed in
// process off screen from the click to the result on screen.
#include "WindowBenchMain.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"
#include "app/Application.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace vitrana;

// The windows' owner, with the charts linked in; made once QApplication exists.
Application* application = nullptr;

// Clears every check box in the window, nested ones included, so that no criterion is ticked when
// Button1 fills the list. The chart benchmarks call this before their timed loops; one of them
// then expects 37 rows.
MainWindow* mainWindowWithAllOptionsListed()
{
    MainWindow* form = application->showMainWindow();
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        box->setChecked(false);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    return form;
}

void ShowFacadeOptionsAllCriteria(benchmark::State& state)
{
    MainWindow* form = application->showMainWindow();
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        box->setChecked(true);
    for (QLineEdit* box : {form->TxtBox_PeakHeatingLoad, form->TxtBox_PeakCoolingLoad, form->TxtBox_PeakSolar})
        box->setText(QStringLiteral("300"));
    form->TxtBox_DF->setText(QStringLiteral("1"));
    form->TxtBox_Cost->setText(QStringLiteral("900"));
    form->Select_Glz_Type->setCurrentIndex(0);
    for (auto _ : state) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // repaint() paints before it returns, where update() would only queue a paint event and
        // could leave the drawing out of the measured time.
        form->List1->repaint();
    }
    // The count of 14 belongs to the limits typed above and the dataset loaded, so a change to
    // either means working it out again. Reading it after the loop costs no measured time.
    if (form->List1->count() != 14)
        state.SkipWithError("unexpected list");
}
BENCHMARK(ShowFacadeOptionsAllCriteria)->Unit(benchmark::kMicrosecond);

void ShowComparisonChartsAllOptions(benchmark::State& state)
{
    MainWindow* form = mainWindowWithAllOptionsListed();
    for (auto _ : state) {
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCoreApplication::processEvents();  // the charts lay out
        chartsWindow()->repaint();
    }
    if (!chartsWindow() || chartsWindow()->PeakChart->rowCount() != 37)
        state.SkipWithError("charts not shown");
}
BENCHMARK(ShowComparisonChartsAllOptions)->Unit(benchmark::kMillisecond);

void ShowComparisonChartsFirstTime(benchmark::State& state)
{
    MainWindow* form = mainWindowWithAllOptionsListed();
    for (auto _ : state) {
        // The clock stops while the last round's window goes, so that only the click, the layout
        // and the painting are measured.
        state.PauseTiming();
        if (ChartsWindow* open = chartsWindow())
            open->close();
        // processEvents() does not deliver deferred deletes when called outside an event loop.
        // Sending them here finishes any deleteLater() left by the close before the clock
        // restarts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCoreApplication::processEvents();
        chartsWindow()->repaint();
    }
}
BENCHMARK(ShowComparisonChartsFirstTime)->Unit(benchmark::kMillisecond);

void PrintOneCopyToPdf(benchmark::State& state)
{
    MainWindow* form = mainWindowWithAllOptionsListed();
    // The charts are opened and laid out once before the loop, which then times printing alone.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("charts.pdf"));
    for (auto _ : state) {
        // Answers the print dialog in code, set again before each print. Every round writes to the
        // same path, and the folder removes the file at the end.
        PrintDialog::setNextAnswer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setCopyCount(1);
            return true;
        });
        chartsWindow()->printCharts();
    }
}
BENCHMARK(PrintOneCopyToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// The pointer is still null here and the benchmarks dereference it, so it has to be set before the
// first one runs.
int main(int argc, char** argv) { return vitrana::bench::runWindowBenchmarks(argc, argv, application); }
