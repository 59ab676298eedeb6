/*
 * Edits a finished PDF as bytes: withCreationDate swaps the creation date in place, and
 * withAdditions appends an incremental update with bookmarks, links, language, author and subject.
 * Both read the structure by searching for text as QPdfWriter lays it out, and return an empty
 * array when they do not find what they need. withAdditions collects new and replaced objects in
 * an Update, which notes their offsets and writes the closing cross-reference section. The date
 * has to be set first, since withCreationDate corrects just the last cross-reference table and
 * withAdditions copies the information dictionary, date included.
 */
#include "documents/pdf/PdfAdditions.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace vitrana::documents {
namespace {

// A text string of the file: UTF-16BE with its byte order mark, in hex.
QByteArray textString(const QString& text)
{
    // Hex needs no escaping of brackets or backslashes. Each UTF-16 unit becomes four digits, so
    // "A" is written <FEFF0041>, and a character outside the basic plane comes out as its two
    // surrogates.
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

// A language tag such as en-GB: plain letters, digits and hyphens.
QByteArray languageString(const QString& tag)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9-]+$"));
    return valid.match(tag).hasMatch() ? '(' + tag.toLatin1() + ')' : textString(tag);
}

QByteArray reference(int object) { return QByteArray::number(object) + " 0 R"; }

