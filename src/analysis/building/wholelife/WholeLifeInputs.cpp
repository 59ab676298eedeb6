/*
 * Builds the form for the appraisal inputs and turns each change a user makes into a complete new
 * set. A control's signal goes to change(), which edits a copy of m_inputs, checks it and emits
 * edited(); show() goes the other way and fills the controls with their signals blocked. m_inputs
 * is the last set shown or accepted and the base of the next edit, so a value that its control
 * rounds survives edits of the others. Percentages are held as fractions and converted only at the
 * controls.
 */
#include "analysis/building/wholelife/WholeLifeInputs.h"

#include "core/selection/NumberText.h"
#include "gui/NamedButton.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace vitrana {
namespace {

// With keyboard tracking off the box reports a typed number once it is complete: 125 arrives as
// one change, not as 1, 12 and 125. The box has no parent yet; the layout gives it one.
QDoubleSpinBox* numberBox(const QString& name, const QString& accessible, double min, double max, int decimals,
                          const QString& suffix)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

// A default and its source, beside its input.
QLabel* sourceLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The buddy lets the caption's & letter, pressed with Alt, move the focus to the control.
QLabel* buddy(const QString& caption, QWidget* control)
{
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    return label;
}

}  // namespace

WholeLifeInputs::WholeLifeInputs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WholeLife_Inputs"));
    buildForm();
    // The controls are connected after they are built, so setting their ranges is told to nobody;
    // show() then brings them to the default inputs held in m_inputs.
    connectControls();
    show(m_inputs);
}

