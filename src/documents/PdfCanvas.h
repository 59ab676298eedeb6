#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace vitrana::documents {

struct TableCell {
    QString text;
    QColor background = Qt::transparent;
    bool bold = false;
};

// A table drawn row by row; a header group spans several columns above the
// header row.
struct Table {
    QList<double> widths;  // points
    QList<QPair<QString, int>> headerGroups;
    QList<TableCell> header;
    QList<QList<TableCell>> rows;
    double fontSize = 7.5;
    double rowHeight = 13;
};

// An A4 PDF being written top to bottom in points, breaking pages as it goes.
class PdfCanvas {
public:
    PdfCanvas(const QString& path, QPageLayout::Orientation orientation, const QString& title);
    ~PdfCanvas();

    bool isOpen() const { return m_painter.isActive(); }
    // Ends the document; false when any write to its file failed.
    bool finish();

    QPainter& painter() { return m_painter; }
    double width() const { return m_area.width(); }
    double bottom() const { return m_area.height(); }
    double y() const { return m_y; }
    void skip(double points) { m_y += points; }
    void newPage();
    // Starts a new page when less than this much room is left.
    void ensureRoom(double points);

    void heading(const QString& text, double size = 16);
    void paragraph(const QString& text, double size = 10, bool justify = false);
    void bullet(const QString& text, double size = 10);
    void table(const Table& table);
    void image(const QImage& picture, double maxWidth, double maxHeight);
    // Text placed at the foot of the current page.
    void footer(const QStringList& lines, double size = 7.5);

private:
    double textHeight(const QString& text, const QFont& font, double width, int flags);
    void drawRow(const QList<TableCell>& cells, const QList<double>& widths, const Table& table, bool header);

    QFile m_file;  // the writer's output, kept here to see its write errors
    QPdfWriter m_writer;
    QPainter m_painter;
    QRectF m_area;
    double m_y = 0;
};

// A font of the documents at a size in points.
QFont documentFont(double size, bool bold = false);

}  // namespace vitrana::documents