// Also reads references: from "/Root 12 0 R" it takes the object number 12 and ignores the
// generation. Just the first match counts, and a key that is missing or not followed by a number
// gives none.
std::optional<int> trailerNumber(const QByteArray& trailer, const char* key)
{
    const QRegularExpression pattern(QStringLiteral("/%1 (\\d+)").arg(QLatin1StringView(key)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(trailer));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// What an object without a stream holds, between "N 0 obj" and "endobj".
std::optional<QByteArray> objectBody(const QByteArray& pdf, int object)
{
    // The line break in front keeps a search for object 2 from stopping at "12 0 obj".
    const QByteArray start = '\n' + QByteArray::number(object) + " 0 obj\n";
    const qsizetype begin = pdf.indexOf(start);
    const qsizetype end = begin < 0 ? -1 : pdf.indexOf("\nendobj", begin + start.size());
    if (end < 0)
        return std::nullopt;
    return pdf.mid(begin + start.size(), end - begin - start.size()).trimmed();
}

// The inside of the dictionary of an object without a stream: what lies
// between its outermost << and >>.
std::optional<QByteArray> dictionaryBody(const QByteArray& pdf, int object)
{
    const std::optional<QByteArray> body = objectBody(pdf, object);
    if (!body || !body->startsWith("<<") || !body->endsWith(">>"))
        return std::nullopt;
    return body->mid(2, body->size() - 4);
}

// Takes the entries of /Kids as the pages themselves and does not descend into nested page trees.
// Their order is the page order, so a page index in a bookmark or link picks from this list
// directly.
std::optional<QList<int>> pageObjects(const QByteArray& pdf, const QByteArray& catalog)
{
    const std::optional<int> pages = trailerNumber(catalog, "Pages");
    const std::optional<QByteArray> tree = pages ? dictionaryBody(pdf, *pages) : std::nullopt;
    const qsizetype kids = tree ? tree->indexOf("/Kids") : -1;
    if (kids < 0)
        return std::nullopt;
    const qsizetype open = tree->indexOf('[', kids);
    const qsizetype close = tree->indexOf(']', kids);
    QList<int> objects;
    static const QRegularExpression ref(QStringLiteral("(\\d+) 0 R"));
    for (const auto& match : ref.globalMatch(QString::fromLatin1(tree->mid(open + 1, close - open - 1))))
        objects << match.captured(1).toInt();
    return objects;
}

// Fixed notation, because PDF numbers may not have an exponent.
QByteArray number(double value) { return QByteArray::number(value, 'f', 2); }

// Builds the objects of the update and its cross-reference section.
class Update {
public:
    // The extra 1 is the line break that finished() puts between the old file and the update;
    // without it each recorded offset would be one byte short.
    Update(const QByteArray& pdf, int firstFree) : m_offset(pdf.size() + 1), m_next(firstFree) {}

    int reserve() { return m_next++; }
    void put(int object, const QByteArray& body)
    {
        const QByteArray text = QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n";
        m_offsets << qMakePair(object, m_offset + m_bytes.size());
        m_bytes += text;
    }
    int size() const { return m_next; }

    QByteArray finished(const QByteArray& trailer)
    {
        const qint64 xref = m_offset + m_bytes.size();
        QByteArray out = '\n' + m_bytes + "xref\n";
        // Sorted by object number, as put() is called in a different order: the catalog, for one,
        // comes after the new objects though its number is lower.
        std::sort(m_offsets.begin(), m_offsets.end());
        for (const auto& [object, offset] : m_offsets) {
            out += QByteArray::number(object) + " 1\n";
            // An entry must be exactly 20 bytes: 10 digits of offset, the 8 characters of " 00000
            // n" and a two-byte line end. Readers find entries by that fixed width.
            out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n\r\n";
        }
        out += "trailer\n<<" + trailer + ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return out;
    }

private:
    qint64 m_offset;
    int m_next;
    QByteArray m_bytes;
    QList<QPair<int, qint64>> m_offsets;
};

// The bookmarks form one flat list with consecutive object numbers from `first`, so neighbours
// follow by counting: with first 21, the item at index 1 is object 22, its /Prev is 21 and its
// /Next 23. The null at the end of /Dest leaves the reader's zoom as it is.
QByteArray outlineItem(const PdfBookmark& mark, int page, int parent, int index, int first, int count)
{
    QByteArray item = "<< /Title " + textString(mark.title) + " /Parent " + reference(parent);
    if (index > 0)
        item += " /Prev " + reference(first + index - 1);
    if (index < count - 1)
        item += " /Next " + reference(first + index + 1);
    return item + " /Dest [" + reference(page) + " /XYZ 0 " + number(mark.top) + " null] >>";
}

// The area and the target's top are written as they stand, so they must already be in PDF page
// units, measured up from the bottom of the page.
QByteArray linkAnnotation(const PdfLink& link, int targetPage)
{
    const QRectF& r = link.area;
    return "<< /Type /Annot /Subtype /Link /Rect [" + number(r.left()) + ' ' + number(r.top()) + ' ' + number(r.right())
           + ' ' + number(r.bottom()) + "] /Border [0 0 0] /Dest [" + reference(targetPage) + " /XYZ 0 "
           + number(link.target.top) + " null] >>";
}

// Adds the annotations to the page's list of them: the array the page
// refers to, as QPdfWriter writes it, or a new one in the page itself.
bool putAnnotations(Update& update, const QByteArray& pdf, int page, const QByteArray& annotations)
{
    const std::optional<QByteArray> dictionary = dictionaryBody(pdf, page);
    if (!dictionary)
        return false;
    const std::optional<int> list = trailerNumber(*dictionary, "Annots");
    if (!list) {
        update.put(page, "<<" + *dictionary + " /Annots [" + annotations + " ] >>");
        return true;
    }
    const std::optional<QByteArray> array = objectBody(pdf, *list);
    if (!array || !array->startsWith('[') || !array->endsWith(']'))
        return false;
    // Put under its old number, the longer array replaces the old one, since the newest
    // cross-reference entry counts. The closing bracket is cut off first, and `annotations` begins
    // with a blank that parts it from the last entry.
    update.put(*list, array->chopped(1) + annotations + " ]");
    return true;
}

// Puts each page's links as link annotations.
bool putLinks(Update& update, const QByteArray& pdf, const QList<int>& pages, const QList<PdfLink>& links)
{
    // Gathered per page so that a page's list is put once. A second put would start again from the
    // array in the original file and lose the links added by the first.
    QMap<int, QByteArray> annotations;  // page index: the references of its annotations
    for (const PdfLink& link : links) {
        if (link.page < 0 || link.page >= pages.size() || link.target.page < 0 || link.target.page >= pages.size())
            return false;
        const int annotation = update.reserve();
        update.put(annotation, linkAnnotation(link, pages[link.target.page]));
        annotations[link.page] += ' ' + reference(annotation);
    }
    for (auto it = annotations.cbegin(); it != annotations.cend(); ++it) {
        if (!putAnnotations(update, pdf, pages[it.key()], it.value()))
            return false;
    }
    return true;
}

}  // namespace

QByteArray withCreationDate(const QByteArray& pdf, const QDateTime& date)
{
    // Latin-1 maps one byte to one character, so positions in the decoded text are also byte
    // offsets in the file.
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\((D:[^)]*)\\)"));
    const QRegularExpressionMatch match = stamp.match(QString::fromLatin1(pdf));
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("\nstartxref\n");
    if (!match.hasMatch() || xref < match.capturedEnd(1) || startxref < xref)
        return {};
    const QByteArray dated = "D:" + date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
    const qsizetype at = match.capturedStart(1);
    // The new date has 17 characters. If it replaces one of 23, the shift is −6 and an entry of
    // 0000005000 becomes 0000004994.
    const qint64 shift = dated.size() - match.capturedLength(1);
    // Every object after the date moves by the difference in length.
    static const QRegularExpression entry(QStringLiteral("(\\d{10}) 00000 n"));
    QString table = QString::fromLatin1(pdf.mid(xref, startxref - xref));
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch found = entry.match(table, from);
        if (!found.hasMatch())
            break;
        const qint64 offset = found.captured(1).toLongLong();
        // Objects that start before the date keep their offset. The padding to 10 digits keeps the
        // table's length, so the search can go on from the end of the match.
        if (offset > at)
            table.replace(found.capturedStart(1), 10, QString::number(offset + shift).rightJustified(10, u'0'));
        from = found.capturedEnd();
    }
    const qint64 previous = pdf.mid(startxref + 11).trimmed().split('\n').value(0).trimmed().toLongLong();
    return pdf.left(at) + dated + pdf.mid(match.capturedEnd(1), xref - match.capturedEnd(1)) + table.toLatin1()
           + "\nstartxref\n" + QByteArray::number(previous + shift) + "\n%%EOF\n";
}

