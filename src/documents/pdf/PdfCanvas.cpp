/*
 * Lays a document out on PDF pages from the top down. The drawing methods first measure what they
 * are about to draw, have ensureRoom start a new page if it does not fit, then paint at the cursor
 * m_y and move it on. Each page gets its footer only when it is left, from newPage, and the last
 * one from finish, which therefore has to come after all drawing. Bookmarks and links are gathered
 * along the way in the PDF's own coordinates, which count upwards from the page's foot. Page
 * totals and the pages in the contents come from an earlier layout of the same document, passed in
 * by the caller.
 */
#include "documents/pdf/PdfCanvas.h"

#include "Version.h"
#include "documents/pdf/DocumentProgress.h"
#include "documents/pdf/FlowingLines.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vitrana::documents {
namespace {

constexpr double Margin = 40;
constexpr double CellPadding = 3;
constexpr double FooterSize = 8;
constexpr double FooterRoom = 18;  // the footer's line and the gap above it
const QColor RuleColour(150, 150, 150);
const QColor HeaderFill(222, 226, 230);
const QColor CodeFill(242, 242, 242);
constexpr double CodePadding = 4;
constexpr double ReadableScale = 0.6;
constexpr qsizetype CodeLinesKept = 6;  // on one page, of a block too long to keep whole
// Its length also matters: codeLines accepts no break at or before it, so that each round leaves a
// shorter rest.
const QString CodeIndent = QStringLiteral("    ");
// Invisible to a reader and to text extraction, and no line break beside it.
const QChar WordJoiner(0x2060);
const QChar NoBreakSpace(0x00A0);

}  // namespace

QFont documentFont(double size, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

// Works by adding characters, so a text must pass through here both when it is measured and when
// it is drawn, or the two could wrap differently. "--peak-cooling" gets a joiner after each of its
// three hyphens, and the blank in "5.1 %" becomes a no-break space.
QString keptTogether(const QString& text)
{
    static const QRegularExpression flag(QStringLiteral("--[A-Za-z][A-Za-z0-9_-]*"));
    // The unit is only looked ahead at, so the match covers the digit and the blank, and the
    // replacement leaves the unit as it is.
    static const QRegularExpression figureAndUnit(QStringLiteral("(\\d) (?=%|£|°|W/|kWh/|W |kWh |index )"));
    QString kept;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : flag.globalMatch(text)) {
        kept += text.mid(from, match.capturedStart() - from);
        kept += match.captured().replace(u'-', QStringLiteral("-") + WordJoiner);
        from = match.capturedEnd();
    }
    // The text after the last flag, or the whole text when it holds none.
    kept += text.mid(from);
    kept.replace(u'/', QStringLiteral("/") + WordJoiner);
    return kept.replace(figureAndUnit, QStringLiteral("\\1") + NoBreakSpace);
}

QFont codeFont(double size)
{
    QFont font(QStringLiteral("Liberation Mono"));
    // Asks for another typewriter font where the family is not installed: codeLines counts
    // characters by the width of one M, which holds only when all are equally wide.
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(size);
    return font;
}

PdfCanvas::PdfCanvas(QIODevice* device, const DocumentInfo& info, const PreviousLayout& previous)
    : m_writer(device), m_info(info), m_previous(previous)
{
    m_writer.setResolution(72);  // painter units are points
    m_writer.setTitle(info.title);
    m_writer.setCreator(QStringLiteral("Vitrana " VITRANA_VERSION));
    // Set before the painter begins, because beginning opens the first page with the layout the
    // writer has by then.
    const QPageLayout layout(QPageSize(QPageSize::A4), info.orientation, QMarginsF(Margin, Margin, Margin, Margin),
                             QPageLayout::Point);
    m_writer.setPageLayout(layout);
    // The whole page with its margins, 842 points for upright A4, since bookmarks and links are
    // measured from the paper's edge and not from the drawing area.
    m_pageHeight = layout.fullRect(QPageLayout::Point).height();
    if (m_painter.begin(&m_writer))
        m_area = m_writer.pageLayout().paintRect(QPageLayout::Point);
}

PdfCanvas::~PdfCanvas()
{
    // finish leaves the painter active when the documents were cancelled, so it is ended here
    // while its writer still exists.
    if (m_painter.isActive())
        m_painter.end();
}

// The lowest y that content may reach. Upright A4 leaves 842 - 80 = 762 points between the
// margins, so this is 744.
double PdfCanvas::bottom() const { return m_area.height() - FooterRoom; }

bool PdfCanvas::finish()
{
    if (!m_painter.isActive() || stopped())
        return false;
    // newPage draws the footer of the page being left, so the last page still lacks one here.
    drawFooter();
    return m_painter.end();
}

