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
    // Each entry's description (the option's full name) is its tooltip and
    // what a screen reader says after it.
    void refill(const QStringList& entries, const QStringList& descriptions);

    // The row of the selected entry, -1 when none is.
    int selectedIndex() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void describeCount();
};

}  // namespace vitrana
