/*
 * Builds a form from one elevation's brief and hands back either no brief of its own or one read
 * from the controls. The constructor fills the controls through the two build methods, and the
 * "same" tick then only greys them, so what was typed survives ticking and unticking it. Nothing
 * is kept in step while the user edits: the controls are the only state, read once when OK is
 * pressed. Bounds live as rows of widgets in a table, and a row whose value is refused keeps the
 * dialog open without anything being handed over.
 */
#include "analysis/building/BriefDialog.h"

#include "analysis/building/ElevationBriefs.h"
#include "core/figures/QtText.h"
#include "core/selection/NumberText.h"
#include "gui/NamedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vitrana {

using namespace building;

namespace {

// These are the table's column numbers: the header labels, the widgets addBoundRow places and the
// casts in accept all depend on this order.
enum BoundColumn { CriterionColumn, SideColumn, ValueColumn };

QString criterionText(const Criterion& c) { return utf8Text(c.label) + QStringLiteral(" (") + utf8Text(c.unit) + u')'; }

// Bounds name a criterion by its field with each hyphen turned into an underscore, so "a-b"
// becomes "a_b". The criterion box stores this form as its item data, and a brief's bound is
// matched against that.
std::string boundKey(const Criterion& c)
{
    std::string key(c.field);
    std::replace(key.begin(), key.end(), '-', '_');
    return key;
}

}  // namespace

// The dataset is held by reference and must outlive the dialog, while the criteria in use are the
// dialog's own list. The widgets made here and in the build methods get their parents from the
// layouts and the table, so none is deleted by hand.
BriefDialog::BriefDialog(const FacadeDataset& dataset, const QString& elevation, const ElevationBrief& start,
                         bool sameAsQuestion, QWidget* parent)
    : QDialog(parent), m_dataset(dataset), m_criteria(criteriaInUse(dataset))
{
    setObjectName(QStringLiteral("Building_BriefDialog"));
    setWindowTitle(QStringLiteral("Brief of %1").arg(elevation));
    m_same = new QCheckBox(QStringLiteral("Same as the &main window"));
    m_same->setObjectName(QStringLiteral("Building_BriefSame"));
    m_same->setChecked(sameAsQuestion);
    m_problems = new QLabel;
    m_problems->setObjectName(QStringLiteral("Building_BriefProblems"));
    m_problems->setAccessibleName(QStringLiteral("Problems with the brief"));
    m_problems->setWordWrap(true);
    m_problems->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("Building_BriefButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_same);
    layout->addWidget(buildCriteria(start));
    layout->addWidget(buildBounds(start), 1);
    layout->addWidget(m_problems);
    layout->addWidget(buttons);
    // Connected after the starting tick is set, so setting it triggers nothing; the direct call at
    // the end brings the controls into line, once both build methods have created them.
    connect(m_same, &QCheckBox::toggled, this, &BriefDialog::enableOwnBrief);
    connect(buttons, &QDialogButtonBox::accepted, this, &BriefDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BriefDialog::reject);
    enableOwnBrief();
}

QWidget* BriefDialog::buildCriteria(const ElevationBrief& start)
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // The index ties together the threshold criterion, its tick, its text field, its entry in the
    // brief and its grid row.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const Criterion& c = ThresholdCriteria[i].criterion();
        const QString field = utf8Text(c.field);
        ticks[i] = new QCheckBox(utf8Text(c.label));
        ticks[i]->setObjectName(QStringLiteral("Building_BriefTick_") + field);
        ticks[i]->setChecked(start.thresholds[i].ticked);
        thresholds[i] = new QLineEdit(QString::fromStdString(start.thresholds[i].text));
        thresholds[i]->setObjectName(QStringLiteral("Building_BriefThreshold_") + field);
        thresholds[i]->setAccessibleName(utf8Text(c.label) + QStringLiteral(" threshold"));
        // The control is only explained here; enableOwnBrief is what disables it.
        if (!datasetHas(m_dataset, c)) {
            for (QWidget* w : std::initializer_list<QWidget*>{ticks[i], thresholds[i]}) {
                w->setToolTip(QStringLiteral("not in this dataset"));
                w->setAccessibleDescription(QStringLiteral("not in this dataset"));
            }
        }
        grid->addWidget(ticks[i], int(i), 0);
        grid->addWidget(
            new QLabel(limitOf(c) == Limit::AtMost ? QStringLiteral("at most") : QStringLiteral("at least")), int(i),
            1);
        grid->addWidget(thresholds[i], int(i), 2);
        // The cost in the dataset's currency, as the criteria in use give it.
        const auto inUse = std::find(m_criteria.begin(), m_criteria.end(), c);
        grid->addWidget(new QLabel(utf8Text(inUse == m_criteria.end() ? c.unit : inUse->unit)), int(i), 3);
    }
    // The thresholds fill rows 0 to next - 1, so glazing goes on row next and shading on the one
    // after.
    const int next = int(ThresholdCriteria.size());
    m_glazingTicked = new QCheckBox(QStringLiteral("&Glazing type"));
    m_glazingTicked->setObjectName(QStringLiteral("Building_BriefGlazingTicked"));
    m_glazingTicked->setChecked(start.glazingTypeTicked);
    m_glazingType = new QComboBox;
    m_glazingType->setObjectName(QStringLiteral("Building_BriefGlazingType"));
    m_glazingType->setAccessibleName(QStringLiteral("Glazing type"));
    for (const std::string& type : m_dataset.glazingTypes())
        m_glazingType->addItem(QString::fromStdString(type));
    // A type the dataset does not list stays as the brief names it.
    const QString startType = QString::fromStdString(start.glazingType);
    if (!startType.isEmpty() && m_glazingType->findText(startType) < 0)
        m_glazingType->addItem(startType);
    // The start type was added above if it was missing, so findText finds it here. With no start
    // type the first listed one is shown, whether or not the glazing tick is set.
    m_glazingType->setCurrentIndex(startType.isEmpty() ? 0 : m_glazingType->findText(startType));
    m_shading = new QCheckBox(QStringLiteral("Only façades &without shading devices"));
    m_shading->setObjectName(QStringLiteral("Building_BriefShading"));
    m_shading->setChecked(start.shadingTicked);
    grid->addWidget(m_glazingTicked, next, 0);
    grid->addWidget(m_glazingType, next, 1, 1, 3);
    grid->addWidget(m_shading, next + 1, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    return area;
}

