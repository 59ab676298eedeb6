/*
 * Presents a ranking as a table, as stacked bars and as CSV. show() hands the model a ranking with
 * optional functions for its texts, data() answers the cells from it, and the delegate draws the
 * parts column through paintContributions(), which the exported chart uses too. Throughout, an
 * option's contributions and the ranking's weights are matched by position, so their order must be
 * the same.
 */
#include "analysis/ranking/RankingTable.h"

#include "core/selection/CsvText.h"
#include "core/selection/NumberText.h"
#include "core/selection/OptionFilter.h"
#include "resources/Palette.h"

#include <QPainter>

namespace vitrana {

// An own criterion's colour number is counted from OwnCriterionIds, so the first one gets colour
// 1.
QColor contributionColour(CriterionId id)
{
    // A dataset's own criteria take the hues of a comparison's options.
    if (isOwnCriterionId(id))
        return optionColour(static_cast<int>(id) - OwnCriterionIds + 1);
    switch (id) {
    case CriterionId::AnnualHeating:
    case CriterionId::AnnualCooling: return figureColour(id).lighter(190);
    case CriterionId::AnnualTotal: return {150, 150, 150};
    default: return figureColour(id);
    }
}

void paintContributions(QPainter& painter, const QRectF& bar, const Ranking& ranking, const RankedOption& option)
{
    qreal left = bar.left();
    for (std::size_t i = 0; i < option.contributions.size(); ++i) {
        // Each part takes its share of the whole bar: 0.25 of a bar 698 pixels wide is 174.5.
        // Parts that add up to less than 1 leave the rest of the bar unpainted, which makes bars
        // comparable between options.
        const qreal width = bar.width() * option.contributions[i];
        painter.fillRect(QRectF(left, bar.top(), width, bar.height()), contributionColour(ranking.weights[i].id));
        left += width;
    }
}

void RankingTableModel::show(const FacadeDataset& dataset, Ranking ranking, EntryText entry, EntryText name)
{
    beginResetModel();
    // Only the address is kept, so the dataset must outlive its use by the model.
    m_dataset = &dataset;
    m_ranking = std::move(ranking);
    m_entry = std::move(entry);
    m_name = std::move(name);
    endResetModel();
}

int RankingTableModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : int(m_ranking.options.size());
}

int RankingTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString RankingTableModel::partsText(const RankedOption& option) const
{
    QStringList parts;
    for (std::size_t i = 0; i < option.contributions.size(); ++i) {
        parts << QStringLiteral("%1 %2")
                     .arg(QString::fromUtf8(criterionIn(*m_dataset, m_ranking.weights[i].id).label))
                     .arg(option.contributions[i], 0, 'f', 3);
    }
    return parts.join(QStringLiteral(", "));
}

QVariant RankingTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole))
        return {};
    const RankedOption& o = m_ranking.options.at(std::size_t(index.row()));
    switch (index.column()) {
    case RankColumn: return o.rank;
    // Without a function of its own the table falls back to plain option texts; the building's
    // ranking passes functions because its numbers stand for systems.
    case OptionColumn: return m_entry ? m_entry(o.option) : optionEntry(o.option);
    case NameColumn: return m_name ? m_name(o.option) : QString::fromStdString(m_dataset->optionName(o.option));
    case ScoreColumn: return QString::number(o.score, 'f', 3);
    // Empty for display, as the delegate draws bars there; the tooltip and accessible text give
    // the same parts in words.
    case PartsColumn: return role == Qt::DisplayRole ? QVariant() : QVariant(partsText(o));
    }
    return {};
}

QVariant RankingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headings = {QStringLiteral("Rank"), QStringLiteral("Option"), QStringLiteral("Name"),
                                         QStringLiteral("Score"), QStringLiteral("Parts of the score")};
    // value() gives an empty text for a section outside the list.
    return headings.value(section);
}

void ContributionsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class paints the cell's background and selection first, so that the bars lie on top
    // of them.
    QStyledItemDelegate::paint(painter, option, index);
    const QRectF bar = QRectF(option.rect).adjusted(4, 4, -4, -4);
    painter->save();
    paintContributions(*painter, bar, m_model.ranking(), m_model.ranking().options.at(std::size_t(index.row())));
    painter->restore();
}

std::string rankingCsv(const FacadeDataset& dataset, const Ranking& ranking)
{
    std::string csv = "rank,option,name,score";
    for (const CriterionWeight& w : ranking.weights)
        csv += ',' + std::string(criterionIn(dataset, w.id).field);
    csv += '\n';
    for (const RankedOption& o : ranking.options) {
        // The name goes through csvField() because it is free text, while the numbers beside it
        // cannot contain a comma. Scores are written by shortestNumberText() and not cut to the
        // table's three decimals.
        csv += std::to_string(o.rank) + ',' + std::to_string(o.option) + ',' + csvField(dataset.optionName(o.option))
               + ',' + shortestNumberText(o.score);
        for (double part : o.contributions)
            csv += ',' + shortestNumberText(part);
        csv += '\n';
    }
    return csv;
}

}  // namespace vitrana
