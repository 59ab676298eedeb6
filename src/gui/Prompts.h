#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;
class QPrinter;
class QWidget;

namespace vitrana {

// The modal questions the program asks the user. Each shows its real dialog
// and waits for the user, unless a test has given the next answer: the next
// prompt of that kind then takes the answer instead of showing the dialog,
// once, and hands it what the dialog would have shown. An empty answer
// withdraws one that no prompt took. The answers wait in the windows
// library, of which the program and the charts module share one copy.

// Every message to the user: a modal warning box titled "Error Message"
// with an OK button, waited on until dismissed. A text of many lines is
// shown in a scrollable field, so that the box fits on the screen.
void showErrorMessage(QWidget* parent, const QString& text);

class MessageBox {
public:
    // Sees the box as built, not shown, and stands for the user who
    // dismisses it with its one button, OK.
    using Answer = std::function<void(QMessageBox& box)>;
    static void setNextAnswer(Answer answer);
};

// A question of the program's own with a choice of answers, in a box
// titled "Vitrana" with the question icon: one button per choice, the first
// the default. The last choice is Cancel, which Esc and closing the box
// also give.
class ChoiceBox {
public:
    // Sees the question and the choices; returns the index of the one
    // taken.
    using Answer = std::function<int(const QString& text, const QStringList& choices)>;
    static void setNextAnswer(Answer answer);

    static int ask(QWidget* parent, const QString& text, const QStringList& choices);
};

class PrintDialog {
public:
    // Sets up the printer (copies, output file); false is Cancel.
    using Answer = std::function<bool(QPrinter& printer)>;
    static void setNextAnswer(Answer answer);

    // Shows the system's print dialog for the printer; false is Cancel.
    // Built with the charts, the only part that links Qt Print Support.
    static bool ask(QPrinter& printer, QWidget* parent);

private:
    static Answer takeNextAnswer();
};

class SaveFileDialog {
public:
    // Sees the dialog's caption, file type filter and the path it suggests;
    // returns the path chosen, empty for Cancel.
    using Answer = std::function<QString(const QString& caption, const QString& filter, const QString& suggested)>;
    static void setNextAnswer(Answer answer);

    // Asks where to save, suggesting a path: the path chosen, or an empty
    // one for Cancel.
    static QString ask(QWidget* parent, const QString& caption, const QString& filter,
                       const QString& suggested = QString());
};

class OpenFileDialog {
public:
    // Sees the dialog's caption, file type filter and the folder it starts
    // in; returns the path chosen, empty for Cancel.
    using Answer = std::function<QString(const QString& caption, const QString& filter, const QString& folder)>;
    static void setNextAnswer(Answer answer);

    // Asks which file to open, starting in `folder`: the path chosen, or
    // an empty one for Cancel.
    static QString ask(QWidget* parent, const QString& caption, const QString& filter, const QString& folder);
};

}  // namespace vitrana
