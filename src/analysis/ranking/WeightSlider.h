#pragma once

#include <QSlider>

#include <optional>

namespace vitrana {

// A weight's slider, in tenths of a weight, that draws on its track the
// stretch within which the first option stays first.
class WeightSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr int StepsPerWeight = 10;

    explicit WeightSlider(QWidget* parent = nullptr);

    // The stretch from low to high (empty: to the end), in weights; none
    // when the weight takes no part.
    void showStretch(std::optional<double> low, std::optional<double> high);
    void hideStretch();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> m_low;
    std::optional<double> m_high;
};

}  // namespace vitrana
