#include "analysis/ranking/WeightBox.h"

namespace vitrana {

WeightBox::WeightBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Enough for every weight "Can it win?" gives on the box's 0 to 10.
    constexpr int Decimals = 15;
    setDecimals(Decimals);
    setRange(0, 10);
    setSingleStep(0.1);
}

QString WeightBox::textFromValue(double value) const
{
    QLocale shown = locale();
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', QLocale::FloatingPointShortest);
}

}  // namespace vitrana
