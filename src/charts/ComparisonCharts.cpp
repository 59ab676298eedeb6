#include "ComparisonCharts.h"

#include "ChartsWindow.h"
#include "OrientationCheck.h"
#include "Prompts.h"
#include "SelectionHost.h"
#include "SingleWindow.h"
#include "WindowPlacement.h"

namespace vitrana {
namespace {

QPointer<ChartsWindow> openChartsWindow;

ChartsWindow* createChartsWindow()
{
    auto* window = new ChartsWindow;
    window->adjustSize();
    look::centreOnScreen(window);
    return window;
}

}  // namespace

void showComparisonCharts(SelectionHost& host)
{
    const int rows = host.listedCount();
    if (rows == 0) {
        showErrorMessage(host.hostWindow(), QStringLiteral("No facade option listed, please retry."));
        return;
    }
    const std::string orientationText = host.filterInputs().orientationText;
    const std::optional<int> orientation = checkOrientation(host.hostWindow(), orientationText);
    if (!orientation)
        return;
    const ChartSet charts =
        assembleCharts(host.dataset(), host.passFlags(), rows, *orientation, QString::fromStdString(orientationText));
    showSingleWindow(openChartsWindow, createChartsWindow)->load(charts);
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

}  // namespace vitrana
