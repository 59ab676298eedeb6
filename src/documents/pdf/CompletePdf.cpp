/*
 * Judges a PDF by its last bytes and the few at the offset they name; the pages themselves are not
 * parsed.
 */
#include "documents/pdf/CompletePdf.h"

#include <QFile>
#include <QRegularExpression>

namespace vitrana {
namespace {

// The end of a PDF: "startxref", the offset, and "%%EOF", each on a line.
constexpr qint64 TailSize = 1024;

bool startsCrossReference(QFile& file, qint64 offset)
{
    // toLongLong gives 0 for a number too large, which is refused here like an offset past the
    // end.
    if (offset <= 0 || offset >= file.size() || !file.seek(offset))
        return false;
    const QByteArray start = file.read(32);
    // A cross-reference stream begins as an object does, with a line such as "12 0 obj".
    static const QRegularExpression object(QStringLiteral("^\\d+\\s+\\d+\\s+obj\\b"));
    return start.startsWith("xref") || object.match(QString::fromLatin1(start)).hasMatch();
}

}  // namespace

QString pdfIncompleteness(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() == 0)
        return QStringLiteral("the file is empty");
    if (!file.seek(std::max<qint64>(0, file.size() - TailSize)))
        return file.errorString();
    const QString tail = QString::fromLatin1(file.read(TailSize));
    // Anchored at the end, so that an earlier startxref within the tail is passed over.
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = end.match(tail);
    if (!match.hasMatch())
        return QStringLiteral("the file is cut short");
    if (!startsCrossReference(file, match.captured(1).toLongLong()))
        return QStringLiteral("the file's cross-reference is missing");
    return {};
}

}  // namespace vitrana
