#pragma once

#include <QList>
#include <QTableView>

namespace vitrana {

// A table whose first columns stay in view while it scrolls sideways: a
// second view of the same model, showing only those columns, lies over them
// and scrolls up and down with the table. Both share the selection and the
// sort; the keyboard and screen readers work the table underneath.
class TradeOffsTableView : public QTableView {
    Q_OBJECT

public:
    explicit TradeOffsTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Shows these columns of the model first, in this order, and keeps
    // them in view; call again after the model's columns are made anew.
    void freezeColumns(const QList<int>& columns);
    QTableView* frozenView() const { return m_frozen; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    int frozenWidth() const;
    void placeFrozenView();
    void matchColumnWidth(int column, int oldWidth, int newWidth);

    QTableView* m_frozen;
    QList<int> m_columns;
};

}  // namespace vitrana
