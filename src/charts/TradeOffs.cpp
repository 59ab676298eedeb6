#include "TradeOffs.h"

#include "Look.h"
#include "SelectionHost.h"
#include "SingleWindow.h"
#include "TradeOffsWindow.h"

namespace vitrana {
namespace {

QPointer<TradeOffsWindow> openTradeOffsWindow;

}  // namespace

void showTradeOffs(SelectionHost& host)
{
    // A window made for another main window is not reused.
    if (openTradeOffsWindow && &openTradeOffsWindow->host() != &host)
        delete openTradeOffsWindow.data();
    const auto create = [&host] {
        auto* window = new TradeOffsWindow(host);
        look::centreOnScreen(window);
        look::keepOnScreenWhenShown(window);
        // The window reads the main window; it goes at once when that goes.
        QObject::connect(host.hostWindow(), &QObject::destroyed, window, [window] { delete window; });
        return window;
    };
    TradeOffsWindow* window = showSingleWindow(openTradeOffsWindow, create);
    window->refresh();
}

TradeOffsWindow* tradeOffsWindow()
{
    return openTradeOffsWindow && openTradeOffsWindow->isVisible() ? openTradeOffsWindow.data() : nullptr;
}

}  // namespace vitrana
