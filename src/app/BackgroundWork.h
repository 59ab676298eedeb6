#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QThreadPool;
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

// Set when the user presses Cancel, for work that can stop part way.
using CancelFlag = std::atomic<bool>;

// The threads that waitForWork runs work on. Qt's own pool is left to Qt,
// whose painting waits for work it gives that pool.
QThreadPool& backgroundPool();

// Runs `work` on a thread of backgroundPool() and waits for it in an
// event loop: the windows go on painting but take no input meanwhile, so
// that nothing changes under the work. Work that lasts over a second shows
// a busy progress bar saying `what`, with a Cancel button. True when the
// work ended; false when the user pressed Cancel first: this returns at
// once, sets the work's flag, and the work ends unseen.
bool waitForWork(QWidget* parent, const QString& what, std::function<void(const CancelFlag&)> work);

// Reads on a worker thread as waitForWork runs its work: what `read`
// returned, or nothing when the user pressed Cancel first. What a cancelled
// read returns later is dropped, so nothing it read is ever put in use.
// `read` must own what it uses (capture by value): it may outlive the call.
template <typename Read>
auto readInBackground(QWidget* parent, const QString& what, Read read)
    -> std::optional<std::invoke_result_t<Read&, const CancelFlag&>>
{
    using Result = std::invoke_result_t<Read&, const CancelFlag&>;
    auto result = std::make_shared<std::optional<Result>>();
    const bool ended = waitForWork(parent, what, [result, read = std::move(read)](const CancelFlag& cancelled) mutable {
        result->emplace(read(cancelled));
    });
    if (!ended)
        return std::nullopt;
    return std::move(*result);
}

}  // namespace vitrana
