/*
 * Shows the warning box and the save-file question, unless an answer was set beforehand. Each kind
 * of prompt has one slot in a shared static; setting an answer overwrites what waits there, and
 * the next prompt of that kind takes it out and calls it instead of opening a dialog. For
 * printing, the slot is only filled and emptied here.
 */
#include "Prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace vitrana {
namespace {

struct NextAnswers {
    MessageBox::Answer message;
    PrintDialog::Answer print;
    SaveFileDialog::Answer savePath;
};

NextAnswers& nextAnswers()
{
    static NextAnswers answers;
    return answers;
}

// The answer waiting in the slot, taken out so that it answers once.
template <typename Answer> Answer take(Answer& slot) { return std::exchange(slot, nullptr); }

}  // namespace

void showErrorMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error Message"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    // The box is complete but not shown when the answer receives it. The slot is already empty by
    // then, so a further message raised inside the answer does not call it again.
    if (const MessageBox::Answer answer = take(nextAnswers().message))
        answer(box);
    else
        box.exec();
}

void MessageBox::setNextAnswer(Answer answer) { nextAnswers().message = std::move(answer); }

void PrintDialog::setNextAnswer(Answer answer) { nextAnswers().print = std::move(answer); }

PrintDialog::Answer PrintDialog::takeNextAnswer() { return take(nextAnswers().print); }

void SaveFileDialog::setNextAnswer(Answer answer) { nextAnswers().savePath = std::move(answer); }

QString SaveFileDialog::ask(QWidget* parent, const QString& caption, const QString& filter, const QString& suggested)
{
    if (const Answer answer = take(nextAnswers().savePath))
        return answer(caption, filter, suggested);
    // Qt takes the suggested path before the filter, the reverse of the answer's order; a
    // cancelled dialog gives an empty string.
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

}  // namespace vitrana
