#include "gui/EntryComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

namespace vitrana {
namespace {

// QComboBox matches the text of its line edit against the list when editing
// finishes (Enter or focus out) and then picks the matching entry; this
// line edit keeps that signal to itself so only real picks select.
class QuietLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            const QSignalBlocker blocker(this);
            QLineEdit::keyPressEvent(event);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        const QSignalBlocker blocker(this);
        QLineEdit::focusOutEvent(event);
    }
};

}  // namespace

EntryComboBox::EntryComboBox(QWidget* parent, const QString& name, const QRect& geometry) : QComboBox(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setEditable(true);
    setLineEdit(new QuietLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());  // any text, any length
    connect(lineEdit(), &QLineEdit::textEdited, this, &EntryComboBox::dropSelectionKeepingText);
}

void EntryComboBox::dropSelectionKeepingText()
{
    if (currentIndex() < 0)
        return;
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(-1);
    }
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

}  // namespace vitrana
