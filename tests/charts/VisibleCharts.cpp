/*
 * Collects the object names of the ChartControl objects found at any depth under the window.
 */
#include "VisibleCharts.h"

#include "ChartControl.h"
#include "ChartsWindow.h"

namespace vitrana::test {

QStringList visibleCharts(ChartsWindow* window)
{
    QStringList names;
    for (ChartControl* chart : window->findChildren<ChartControl*>()) {
        // Asks about hiding below the window, so the window itself need not be on screen.
        if (chart->isVisibleTo(window))
            names << chart->objectName();
    }
    return names;
}

}  // namespace vitrana::test
