#include "analysis/compare/CompareCharts.h"

#include "core/selection/ShortlistComparison.h"
#include "gui/ShortlistAdding.h"
#include "resources/Palette.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vitrana {
namespace {

// Empties the chart of its lines and sets the theme of the ground it stands
// on; the theme goes first, since it recolours every series. The axes stay:
// Qt Charts leaves stray labels behind axes taken away.
void startAfresh(QChart& chart, bool dark)
{
    chart.removeAllSeries();
    chart.setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(4, 4, 4, 4));
}

// The chart's axis of that type on that side, made on first use.
template <typename Axis> Axis* axisOf(QChart& chart, Qt::Alignment side)
{
    for (QAbstractAxis* axis : chart.axes()) {
        if (axis->alignment() == side) {
            if (auto* found = qobject_cast<Axis*>(axis))
                return found;
        }
    }
    auto* made = new Axis;
    chart.addAxis(made, side);
    return made;
}

// Gives a category axis these labels, each ending at its value.
void setCategories(QCategoryAxis& axis, const QList<std::pair<QString, double>>& categories)
{
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    for (const auto& [label, end] : categories)
        axis.append(label, end);
}

QLineSeries* addOptionLine(QChart& chart, int place, int option, bool dark)
{
    auto* series = new QLineSeries;
    series->setName(optionCaption(option));
    series->setPen(optionPen(place, dark));
    series->setPointsVisible(true);
    chart.addSeries(series);
    return series;
}

}  // namespace

QString orientationInitials(int orientation)
{
    QString initials;
    for (const QString& word : QString::fromUtf8(orientationName(orientation)).split(u' '))
        initials += word.front();
    return initials;
}

void drawAcrossOrientations(QChart& chart, const FacadeDataset& dataset, const Criterion& criterion,
                            const std::vector<int>& options, bool dark)
{
    startAfresh(chart, dark);
    chart.setTitle(QString::fromUtf8(criterion.label));
    // The window gives one key for all the small charts.
    chart.legend()->setVisible(false);
    auto* across = axisOf<QCategoryAxis>(chart, Qt::AlignBottom);
    across->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QList<std::pair<QString, double>> orientations;
    for (int orientation = 1; orientation <= OrientationCount; ++orientation)
        orientations.append({orientationInitials(orientation), orientation});
    setCategories(*across, orientations);
    across->setRange(0.5, OrientationCount + 0.5);
    auto* up = axisOf<QValueAxis>(chart, Qt::AlignLeft);
    up->setTitleText(QString::fromUtf8(criterion.unit));
    double low = 0.0;
    double high = 0.0;
    for (std::size_t place = 0; place < options.size(); ++place) {
        QLineSeries* line = addOptionLine(chart, int(place), options[place], dark);
        const auto values = acrossOrientations(dataset, criterion, options[place]);
        for (int orientation = 1; orientation <= OrientationCount; ++orientation)
            line->append(orientation, values[std::size_t(orientation - 1)]);
        const auto [min, max] = std::ranges::minmax(values);
        low = place == 0 ? min : std::min(low, min);
        high = place == 0 ? max : std::max(high, max);
        line->attachAxis(across);
        line->attachAxis(up);
    }
    up->setRange(low, high == low ? low + 1.0 : high);
    up->applyNiceNumbers();
    // Whole numbers, or as many decimals as tell the ticks apart (a U value
    // of 1.1 to 1.4).
    const double step = (up->max() - up->min()) / std::max(1, up->tickCount() - 1);
    const int decimals = step >= 1.0 ? 0 : std::min(6, int(std::ceil(-std::log10(step) - 1e-9)));
    up->setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + u'f');
}

void drawRadar(QPolarChart& chart, const FacadeDataset& dataset, int orientation, const std::vector<int>& options,
               bool dark)
{
    startAfresh(chart, dark);
    chart.setTitle(QStringLiteral("At %1: the dataset's worst at the centre, its best at the rim")
                       .arg(QString::fromUtf8(orientationName(orientation))));
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.legend()->setVisible(true);
    const std::vector<RadarAxis> axes = radarAxes(dataset, orientation);
    const int count = int(axes.size());
    // The first axis stands at the top, both at 0 and at the full turn,
    // where each line closes on its first point; the category of each
    // axis ends at its angle.
    // A polar chart's angular axis is the one at the bottom, its radial
    // axis the one on the left.
    auto* around = axisOf<QCategoryAxis>(chart, Qt::AlignBottom);
    around->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QList<std::pair<QString, double>> labels;
    for (int place = 1; place <= count; ++place)
        labels.append({QString::fromUtf8(axes[std::size_t(place % count)].criterion.label), place});
    setCategories(*around, labels);
    around->setRange(0, count);
    auto* outward = axisOf<QValueAxis>(chart, Qt::AlignLeft);
    outward->setRange(0.0, 1.0);
    outward->setTickCount(5);
    outward->setLabelsVisible(false);
    for (std::size_t place = 0; place < options.size(); ++place) {
        QLineSeries* line = addOptionLine(chart, int(place), options[place], dark);
        for (int axis = 0; axis <= count; ++axis) {
            const RadarAxis& scale = axes[std::size_t(axis % count)];
            line->append(axis, radarPosition(scale, scale.criterion.valueOf(dataset, options[place], orientation)));
        }
        line->attachAxis(around);
        line->attachAxis(outward);
    }
}

}  // namespace vitrana
