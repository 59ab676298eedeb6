/*
 * Holds the figures, verdicts and notes of the compared options as a Qt table model, with the
 * delegate that edits the verdict row. show() takes a comparison and rebuilds the headings and one
 * flat vector of cells, whose row length is the number of options; data() reads it back by the
 * same arithmetic. Verdicts and notes live apart in m_decisions, so showDecisions() can renew them
 * without touching the figures. An edit runs from the delegate to setData(), which stores nothing
 * and emits a signal; the cell shows the new value once showDecisions() is called again.
 */
#include "analysis/compare/CompareTable.h"

#include "analysis/compare/CompareExport.h"
#include "analysis/compare/CompareTexts.h"
#include "core/selection/NumberText.h"
#include "gui/ShortlistAdding.h"

#include <QComboBox>
#include <QFont>

#include <algorithm>
#include <array>

namespace vitrana::compare {
namespace {

// The order here is the order of the choices in a verdict's list, and setData() accepts a number
// only if its verdict is found here.
constexpr std::array<Verdict, 3> Verdicts = {Verdict::Keep, Verdict::Maybe, Verdict::Reject};

// The option a verdict cell is of, for its list's name.
constexpr int OptionRole = ExportRole + 1;

}  // namespace

QString verdictCaption(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Keep: return QStringLiteral("Keep");
    case Verdict::Maybe: return QStringLiteral("Maybe");
    // Reject leaves the switch for the return below it, so the function also ends in a return for
    // a value that is none of the enumerators.
    case Verdict::Reject: break;
    }
    return QStringLiteral("Reject");
}

