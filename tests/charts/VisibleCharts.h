#pragma once

#include <QStringList>

namespace vitrana {
class ChartsWindow;
}

namespace vitrana::test {

// The object names of the charts of the window that are shown now.
QStringList visibleCharts(ChartsWindow* window);

}  // namespace vitrana::test
