/*
 * Puts up the system print dialog for a printer, or lets one stored answer stand in for it.
 */
#include "PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace vitrana {
namespace {

PrintDialog::Answer& nextAnswer()
{
    static PrintDialog::Answer answer;
    return answer;
}

}  // namespace

bool PrintDialog::ask(QPrinter& printer, QWidget* parent)
{
    if (nextAnswer()) {
        // The slot is emptied before the answer runs, so an answer serves one call.
        const Answer answer = std::exchange(nextAnswer(), nullptr);
        return answer(printer);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialog::setNextAnswer(Answer answer) { nextAnswer() = std::move(answer); }

}  // namespace vitrana