QWidget* BriefDialog::buildBounds(const ElevationBrief& start)
{
    m_bounds = new QTableWidget(0, 3);
    m_bounds->setObjectName(QStringLiteral("Building_BriefBounds"));
    m_bounds->setAccessibleName(QStringLiteral("Bounds on any criterion"));
    m_bounds->setHorizontalHeaderLabels({QStringLiteral("Criterion"), QStringLiteral("Side"), QStringLiteral("Value")});
    m_bounds->horizontalHeader()->setSectionResizeMode(CriterionColumn, QHeaderView::Stretch);
    m_bounds->verticalHeader()->hide();
    m_bounds->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_bounds->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table instead of stepping from cell to cell.
    m_bounds->setTabKeyNavigation(false);
    // addBoundRow writes into m_bounds, so the table must exist before the starting bounds are
    // added.
    for (const BriefBound& b : start.bounds)
        addBoundRow(b);
    m_addBound = namedButton(QStringLiteral("Building_BriefAddBound"), QStringLiteral("&Add Bound"),
                             QStringLiteral("Add a bound on any criterion of the dataset"));
    m_removeBound = namedButton(QStringLiteral("Building_BriefRemoveBound"), QStringLiteral("&Remove Bound"),
                                QStringLiteral("Remove the selected bound"));
    connect(m_addBound, &QPushButton::clicked, this, [this] {
        // front() needs at least one criterion; enableOwnBrief keeps the button disabled when
        // there is none. The new row starts on that criterion's own side with the value 0.
        addBoundRow({boundKey(m_criteria.front()), limitOf(m_criteria.front()), 0.0});
        m_bounds->setCurrentCell(m_bounds->rowCount() - 1, ValueColumn);
    });
    connect(m_removeBound, &QPushButton::clicked, this, [this] {
        // The current row is -1 when no row is current, and then nothing is removed. Removing a
        // row also deletes its three cell widgets.
        if (m_bounds->currentRow() >= 0)
            m_bounds->removeRow(m_bounds->currentRow());
    });
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("&Bounds on any criterion:"));
    caption->setBuddy(m_bounds);
    row->addWidget(caption);
    row->addStretch(1);
    row->addWidget(m_addBound);
    row->addWidget(m_removeBound);
    layout->addLayout(row);
    layout->addWidget(m_bounds, 1);
    return area;
}

