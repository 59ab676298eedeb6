#include "ComparisonCharts.h"

#include "ChartsWindow.h"
#include "ErrorMessage.h"
#include "Look.h"
#include "OrientationLookup.h"
#include "SelectionHost.h"
#include "SingleWindow.h"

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
    const std::optional<int> orientation = orientationCode(orientationText);
    if (!orientation) {
        showErrorMessage(host.hostWindow(), QStringLiteral("Please pick an orientation from the list."));
        return;
    }
    const ChartSet charts =
        assembleCharts(host.dataset(), host.passFlags(), rows, *orientation, QString::fromStdString(orientationText));
    ensureWindow(openChartsWindow, createChartsWindow)->load(charts);
    showSingleWindow(openChartsWindow, createChartsWindow);
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

}  // namespace vitrana
