#include "analysis/charts/ComparisonCharts.h"

#include "analysis/charts/ChartsWindow.h"
#include "core/selection/OrientationLookup.h"
#include "gui/OrientationCheck.h"
#include "gui/Prompts.h"
#include "gui/SelectionHost.h"
#include "gui/SingleWindow.h"
#include "gui/WindowPlacement.h"

namespace vitrana {
namespace {

QPointer<ChartsWindow> openChartsWindow;
// The main window whose filter runs the open charts window follows.
QPointer<QWidget> followedHost;

// The charts whose figures the dataset has none of.
std::array<bool, ChartCount> absentCharts(const FacadeDataset& d)
{
    const auto lacks = [&d](BuiltInFigure figure) { return !d.holds(figure); };
    using F = BuiltInFigure;
    return {lacks(F::PeakHeating) && lacks(F::PeakCooling), lacks(F::PeakSolar),
            lacks(F::AnnualHeating) && lacks(F::AnnualCooling), lacks(F::DaylightFactor), lacks(F::Cost)};
}

// The charts of the host's listed options, those of the dataset's own
// criteria after the five, and where the dataset lacks their figures.
void loadCharts(ChartsWindow* window, SelectionHost& host, int orientation)
{
    const QString orientationText = QString::fromStdString(host.filterInputs().orientationText);
    window->load(assembleCharts(host.dataset(), host.passFlags(), host.listedCount(), orientation, orientationText));
    window->loadOwnCharts(
        assembleOwnCharts(host.dataset(), host.passFlags(), host.listedCount(), orientation, orientationText));
    window->setAbsentCharts(absentCharts(host.dataset()));
}

ChartsWindow* createChartsWindow()
{
    auto* window = new ChartsWindow;
    window->adjustSize();
    look::centreOnScreen(window);
    followedHost = nullptr;
    return window;
}

// Reloads the window after every filter run of the host, as the trade-offs
// window follows it; shown for another main window, it follows that one.
// The charts show the figures of one dataset: when the host puts another in
// use (its filter then runs on it, with nothing listed), the window closes
// rather than show figures of a dataset no longer in use.
void followFilterRuns(SelectionHost& host, ChartsWindow* window)
{
    if (followedHost == host.hostWindow())
        return;
    followedHost = host.hostWindow();
    const std::weak_ptr<const OptionNumbers> charted = host.dataset().optionIndex();
    host.whenFilterRuns(window, [&host, window, charted] {
        if (charted.lock() != host.dataset().optionIndex())
            window->close();
        else if (const std::optional<int> orientation = orientationCode(host.filterInputs().orientationText))
            loadCharts(window, host, *orientation);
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
    ChartsWindow* window = showSingleWindow(openChartsWindow, createChartsWindow);
    loadCharts(window, host, *orientation);
    followFilterRuns(host, window);
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

}  // namespace vitrana
