#include "RankingCommand.h"

#include "BesidePlacement.h"
#include "RankingWindow.h"
#include "SelectionHost.h"
#include "SingleWindow.h"
#include "WindowPlacement.h"

namespace vitrana {
namespace {

QPointer<RankingWindow> openRankingWindow;

}  // namespace

void showRanking(SelectionHost& host)
{
    // A window made for another main window is not reused.
    if (openRankingWindow && &openRankingWindow->host() != &host)
        delete openRankingWindow.data();
    if (openRankingWindow)
        openRankingWindow->refresh();
    const auto create = [&host] {
        auto* window = new RankingWindow(host);
        window->refresh();
        if (!look::placeBeside(window, host.hostWindow()))
            look::centreOnScreen(window);
        look::keepOnScreenWhenShown(window);
        QObject::connect(host.hostWindow(), &QObject::destroyed, window, [window] { delete window; });
        return window;
    };
    showSingleWindow(openRankingWindow, create);
}

RankingWindow* rankingWindow()
{
    return openRankingWindow && openRankingWindow->isVisible() ? openRankingWindow.data() : nullptr;
}

}  // namespace vitrana
