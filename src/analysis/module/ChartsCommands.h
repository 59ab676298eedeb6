#pragma once

#include "gui/ChartsModule.h"

namespace vitrana {

// The charts' commands as the charts module gives them to the program, and
// as the programs that link the charts in hand them to their application
// object.
class ChartsCommands : public ChartsModule {
public:
    void showComparisonCharts(SelectionHost& host) override;
    QList<AnalysisWindowItem> analysisWindows() override;
    void showAnalysisWindow(const QString& id, SelectionHost& host) override;
    void showPdf(const QString& path, QWidget* parent) override;
    BuildingChanceSolver buildingChance(QWidget*) override { return &buildingCandidateChance; }
};

}  // namespace vitrana