QByteArray withAdditions(const QByteArray& pdf, const PdfAdditions& additions)
{
    const qsizetype trailerStart = pdf.lastIndexOf("\ntrailer");
    const qsizetype xrefStart = pdf.lastIndexOf("\nstartxref\n");
    if (trailerStart < 0 || xrefStart < trailerStart)
        return {};
    const QByteArray trailer = pdf.mid(trailerStart, xrefStart - trailerStart);
    const std::optional<int> size = trailerNumber(trailer, "Size");
    const std::optional<int> root = trailerNumber(trailer, "Root");
    const std::optional<int> info = trailerNumber(trailer, "Info");
    const qint64 previous = pdf.mid(xrefStart + 11).trimmed().split('\n').value(0).trimmed().toLongLong();
    const std::optional<QByteArray> catalog = root ? dictionaryBody(pdf, *root) : std::nullopt;
    const std::optional<QByteArray> infoBody = info ? dictionaryBody(pdf, *info) : std::nullopt;
    const std::optional<QList<int>> pages = catalog ? pageObjects(pdf, *catalog) : std::nullopt;
    // Everything read from the file is checked before the update begins. A start offset that is
    // not a number reads as 0 and is refused here too.
    if (!size || !catalog || !infoBody || !pages || pages->isEmpty() || previous <= 0)
        return {};
    for (const PdfBookmark& mark : additions.bookmarks) {
        if (mark.page < 0 || mark.page >= pages->size())
            return {};
    }

    Update update(pdf, *size);
    QByteArray catalogKeys =
        " /Lang " + languageString(additions.language) + " /ViewerPreferences << /DisplayDocTitle true >>";
    const qsizetype count = additions.bookmarks.size();
    if (count > 0) {
        const int outlines = update.reserve();
        // size() gives the next free number without taking it; the loop then reserves a run for
        // the bookmarks, which outlineItem relies on. With /Size 20 and three bookmarks, the
        // outline is object 20 and the bookmarks are 21 to 23.
        const int first = update.size();
        for (qsizetype i = 0; i < count; ++i)
            update.reserve();
        update.put(outlines, "<< /Type /Outlines /First " + reference(first) + " /Last "
                                 + reference(first + static_cast<int>(count) - 1) + " /Count "
                                 + QByteArray::number(count) + " >>");
        for (qsizetype i = 0; i < count; ++i) {
            const PdfBookmark& mark = additions.bookmarks[i];
            update.put(first + static_cast<int>(i), outlineItem(mark, pages->at(mark.page), outlines,
                                                                static_cast<int>(i), first, static_cast<int>(count)));
        }
        catalogKeys += " /Outlines " + reference(outlines) + " /PageMode /UseOutlines";
    }
    if (!putLinks(update, pdf, *pages, additions.links))
        return {};
    // Put once all the keys are gathered, with the old entries kept in front of the new ones.
    update.put(*root, "<<" + *catalog + catalogKeys + " >>");
    const int newInfo = update.reserve();
    update.put(newInfo, "<<" + *infoBody + " /Author " + textString(additions.author) + " /Subject "
                            + textString(additions.subject) + " >>");
    // Built after the last reserve(), because /Size must be one more than the highest object
    // number. /Prev leads readers to the earlier table for the objects this update does not
    // replace.
    const QByteArray newTrailer = " /Size " + QByteArray::number(update.size()) + " /Root " + reference(*root)
                                  + " /Info " + reference(newInfo) + " /Prev " + QByteArray::number(previous) + " ";
    // The original bytes stay untouched in front, which keeps the offsets in their own table
    // valid.
    return pdf + update.finished(newTrailer);
}

}  // namespace vitrana::documents
