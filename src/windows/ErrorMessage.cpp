/*
 * Runs the box from the stack in its own event loop, so the caller resumes only after dismissal.
 */
#include "ErrorMessage.h"

#include <QMessageBox>

namespace vitrana {

void showErrorMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error Message"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
}

}  // namespace vitrana
