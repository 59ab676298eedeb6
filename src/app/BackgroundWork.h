#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vitrana {

// What a document's writing came to.
struct DocumentWork {
    QString failure;         // the cause, empty when it was written or cancelled
    bool cancelled = false;  // the user pressed Cancel: nothing was written
};

// Writes documents on a worker thread while the windows go on answering:
// `write` returns the cause of a failure, or an empty text. Work that lasts
// over a second shows a progress bar with the pages written so far and a
// Cancel button; Cancel stops the writing at its next page, and the
// document's file is left as it was. Returns when the writing has ended.
DocumentWork writeInBackground(QWidget* parent, const QString& what, const std::function<QString()>& write);

}  // namespace vitrana
