/*
 * Slider over weights 0 to 10 in steps of a tenth, with a translucent band along its groove for a
 * stretch of weights. Showing or hiding the stretch only stores its bounds and asks for a repaint;
 * the bounds become pixels while painting, and the slider is drawn over the band.
 */
#include "analysis/ranking/WeightSlider.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace vitrana {

WeightSlider::WeightSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 10 * StepsPerWeight);
    setSingleStep(1);
    setPageStep(StepsPerWeight);
}

void WeightSlider::showStretch(std::optional<double> low, std::optional<double> high)
{
    m_low = low;
    m_high = high;
    update();
}

void WeightSlider::hideStretch()
{
    m_low.reset();
    m_high.reset();
    update();
}

void WeightSlider::paintEvent(QPaintEvent* event)
{
    // An empty low means no band at all; an empty high alone runs the band to the groove's right
    // end.
    if (m_low) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        // The handle's centre travels from half its width in to half its
        // width short of the groove's ends.
        const int span = groove.width() - handle.width();
        const auto x = [&](double weight) {
            // A bound past the range stays on the track: 12.5 gives 125 steps, held to 100. The
            // cast drops the fraction, so 1.27 lands on step 12.
            const int steps = int(std::clamp(weight * StepsPerWeight, double(minimum()), double(maximum())));
            return groove.left() + handle.width() / 2
                   + QStyle::sliderPositionFromValue(minimum(), maximum(), steps, span);
        };
        const int left = x(*m_low);
        const int right = m_high ? x(*m_high) : groove.right();
        QPainter painter(this);
        QColor band = palette().color(QPalette::Highlight);
        band.setAlpha(90);
        // At least two pixels wide, so that a stretch of no length can still be seen.
        painter.fillRect(QRect(left, groove.top(), std::max(right - left, 2), groove.height()).adjusted(0, -3, 0, 3),
                         band);
    }
    // The band's painter has gone out of scope by now; a widget takes only one active painter at a
    // time.
    QSlider::paintEvent(event);
}

}  // namespace vitrana
