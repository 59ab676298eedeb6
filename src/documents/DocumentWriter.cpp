/*
 * Lays the document out twice in memory, since its page total is known only after everything has
 * been drawn, then adds the metadata and bookmarks and writes the bytes to the path in one go.
 */
#include "DocumentWriter.h"

#include <QBuffer>
#include <QFile>

#include <optional>

namespace vitrana::documents {
namespace {

struct Layout {
    QByteArray pdf;
    int pages = 0;
    QList<PdfBookmark> bookmarks;
};

std::optional<Layout> layOut(const DocumentInfo& info, int pageTotal, const std::function<void(PdfCanvas&)>& content)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Layout layout;
    {
        // The inner block destroys the canvas before the buffer's bytes are taken.
        PdfCanvas canvas(&buffer, info, pageTotal);
        if (!canvas.isOpen())
            return std::nullopt;
        content(canvas);
        layout.pages = canvas.pageCount();
        layout.bookmarks = canvas.bookmarks();
        if (!canvas.finish())
            return std::nullopt;
    }
    layout.pdf = buffer.data();
    return layout;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or a failed flush, as on a full disk, counts as failure; by then the file's
    // old content is already truncated.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace

bool writeDocument(const QString& path, const DocumentInfo& info, const std::function<void(PdfCanvas&)>& content)
{
    // The content function runs twice and must draw the same pages each time: a draft of 12 pages
    // makes the second pass receive 12 as its total.
    const std::optional<Layout> draft = layOut(info, 0, content);
    const std::optional<Layout> final = draft ? layOut(info, draft->pages, content) : std::nullopt;
    if (!final)
        return false;
    const QByteArray pdf = withAdditions(
        final->pdf, PdfAdditions{QStringLiteral("Vitrana"), info.subject, QStringLiteral("en-GB"), final->bookmarks});
    return !pdf.isEmpty() && writeFile(path, pdf);
}

}  // namespace vitrana::documents
