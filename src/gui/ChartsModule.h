#pragma once

#include "core/selection/CandidateChance.h"

#include <QList>
#include <QString>
#include <QtPlugin>

class QWidget;

namespace vitrana {

class SelectionHost;

// An analysis window's item in the View menu: its object name (the id the
// module shows it by) and its text.
struct AnalysisWindowItem {
    QString id;
    QString text;
};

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
    // The analysis windows' View items (Trade-offs, Compare, Ranking,
    // Building…), in their order; the loader reads them from the module's
    // metadata without loading it.
    virtual QList<AnalysisWindowItem> analysisWindows() = 0;
    // The analysis window of that id, following the host.
    virtual void showAnalysisWindow(const QString& id, SelectionHost& host) = 0;
    // The PDF file at `path` in a viewer window of the program's own, for
    // a desktop without one; `parent` is where a warning box goes.
    virtual void showPdf(const QString& path, QWidget* parent) = 0;
    // "Can it win?" over a building's candidates, which the decision record
    // asks of the decision's rivals; the solver lives in the module.
    virtual BuildingChanceSolver buildingChance(QWidget* parent) = 0;
};

}  // namespace vitrana

// The interface's name and version: a module built for another version of
// it is refused instead of called.
#define VITRANA_CHARTS_MODULE_IID "org.vitrana.ChartsModule/5"
Q_DECLARE_INTERFACE(vitrana::ChartsModule, VITRANA_CHARTS_MODULE_IID)