void CompareTableModel::show(const FacadeDataset& dataset, const ShortlistComparison& comparison,
                             const Shortlist& shortlist, const QList<QIcon>& headingIcons)
{
    // The same options under the same headings are refilled in place, so
    // that the verdicts' lists (and the focus on one) stay.
    const QStringList headingsBefore = m_rowHeadings;
    // The order counts as well as the members: options 3, 7 after 7, 3 are another shape, since
    // each column would then stand for a different option.
    const bool sameShape = comparison.options == m_options;
    if (!sameShape)
        beginResetModel();
    // Set before the cells are filled, because cell() and fillComparison() take the row length
    // from m_options.
    m_options = comparison.options;
    m_headingIcons = headingIcons;
    m_optionNames.clear();
    for (int option : m_options)
        m_optionNames << QString::fromStdString(dataset.optionName(option));
    fillComparison(dataset, comparison);
    if (!sameShape) {
        endResetModel();
    } else if (m_rowHeadings.size() != headingsBefore.size()) {
        // With the same options the row count still changes when a criterion comes or goes or
        // gains a threshold row. dataChanged cannot tell a view of new rows, so the model is
        // reset.
        beginResetModel();
        endResetModel();
    } else {
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        // Without options columnCount() - 1 is -1 and there is no cell to name as the last one.
        // The vertical headings above need no such test, as the fixed rows are there even then.
        if (!m_options.empty()) {
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }
    showDecisions(shortlist);
}

void CompareTableModel::fillComparison(const FacadeDataset& dataset, const ShortlistComparison& comparison)
{
    // A heading's position is its row number, so these follow the order of FixedRow, and a new
    // fixed row needs a place in both.
    m_rowHeadings = {QStringLiteral("Name"),    QStringLiteral("Glazing type"),
                     QStringLiteral("Shading"), QStringLiteral("Verdict"),
                     QStringLiteral("Note"),    QStringLiteral("Main window's criteria")};
    // The fixed rows are made in one go, for example 3 options by 6 rows as 18 cells. Those of the
    // verdict and note rows stay empty, since data() answers these rows from m_decisions.
    m_cells.assign(m_options.size() * FixedRowCount, Cell{});
    for (int column = 0; column < int(m_options.size()); ++column) {
        const int option = m_options[std::size_t(column)];
        cell(NameRow, column) = {m_optionNames[column], {}, m_optionNames[column], {}, false};
        cell(GlazingRow, column).text = glazingText(dataset, option);
        cell(ShadingRow, column).text = shadingText(dataset, option);
        cell(CriteriaRow, column).text = criteriaVerdict(comparison, std::size_t(column));
    }
    // Each criterion adds two headings, or three with a threshold. fillCriterion() must append as
    // many rows of cells in the same order, or the headings that follow would stand beside the
    // wrong figures.
    for (const ComparedCriterion& compared : comparison.criteria) {
        // The rows under a figure name it too, for a screen reader that
        // reads a row's heading alone.
        const QString label = QString::fromUtf8(compared.criterion.label);
        m_rowHeadings << label + QStringLiteral(" (")
                             + QString::fromStdString(criterionUnit(compared.criterion, dataset)) + u')';
        // Both texts go into one arg() call, which replaces the two markers together, so a percent
        // sign with a digit inside a label is not taken for a marker.
        m_rowHeadings << QStringLiteral("   %1: difference to %2").arg(label, optionCaption(comparison.benchmark));
        if (!compared.rules.empty()) {
            QStringList rules;
            for (const Bound& rule : compared.rules)
                rules << ruleText(rule);
            m_rowHeadings << QStringLiteral("   %1: threshold %2").arg(label, rules.join(QStringLiteral(", ")));
        }
        fillCriterion(comparison, compared);
    }
}

// The rows of one criterion: its figure (★ and bold for the best), the
// difference to the benchmark and the shortfall against its threshold.
void CompareTableModel::fillCriterion(const ShortlistComparison& comparison, const ComparedCriterion& compared)
{
    // The loop goes option by option while m_cells is stored row by row, so the three rows are
    // gathered separately and appended whole afterwards.
    std::vector<Cell> figures, differences, shortfalls;
    for (std::size_t place = 0; place < m_options.size(); ++place) {
        const QString figure = figureText(compared.criterion, compared.values[place]);
        // The best figure has a wording for each use: 1.25 shows as "★ 1.25", is read out as
        // "1.25, best of the shortlist" and is exported as "1.25 (best)". Empty spoken and
        // exported texts in the other cells make data() fall back to the shown text.
        if (compared.best[place])
            figures.push_back({QStringLiteral("★ ") + figure, figure + QStringLiteral(", best of the shortlist"),
                               QStringLiteral("Best of the shortlist"), figure + QStringLiteral(" (best)"), true});
        else
            figures.push_back({figure, {}, {}, {}, false});
        // The benchmark's own column names it instead of giving its difference to itself. If the
        // benchmark is not among the options, no column says so.
        differences.push_back({m_options[place] == comparison.benchmark
                                   ? QStringLiteral("benchmark")
                                   : differenceText(compared.criterion, compared.differences[place]),
                               {},
                               {},
                               {},
                               false});
        // No value means that the option meets the threshold. A criterion without rules gets these
        // texts too, but they are dropped below.
        const std::optional<double> shortfall = compared.shortfalls[place];
        shortfalls.push_back({shortfall ? QStringLiteral("fails by ") + QString::fromStdString(numberToText(*shortfall))
                                        : QStringLiteral("passes"),
                              {},
                              {},
                              {},
                              false});
    }
    m_cells.insert(m_cells.end(), figures.begin(), figures.end());
    m_cells.insert(m_cells.end(), differences.begin(), differences.end());
    // The same test decides on the threshold heading in fillComparison(); the two must stay alike,
    // or the rows after this one would be off by one.
    if (!compared.rules.empty())
        m_cells.insert(m_cells.end(), shortfalls.begin(), shortfalls.end());
}

CompareTableModel::Cell& CompareTableModel::cell(int row, int column)
{
    // With 3 options, row 5 and column 2 give 5 * 3 + 2 = 17. This holds only while m_options is
    // the list the cells were filled for.
    return m_cells[std::size_t(row) * m_options.size() + std::size_t(column)];
}

void CompareTableModel::showDecisions(const Shortlist& shortlist)
{
    // Starting from none for each option means that one taken off the shortlist loses its old
    // verdict and note here, and with them its editable cells.
    m_decisions.assign(m_options.size(), std::nullopt);
    for (std::size_t place = 0; place < m_options.size(); ++place) {
        const auto entry = std::ranges::find(shortlist.entries(), m_options[place], &ShortlistEntry::option);
        if (entry != shortlist.entries().end())
            m_decisions[place] = Decision{entry->verdict, QString::fromStdString(entry->note)};
    }
    // One range covers both rows because VerdictRow and NoteRow are neighbours in FixedRow.
    if (!m_options.empty())
        emit dataChanged(index(VerdictRow, 0), index(NoteRow, columnCount() - 1));
}

int CompareTableModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the rows beneath a cell with the same call; a valid parent is a cell, and a
    // table's cells have no children.
    return parent.isValid() ? 0 : int(m_rowHeadings.size());
}

int CompareTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant CompareTableModel::decisionData(int row, const Decision& decision, int role) const
{
    const bool verdict = row == VerdictRow;
    switch (role) {
    // The verdict is left out of the displayed text because its list lies over the cell. Screen
    // readers and the export get the caption through their own roles below.
    case Qt::DisplayRole: return verdict ? QString() : decision.note;
    case Qt::EditRole: return verdict ? QVariant(int(decision.verdict)) : QVariant(decision.note);
    case Qt::AccessibleTextRole:
        if (verdict)
            return QStringLiteral("Verdict: ") + verdictCaption(decision.verdict);
        return decision.note.isEmpty() ? QStringLiteral("No note") : decision.note;
    case ExportRole: return verdict ? verdictCaption(decision.verdict) : decision.note;
    default: return {};
    }
}

