#include "ComparisonCharts.h"

#include "ChartsWindow.h"
#include "OrientationCheck.h"
#include "OrientationLookup.h"
#include "Prompts.h"
#include "SelectionHost.h"
#include "SingleWindow.h"
#include "WindowPlacement.h"

namespace vitrana {
namespace {

QPointer<ChartsWindow> openChartsWindow;

ChartSet chartsOf(SelectionHost& host, int orientation)
{
    return assembleCharts(host.dataset(), host.passFlags(), host.listedCount(), orientation,
                          QString::fromStdString(host.filterInputs().orientationText));
}

ChartsWindow* createChartsWindow(SelectionHost& host)
{
    auto* window = new ChartsWindow;
    window->adjustSize();
    look::centreOnScreen(window);
    // Follows every filter run, as the trade-offs window does.
    host.whenFilterRuns(window, [&host, window] {
        if (const std::optional<int> orientation = orientationCode(host.filterInputs().orientationText))
            window->load(chartsOf(host, *orientation));
    });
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
    showSingleWindow(openChartsWindow, [&host] {
        return createChartsWindow(host);
    })->load(chartsOf(host, *orientation));
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

}  // namespace vitrana
