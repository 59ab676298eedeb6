#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

namespace vitrana::documents {

// A bookmark of the file's outline: its title and where it leads, a page
// (0 for the first) and a height on it in points from the page's foot.
struct PdfBookmark {
    QString title;
    int page = 0;
    double top = 0;
};

// A link of a page: a rectangle on it in points from the page's lower left
// corner, and the place it leads to.
struct PdfLink {
    int page = 0;
    QRectF area;
    PdfBookmark target;
};

// What Qt's PDF writer cannot say about a document.
struct PdfAdditions {
    QString author;
    QString subject;
    QString language;  // e.g. "en-GB"
    QList<PdfBookmark> bookmarks;
    QList<PdfLink> links = {};
};

// The PDF that QPdfWriter wrote, with an incremental update appended: an
// outline of the bookmarks (shown when the file opens), the language, the
// author and subject, and the title shown in the viewer's title bar. The
// bytes written before stay as they are. Empty when the PDF does not have
// the plain structure QPdfWriter gives it.
QByteArray withAdditions(const QByteArray& pdf, const PdfAdditions& additions);

// The PDF that QPdfWriter wrote with its creation date set to the date
// given (in UTC), the cross-reference moved to match. Empty when the PDF
// does not have the plain structure QPdfWriter gives it.
QByteArray withCreationDate(const QByteArray& pdf, const QDateTime& date);

}  // namespace vitrana::documents
