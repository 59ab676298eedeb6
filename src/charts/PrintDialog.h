#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace vitrana {

// The print dialog, behind a seam: tests give the next answer instead of a
// person. An answer sets up the printer (copies, output file) and returns
// false for Cancel.
class PrintDialog {
public:
    using Answer = std::function<bool(QPrinter& printer)>;

    // Shows the system's print dialog, or takes the answer given for it.
    static bool ask(QPrinter& printer, QWidget* parent);

    // The answer the next ask() gives without showing a dialog.
    static void setNextAnswer(Answer answer);
};

}  // namespace vitrana
