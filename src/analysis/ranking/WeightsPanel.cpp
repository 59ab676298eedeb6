/*
 * Keeps one weight per criterion and mirrors it in the slider and the box of its row. A move of
 * either control goes through setWeight, which stores the weight, refreshes the controls with
 * their signals blocked and then emits weightMoved; showWeights refreshes them too but emits
 * nothing. The criteria, weights and rows share one index, which is also the grid line, so
 * setCriteria rebuilds all three together. showStability then marks on each row how far its weight
 * may move.
 */
#include "analysis/ranking/WeightsPanel.h"

#include "analysis/ranking/RankingTable.h"
#include "analysis/ranking/StretchText.h"
#include "analysis/ranking/WeightBox.h"
#include "analysis/ranking/WeightSlider.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace vitrana {
namespace {

// The swatch of a criterion's colour in the bars, beside its weight.
QLabel* colourKey(CriterionId id, const QString& label)
{
    auto* key = new QLabel;
    // Two thirds of the text height, so the swatch grows with the font.
    const int side = key->fontMetrics().height() * 2 / 3;
    QPixmap swatch(side, side);
    swatch.fill(contributionColour(id));
    key->setPixmap(swatch);
    key->setAccessibleName(QStringLiteral("Colour of %1 in the bars").arg(label.toLower()));
    return key;
}

}  // namespace

WeightsPanel::WeightsPanel(QWidget* parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setColumnStretch(2, 1);
}

void WeightsPanel::setCriteria(std::vector<Criterion> criteria)
{
    m_criteria = std::move(criteria);
    // Taking an item from the layout does not delete its widget, so both are deleted here. The
    // connections of the old sliders and boxes go with them, and with those the row numbers they
    // captured.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    // New sliders and boxes start at 0 as well, so the controls agree with the weights without a
    // call to showValues.
    m_weights.assign(m_criteria.size(), 0.0);
    for (std::size_t row = 0; row < m_criteria.size(); ++row)
        addRow(row);
}

void WeightsPanel::addRow(std::size_t row)
{
    const QString key = QString::fromUtf8(m_criteria[row].key);
    const QString name = label(row);
    Row& controls = m_rows.emplace_back();
    controls.slider = new WeightSlider;
    controls.slider->setObjectName(QStringLiteral("Ranking_Weight_") + key);
    controls.slider->setAccessibleName(QStringLiteral("Weight of ") + name.toLower());
    controls.box = new WeightBox;
    controls.box->setObjectName(QStringLiteral("Ranking_WeightBox_") + key);
    controls.box->setAccessibleName(QStringLiteral("Weight of ") + name.toLower() + QStringLiteral(", number"));
    auto* caption = new QLabel(name + QLatin1Char(':'));
    caption->setBuddy(controls.slider);
    controls.stretch = new QLabel;
    controls.stretch->setObjectName(QStringLiteral("Ranking_Stretch_") + key);
    const int line = int(row);
    // The widgets were made without a parent; adding them to the grid makes them children of the
    // panel, which then owns them.
    m_grid->addWidget(colourKey(criterionAt(row), name), line, 0);
    m_grid->addWidget(caption, line, 1);
    m_grid->addWidget(controls.slider, line, 2);
    m_grid->addWidget(controls.box, line, 3);
    m_grid->addWidget(controls.stretch, line, 4);
    // The row's number is captured, not the reference to its controls, which may dangle once
    // m_rows grows for the next row.
    connect(controls.slider, &QSlider::valueChanged, this,
            [this, row](int steps) { setWeight(row, double(steps) / WeightSlider::StepsPerWeight); });
    connect(controls.box, &QDoubleSpinBox::valueChanged, this, [this, row](double weight) { setWeight(row, weight); });
}

CriterionId WeightsPanel::criterionAt(std::size_t row) const { return criterionId(m_criteria[row]); }

QString WeightsPanel::label(std::size_t row) const { return QString::fromUtf8(m_criteria[row].label); }

void WeightsPanel::showWeights(const CriterionWeights& weights)
{
    // Starting from 0 covers the criteria the weights leave out. A weight whose criterion has no
    // row is ignored, and of two for the same criterion the later one stands.
    std::fill(m_weights.begin(), m_weights.end(), 0.0);
    for (std::size_t row = 0; row < m_weights.size(); ++row) {
        for (const CriterionWeight& w : weights) {
            if (w.id == criterionAt(row))
                m_weights[row] = std::min(w.weight, 10.0);
        }
    }
    showValues();
}

void WeightsPanel::showValues()
{
    for (std::size_t row = 0; row < m_weights.size(); ++row) {
        // Unblocked, the slider would report its rounded position back as a weight: 2.5503 is
        // shown at step 26, which would return through setWeight as 2.6 and overwrite the exact
        // value.
        const QSignalBlocker keepSlider(m_rows[row].slider);
        const QSignalBlocker keepBox(m_rows[row].box);
        m_rows[row].slider->setValue(int(std::lround(m_weights[row] * WeightSlider::StepsPerWeight)));
        m_rows[row].box->setValue(m_weights[row]);
    }
}

// A weight moved on its slider or typed in its box: the other control
// follows.
void WeightsPanel::setWeight(std::size_t row, double weight)
{
    m_weights[row] = weight;
    showValues();
    emit weightMoved(row);
}

void WeightsPanel::showStability(const Ranking& ranking, const EntryText& entry)
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        WeightSlider* slider = m_rows[row].slider;
        const auto s = std::find_if(ranking.stability.begin(), ranking.stability.end(),
                                    [&](const StabilityInterval& s) { return s.criterion == criterionAt(row); });
        // Without a stretch for this criterion, the band, the tooltip and the words of the ranking
        // before are all cleared, so that none of them outlives it.
        if (s == ranking.stability.end()) {
            slider->hideStretch();
            slider->setToolTip(QString());
            slider->setAccessibleDescription(QString());
            m_rows[row].stretch->hide();
            continue;
        }
        slider->showStretch(s->low, s->high);
        // A ranking that holds a stretch must also hold at least one option, since the first one
        // is named here.
        const QString text = stretchText(*s, ranking.options.front().option, entry);
        slider->setToolTip(text);
        slider->setAccessibleDescription(text);
        m_rows[row].stretch->setText(stretchWords(*s, ranking.options.front().option, entry));
        m_rows[row].stretch->show();
    }
}

}  // namespace vitrana
