/*
 * Draws headings, paragraphs, bullets, tables and pictures down the pages of a PDF file. The
 * canvas keeps one vertical position, m_y, measured in points from the top margin. A drawing
 * method measures its content, asks ensureRoom for the space, draws at m_y and then moves it down,
 * so callers need only call in reading order. finish() must come last, as it completes the file
 * and reports whether writing succeeded.
 */
#include "PdfCanvas.h"

#include <QPageSize>

namespace vitrana::documents {
namespace {

constexpr double Margin = 40;
constexpr double CellPadding = 3;

}  // namespace

QFont documentFont(double size, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

// The page layout is set before the painter begins, so that it already applies to the first page.
// If the file cannot be opened, the painter stays inactive and finish() returns false.
PdfCanvas::PdfCanvas(const QString& path, QPageLayout::Orientation orientation, const QString& title)
    : m_file(path), m_writer(&m_file)
{
    m_writer.setResolution(72);  // painter units are points
    m_writer.setTitle(title);
    m_writer.setCreator(QStringLiteral("Vitrana"));
    m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(Margin, Margin, Margin, Margin),
                                       QPageLayout::Point));
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) && m_painter.begin(&m_writer))
        m_area = m_writer.pageLayout().paintRect(QPageLayout::Point);
}

// Covers a canvas dropped without finish(): the painter has to end before the writer it paints on
// is destroyed.
PdfCanvas::~PdfCanvas()
{
    if (m_painter.isActive())
        m_painter.end();
}

// The painter must end before the flush, because ending it writes out the rest of the PDF. A
// painter that never began counts as a failure.
bool PdfCanvas::finish()
{
    // QPainter::end() does not pass on the file's write errors. The file
    // reports a failure of its last writes when it is flushed and closed;
    // an earlier one it forgets after a later write succeeds, which is why
    // the finished file is checked as well.
    const bool ended = m_painter.isActive() && m_painter.end();
    const bool flushed = m_file.flush();
    m_file.close();
    return ended && flushed && m_file.error() == QFileDevice::NoError;
}

void PdfCanvas::newPage()
{
    m_writer.newPage();
    m_y = 0;
}

// Content that fits exactly stays: with the bottom at 762, 20 points at position 742 remain on the
// page, while at 743 they start a new one.
void PdfCanvas::ensureRoom(double points)
{
    if (m_y + points > bottom())
        newPage();
}

// Measures wrapped text in a box far taller than a page, so that only the width limits it. Callers
// must draw with the same font and width, or the space reserved will not match.
double PdfCanvas::textHeight(const QString& text, const QFont& font, double width, int flags)
{
    m_painter.setFont(font);
    return m_painter.boundingRect(QRectF(0, 0, width, 10000), flags, text).height();
}

void PdfCanvas::heading(const QString& text, double size)
{
    const QFont font = documentFont(size, true);
    const double height = textHeight(text, font, width(), Qt::TextWordWrap);
    // The extra 30 points keep a heading from standing alone at the foot of a page, parted from
    // the text it introduces.
    ensureRoom(height + 30);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, width(), height), Qt::TextWordWrap, text);
    m_y += height + size * 0.5;
}

void PdfCanvas::paragraph(const QString& text, double size, bool justify)
{
    const QFont font = documentFont(size);
    const int flags = Qt::TextWordWrap | (justify ? Qt::AlignJustify : Qt::AlignLeft);
    const double height = textHeight(text, font, width(), flags);
    ensureRoom(height);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, width(), height), flags, text);
    m_y += height + size * 0.6;
}

void PdfCanvas::bullet(const QString& text, double size)
{
    const QFont font = documentFont(size);
    const double indent = size * 1.5;
    // Measured at the width left after the indent; the full width could give fewer lines than are
    // drawn.
    const double height = textHeight(text, font, width() - indent, Qt::TextWordWrap);
    ensureRoom(height);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QRectF(0, m_y, indent, height), Qt::AlignLeft, QStringLiteral("•"));
    m_painter.drawText(QRectF(indent, m_y, width() - indent, height), Qt::TextWordWrap, text);
    m_y += height + size * 0.3;
}