void PdfCanvas::drawFooter()
{
    // The line is 11.2 points high and the rule lies 3 above it, 14.2 in all, which fits in the 18
    // points that bottom() keeps free.
    const QRectF line(0, m_area.height() - FooterSize * 1.4, width(), FooterSize * 1.4);
    m_painter.setPen(RuleColour);
    m_painter.drawLine(QPointF(0, line.top() - 3), QPointF(width(), line.top() - 3));
    m_painter.setFont(documentFont(FooterSize));
    m_painter.setPen(QColor(60, 60, 60));
    m_painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Vitrana " VITRANA_VERSION " · %1").arg(m_info.title));
    // While the total is unknown, the page's own number stands in for it, so the first layout
    // reads "page 3 of 3" on its third page.
    m_painter.drawText(
        line, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("page %1 of %2").arg(m_page).arg(m_previous.pageTotal > 0 ? m_previous.pageTotal : m_page));
}

bool PdfCanvas::stopped() const
{
    // Without a progress in scope nothing can be cancelled, and the document is drawn to its end.
    const DocumentProgress* progress = ProgressScope::current();
    return progress && progress->cancelled();
}

void PdfCanvas::newPage()
{
    if (stopped()) {
        // What is still drawn piles up on this page, which is never written.
        m_y = 0;
        return;
    }
    if (DocumentProgress* progress = ProgressScope::current())
        progress->pageStarted();
    // Drawn before the count goes up, so that it carries the number of the page being left.
    drawFooter();
    m_writer.newPage();
    ++m_page;
    m_y = 0;
}

void PdfCanvas::ensureRoom(double points)
{
    // At the top of a page nothing is gained by another break: something taller than a page would
    // only leave an empty one behind, so it is drawn here and runs over.
    if (m_y > 0 && m_y + points > bottom())
        newPage();
}

double PdfCanvas::textHeight(const QString& text, const QFont& font, double width, int flags)
{
    m_painter.setFont(font);
    // The box is far taller than a page so that only the width limits the text. The painter keeps
    // the font set here, so a caller drawing in another has to set its own afterwards.
    return m_painter.boundingRect(QRectF(0, 0, width, 10000), flags, keptTogether(text)).height();
}

void PdfCanvas::bookmark(const QString& title)
{
    // Turns the cursor, which counts down from the top margin, into a height from the page's foot:
    // at the top of an upright A4 page, 842 - 40 - 0 = 802. Pages are counted from 0 here, but
    // from 1 in m_page.
    m_bookmarks << PdfBookmark{title, m_page - 1, m_pageHeight - Margin - m_y};
}

void PdfCanvas::heading(const QString& text, double size, bool bookmarked, double keepWith)
{
    const QFont font = documentFont(size, true);
    const double height = textHeight(text, font, width(), Qt::TextWordWrap);
    // What follows is counted in, so a heading is not left alone at the foot of a page. A section
    // of 13 points whose text is 15 high needs 15 + 6.5 + 40 = 61.5 and moves to the next page
    // once y is past 682.5.
    ensureRoom(height + size * 0.5 + keepWith);
    if (bookmarked)  // after any page break, so that it leads to the heading's page
        bookmark(text);
    // Set after ensureRoom, because a page break there draws the footer and leaves its small font
    // and grey pen in the painter.
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, width(), height), Qt::TextWordWrap, keptTogether(text));
    m_y += height + size * 0.5;
}

void PdfCanvas::section(const QString& text, double keepWith) { heading(text, 13, true, keepWith); }

double PdfCanvas::columnWidth(const QStringList& texts, const QString& heading, double size)
{
    // Measured for the writer, whose 72 dots per inch make the widths points; a screen's
    // resolution would give others.
    const QFontMetricsF metrics(documentFont(size, true), &m_writer);
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // Split after keptTogether, so a figure and its unit, joined by a no-break space, count as one
    // word.
    for (const QString& word : keptTogether(heading).split(u' '))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // Rounded up a little, so that a text as wide as its column never wraps.
    return std::ceil(widest + 2 * CellPadding + 0.5);
}

double PdfCanvas::paragraphHeight(const QString& text, double size)
{
    // Includes the gap that paragraph leaves below its text, so the result is the full distance
    // the cursor will move.
    return textHeight(text, documentFont(size), width(), Qt::TextWordWrap | Qt::AlignJustify) + size * 0.6;
}

