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
    QSpinBox* m_period = nullptr;
    QComboBox* m_discountKind = nullptr;
    QDoubleSpinBox* m_discountRate = nullptr;
    QDoubleSpinBox* m_escalation = nullptr;
    QDoubleSpinBox* m_serviceLife = nullptr;
    QDoubleSpinBox* m_heatCarbon = nullptr;
    QLabel* m_heatPath = nullptr;
    QPushButton* m_heatConstant = nullptr;
    QDoubleSpinBox* m_coolCarbon = nullptr;
    QLabel* m_coolPath = nullptr;
    QPushButton* m_coolConstant = nullptr;
    QSpinBox* m_startYear = nullptr;
    QPushButton* m_defaults = nullptr;

    void buildForm();
    void connectControls();
    void showFactor(const CarbonFactor& factor, QDoubleSpinBox* box, QLabel* path, QPushButton* constant);
    void change(const QString& step, Input input, const std::function<void(AppraisalInputs&)>& edit);

    AppraisalInputs m_inputs;
};

}  // namespace vitrana
