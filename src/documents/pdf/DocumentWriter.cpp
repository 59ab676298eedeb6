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
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace

bool writeDocument(const QString& path, const DocumentInfo& info, const std::function<void(PdfCanvas&)>& content)
{
    const std::optional<Layout> draft = layOut(info, 0, content);
    // Laid out again only to number the pages "of M": a one-page draft
    // already says "page 1 of 1".
    const std::optional<Layout> final = draft && draft->pages > 1 ? layOut(info, draft->pages, content) : draft;
    if (!final)
        return false;
    const QByteArray pdf = withAdditions(
        final->pdf, PdfAdditions{QStringLiteral("Vitrana"), info.subject, QStringLiteral("en-GB"), final->bookmarks});
    return !pdf.isEmpty() && writeFile(path, pdf);
}

}  // namespace vitrana::documents
