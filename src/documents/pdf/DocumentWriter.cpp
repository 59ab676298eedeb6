#include "documents/pdf/DocumentWriter.h"

#include "core/dataset/RegularFile.h"

#include <QBuffer>
#include <QFile>

#include <optional>

namespace vitrana::documents {
namespace {

struct Layout {
    QByteArray pdf;
    PreviousLayout pages;
    QList<PdfLink> links;
};

std::optional<Layout> layOut(const DocumentInfo& info, const PreviousLayout& previous,
                             const std::function<void(PdfCanvas&)>& content)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Layout layout;
    {
        PdfCanvas canvas(&buffer, info, previous);
        if (!canvas.isOpen())
            return std::nullopt;
        content(canvas);
        layout.pages = {canvas.pageCount(), canvas.bookmarks()};
        layout.links = canvas.links();
        if (!canvas.finish())
            return std::nullopt;
    }
    layout.pdf = buffer.data();
    return layout;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    return QString::fromLocal8Bit(
        writeFileBytes(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size())));
}

// The date SOURCE_DATE_EPOCH gives in seconds since 1970, so that two
// builds of the same sources write the same bytes; none when it is unset
// or not a whole number.
std::optional<QDateTime> sourceDate()
{
    bool valid = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&valid);
    if (!valid || seconds < 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

}  // namespace

QDateTime documentDate() { return sourceDate().value_or(QDateTime::currentDateTimeUtc()); }

QString writeDocument(const QString& path, const DocumentInfo& info, const std::function<void(PdfCanvas&)>& content)
{
    const std::optional<Layout> draft = layOut(info, {}, content);
    // Laid out again to number the pages "of M" and give the contents their
    // pages: a one-page draft already says "page 1 of 1".
    const std::optional<Layout> final =
        draft && draft->pages.pageTotal > 1 ? layOut(info, draft->pages, content) : draft;
    if (!final)
        return QStringLiteral("the document could not be laid out");
    const std::optional<QDateTime> date = sourceDate();
    const QByteArray written = date ? withCreationDate(final->pdf, *date) : final->pdf;
    const QByteArray pdf =
        withAdditions(written, PdfAdditions{QStringLiteral("Vitrana"), info.subject, QStringLiteral("en-GB"),
                                            final->pages.bookmarks, final->links});
    return pdf.isEmpty() ? QStringLiteral("the document could not be completed") : writeFile(path, pdf);
}

}  // namespace vitrana::documents