void PdfCanvas::paragraph(const QString& text, double size, bool justify)
{
    const QFont font = documentFont(size);
    const int flags = Qt::TextWordWrap | (justify ? Qt::AlignJustify : Qt::AlignLeft);
    const double height = textHeight(text, font, width(), flags);
    ensureRoom(height);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, width(), height), flags, keptTogether(text));
    m_y += height + size * 0.6;
}

void PdfCanvas::bullet(const QString& text, double size)
{
    const QFont font = documentFont(size);
    const double indent = size * 1.5;
    // Measured at the width left beside the bullet, the same one the text is drawn in.
    const double height = textHeight(text, font, width() - indent, Qt::TextWordWrap);
    ensureRoom(height);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, indent, height), Qt::AlignLeft, QStringLiteral("•"));
    m_painter.drawText(QRectF(indent, m_y, width() - indent, height), Qt::TextWordWrap, keptTogether(text));
    m_y += height + size * 0.3;
}

void PdfCanvas::flowingText(const QString& text, double size)
{
    const QFont font = documentFont(size);
    QString laidOut = text;
    // The pairs go first: otherwise each would leave a stray carriage return beside its line
    // break.
    laidOut.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QChar::LineSeparator);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    for (const FlowingLine& line : flowingLines(laidOut, font, width(), &m_writer)) {
        if (stopped())
            break;
        ensureRoom(line.height);
        // Each line drawn on its own, so that a page break can fall between any two.
        const QString shown = laidOut.mid(line.start, line.length).remove(QChar::LineSeparator);
        m_painter.drawText(QRectF(0, m_y, width(), line.height), Qt::AlignLeft | Qt::AlignVCenter, shown);
        m_y += line.height;
    }
    m_y += size * 0.6;
}

void PdfCanvas::twoColumns(const QStringList& left, const QStringList& right, double size)
{
    const QFont font = documentFont(size);
    const double column = width() / 2;
    const double lineHeight = size * 1.6;
    // The shorter list is filled up with blanks, as value() gives an empty text past its end. The
    // block is kept on one page as a whole.
    const auto lines = std::max(left.size(), right.size());
    ensureRoom(lineHeight * static_cast<double>(lines));
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    for (qsizetype i = 0; i < lines; ++i) {
        const double y = m_y + lineHeight * static_cast<double>(i);
        m_painter.drawText(QRectF(0, y, column - 6, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, left.value(i));
        m_painter.drawText(QRectF(column, y, column, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, right.value(i));
    }
    m_y += lineHeight * static_cast<double>(lines) + size * 0.4;
}

double PdfCanvas::rowHeight(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header)
{
    // A row is one line high unless a text needs more lines to fit its column.
    double height = table.rowHeight;
    for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i) {
        // Has to be the font drawRow uses, as bold type is wider and may need another line.
        const QFont font = documentFont(table.fontSize, header || cells[i].bold);
        const double inner = widths[i] - 2 * CellPadding;
        if (QFontMetricsF(font, &m_writer).horizontalAdvance(cells[i].text) <= inner)
            continue;
        // The 4 points keep wrapped lines off the rules: two lines that measure 18 make a row of
        // 22, where a single line keeps the table's 13.
        height = std::max(height, textHeight(cells[i].text, font, inner, Qt::TextWordWrap) + 4);
    }
    return height;
}

void PdfCanvas::drawRow(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header,
                        double height)
{
    double x = 0;
    for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i) {
        const QRectF cell(x, m_y, widths[i], height);
        const QColor fill = header ? HeaderFill : cells[i].background;
        // A cell's background is transparent by default, and then the page shows through.
        if (fill.alpha() > 0)
            m_painter.fillRect(cell, fill);
        m_painter.setPen(RuleColour);
        m_painter.drawRect(cell);
        m_painter.setPen(Qt::black);
        m_painter.setFont(documentFont(table.fontSize, header || cells[i].bold));
        const QRectF inner = cell.adjusted(CellPadding, 0, -CellPadding, 0);
        if (header) {
            m_painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, keptTogether(cells[i].text));
        } else {
            // A text too long for its column wraps: rowHeight made room for it.
            const Qt::Alignment align = table.alignments.value(i, Qt::AlignLeft);
            m_painter.drawText(inner, align | Qt::AlignVCenter | Qt::TextWordWrap, keptTogether(cells[i].text));
        }
        x += widths[i];
    }
    m_y += height;
}

