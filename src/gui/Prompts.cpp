/*
 * Runs modal prompts that a function set beforehand can answer in the user's place. The
 * setNextAnswer methods store such functions in one shared set of slots. A prompt first empties
 * its own slot: a function found there is called, otherwise the Qt dialog runs and blocks until it
 * is closed. Error messages differ in that their box is built in full either way, since the
 * function receives the box itself.
 */
#include "gui/Prompts.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace vitrana {
namespace {

struct NextAnswers {
    MessageBox::Answer message;
    ChoiceBox::Answer choice;
    PrintDialog::Answer print;
    SaveFileDialog::Answer savePath;
    OpenFileDialog::Answer openPath;
};

NextAnswers& nextAnswers()
{
    // Built on first use and kept for the whole run, so an answer set in one place is found by a
    // prompt asked from another.
    static NextAnswers answers;
    return answers;
}

// The answer waiting in the slot, taken out so that it answers once.
template <typename Answer> Answer take(Answer& slot) { return std::exchange(slot, nullptr); }

// Past this many lines a message is shown in a scrollable field.
constexpr qsizetype LongestLabelLines = 12;

// Puts a long text in a read-only field that scrolls, where the box's own
// label would grow past the screen; the box's text stays the same.
void scrollLongText(QMessageBox& box)
{
    // Counts line breaks, not lines: a text with 11 breaks stays in the label, one with 12 breaks,
    // so 13 lines, moves to the field.
    if (box.text().count(u'\n') < LongestLabelLines)
        return;
    // The label is found by the object name Qt itself gives it; without that label or a grid
    // layout the box keeps its ordinary text.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid)
        return;
    auto* field = new QPlainTextEdit(box.text(), &box);
    field->setObjectName(QStringLiteral("ErrorMessageText"));
    field->setReadOnly(true);
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setMinimumSize(field->fontMetrics().averageCharWidth() * 80,
                          field->fontMetrics().lineSpacing() * int(LongestLabelLines));
    field->setAccessibleName(QStringLiteral("Error Message"));
    // replaceWidget hands back the layout item that held the label, which the caller must delete.
    // The label itself remains a child of the box, so it has to be hidden as well.
    delete grid->replaceWidget(label, field);
    label->hide();
}

}  // namespace

void showErrorMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error Message"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    scrollLongText(box);
    // Taking the answer empties the slot before the call, so a message raised from inside the
    // answer does not run it again.
    if (const MessageBox::Answer answer = take(nextAnswers().message))
        answer(box);
    else
        box.exec();
}

void MessageBox::setNextAnswer(Answer answer) { nextAnswers().message = std::move(answer); }

void ChoiceBox::setNextAnswer(Answer answer) { nextAnswers().choice = std::move(answer); }

int ChoiceBox::ask(QWidget* parent, const QString& text, const QStringList& choices)
{
    if (const Answer answer = take(nextAnswers().choice))
        return answer(text, choices);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vitrana"), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("Question"));
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const bool cancel = i == choices.size() - 1;
        buttons << box.addButton(choices[i], cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    box.setDefaultButton(buttons.value(0));
    box.setEscapeButton(buttons.value(buttons.size() - 1));
    box.exec();
    // A clicked button that is null or not in the list gives -1, which becomes the last choice:
    // index 2 of three.
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return int(chosen < 0 ? choices.size() - 1 : chosen);
}

void PrintDialog::setNextAnswer(Answer answer) { nextAnswers().print = std::move(answer); }

PrintDialog::Answer PrintDialog::takeNextAnswer() { return take(nextAnswers().print); }

void SaveFileDialog::setNextAnswer(Answer answer) { nextAnswers().savePath = std::move(answer); }

QString SaveFileDialog::ask(QWidget* parent, const QString& caption, const QString& filter, const QString& suggested)
{
    if (const Answer answer = take(nextAnswers().savePath))
        return answer(caption, filter, suggested);
    // Qt takes the starting path before the filter, the reverse of the order the answer gets.
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

void OpenFileDialog::setNextAnswer(Answer answer) { nextAnswers().openPath = std::move(answer); }

QString OpenFileDialog::ask(QWidget* parent, const QString& caption, const QString& filter, const QString& folder)
{
    if (const Answer answer = take(nextAnswers().openPath))
        return answer(caption, filter, folder);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

}  // namespace vitrana
