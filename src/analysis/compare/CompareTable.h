#pragma once

#include "core/selection/Shortlist.h"
#include "core/selection/ShortlistComparison.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

namespace vitrana::compare {

// The Compare window's table: one column per option compared; the fixed
// rows (name, glazing type, shading, verdict, note, the main window's
// criteria) and, per criterion in use, its figure, the difference to the
// benchmark and, where the filter holds it to a threshold, the shortfall.
// The verdict and the note are edited here: an edit the table accepts is
// asked of the project (verdictChosen, noteEdited), which shows it back
// through showDecisions.
class CompareTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum FixedRow { NameRow, GlazingRow, ShadingRow, VerdictRow, NoteRow, CriteriaRow, FixedRowCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Every cell afresh for a comparison, with the verdicts and notes of a
    // shortlist and one icon per column heading.
    void show(const FacadeDataset& dataset, const ShortlistComparison& comparison, const Shortlist& shortlist,
              const QList<QIcon>& headingIcons);
    // Only the verdicts and notes, from the shortlist.
    void showDecisions(const Shortlist& shortlist);
    int optionOf(int column) const { return m_options.at(std::size_t(column)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A verdict cell takes Keep, Maybe or Reject (as a Verdict's number);
    // a note cell any text. Anything else, and any other cell, is refused;
    // what the cell holds already changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void verdictChosen(int option, Verdict verdict);
    void noteEdited(int option, const QString& note);

private:
    struct Cell {
        QString text;
        QString spoken;  // for a screen reader, when it differs from the text
        QString tooltip;
        QString exported;  // for the CSV, when it differs from the text
        bool bold = false;
    };
    struct Decision {
        Verdict verdict = Verdict::Maybe;
        QString note;
    };

    void fillComparison(const FacadeDataset& dataset, const ShortlistComparison& comparison);
    void fillCriterion(const ShortlistComparison& comparison, const ComparedCriterion& compared);
    Cell& cell(int row, int column);
    QVariant decisionData(int row, const Decision& decision, int role) const;

    QStringList m_rowHeadings;
    std::vector<int> m_options;
    QStringList m_optionNames;
    QList<QIcon> m_headingIcons;
    // Row by row, one per option.
    std::vector<Cell> m_cells;
    // Per option; none for one the shortlist does not hold.
    std::vector<std::optional<Decision>> m_decisions;
};

// The table's editors: on a verdict cell a list of Keep, Maybe and Reject
// that the window keeps open on each (named Compare_Verdict_N for option
// N), a choice made given to the model at once; on a note, a line of text.
class VerdictDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// The caption of a verdict as the table shows it.
QString verdictCaption(Verdict verdict);

}  // namespace vitrana::compare
