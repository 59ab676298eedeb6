/*
 * Searches a window's charts at any depth and names those not hidden within it.
 */
#include "VisibleCharts.h"

#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"

namespace vitrana::test {

QStringList visibleCharts(ChartsWindow* window)
{
    QStringList names;
    for (ChartControl* chart : window->findChildren<ChartControl*>()) {
        // True even while the window itself is not shown.
        if (chart->isVisibleTo(window))
            names << chart->objectName();
    }
    return names;
}

}  // namespace vitrana::test
