#pragma once

#include <QDoubleSpinBox>

namespace vitrana {

// A weight's number box: it holds a weight to many decimals and shows it in
// its shortest text ("2.5503", "1"), so that weights set from an answer read
// as they were worked out; the arrows step by a tenth.
class WeightBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit WeightBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    // Room for a weight of six digits, as "Can it win?" may give.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace vitrana
