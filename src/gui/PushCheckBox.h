#pragma once

#include <QCheckBox>

namespace vitrana {

// A criterion's tick: a push-style toggle that shows a black cross when
// unticked and a black tick when ticked.
class PushCheckBox : public QCheckBox {
    Q_OBJECT

public:
    PushCheckBox(QWidget* parent, const QString& name, const QRect& geometry);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vitrana
