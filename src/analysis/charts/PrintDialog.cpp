// The print dialog's real side, apart from the other prompts: only the
// charts link Qt Print Support.
#include "gui/Prompts.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vitrana {

bool PrintDialog::ask(QPrinter& printer, QWidget* parent)
{
    if (const Answer answer = takeNextAnswer())
        return answer(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vitrana
