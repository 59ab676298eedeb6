#include "analysis/module/ChartsCommands.h"

#include "analysis/compare/Compare.h"
#include "analysis/building/Building.h"
#include "analysis/charts/ComparisonCharts.h"
#include "analysis/pdfviewer/PdfViewer.h"
#include "analysis/ranking/RankingCommand.h"
#include "analysis/tradeoffs/TradeOffs.h"

namespace vitrana {

void ChartsCommands::showComparisonCharts(SelectionHost& host) { vitrana::showComparisonCharts(host); }

void ChartsCommands::showTradeOffs(SelectionHost& host) { vitrana::showTradeOffs(host); }

void ChartsCommands::showCompare(SelectionHost& host) { vitrana::showCompare(host); }
void ChartsCommands::showRanking(SelectionHost& host) { vitrana::showRanking(host); }
void ChartsCommands::showBuilding(SelectionHost& host) { vitrana::showBuilding(host); }

void ChartsCommands::showPdf(const QString& path, QWidget* parent) { showPdfViewer(path, parent); }

}  // namespace vitrana