void PdfCanvas::drawHeader(const Table& table)
{
    if (!table.headerGroups.isEmpty()) {
        QList<TableCell> groups;
        QList<double> widths;
        qsizetype column = 0;
        // The groups use up the columns from the left, one after another. With widths 60, 40, 40
        // and 50, spans of 1 and 2 give cells of 60 and 80, and the last column has none above it.
        // A span reaching past the last column ends there.
        for (const auto& [text, span] : table.headerGroups) {
            double w = 0;
            for (int i = 0; i < span && column < table.widths.size(); ++i)
                w += table.widths[column++];
            groups << TableCell{text};
            widths << w;
        }
        drawRow(groups, widths, table, true, rowHeight(groups, widths, table, true));
    }
    drawRow(table.header, table.widths, table, true, rowHeight(table.header, table.widths, table, true));
}

double PdfCanvas::tableStartHeight(const Table& table)
{
    // The header counts twice to leave room for a row of groups above it, and three rows of the
    // least height follow: at 13 points each, 26 + 39 = 65.
    return rowHeight(table.header, table.widths, table, true) * 2 + table.rowHeight * 3;
}

void PdfCanvas::table(const Table& table)
{
    ensureRoom(tableStartHeight(table));
    drawHeader(table);
    for (const QList<TableCell>& row : table.rows) {
        if (stopped())
            break;
        const double height = rowHeight(row, table.widths, table, false);
        // A row is never split: one that does not fit goes to the next page whole, below a
        // repeated header.
        if (m_y + height > bottom()) {
            newPage();
            drawHeader(table);
        }
        drawRow(row, table.widths, table, false, height);
    }
    m_y += 8;
}

// Never larger than the window's own size on screen: a picture rendered at
// twice that size then keeps its text sharp in print. Never smaller than
// ReadableScale of it while the width allows, taller than maxHeight if need
// be: the windows' smallest text, 11 pixels, then prints at 6.6 points.
QSizeF PdfCanvas::imageSize(const QImage& picture, double maxWidth, double maxHeight)
{
    const QSizeF logical = picture.deviceIndependentSize();
    const double widest = maxWidth / logical.width();
    const double fit = std::min({1.0, widest, maxHeight / logical.height()});
    // The lower limit wins over maxHeight but not over the width. A picture of 600 by 900 in a
    // space of 515 by 400 would fit at 0.44, yet is drawn at 0.6, as 360 by 540.
    return logical * std::max(fit, std::min(ReadableScale, widest));
}

void PdfCanvas::image(const QImage& picture, double maxWidth, double maxHeight, const QString& caption)
{
    // Also keeps a picture without a size from imageSize, which divides by its sides.
    if (picture.isNull())
        return;
    const QSizeF size = imageSize(picture, maxWidth, maxHeight);
    const QFont captionFont = documentFont(9);
    const double captionHeight =
        caption.isEmpty() ? 0 : textHeight(caption, captionFont, width(), Qt::TextWordWrap) + 4;
    // Picture and caption stay together on one page; the 6 points cover the gap between them.
    ensureRoom(size.height() + captionHeight + 6);
    const QRectF frame(QPointF((width() - size.width()) / 2, m_y), size);
    m_painter.setRenderHint(QPainter::LosslessImageRendering);  // Flate, not JPEG: sharp text
    m_painter.drawImage(frame, picture);
    m_painter.setPen(RuleColour);
    m_painter.drawRect(frame);
    m_y += size.height() + 4;
    if (!caption.isEmpty()) {
        m_painter.setFont(captionFont);
        m_painter.setPen(QColor(40, 40, 40));
        m_painter.drawText(QRectF(0, m_y, width(), captionHeight), Qt::AlignHCenter | Qt::TextWordWrap,
                           keptTogether(caption));
        m_y += captionHeight;
    }
    m_y += 8;
}

QRectF PdfCanvas::onPage(const QRectF& area) const
{
    // The lower edge of the area becomes the rectangle's origin, since the file's y runs upwards.
    // On upright A4 an area at (0, 100), 200 wide and 16 high, lands at (40, 686).
    return {Margin + area.left(), m_pageHeight - Margin - area.bottom(), area.width(), area.height()};
}

void PdfCanvas::contents(const QStringList& sections, double size)
{
    const QFont font = documentFont(size);
    const double column = width() / 2;
    const double lineHeight = size * 1.6;
    // The left column takes the odd one: seven sections make four rows, and the fifth starts the
    // right column at the top.
    const qsizetype rows = (sections.size() + 1) / 2;
    ensureRoom(lineHeight * static_cast<double>(rows));
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const QRectF line(i < rows ? 0 : column, m_y + lineHeight * static_cast<double>(i % rows), column - 18,
                          lineHeight);
        m_painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, sections[i]);
        // Found by title, so the text must equal that of the bookmark, and of two bookmarks with
        // the same title the first is taken.
        const auto target = std::find_if(m_previous.bookmarks.cbegin(), m_previous.bookmarks.cend(),
                                         [&](const PdfBookmark& mark) { return mark.title == sections[i]; });
        if (target == m_previous.bookmarks.cend())
            continue;
        m_painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::number(target->page + 1));
        m_links << PdfLink{m_page - 1, onPage(line), *target};
    }
    // Moves on equally far whether or not pages were found, so the first layout and the next place
    // what follows at the same height.
    m_y += lineHeight * static_cast<double>(rows) + size * 0.4;
}

