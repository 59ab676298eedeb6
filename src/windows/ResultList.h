#pragma once

#include <QListWidget>

namespace vitrana {

// The result list: single selection, unsorted, and never selecting or
// making current an entry on its own, so "nothing selected" holds after a
// refill until the user picks an entry.
class ResultList : public QListWidget {
    Q_OBJECT

public:
    ResultList(QWidget* parent, const QString& name, const QRect& geometry);

    // Replaces every entry; afterwards no entry is selected or current.
    void refill(const QStringList& entries);

    // The row of the selected entry, -1 when none is.
    int selectedIndex() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace vitrana
