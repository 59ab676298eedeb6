/*
 * Puts lines of text above a chart in one exported picture. Both functions take the height from
 * titledExportSize, so the caller's canvas and the painting agree.
 */
#include "analysis/export/TitledExport.h"

#include <QChartView>
#include <QPainter>

namespace vitrana {
namespace {

constexpr int TitleMargin = 8;

}  // namespace

QSize titledExportSize(const QChartView& view, const QStringList& title)
{
    // Two title lines with a spacing of 16 add 2 * 16 + 2 * 8 = 48 to the height; the width stays
    // the viewport's.
    return view.viewport()->size() + QSize(0, int(title.size()) * view.fontMetrics().lineSpacing() + 2 * TitleMargin);
}

void paintTitledChart(QPainter& painter, QChartView& view, const QStringList& title, const QColor& textColour)
{
    const QRect whole(QPoint(), titledExportSize(view, title));
    painter.fillRect(whole, view.chart()->backgroundBrush());
    painter.setPen(textColour);
    painter.setFont(view.font());
    const int lineHeight = view.fontMetrics().lineSpacing();
    for (qsizetype line = 0; line < title.size(); ++line) {
        painter.drawText(
            QRect(TitleMargin, TitleMargin + int(line) * lineHeight, view.width() - 2 * TitleMargin, lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, title[line]);
    }
    painter.save();
    // The difference in heights is the title's band, so the chart starts just below it.
    painter.translate(0, whole.height() - view.viewport()->height());
    view.render(&painter, QRectF(QPointF(), QSizeF(view.viewport()->size())), view.viewport()->rect());
}

}  // namespace vitrana
