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
// The main window whose filter runs the open charts window follows.
QPointer<QWidget> followedHost;

ChartSet chartsOf(const SelectionHost& host, int orientation)
{
    return assembleCharts(host.dataset(), host.passFlags(), host.listedCount(), orientation,
                          QString::fromStdString(host.filterInputs().orientationText));
}

// After each filter run of the host the charts show its list, as the
// command would; with nothing listed there is nothing to chart, and the
// window closes.
void followFilterRuns(SelectionHost& host, ChartsWindow* window)
{
    host.whenFilterRuns(window, [&host, window] {
        const std::optional<int> orientation = orientationCode(host.filterInputs().orientationText);
        if (host.listedCount() == 0 || !orientation)
            window->close();
        else
            window->load(chartsOf(host, *orientation));
    });
}

}  // namespace

void showComparisonCharts(SelectionHost& host)
{
    if (host.listedCount() == 0) {
        showErrorMessage(host.hostWindow(), QStringLiteral("No facade option listed, please retry."));
        return;
    }
    const std::optional<int> orientation = checkOrientation(host.hostWindow(), host.filterInputs().orientationText);
    if (!orientation)
        return;
    // A window that follows another main window is not reused.
    if (openChartsWindow && followedHost != host.hostWindow())
        delete openChartsWindow.data();
    const auto create = [&host] {
        auto* window = new ChartsWindow;
        window->adjustSize();
        look::centreOnScreen(window);
        followFilterRuns(host, window);
        followedHost = host.hostWindow();
        return window;
    };
    showSingleWindow(openChartsWindow, create)->load(chartsOf(host, *orientation));
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

}  // namespace vitrana
