/*
 * Paints the options' points on a chart as one graphics item and reports hovering and clicking on
 * them. setPoints() fills a layer and asks for a repaint; paint() maps the points through the
 * chart to positions and, on pixel devices, stamps a cached marker image there. The mouse handlers
 * go through pointAt(), which searches in the reverse of the painting order and maps points the
 * same way, so what is hit is what is seen on top. A change of look needs restyle(), since the
 * cached images do not follow the series by themselves.
 */
#include "analysis/tradeoffs/TradeOffsPoints.h"

#include <QChart>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtMath>

namespace vitrana {
namespace {

// Above the charts' lines, below the scatter series (the selection ring).
constexpr qreal PointsZ = 4.5;

QRectF markerRect(const QPointF& centre, qreal size)
{
    return {centre.x() - size / 2, centre.y() - size / 2, size, size};
}

void drawMarker(QPainter& painter, const QScatterSeries& style, const QPointF& centre)
{
    painter.drawEllipse(markerRect(centre, style.markerSize()));
}

bool drawsPixels(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

}  // namespace

TradeOffsPoints::TradeOffsPoints(QChart* chart, const std::vector<QScatterSeries*>& styles)
    : QGraphicsObject(chart), m_chart(chart)
{
    for (QScatterSeries* style : styles)
        m_layers.push_back({style, {}, {}});
    setZValue(PointsZ);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // boundingRect() is read from the plot area, so the scene has to be told when that area
    // changes.
    connect(chart, &QChart::plotAreaChanged, this, [this] { prepareGeometryChange(); });
    // The axes are read once, here, so they must already be on the chart: one added later would
    // change scale without this item repainting.
    for (QAbstractAxis* axis : chart->axes()) {
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            connect(values, &QValueAxis::rangeChanged, this, [this] { update(); });
    }
}

void TradeOffsPoints::setPoints(int layer, QList<QPointF> points)
{
    m_layers[std::size_t(layer)].points = std::move(points);
    update();
}

void TradeOffsPoints::restyle()
{
    for (Layer& layer : m_layers)
        layer.marker = QImage();
    update();
}

QRectF TradeOffsPoints::boundingRect() const { return m_chart->plotArea(); }

QPointF TradeOffsPoints::positionOf(const Layer& layer, const QPointF& point) const
{
    return m_chart->mapToPosition(point, layer.style);
}

// The cached image is used again while the device pixel ratio stays the same. Otherwise it is
// redrawn, with room for the border: marker size 9 and pen width 1 make 10 units, which at ratio
// 1.5 are 15 pixels, with the centre at 15 / 1.5 / 2 = 5.
const QImage& TradeOffsPoints::markerFor(Layer& layer, qreal devicePixelRatio)
{
    if (!layer.marker.isNull() && qFuzzyCompare(layer.marker.devicePixelRatio(), devicePixelRatio))
        return layer.marker;
    const qreal size = layer.style->markerSize() + layer.style->pen().widthF();
    const int pixels = qCeil(size * devicePixelRatio);
    QImage marker(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    marker.setDevicePixelRatio(devicePixelRatio);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(layer.style->pen());
    painter.setBrush(layer.style->brush());
    const qreal middle = pixels / devicePixelRatio / 2;
    drawMarker(painter, *layer.style, QPointF(middle, middle));
    layer.marker = marker;
    return layer.marker;
}

void TradeOffsPoints::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // A point outside the axes' ranges maps outside the plot area and would otherwise be painted
    // over the axes and titles.
    painter->setClipRect(boundingRect());
    const bool pixels = drawsPixels(*painter);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    for (Layer& layer : m_layers) {
        if (pixels) {
            const QImage& marker = markerFor(layer, ratio);
            // The size in the painter's units, not in pixels, so the marker stays centred on its
            // point at any pixel ratio.
            const QSizeF size = marker.deviceIndependentSize();
            const QPointF toCorner(size.width() / 2, size.height() / 2);
            for (const QPointF& point : layer.points)
                painter->drawImage(positionOf(layer, point) - toCorner, marker);
        } else {
            painter->setPen(layer.style->pen());
            painter->setBrush(layer.style->brush());
            for (const QPointF& point : layer.points)
                drawMarker(*painter, *layer.style, positionOf(layer, point));
        }
    }
    painter->restore();
}

std::optional<QPointF> TradeOffsPoints::pointAt(const QPointF& position) const
{
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        const qreal radius = layer->style->markerSize() / 2;
        for (auto point = layer->points.crbegin(); point != layer->points.crend(); ++point) {
            const QPointF offset = positionOf(*layer, *point) - position;
            // Compares squares, which saves a root: for marker size 8 the radius is 4, so an
            // offset of (3, 2) hits with 13 <= 16 and (3, 3) misses with 18.
            if (QPointF::dotProduct(offset, offset) <= radius * radius)
                return *point;
        }
    }
    return std::nullopt;
}

void TradeOffsPoints::hoverOn(std::optional<QPointF> point)
{
    if (point == m_hovered)
        return;
    // The point left is reported before the one entered, so a listener that hides on the first and
    // shows on the second ends up showing.
    if (m_hovered)
        emit hovered(*m_hovered, false);
    m_hovered = point;
    if (m_hovered)
        emit hovered(*m_hovered, true);
}

void TradeOffsPoints::hoverMoveEvent(QGraphicsSceneHoverEvent* event) { hoverOn(pointAt(event->pos())); }

void TradeOffsPoints::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { hoverOn(std::nullopt); }

void TradeOffsPoints::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressed = pointAt(event->pos());
    // An ignored press goes on to the items beneath, and this item then gets no release for it.
    if (!m_pressed)
        event->ignore();
}

void TradeOffsPoints::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A click counts when press and release find the same point. The pressed point is cleared in
    // any case, so it cannot pair with a later release.
    const std::optional<QPointF> pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && pointAt(event->pos()) == pressed)
        emit clicked(*pressed);
}

}  // namespace vitrana
