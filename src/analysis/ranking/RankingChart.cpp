/*
 * Paints a ranking as a picture of fixed width, from the title lines and a colour key down to one
 * stacked bar per option. rankingChartSize() works out the height and paintRankingChart() steps
 * down by the same margins and rows, so a change to the layout has to be made in both. The
 * caller's painter needs a surface of at least that size.
 */
#include "analysis/ranking/RankingChart.h"

#include "analysis/ranking/RankingTable.h"
#include "core/selection/OptionFilter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vitrana {
namespace {

constexpr int Width = 900;
constexpr int Margin = 16;
constexpr int RowHeight = 22;
constexpr int LabelWidth = 110;
constexpr int ScoreWidth = 60;

// Used for both the height and the painting, so that the two agree on where the list is cut off.
int chartedRows(const Ranking& ranking) { return std::min(int(ranking.options.size()), ChartedOptions); }

}  // namespace

QSize rankingChartSize(const Ranking& ranking, const QStringList& title)
{
    // The three margins lie above the title, below the key and at the bottom. Two title lines and
    // 10 options give 48 + 22 * 13 = 334 pixels.
    return {Width, Margin * 3 + RowHeight * (int(title.size()) + 1 + chartedRows(ranking))};
}

void paintRankingChart(QPainter& painter, const FacadeDataset& dataset, const Ranking& ranking,
                       const QStringList& title, const EntryText& entry)
{
    const QSize size = rankingChartSize(ranking, title);
    painter.fillRect(QRect(QPoint(), size), Qt::white);
    painter.setPen(Qt::black);
    int y = Margin;
    for (const QString& line : title) {
        painter.drawText(QRect(Margin, y, Width - 2 * Margin, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += RowHeight;
    }
    // The key: a swatch and the label of each weighted criterion.
    int x = Margin;
    for (const CriterionWeight& w : ranking.weights) {
        const QString label = QString::fromUtf8(criterionIn(dataset, w.id).label);
        painter.fillRect(QRect(x, y + 6, 12, 12), contributionColour(w.id));
        painter.drawText(QRect(x + 16, y, 400, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
        // Moves past the swatch with its gap (16), the label's own width and 14 pixels of space;
        // the key stays on one line.
        x += 16 + painter.fontMetrics().horizontalAdvance(label) + 14;
    }
    y += RowHeight + Margin;
    // What the margins, label and score leave over: 900 - 32 - 110 - 60 = 698 pixels.
    const qreal barWidth = Width - 2 * Margin - LabelWidth - ScoreWidth;
    for (int row = 0; row < chartedRows(ranking); ++row) {
        const RankedOption& o = ranking.options[std::size_t(row)];
        const QString label = QStringLiteral("%1. %2").arg(o.rank).arg(entry(o.option));
        painter.drawText(QRect(Margin, y, LabelWidth, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(label, Qt::ElideRight, LabelWidth));
        paintContributions(painter, QRectF(Margin + LabelWidth, y + 3, barWidth, RowHeight - 6), ranking, o);
        painter.drawText(QRect(Margin + LabelWidth + int(barWidth) + 6, y, ScoreWidth, RowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(o.score, 'f', 3));
        y += RowHeight;
    }
}

}  // namespace vitrana
