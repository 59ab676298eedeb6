#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vitrana::test {

// Relative luminance and contrast ratio as the accessibility guidelines
// (WCAG 2) define them: 1:1 for equal colours up to 21:1 for black on white.
inline double luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vitrana::test
