#pragma once

class QString;
class QWidget;

namespace vitrana {

// Every message to the user: a modal warning box titled "Error Message"
// with an OK button, waited on until dismissed.
void showErrorMessage(QWidget* parent, const QString& text);

}  // namespace vitrana
