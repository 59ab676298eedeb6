#pragma once

#include "gui/ChartsModule.h"

namespace vitrana {

// The charts' commands as the charts module gives them to the program, and
// as the programs that link the charts in hand them to their application
// object.
class ChartsCommands : public ChartsModule {
public:
    void showComparisonCharts(SelectionHost& host) override;
    void showTradeOffs(SelectionHost& host) override;
    void showCompare(SelectionHost& host) override;
    void showRanking(SelectionHost& host) override;
    void showBuilding(SelectionHost& host) override;
    void showPdf(const QString& path, QWidget* parent) override;
};

}  // namespace vitrana
