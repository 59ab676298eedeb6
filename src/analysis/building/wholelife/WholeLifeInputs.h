#pragma once

#include "core/appraisal/AppraisalInputs.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vitrana {

// The inputs of the whole-life appraisal, each with its default and where
// that comes from. Shows the inputs it is given; every change a user makes
// is told as the whole set of inputs it leads to, with the name of the
// step and the input (for one undo step per input typed in).
class WholeLifeInputs : public QWidget {
    Q_OBJECT

public:
    explicit WholeLifeInputs(QWidget* parent = nullptr);

    // Shows the inputs without telling of a change.
    void show(const AppraisalInputs& inputs);
    const AppraisalInputs& inputs() const { return m_inputs; }

    // The inputs in the order of their merge keys.
    enum class Input { Period, Discount, Escalation, ServiceLife, HeatCarbon, CoolCarbon, StartYear, All };

signals:
    void edited(const QString& step, vitrana::WholeLifeInputs::Input input, const vitrana::AppraisalInputs& inputs);

private:
    // Tests find the controls by their object names.
    QSpinBox* period = nullptr;
    QComboBox* discountKind = nullptr;
    QDoubleSpinBox* discountRate = nullptr;
    QDoubleSpinBox* escalation = nullptr;
    QDoubleSpinBox* serviceLife = nullptr;
    QDoubleSpinBox* heatCarbon = nullptr;
    QLabel* heatPath = nullptr;
    QPushButton* heatConstant = nullptr;
    QDoubleSpinBox* coolCarbon = nullptr;
    QLabel* coolPath = nullptr;
    QPushButton* coolConstant = nullptr;
    QSpinBox* startYear = nullptr;
    QPushButton* defaults = nullptr;

    void buildForm();
    void connectControls();
    void showFactor(const CarbonFactor& factor, QDoubleSpinBox* box, QLabel* path, QPushButton* constant);
    void change(const QString& step, Input input, const std::function<void(AppraisalInputs&)>& edit);

    AppraisalInputs m_inputs;
};

}  // namespace vitrana
