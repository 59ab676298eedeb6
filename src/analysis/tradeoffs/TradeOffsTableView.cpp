/*
 * Keeps chosen columns of a table in view by laying a second table view over its left edge. Both
 * views share one model and one selection model, while scroll positions, column widths and the
 * sort indicator are passed between them by signals. setModel() must come before freezeColumns(),
 * which reads the model's columns and copies the look of the table as it stands then. After that,
 * placeFrozenView() fits the overlay again whenever the table's geometry or a frozen column's
 * width changes.
 */
#include "analysis/tradeoffs/TradeOffsTableView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>

namespace vitrana {

TradeOffsTableView::TradeOffsTableView(QWidget* parent) : QTableView(parent), m_frozen(new QTableView(this))
{
    m_frozen->setObjectName(QStringLiteral("TradeOffs_FrozenColumns"));
    m_frozen->setAccessibleName(QStringLiteral("Option numbers and names"));
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both views must scroll by pixel, since the scroll bars hand each other their raw values;
    // rows in one and pixels in the other would not match.
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    m_frozen->setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(m_frozen);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TradeOffsTableView::matchColumnWidth);
    // The two connections do not chase each other, because a slider set to the value it already
    // has emits nothing.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // A heading clicked over the frozen columns sorts the table as its own
    // would; the table's sort shows in both headings.
    QHeaderView* frozenHeader = m_frozen->horizontalHeader();
    frozenHeader->setSortIndicatorShown(true);
    frozenHeader->setSectionsClickable(true);
    connect(frozenHeader, &QHeaderView::sortIndicatorChanged, horizontalHeader(), &QHeaderView::setSortIndicator);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [frozenHeader](int column, Qt::SortOrder order) {
                // Without the blocker the frozen header would send the sort straight back to the
                // header it came from.
                const QSignalBlocker quiet(frozenHeader);
                frozenHeader->setSortIndicator(column, order);
            });
}

void TradeOffsTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    m_frozen->setModel(model);
    // Has to follow both setModel() calls, as each gives its view a new selection model of its
    // own.
    m_frozen->setSelectionModel(selectionModel());
}

void TradeOffsTableView::freezeColumns(const QList<int>& columns)
{
    m_columns = columns;
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setAlternatingRowColors(alternatingRowColors());
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (QHeaderView* header : {horizontalHeader(), m_frozen->horizontalHeader()}) {
        for (int place = 0; place < columns.size(); ++place)
            header->moveSection(header->visualIndex(columns[place]), place);
    }
    for (int column = 0; column < model()->columnCount(); ++column) {
        const bool frozen = columns.contains(column);
        m_frozen->setColumnHidden(column, !frozen);
        if (frozen)
            m_frozen->setColumnWidth(column, columnWidth(column));
    }
    // Copies the sort indicator quietly, or the frozen header would ask the table to sort again.
    const QSignalBlocker quiet(m_frozen->horizontalHeader());
    m_frozen->horizontalHeader()->setSortIndicator(horizontalHeader()->sortIndicatorSection(),
                                                   horizontalHeader()->sortIndicatorOrder());
    placeFrozenView();
}

int TradeOffsTableView::frozenWidth() const
{
    int width = 0;
    for (int column : m_columns)
        width += columnWidth(column);
    return width;
}

void TradeOffsTableView::matchColumnWidth(int column, int, int newWidth)
{
    if (!m_columns.contains(column))
        return;
    m_frozen->setColumnWidth(column, newWidth);
    placeFrozenView();
}

void TradeOffsTableView::placeFrozenView()
{
    // Starts right of the row header and inside the frame, and is tall enough for the column
    // heading as well as the rows.
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                          viewport()->height() + horizontalHeader()->height());
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_frozen->setVisible(!m_columns.isEmpty());
}

void TradeOffsTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void TradeOffsTableView::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozenView();
}

// Scrolls a cell into view beside the frozen columns rather than under
// them; a frozen cell is always in view across, so only the rows move.
void TradeOffsTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (m_columns.contains(index.column())) {
        // The base class may have scrolled sideways to reach the cell's place underneath, so the
        // earlier position is put back.
        horizontalScrollBar()->setValue(across);
        return;
    }
    // With 180 pixels frozen and the cell's left edge at 150, 30 pixels are covered, and scrolling
    // back by 30 brings the edge to 180.
    const int hidden = frozenWidth() - visualRect(index).left();
    if (hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

}  // namespace vitrana
