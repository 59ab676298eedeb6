#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vitrana::documents {

// A bookmark of the file's outline: its title and where it leads, a page
// (0 for the first) and a height on it in points from the page's foot.
struct PdfBookmark {
    QString title;
    int page = 0;
    double top = 0;
};

// What Qt's PDF writer cannot say about a document.
struct PdfAdditions {
    QString author;
    QString subject;
    QString language;  // e.g. "en-GB"
    QList<PdfBookmark> bookmarks;
};

// The PDF that QPdfWriter wrote, with an incremental update appended: an
// outline of the bookmarks (shown when the file opens), the language, the
// author and subject, and the title shown in the viewer's title bar. The
// bytes written before stay as they are. Empty when the PDF does not have
// the plain structure QPdfWriter gives it.
QByteArray withAdditions(const QByteArray& pdf, const PdfAdditions& additions);

}  // namespace vitrana::documents
