#pragma once

#include "documents/pdf/PdfCanvas.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace vitrana::documents {

// The date a document carries: SOURCE_DATE_EPOCH's (seconds since 1970, in
// UTC) when it is set to a whole number, else the time of writing.
QDateTime documentDate();

// Lays a document out once to count its pages, then writes it to the path
// with "page N of M" footers, its bookmarks, language, author and subject.
// Why the file could not be written, or an empty text when all of it was.
QString writeDocument(const QString& path, const DocumentInfo& info, const std::function<void(PdfCanvas&)>& content);

}  // namespace vitrana::documents
