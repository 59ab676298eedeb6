/*
 * Keeps one current progress per thread; each scope remembers the one before it and puts it back,
 * so nested scopes must end in reverse order.
 */
#include "documents/pdf/DocumentProgress.h"

namespace vitrana::documents {
namespace {

thread_local DocumentProgress* currentProgress = nullptr;

}  // namespace

ProgressScope::ProgressScope(DocumentProgress& progress) : m_previous(currentProgress) { currentProgress = &progress; }

ProgressScope::~ProgressScope() { currentProgress = m_previous; }

DocumentProgress* ProgressScope::current() { return currentProgress; }

}  // namespace vitrana::documents
