#pragma once

#include <QString>

namespace vitrana {

// What makes the PDF file at the path incomplete, or an empty text when it
// is whole: it must exist, hold something, end with the end-of-file marker
// and name, in its last "startxref", an offset inside the file where a
// cross-reference table or stream begins. A write that failed half-way
// leaves a file that fails one of these, whoever wrote it.
QString pdfIncompleteness(const QString& path);

}  // namespace vitrana