// Appends one row of live widgets; the table holds no items of its own for these cells, so accept
// reads the bound back from the widgets. The first entries of the criterion box follow m_criteria
// in order, which lets an index in the box serve as an index into that list.
void BriefDialog::addBoundRow(const BriefBound& bound)
{
    const int r = m_bounds->rowCount();
    m_bounds->insertRow(r);
    auto* criterion = new QComboBox;
    criterion->setAccessibleName(QStringLiteral("Criterion of the bound"));
    for (const Criterion& c : m_criteria)
        criterion->addItem(criterionText(c), QString::fromStdString(boundKey(c)));
    // A bound on a criterion the dataset lacks stays as the brief names it.
    if (criterion->findData(QString::fromStdString(bound.key)) < 0)
        criterion->addItem(QString::fromStdString(bound.key), QString::fromStdString(bound.key));
    // The lookup cannot fail here, since a missing key has just been added as the last entry.
    criterion->setCurrentIndex(criterion->findData(QString::fromStdString(bound.key)));
    auto* side = new QComboBox;
    side->setAccessibleName(QStringLiteral("Side of the bound"));
    side->addItem(QStringLiteral("at most"), int(Limit::AtMost));
    side->addItem(QStringLiteral("at least"), int(Limit::AtLeast));
    // Index 0 is "at most" and 1 is "at least", the order in which the two items were added.
    side->setCurrentIndex(bound.limit == Limit::AtMost ? 0 : 1);
    // Another criterion picked: the side it keeps, at most where lower is
    // better.
    connect(criterion, &QComboBox::activated, side, [this, side](int picked) {
        // activated fires only when the user picks, so filling in a brief's bound never overwrites
        // its side. An index past the criteria is the extra entry for a key the dataset lacks:
        // with 12 criteria that is index 12, and the side is left alone.
        if (picked < int(m_criteria.size()))
            side->setCurrentIndex(limitOf(m_criteria[std::size_t(picked)]) == Limit::AtMost ? 0 : 1);
    });
    auto* value = new QLineEdit(QString::fromStdString(numberToText(bound.value)));
    value->setAccessibleName(QStringLiteral("Value of the bound"));
    m_bounds->setCellWidget(r, CriterionColumn, criterion);
    m_bounds->setCellWidget(r, SideColumn, side);
    m_bounds->setCellWidget(r, ValueColumn, value);
}

// Also runs each time the "same" tick changes. A threshold needs both an own brief and a criterion
// the dataset has; a disabled one keeps its tick and text, and accept still copies them into the
// brief.
void BriefDialog::enableOwnBrief()
{
    const bool own = !m_same->isChecked();
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const bool held = datasetHas(m_dataset, ThresholdCriteria[i].criterion());
        ticks[i]->setEnabled(own && held);
        thresholds[i]->setEnabled(own && held);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_glazingTicked, m_glazingType, m_shading, m_bounds, m_addBound,
                                                      m_removeBound})
        w->setEnabled(own);
    // Narrows what the loop above has just set, so it has to come after it.
    m_addBound->setEnabled(own && !m_criteria.empty());
}

void BriefDialog::accept()
{
    // With the tick set, the other controls are not read at all, so a bad bound value left in the
    // table does not hold up OK.
    if (m_same->isChecked()) {
        emit briefChosen(std::nullopt);
        return QDialog::accept();
    }
    ElevationBrief brief;
    // Threshold texts go over as typed; only the bounds are checked in this method.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i)
        brief.thresholds[i] = {ticks[i]->isChecked(), thresholds[i]->text().toStdString()};
    brief.glazingTypeTicked = m_glazingTicked->isChecked();
    brief.glazingType = m_glazingType->currentText().toStdString();
    brief.shadingTicked = m_shading->isChecked();
    QStringList refused;
    for (int r = 0; r < m_bounds->rowCount(); ++r) {
        // The casts are unchecked and rely on addBoundRow having put exactly these widget types in
        // these columns.
        const auto* criterion = static_cast<QComboBox*>(m_bounds->cellWidget(r, CriterionColumn));
        const auto* side = static_cast<QComboBox*>(m_bounds->cellWidget(r, SideColumn));
        const QString text = static_cast<QLineEdit*>(m_bounds->cellWidget(r, ValueColumn))->text();
        // Rows are numbered from 1 for the reader. A refused row is noted and the loop goes on, so
        // one press of OK reports all refused rows; skipping it also keeps readTypedNumber's
        // result from being dereferenced for that text.
        if (const std::optional<QString> problem = boundProblem(r + 1, criterion->currentText(), text)) {
            refused << *problem;
            continue;
        }
        // The key comes from the item data, not from the visible text, which also carries the
        // unit.
        brief.bounds.push_back({criterion->currentData().toString().toStdString(),
                                static_cast<Limit>(side->currentData().toInt()), *readTypedNumber(text)});
    }
    // Set on every attempt, so complaints from an earlier press disappear once they are resolved.
    // If rows 1 and 3 of three are refused, two lines are shown and the brief built so far is
    // dropped.
    m_problems->setText(refused.join(u'\n'));
    m_problems->setVisible(!refused.isEmpty());
    if (!refused.isEmpty())
        return;
    // The brief is emitted before the dialog closes, so directly connected receivers have it by
    // the time accepted is signalled.
    emit briefChosen(brief);
    QDialog::accept();
}

}  // namespace vitrana