void WholeLifeInputs::buildForm()
{
    m_period = new QSpinBox;
    m_period->setObjectName(QStringLiteral("WholeLife_Period"));
    m_period->setAccessibleName(QStringLiteral("Study period in years"));
    m_period->setRange(1, MaxPeriod);
    m_period->setSuffix(QStringLiteral(" years"));
    m_period->setKeyboardTracking(false);
    m_discountKind = new QComboBox;
    m_discountKind->setObjectName(QStringLiteral("WholeLife_DiscountKind"));
    m_discountKind->setAccessibleName(QStringLiteral("Discount"));
    // The order matters: index 0 is read as the Green Book in connectControls() and set as such in
    // show().
    m_discountKind->addItems({QStringLiteral("Green Book rates"), QStringLiteral("One rate")});
    // A lowest rate of -99.9 % keeps 1 + rate above zero, at 0.001.
    m_discountRate = numberBox(QStringLiteral("WholeLife_DiscountRate"), QStringLiteral("Discount rate, % a year"),
                               -99.9, 100, 2, QStringLiteral(" % a year"));
    m_escalation =
        numberBox(QStringLiteral("WholeLife_Escalation"), QStringLiteral("Real rise of energy prices, % a year"), -99.9,
                  100, 2, QStringLiteral(" % a year"));
    m_serviceLife = numberBox(QStringLiteral("WholeLife_ServiceLife"),
                              QStringLiteral("Service life where the dataset gives none, years"), 1, 1000, 1,
                              QStringLiteral(" years"));
    m_heatCarbon = numberBox(QStringLiteral("WholeLife_HeatCarbon"),
                             QStringLiteral("Heating carbon factor, kgCO2e per kWh delivered"), 0, 10, 3,
                             QStringLiteral(" kgCO2e/kWh"));
    m_coolCarbon = numberBox(QStringLiteral("WholeLife_CoolCarbon"),
                             QStringLiteral("Cooling carbon factor, kgCO2e per kWh delivered"), 0, 10, 3,
                             QStringLiteral(" kgCO2e/kWh"));
    m_heatPath = new QLabel;
    m_heatPath->setObjectName(QStringLiteral("WholeLife_HeatPath"));
    m_heatPath->setWordWrap(true);
    m_coolPath = new QLabel;
    m_coolPath->setObjectName(QStringLiteral("WholeLife_CoolPath"));
    m_coolPath->setWordWrap(true);
    m_heatConstant = namedButton(QStringLiteral("WholeLife_HeatConstant"), QStringLiteral("Use a Constant"),
                                 QStringLiteral("Replace the heating factor's path by its first factor"));
    m_coolConstant = namedButton(QStringLiteral("WholeLife_CoolConstant"), QStringLiteral("Use a Constant"),
                                 QStringLiteral("Replace the cooling factor's path by its first factor"));
    m_startYear = new QSpinBox;
    m_startYear->setObjectName(QStringLiteral("WholeLife_StartYear"));
    m_startYear->setAccessibleName(QStringLiteral("Calendar year of the first year of operation"));
    m_startYear->setRange(0, 9999);
    // The lowest value, 0, is shown as "none" and stands for no start year, both in show() and
    // when the box changes.
    m_startYear->setSpecialValueText(QStringLiteral("none"));
    m_startYear->setKeyboardTracking(false);
    m_defaults = namedButton(QStringLiteral("WholeLife_Defaults"), QStringLiteral("Defaults"),
                             QStringLiteral("Set every whole-life input to its default"));

    // The grid belongs to this widget and makes it the parent of every control added, which is why
    // they are created without one.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each column here is three grid columns, for caption, control and source: column 1 takes grid
    // columns 3, 4 and 5.
    const auto add = [grid](int row, int column, const QString& caption, QWidget* control, QWidget* source) {
        grid->addWidget(buddy(caption, control), row, column * 3);
        grid->addWidget(control, row, column * 3 + 1);
        grid->addWidget(source, row, column * 3 + 2);
    };
    add(0, 0, QStringLiteral("Study perio&d"), m_period,
        sourceLabel(QStringLiteral("WholeLife_PeriodSource"), QStringLiteral("default %1").arg(DefaultPeriod)));
    add(1, 0, QStringLiteral("Disco&unt"), m_discountKind,
        sourceLabel(QStringLiteral("WholeLife_DiscountSource"),
                    QStringLiteral("default: HM Treasury's Green Book, 3.5 % a year to year 30, 3.0 % to 75, "
                                   "2.5 % after")));
    add(2, 0, QStringLiteral("One rate"), m_discountRate, new QWidget);
    add(3, 0, QStringLiteral("Energ&y price rise"), m_escalation,
        sourceLabel(QStringLiteral("WholeLife_EscalationSource"), QStringLiteral("default 0, real terms")));
    add(0, 1, QStringLiteral("Ser&vice life"), m_serviceLife,
        sourceLabel(QStringLiteral("WholeLife_ServiceLifeSource"),
                    QStringLiteral("default %1, where the dataset gives none").arg(DefaultServiceLife)));
    add(1, 1, QStringLiteral("Heating &carbon"), m_heatCarbon,
        sourceLabel(QStringLiteral("WholeLife_HeatSource"),
                    QStringLiteral("default %1, natural gas, UK SAP 10.2")
                        .arg(QString::fromStdString(shortestNumberText(DefaultHeatCarbon)))));
    add(2, 1, QStringLiteral("Cooling carbon"), m_coolCarbon,
        sourceLabel(QStringLiteral("WholeLife_CoolSource"),
                    QStringLiteral("default %1, grid electricity, UK SAP 10.2")
                        .arg(QString::fromStdString(shortestNumberText(DefaultCoolCarbon)))));
    add(3, 1, QStringLiteral("Path start year"), m_startYear,
        sourceLabel(QStringLiteral("WholeLife_StartYearSource"),
                    QStringLiteral("default none: a path counts years of operation from 1")));
    // A path's text spans the caption and control columns, with its button in the source column;
    // showFactor() hides both while the factor is a constant.
    grid->addWidget(m_heatPath, 4, 3, 1, 2);
    grid->addWidget(m_heatConstant, 4, 5);
    grid->addWidget(m_coolPath, 5, 3, 1, 2);
    grid->addWidget(m_coolConstant, 5, 5);
    grid->addWidget(m_defaults, 4, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
}

void WholeLifeInputs::connectControls()
{
    connect(m_period, &QSpinBox::valueChanged, this, [this](int years) {
        change(QStringLiteral("Study Period"), Input::Period, [years](AppraisalInputs& a) { a.period = years; });
    });
    // Both discount controls come here, since the discount depends on the two together. The
    // percentage is divided by 100, so 5 becomes a rate of 0.05; under the Green Book the rate box
    // is ignored.
    const auto readDiscount = [this] {
        const bool greenBook = m_discountKind->currentIndex() == 0;
        change(QStringLiteral("Discount"), Input::Discount, [this, greenBook](AppraisalInputs& a) {
            a.discount = greenBook ? Discount{} : Discount::fixedRate(m_discountRate->value() / 100);
        });
    };
    connect(m_discountKind, &QComboBox::currentIndexChanged, this, readDiscount);
    connect(m_discountRate, &QDoubleSpinBox::valueChanged, this, readDiscount);
    connect(m_escalation, &QDoubleSpinBox::valueChanged, this, [this](double percent) {
        change(QStringLiteral("Energy Price Rise"), Input::Escalation,
               [percent](AppraisalInputs& a) { a.escalation = percent / 100; });
    });
    connect(m_serviceLife, &QDoubleSpinBox::valueChanged, this, [this](double years) {
        change(QStringLiteral("Service Life"), Input::ServiceLife,
               [years](AppraisalInputs& a) { a.serviceLife = years; });
    });
    // A factor typed in becomes a constant. showFactor() disables the box while the factor is a
    // path, so typing cannot replace a path here.
    connect(m_heatCarbon, &QDoubleSpinBox::valueChanged, this, [this](double factor) {
        change(QStringLiteral("Heating Carbon Factor"), Input::HeatCarbon,
               [factor](AppraisalInputs& a) { a.heatCarbon = CarbonFactor::fixed(factor); });
    });
    connect(m_coolCarbon, &QDoubleSpinBox::valueChanged, this, [this](double factor) {
        change(QStringLiteral("Cooling Carbon Factor"), Input::CoolCarbon,
               [factor](AppraisalInputs& a) { a.coolCarbon = CarbonFactor::fixed(factor); });
    });
    // front() needs a non-empty path; showFactor() offers the button only while the factor is a
    // path.
    connect(m_heatConstant, &QPushButton::clicked, this, [this] {
        change(QStringLiteral("Heating Carbon Factor"), Input::HeatCarbon,
               [](AppraisalInputs& a) { a.heatCarbon = CarbonFactor::fixed(a.heatCarbon.path.front().factor); });
    });
    connect(m_coolConstant, &QPushButton::clicked, this, [this] {
        change(QStringLiteral("Cooling Carbon Factor"), Input::CoolCarbon,
               [](AppraisalInputs& a) { a.coolCarbon = CarbonFactor::fixed(a.coolCarbon.path.front().factor); });
    });
    connect(m_startYear, &QSpinBox::valueChanged, this, [this](int year) {
        change(QStringLiteral("Path Start Year"), Input::StartYear,
               [year](AppraisalInputs& a) { a.startYear = year > 0 ? std::optional<int>(year) : std::nullopt; });
    });
    // The whole set is replaced at once, so this is a single step; when the inputs are the
    // defaults already, change() tells nothing.
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        change(QStringLiteral("Whole-Life Defaults"), Input::All, [](AppraisalInputs& a) { a = AppraisalInputs{}; });
    });
}

