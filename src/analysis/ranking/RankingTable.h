#pragma once

#include "analysis/ranking/StretchText.h"
#include "core/dataset/FacadeDataset.h"
#include "core/selection/Ranking.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

class QPainter;

namespace vitrana {

// The colour of a criterion's part of a score: the figure's own colour for
// the peaks, the daylight factor and cost, a lighter one for the annual
// figures, so that every criterion that ranks has one of its own.
QColor contributionColour(CriterionId id);

// Each weighted criterion's part of one option's score as a bar from the
// left edge of `bar`, in the order of the weights; a score of 1 fills it.
void paintContributions(QPainter& painter, const QRectF& bar, const Ranking& ranking, const RankedOption& option);

// The ranked options, best first: rank, option, name, score and the bar of
// their contributions. What is ranked may be named otherwise (a building's
// candidates): its entry in the option column, its text in the name column.
class RankingTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { RankColumn, OptionColumn, NameColumn, ScoreColumn, PartsColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void show(const FacadeDataset& dataset, Ranking ranking, EntryText entry = {}, EntryText name = {});
    const Ranking& ranking() const { return m_ranking; }
    int optionOfRow(int row) const { return m_ranking.options.at(std::size_t(row)).option; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The parts of the score in words, for screen readers and tooltips.
    QString partsText(const RankedOption& option) const;

    const FacadeDataset* m_dataset = nullptr;
    Ranking m_ranking;
    EntryText m_entry;
    EntryText m_name;
};

// Paints the contributions column as stacked bars.
class ContributionsDelegate : public QStyledItemDelegate {
public:
    explicit ContributionsDelegate(const RankingTableModel& model, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_model(model)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const RankingTableModel& m_model;
};

// The ranking as CSV: rank, option, name, score and each weighted
// criterion's part of it, by its field name.
std::string rankingCsv(const FacadeDataset& dataset, const Ranking& ranking);

}  // namespace vitrana