// Each line as it fits the page: a long one broken at a blank, the rest
// indented, a command's continued with a backslash as a shell reads it.
QStringList PdfCanvas::codeLines(const QStringList& lines, double size)
{
    const double room = width() - 2 * CodePadding;
    const auto perLine =
        static_cast<qsizetype>(room / QFontMetricsF(codeFont(size), &m_writer).horizontalAdvance(u'M'));
    QStringList shown;
    for (const QString& line : lines) {
        QString rest = line;
        const bool command = line.startsWith(QStringLiteral("$ "));
        while (rest.size() > perLine) {
            // Two characters are held back for the blank and backslash: with 105 to a line, a
            // command is cut after at most 103.
            const qsizetype limit = perLine - (command ? 2 : 0);
            qsizetype split = rest.lastIndexOf(QStringLiteral(" --"), limit - 1);
            // Also true of -1, when nothing was found. A break inside the indent would give a rest
            // no shorter than before, as the indent is put back in front, and the loop might never
            // end.
            if (split <= CodeIndent.size())
                split = rest.lastIndexOf(u' ', limit);
            if (split <= CodeIndent.size())
                break;  // a single word longer than the page: left whole
            shown << rest.left(split) + (command ? QStringLiteral(" \\") : QString());
            rest = CodeIndent + rest.mid(split + 1);
        }
        shown << rest;
    }
    return shown;
}

double PdfCanvas::codeHeight(const QStringList& lines, double size)
{
    // Adds up just what code moves the cursor by: at size 8, six lines take 6 * 10 + 8 of padding
    // + 8 below = 76 points.
    return static_cast<double>(codeLines(lines, size).size()) * size * 1.25 + 2 * CodePadding + size;
}

double PdfCanvas::codeStartHeight(const QStringList& lines, double size)
{
    const double whole = codeHeight(lines, size);
    // On upright A4 a third of the page is 248 points: at size 8 a block of 23 lines, 246 points,
    // is kept whole, while one of 24 needs room only for its first six.
    return whole <= bottom() / 3 ? whole : codeHeight(lines.mid(0, CodeLinesKept), size);
}

void PdfCanvas::code(const QStringList& lines, double size)
{
    const QStringList shown = codeLines(lines, size);
    const double lineHeight = size * 1.25;
    ensureRoom(codeStartHeight(lines, size));
    m_painter.fillRect(QRectF(0, m_y, width(), CodePadding), CodeFill);
    m_y += CodePadding;
    for (const QString& line : shown) {
        // Reached by long blocks, for which only the first lines were given room; they continue on
        // the next page line by line.
        if (m_y + lineHeight > bottom())
            newPage();
        m_painter.fillRect(QRectF(0, m_y, width(), lineHeight), CodeFill);
        // Set for each line, because a page break leaves the footer's font and pen behind.
        m_painter.setFont(codeFont(size));
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(CodePadding, m_y, width() - 2 * CodePadding, lineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, line);
        m_y += lineHeight;
    }
    m_painter.fillRect(QRectF(0, m_y, width(), CodePadding), CodeFill);
    m_y += CodePadding + size;
}

void PdfCanvas::footnote(const QStringList& lines, double size)
{
    const QFont font = documentFont(size);
    double height = 0;
    for (const QString& line : lines)
        height += textHeight(line, font, width(), Qt::TextWordWrap | Qt::AlignJustify) + 3;
    ensureRoom(height);
    // Counted up from the bottom, so that the last line ends just above the footer's room however
    // many there are.
    double y = bottom() - height;
    m_painter.setFont(font);
    m_painter.setPen(QColor(40, 40, 40));
    for (const QString& line : lines) {
        const double h = textHeight(line, font, width(), Qt::TextWordWrap | Qt::AlignJustify);
        m_painter.drawText(QRectF(0, y, width(), h), Qt::TextWordWrap | Qt::AlignJustify, keptTogether(line));
        y += h + 3;
    }
    // The page now counts as full: whatever next asks for room starts a new one and cannot be
    // drawn over the note.
    m_y = bottom();
}

}  // namespace vitrana::documents
