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
// The main window whose dataset the open charts window shows.
QPointer<QWidget> followedHost;

// The charts show the figures of one dataset: when the host puts another in
// use (its filter then runs on it, with nothing listed), the window closes
// rather than show figures of a dataset no longer in use.
void closeOnOtherDataset(SelectionHost& host, ChartsWindow* window)
{
    const std::weak_ptr<const OptionNumbers> charted = host.dataset().optionIndex();
    host.whenFilterRuns(window, [&host, window, charted] {
        if (charted.lock() != host.dataset().optionIndex())
            window->close();
    });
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
    const auto create = [] {
        followedHost = nullptr;
        auto* window = new ChartsWindow;
        window->adjustSize();
        look::centreOnScreen(window);
        return window;
    };
    ChartsWindow* window = showSingleWindow(openChartsWindow, create);
    if (followedHost != host.hostWindow()) {
        closeOnOtherDataset(host, window);
        followedHost = host.hostWindow();
    }
    window->load(charts);
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

}  // namespace vitrana
