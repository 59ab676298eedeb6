#include "ComparisonCharts.h"

#include "ChartsWindow.h"
#include "ErrorMessage.h"
#include "Look.h"
#include "MainWindow.h"
#include "MainWindowHost.h"
#include "OrientationLookup.h"
#include "ResultList.h"
#include "SingleWindow.h"
#include "TradeOffs.h"

#include <QComboBox>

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

void showComparisonCharts(MainWindow& form)
{
    const int rows = form.List1->count();
    if (rows == 0) {
        showErrorMessage(&form, QStringLiteral("No facade option listed, please retry."));
        return;
    }
    const QString orientationText = form.Combo_Orientation->currentText();
    const std::optional<int> orientation = orientationCode(orientationText.toStdString());
    if (!orientation) {
        showErrorMessage(&form, QStringLiteral("Please pick an orientation from the list."));
        return;
    }
    const ChartSet charts = assembleCharts(form.dataset(), form.OptionPass, rows, *orientation, orientationText);
    ensureWindow(openChartsWindow, createChartsWindow)->load(charts);
    showSingleWindow(openChartsWindow, createChartsWindow);
}

ChartsWindow* chartsWindow()
{
    return openChartsWindow && openChartsWindow->isVisible() ? openChartsWindow.data() : nullptr;
}

void attachCharts(MainWindow* form)
{
    QObject::connect(form, &MainWindow::chartsRequested, form, [form] { showComparisonCharts(*form); });
    QObject::connect(form, &MainWindow::tradeOffsRequested, form, [form] { showTradeOffs(*MainWindowHost::of(form)); });
}

}  // namespace vitrana
