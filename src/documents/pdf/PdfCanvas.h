#pragma once

#include "documents/pdf/PdfAdditions.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

class QIODevice;

namespace vitrana::documents {

struct TableCell {
    QString text;
    QColor background = Qt::transparent;
    bool bold = false;
};

// A table drawn row by row; a header group spans several columns above the
// header row. Header texts wrap; body cells take their column's alignment.
struct Table {
    QList<double> widths;             // points
    QList<Qt::Alignment> alignments;  // per column; left when missing
    QList<QPair<QString, int>> headerGroups;
    QList<TableCell> header;
    QList<QList<TableCell>> rows;
    double fontSize = 8;
    double rowHeight = 13;
};

// What every page and the file's properties say about a document.
struct DocumentInfo {
    QString title;    // the file's title, also in the footer
    QString subject;  // the file's subject
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// What the previous layout of the same document found: its page count
// and where its bookmarks landed, for the footers' "of M" and the contents.
struct PreviousLayout {
    int pageTotal = 0;  // 0 while it is still unknown
    QList<PdfBookmark> bookmarks;
};

// An A4 PDF being written top to bottom in points, breaking pages as it goes
// and ending every page with a footer: the program's version, the document's
// title and "page N of M". Sections become the file's bookmarks.
class PdfCanvas {
public:
    PdfCanvas(QIODevice* device, const DocumentInfo& info, const PreviousLayout& previous);
    ~PdfCanvas();

    bool isOpen() const { return m_painter.isActive(); }
    // Ends the document; false when any write to its file failed, or when
    // the documents' progress was cancelled.
    bool finish();
    // The documents' progress was cancelled: nothing more need be drawn.
    bool stopped() const;

    QPainter& painter() { return m_painter; }
    double width() const { return m_area.width(); }
    double bottom() const;
    double y() const { return m_y; }
    int pageCount() const { return m_page; }
    const QList<PdfBookmark>& bookmarks() const { return m_bookmarks; }
    const QList<PdfLink>& links() const { return m_links; }
    void skip(double points) { m_y += points; }
    void newPage();
    // Starts a new page when less than this much room is left.
    void ensureRoom(double points);

    // A heading kept on one page with at least `keepWith` points of what follows it.
    void heading(const QString& text, double size = 16, bool bookmarked = false, double keepWith = 40);
    // A heading of 13 points that is also a bookmark of the file.
    void section(const QString& text, double keepWith = 40);
    void bookmark(const QString& title);
    void paragraph(const QString& text, double size = 10, bool justify = false);
    void bullet(const QString& text, double size = 10);
    // Text of any length, as a user typed it: its own line breaks kept,
    // lines broken between words (a word longer than the line anywhere),
    // continued on the next page when the page is full.
    void flowingText(const QString& text, double size = 10);
    // Lines in two columns side by side, each half the page wide.
    void twoColumns(const QStringList& left, const QStringList& right, double size = 10);
    void table(const Table& table);
    // The height of the table's header and its first rows, which stay on one page.
    double tableStartHeight(const Table& table);
    // The sections named, in two columns, each with the page it starts on and
    // a link to it. The pages are those of the previous layout: blank in
    // the first, which only counts the pages.
    void contents(const QStringList& sections, double size = 10);
    // Lines in a fixed-width font on a tinted ground: commands and what they
    // print. A line too long for the page is broken at a blank before a
    // flag ("--"), else at its last blank that fits, never inside a word.
    void code(const QStringList& lines, double size = 8);
    double codeHeight(const QStringList& lines, double size = 8);
    // What of the block stays on one page: all of a short one, the first lines of a long one.
    double codeStartHeight(const QStringList& lines, double size = 8);
    double paragraphHeight(const QString& text, double size = 10);
    // A picture scaled to fit, framed, with its caption below.
    void image(const QImage& picture, double maxWidth, double maxHeight, const QString& caption = {});
    static QSizeF imageSize(const QImage& picture, double maxWidth, double maxHeight);
    // Text placed at the foot of the current page, above the footer.
    void footnote(const QStringList& lines, double size = 8);
    double textHeight(const QString& text, const QFont& font, double width, int flags);
    // The narrowest table column, in points, that holds each text on one
    // line in bold type at the size and the longest word of the heading.
    double columnWidth(const QStringList& texts, const QString& heading, double size);

private:
    double rowHeight(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header);
    // Draws a row of the given height (from rowHeight).
    void drawRow(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header,
                 double height);
    void drawHeader(const Table& table);
    void drawFooter();
    QStringList codeLines(const QStringList& lines, double size);
    // The area in the page's own coordinates: points from its lower left corner.
    QRectF onPage(const QRectF& area) const;

    QPdfWriter m_writer;
    QPainter m_painter;
    DocumentInfo m_info;
    QRectF m_area;
    double m_pageHeight = 0;
    double m_y = 0;
    int m_page = 1;
    PreviousLayout m_previous;
    QList<PdfBookmark> m_bookmarks;
    QList<PdfLink> m_links;
};

// The text with no line break inside a flag ("--peak-cooling") or a unit
// ("kWh/m²"), nor between a figure and its unit ("5.1 %", "415 £/m²").
QString keptTogether(const QString& text);

// A font of the documents at a size in points.
QFont documentFont(double size, bool bold = false);
// The fixed-width font of commands and their output.
QFont codeFont(double size);

}  // namespace vitrana::documents
