#pragma once

#include <atomic>

namespace vitrana::documents {

// How far the documents being written have gone, and a way to stop them
// from another thread: a canvas counts its pages here and, once cancelled,
// draws no more pages and reports its document as not written.
class DocumentProgress {
public:
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    int pages() const { return m_pages; }
    void pageStarted() { ++m_pages; }

private:
    std::atomic<bool> m_cancelled = false;
    std::atomic<int> m_pages = 0;
};

// While it lives, the documents written on the thread that made it report
// to `progress`.
class ProgressScope {
public:
    explicit ProgressScope(DocumentProgress& progress);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // What this thread's documents report to; nullptr outside a scope.
    static DocumentProgress* current();

private:
    DocumentProgress* m_previous;
};

}  // namespace vitrana::documents
