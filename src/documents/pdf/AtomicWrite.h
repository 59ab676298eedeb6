#pragma once

#include <QString>

#include <functional>

namespace vitrana::documents {

// Writes the file at the path it is given; why a write failed ("No space
// left on device"), or an empty text.
using FileWriter = std::function<QString(const QString& path)>;
// What makes a written file incomplete, or an empty text when it is whole.
using CompletenessCheck = std::function<QString(const QString& path)>;

// Writes a file so that its final name only ever holds a complete one: the
// writer fills a temporary file in the same folder, which is checked, made
// durable and then renamed over the final name (replaceRegularFile: through
// a link, keeping the replaced file's permissions, refusing what is not a
// regular file). On any failure the temporary file is removed and whatever
// held the final name before stays untouched. Returns the cause of a
// failure, or an empty text on success.
QString writeAtomically(const QString& finalPath, const FileWriter& write, const CompletenessCheck& isIncomplete);

}  // namespace vitrana::documents