// Every edit a user makes passes through here. It is tried on a copy, so a set that
// appraisalProblem() refuses leaves m_inputs as it was, and an edit that changes nothing is not
// told, which keeps empty steps out of the undo history. The controls are not touched; show() does
// that when the receiver hands the new inputs back.
void WholeLifeInputs::change(const QString& step, Input input, const std::function<void(AppraisalInputs&)>& edit)
{
    AppraisalInputs next = m_inputs;
    edit(next);
    if (next == m_inputs || appraisalProblem(next))
        return;
    m_inputs = next;
    emit edited(step, input, m_inputs);
}

// The blocker keeps setValue() from coming back as an edit that would turn a path into a constant.
// On a path the box shows the first factor, the very number the button would fix.
void WholeLifeInputs::showFactor(const CarbonFactor& factor, QDoubleSpinBox* box, QLabel* path, QPushButton* constant)
{
    const QSignalBlocker keep(box);
    box->setEnabled(!factor.isPath());
    box->setValue(factor.isPath() ? factor.path.front().factor : factor.constant);
    path->setText(factor.isPath() ? QString::fromStdString(carbonFactorText(factor)) : QString());
    path->setVisible(factor.isPath());
    constant->setVisible(factor.isPath());
}

void WholeLifeInputs::show(const AppraisalInputs& inputs)
{
    m_inputs = inputs;
    // Without these blockers, filling a control would come back through change(). The boxes also
    // round: a rate of 0.01234 shows as 1.23 and would be written back as 0.0123.
    const QSignalBlocker keepPeriod(m_period), keepKind(m_discountKind), keepRate(m_discountRate),
        keepEscalation(m_escalation), keepLife(m_serviceLife), keepStart(m_startYear);
    m_period->setValue(inputs.period);
    m_discountKind->setCurrentIndex(inputs.discount.greenBook ? 0 : 1);
    m_discountRate->setEnabled(!inputs.discount.greenBook);
    // Under the Green Book the disabled box shows its rate to year 30, so a switch to one rate
    // starts from there.
    m_discountRate->setValue(inputs.discount.greenBook ? GreenBookRateToYear30 * 100 : inputs.discount.rate * 100);
    m_escalation->setValue(inputs.escalation * 100);
    m_serviceLife->setValue(inputs.serviceLife);
    showFactor(inputs.heatCarbon, m_heatCarbon, m_heatPath, m_heatConstant);
    showFactor(inputs.coolCarbon, m_coolCarbon, m_coolPath, m_coolConstant);
    m_startYear->setValue(inputs.startYear.value_or(0));
}

}  // namespace vitrana
