#pragma once

#include <QtPlugin>

class QString;
class QWidget;

namespace vitrana {

class SelectionHost;

// What the charts give the program: the windows they open for a main
// window, which they read through SelectionHost, and a viewer of PDF
// documents. The program loads them as a module on first use
// (ChartsModuleLoader); the programs that link the charts in (document
// generator, tests, benchmarks) use ChartsCommands.
class ChartsModule {
public:
    virtual ~ChartsModule() = default;

    // "Show Comparison Charts": the charts of the host's last filter run.
    virtual void showComparisonCharts(SelectionHost& host) = 0;
    // View > Trade-offs: the trade-offs window that follows the host.
    virtual void showTradeOffs(SelectionHost& host) = 0;
    // View > Compare: the shortlist side by side, following the host.
    virtual void showCompare(SelectionHost& host) = 0;
    // View > Ranking: the ranking window that follows the host.
    virtual void showRanking(SelectionHost& host) = 0;
    // View > Building: the whole building's systems and totals, the
    // building kept in the host's project.
    virtual void showBuilding(SelectionHost& host) = 0;
    // The PDF file at `path` in a viewer window of the program's own, for
    // a desktop without one; `parent` is where a warning box goes.
    virtual void showPdf(const QString& path, QWidget* parent) = 0;
};

}  // namespace vitrana

// The interface's name and version: a module built for another version of
// it is refused instead of called.
#define VITRANA_CHARTS_MODULE_IID "org.vitrana.ChartsModule/3"
Q_DECLARE_INTERFACE(vitrana::ChartsModule, VITRANA_CHARTS_MODULE_IID)
