#pragma once

#include <QComboBox>

namespace vitrana {

// A drop-down box with an editable text part that behaves like a plain
// text box while the user types: no inline completion, nothing inserted
// into the list, and neither Enter nor leaving the box picks an entry.
// Typing drops the selection (currentIndex() becomes -1) but keeps the text.
// Only a pick from the list, with the mouse or the arrow keys, selects an
// entry and emits activated().
class EntryComboBox : public QComboBox {
    Q_OBJECT

public:
    EntryComboBox(QWidget* parent, const QString& name, const QRect& geometry);

private:
    void dropSelectionKeepingText();
};

}  // namespace vitrana
