#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPointF>

#include <optional>
#include <vector>

class QChart;
class QScatterSeries;

namespace vitrana {

// The options' points on the trade-offs chart, in layers drawn one over the
// other, each in the look (marker size, border and fill) of a scatter series
// that stays empty and gives the legend its entry. One graphics item paints
// every point from one marker drawn once per layer, where a scatter series
// keeps a graphics item for each of its points: at 10,000 options those
// items took most of the time the window took to open. Vector devices (an
// SVG export) get each marker drawn as an ellipse.
//
// Hovering and clicking a point say so as a scatter series does, with the
// point's figures: the point drawn last under the mouse, the top layer's first.
class TradeOffsPoints : public QGraphicsObject {
    Q_OBJECT

public:
    // A layer for each of `styles`, the first drawn first; the series must
    // be in `chart`, attached to its axes.
    TradeOffsPoints(QChart* chart, const std::vector<QScatterSeries*>& styles);

    void setPoints(int layer, QList<QPointF> points);
    const QList<QPointF>& points(int layer) const { return m_layers[std::size_t(layer)].points; }
    // After a layer's series changed its look.
    void restyle();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void hovered(const QPointF& point, bool entered);
    void clicked(const QPointF& point);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct Layer {
        QScatterSeries* style = nullptr;
        QList<QPointF> points;
        QImage marker;  // drawn for the device pixel ratio it holds
    };

    QPointF positionOf(const Layer& layer, const QPointF& point) const;
    std::optional<QPointF> pointAt(const QPointF& position) const;
    const QImage& markerFor(Layer& layer, qreal devicePixelRatio);
    void hoverOn(std::optional<QPointF> point);

    QChart* m_chart;
    std::vector<Layer> m_layers;
    std::optional<QPointF> m_hovered;
    std::optional<QPointF> m_pressed;
};

}  // namespace vitrana
