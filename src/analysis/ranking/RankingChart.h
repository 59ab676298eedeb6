#pragma once

#include "analysis/ranking/StretchText.h"
#include "core/selection/Ranking.h"

#include <QSize>
#include <QStringList>

class QPainter;

namespace vitrana {

// The ranking as a picture to export: the title lines, a key of the
// criteria's colours, then one stacked bar per option of its score's parts,
// best first, for the first ChartedOptions options.
inline constexpr int ChartedOptions = 30;

QSize rankingChartSize(const Ranking& ranking, const QStringList& title);
void paintRankingChart(QPainter& painter, const FacadeDataset& dataset, const Ranking& ranking,
                       const QStringList& title, const EntryText& entry = optionEntry);

}  // namespace vitrana
