#include "TradeOffs.h"

#include "BesidePlacement.h"
#include "SelectionHost.h"
#include "SingleWindow.h"
#include "TradeOffsWindow.h"
#include "WindowPlacement.h"

namespace vitrana {
namespace {

QPointer<TradeOffsWindow> openTradeOffsWindow;

}  // namespace

void showTradeOffs(SelectionHost& host)
{
    // A window made for another main window is not reused.
    if (openTradeOffsWindow && &openTradeOffsWindow->host() != &host)
        delete openTradeOffsWindow.data();
    // Read afresh each time it is asked for; a new window reads before it is
    // placed, so that it is placed at the size its content gives it.
    if (openTradeOffsWindow)
        openTradeOffsWindow->refresh();
    const auto create = [&host] {
        auto* window = new TradeOffsWindow(host);
        window->refresh();
        // Beside the main window when the screen has room, so that neither
        // hides the other.
        if (!look::placeBeside(window, host.hostWindow()))
            look::centreOnScreen(window);
        look::keepOnScreenWhenShown(window);
        // The window reads the main window; it goes at once when that goes.
        QObject::connect(host.hostWindow(), &QObject::destroyed, window, [window] { delete window; });
        return window;
    };
    showSingleWindow(openTradeOffsWindow, create);
}

TradeOffsWindow* tradeOffsWindow()
{
    return openTradeOffsWindow && openTradeOffsWindow->isVisible() ? openTradeOffsWindow.data() : nullptr;
}

}  // namespace vitrana
