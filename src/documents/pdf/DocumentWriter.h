#pragma once

#include "PdfCanvas.h"

#include <QString>

#include <functional>

namespace vitrana::documents {

// Lays a document out once to count its pages, then writes it to the path
// with "page N of M" footers, its bookmarks, language, author and subject.
// True when the whole file was written.
bool writeDocument(const QString& path, const DocumentInfo& info, const std::function<void(PdfCanvas&)>& content);

}  // namespace vitrana::documents