void PdfCanvas::drawRow(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header)
{
    double x = 0;
    // Stops at the shorter list, so a row with fewer cells than columns leaves the rest blank. The
    // fill goes first, as it would otherwise cover the border and text.
    for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i) {
        const QRectF cell(x, m_y, widths[i], table.rowHeight);
        const QColor fill = header ? QColor(220, 226, 232) : cells[i].background;
        if (fill.alpha() > 0)
            m_painter.fillRect(cell, fill);
        m_painter.setPen(QColor(160, 160, 160));
        m_painter.drawRect(cell);
        m_painter.setPen(Qt::black);
        m_painter.setFont(documentFont(table.fontSize, header || cells[i].bold));
        bool numeric = false;
        cells[i].text.toDouble(&numeric);
        const int align = (numeric && !header) ? Qt::AlignRight : Qt::AlignLeft;
        // The text is shortened to the cell width less the padding on both sides, using the font
        // set just above; a column of 36 points leaves 30 for text.
        m_painter.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0), align | Qt::AlignVCenter,
                           m_painter.fontMetrics().elidedText(cells[i].text, Qt::ElideRight,
                                                              static_cast<int>(widths[i] - 2 * CellPadding)));
        x += widths[i];
    }
    m_y += table.rowHeight;
}

void PdfCanvas::table(const Table& table)
{
    const auto drawHeader = [&] {
        if (!table.headerGroups.isEmpty()) {
            QList<TableCell> groups;
            QList<double> widths;
            qsizetype column = 0;
            // Each group takes the next span columns and adds up their widths; column carries on
            // from group to group, so spans of 1 and 3 cover columns 0 and then 1 to 3.
            for (const auto& [text, span] : table.headerGroups) {
                double w = 0;
                for (int i = 0; i < span && column < table.widths.size(); ++i)
                    w += table.widths[column++];
                groups << TableCell{text};
                widths << w;
            }
            drawRow(groups, widths, table, true);
        }
        drawRow(table.header, table.widths, table, true);
    };
    // Three rows are enough for a group row, the header and one row of figures, so a table does
    // not start with its headings alone.
    ensureRoom(table.rowHeight * 3);
    drawHeader();
    for (const QList<TableCell>& row : table.rows) {
        // Checked here instead of through ensureRoom, because the headings have to be repeated
        // after a page break.
        if (m_y + table.rowHeight > bottom()) {
            newPage();
            drawHeader();
        }
        drawRow(row, table.widths, table, false);
    }
    m_y += 8;
}

void PdfCanvas::image(const QImage& picture, double maxWidth, double maxHeight)
{
    if (picture.isNull())
        return;
    // Fits the picture into the limits without distortion: 1600 × 1000 in 515 × 300 becomes 480 ×
    // 300, then centred on the page width.
    const QSizeF size = QSizeF(picture.size()).scaled(maxWidth, maxHeight, Qt::KeepAspectRatio);
    ensureRoom(size.height() + 6);
    m_painter.drawImage(QRectF(QPointF((width() - size.width()) / 2, m_y), size), picture);
    m_painter.setPen(QColor(160, 160, 160));
    m_painter.drawRect(QRectF(QPointF((width() - size.width()) / 2, m_y), size));
    m_y += size.height() + 10;
}

void PdfCanvas::footer(const QStringList& lines, double size)
{
    const QFont font = documentFont(size);
    double height = 0;
    for (const QString& line : lines)
        height += textHeight(line, font, width(), Qt::TextWordWrap) + 3;
    ensureRoom(height);
    double y = bottom() - height;
    m_painter.setFont(font);
    m_painter.setPen(QColor(60, 60, 60));
    for (const QString& line : lines) {
        const double h = textHeight(line, font, width(), Qt::TextWordWrap);
        m_painter.drawText(QRectF(0, y, width(), h), Qt::TextWordWrap | Qt::AlignJustify, line);
        y += h + 3;
    }
    // Marks the page as full, so whatever is drawn next through ensureRoom starts a new page
    // instead of running over the footer.
    m_y = bottom();
}

}  // namespace vitrana::documents
