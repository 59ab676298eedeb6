// The Building window's choices: the total its systems are ordered by,
// among the dataset's totals (and the life totals once the project is
// appraised), and the energy prices, in the dataset's currency.
#include "analysis/building/BuildingWindow.h"

#include "analysis/building/ElevationTableModel.h"
#include "core/figures/QtText.h"
#include "gui/SelectionHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>

namespace vitrana {

using namespace building;

namespace {

// The life measure a life total's id names.
LifeMeasure lifeMeasureOf(CriterionId id)
{
    return id == CriterionId::WholeLifeCarbon ? LifeMeasure::WholeLifeCarbon : LifeMeasure::LifeCycleCost;
}

CriterionId lifeCriterionId(LifeMeasure measure)
{
    return measure == LifeMeasure::WholeLifeCarbon ? CriterionId::WholeLifeCarbon : CriterionId::LifeCycleCost;
}

}  // namespace

std::vector<std::pair<QString, int>> BuildingWindow::orderItems() const
{
    std::vector<std::pair<QString, int>> items;
    for (const Criterion& c : buildingTotalCriteria(m_host.dataset()))
        items.emplace_back(utf8Text(c.label), int(criterionId(c)));
    // The totals over the life, once the project has an appraisal or is
    // ordered by one.
    if (m_host.project().appraisal || building().byLife) {
        for (const Criterion& c : LifeCriteria)
            items.emplace_back(utf8Text(c.label), int(criterionId(c)));
    }
    return items;
}

// The list as the dataset and the project have it, filled again only when
// it changes, so that a list being looked at stays as it is.
void BuildingWindow::fillOrderList()
{
    const std::vector<std::pair<QString, int>> items = orderItems();
    bool same = int(items.size()) == m_orderBy->count();
    for (int i = 0; same && i < m_orderBy->count(); ++i)
        same = m_orderBy->itemText(i) == items[std::size_t(i)].first
               && m_orderBy->itemData(i) == items[std::size_t(i)].second;
    if (same)
        return;
    m_orderBy->clear();
    for (const auto& [text, id] : items)
        m_orderBy->addItem(text, id);
}

// The prices' captions in the dataset's currency.
void BuildingWindow::showCurrency()
{
    const QString symbol = QString::fromStdString(m_host.dataset().provenance().currency);
    m_heatPriceCaption->setText(QStringLiteral("Heating &price %1/kWh").arg(symbol));
    m_coolPriceCaption->setText(QStringLiteral("Cooling pr&ice %1/kWh").arg(symbol));
    m_heatPrice->setAccessibleName(QStringLiteral("Heating price, %1 per kWh").arg(symbol));
    m_coolPrice->setAccessibleName(QStringLiteral("Cooling price, %1 per kWh").arg(symbol));
    m_energy->setToolTip(QStringLiteral("Turn the annual demands into %1 a year, and each system's payback against "
                                        "the benchmark option")
                             .arg(symbol));
}

void BuildingWindow::showChoices()
{
    const BuildingInputs& shown = building();
    const QSignalBlocker keepBy(m_orderBy);
    fillOrderList();
    const CriterionId by = shown.byLife ? lifeCriterionId(*shown.byLife) : buildingOrder(shown, m_host.dataset());
    m_orderBy->setCurrentIndex(std::max(0, m_orderBy->findData(int(by))));
    showCurrency();
    const QSignalBlocker keepEnergy(m_energy);
    m_energy->setChecked(shown.energy.has_value());
    const EnergyPrices prices = shown.energy.value_or(
        EnergyPrices{m_heatPrice->value(), m_heatEfficiency->value(), m_coolPrice->value(), m_coolCop->value()});
    const std::array<std::pair<QDoubleSpinBox*, double>, 4> figures = {{{m_heatPrice, prices.heatPrice},
                                                                        {m_heatEfficiency, prices.heatEfficiency},
                                                                        {m_coolPrice, prices.coolPrice},
                                                                        {m_coolCop, prices.coolCop}}};
    for (const auto& [box, value] : figures) {
        const QSignalBlocker keep(box);
        box->setValue(value);
        box->setEnabled(m_energy->isChecked());
    }
}

// What the order and prices give the building: a life total or one of the
// dataset's own orders by it and keeps the total of the built-in figures
// the building had; the own one by its key, so that it outlasts a dataset
// that lacks it.
BuildingInputs BuildingWindow::choicesOfControls() const
{
    BuildingInputs choices;
    const auto picked = static_cast<CriterionId>(m_orderBy->currentData().toInt());
    choices.by = building().by;
    if (isLifeCriterionId(picked))
        choices.byLife = lifeMeasureOf(picked);
    else if (isOwnCriterionId(picked))
        choices.byOwn = std::string(criterionIn(m_host.dataset(), picked).field);
    else
        choices.by = picked;
    if (m_energy->isChecked())
        choices.energy =
            EnergyPrices{m_heatPrice->value(), m_heatEfficiency->value(), m_coolPrice->value(), m_coolCop->value()};
    return choices;
}

void BuildingWindow::readChoices()
{
    for (QDoubleSpinBox* box : {m_heatPrice, m_heatEfficiency, m_coolPrice, m_coolCop})
        box->setEnabled(m_energy->isChecked());
    setOrderAndPrices(m_host.projectModel(), choicesOfControls());
}

// The total the systems are ordered by, as the summary and the exports
// name it.
QString BuildingWindow::orderText() const
{
    const BuildingInputs& shown = building();
    const Criterion by = shown.byLife ? criterion(lifeCriterionId(*shown.byLife))
                                      : criterionIn(m_host.dataset(), buildingOrder(shown, m_host.dataset()));
    return utf8Text(by.label).toLower();
}

}  // namespace vitrana
