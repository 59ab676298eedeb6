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

    // One entry: its text, the option it stands for, and the option's full
    // name, which is its tooltip and what a screen reader says after it.
    struct Entry {
        QString text;
        int option = 0;
        QString description;
    };

    // Replaces every entry; afterwards no entry is selected or current.
    void refill(const QList<Entry>& entries);

    // The row of the selected entry, -1 when none is.
    int selectedIndex() const;
    // The option of the selected entry, 0 when none is selected.
    int selectedOption() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void describeCount();
};

}  // namespace vitrana
