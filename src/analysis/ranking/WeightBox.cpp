/*
 * Number box for a weight from 0 to 10 that keeps 15 decimals but shows only the digits a value
 * needs.
 */
#include "analysis/ranking/WeightBox.h"

#include <algorithm>

namespace vitrana {

WeightBox::WeightBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Enough for every weight "Can it win?" gives on the box's 0 to 10.
    constexpr int Decimals = 15;
    // A spin box rounds its value to its decimals: the default two would turn 2.5503 into 2.55.
    setDecimals(Decimals);
    setRange(0, 10);
    setSingleStep(0.1);
}

QSize WeightBox::sizeHint() const
{
    // Qt measures the texts of the range's ends, here as short as "10", so the extra width of a
    // longer weight is added.
    const QSize hint = QDoubleSpinBox::sizeHint();
    const int widest = fontMetrics().horizontalAdvance(textFromValue(0.123456));
    const int shown = fontMetrics().horizontalAdvance(textFromValue(maximum()));
    return {hint.width() + std::max(0, widest - shown), hint.height()};
}

QString WeightBox::textFromValue(double value) const
{
    QLocale shown = locale();
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace vitrana