QVariant CompareTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const std::size_t column = std::size_t(index.column());
    // Answered for any row, ahead of the row tests, so that the delegate can learn a cell's option
    // from its index alone.
    if (role == OptionRole)
        return m_options[column];
    if (index.row() == VerdictRow || index.row() == NoteRow) {
        const std::optional<Decision>& decision = m_decisions[column];
        // Handled here and not in decisionData(), which is not told the option that the tip names.
        if (index.row() == NoteRow && role == Qt::ToolTipRole && decision)
            return QStringLiteral("Type a note on %1; Enter keeps it").arg(optionCaption(m_options[column]));
        return decision ? decisionData(index.row(), *decision, role) : QVariant();
    }
    const Cell& shown = m_cells[std::size_t(index.row()) * m_options.size() + column];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return shown.text;
    case Qt::AccessibleTextRole: return shown.spoken.isEmpty() ? shown.text : shown.spoken;
    case Qt::ToolTipRole: return shown.tooltip.isEmpty() ? QVariant() : QVariant(shown.tooltip);
    case ExportRole: return shown.exported.isEmpty() ? shown.text : shown.exported;
    case Qt::FontRole: {
        if (!shown.bold)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default: return {};
    }
}

QVariant CompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(m_rowHeadings.value(section)) : QVariant();
    switch (role) {
    case Qt::DisplayRole: return optionCaption(m_options.at(std::size_t(section)));
    case Qt::ToolTipRole: return m_optionNames.value(section);
    case Qt::DecorationRole: return m_headingIcons.value(section);
    default: return {};
    }
}

Qt::ItemFlags CompareTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // An option without a decision has no shortlist entry that could take a verdict or a note, so
    // its two cells are locked.
    const bool decided = m_decisions[std::size_t(index.column())].has_value();
    const bool editable = decided && (index.row() == VerdictRow || index.row() == NoteRow);
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool CompareTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::size_t column = std::size_t(index.column());
    // The signals below may lead back into showDecisions(), which refills m_decisions, so this
    // reference must not be read after an emit. The option is a copy and stays good.
    const Decision& decision = *m_decisions[column];
    const int option = m_options[column];
    if (index.row() == VerdictRow) {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        // toInt() gives 0 for what is no number, so the result counts only together with isNumber.
        // The type test also refuses a text such as "1", which would convert.
        const auto chosen = std::ranges::find(Verdicts, Verdict(number));
        if (value.typeId() != QMetaType::Int || !isNumber || chosen == Verdicts.end())
            return false;
        // Choosing the same verdict again is accepted without a signal, so it makes no edit of the
        // project.
        if (*chosen != decision.verdict)
            emit verdictChosen(option, *chosen);
        return true;
    }
    if (value.typeId() != QMetaType::QString)
        return false;
    if (value.toString() != decision.note)
        emit noteEdited(option, value.toString());
    return true;
}

QWidget* VerdictDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    if (index.row() != CompareTableModel::VerdictRow)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* choices = new QComboBox(parent);
    // The verdict's number travels as the item's data: setEditorData() finds the item by it and
    // setModelData() hands it on as the int that setData() demands.
    for (Verdict verdict : Verdicts)
        choices->addItem(verdictCaption(verdict), int(verdict));
    const int number = index.data(OptionRole).toInt();
    choices->setObjectName(QStringLiteral("Compare_Verdict_%1").arg(number));
    choices->setAccessibleName(QStringLiteral("Verdict on ") + optionCaption(number));
    // A choice is the user's edit at once; the list stays open on its cell.
    auto* self = const_cast<VerdictDelegate*>(this);
    // activated comes from the user's choice and not from setCurrentIndex(), so filling the list
    // does not write back to the model. The cast is needed because this method is const while the
    // signal is not.
    connect(choices, &QComboBox::activated, self, [self, choices] { emit self->commitData(choices); });
    return choices;
}

void VerdictDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // Gone from the window's named controls at once, though deleted later
    // (the view gives no index for an editor of a table reset).
    if (qobject_cast<QComboBox*>(editor))
        editor->setObjectName(QString());
    QStyledItemDelegate::destroyEditor(editor, index);
}

void VerdictDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* choices = qobject_cast<QComboBox*>(editor);
    if (!choices)
        return QStyledItemDelegate::setEditorData(editor, index);
    // A value that is not in the list gives -1, which leaves the box with nothing chosen.
    choices->setCurrentIndex(choices->findData(index.data(Qt::EditRole)));
}

void VerdictDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Reached through commitData. The model decides whether to take the number, and its answer is
    // not looked at here.
    if (auto* choices = qobject_cast<QComboBox*>(editor))
        model->setData(index, choices->currentData());
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace vitrana::compare
