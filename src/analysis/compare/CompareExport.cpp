// The Compare window's exports: the table as CSV, the page shown as PNG
// or SVG under its title lines.
#include "analysis/compare/CompareExport.h"
#include "analysis/compare/CompareWindow.h"
#include "analysis/export/ExportPicture.h"
#include "core/selection/CsvText.h"
#include "core/selection/OrientationLookup.h"
#include "gui/ShortlistAdding.h"

#include "analysis/compare/CompareTable.h"
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>

#include <QTableView>

namespace vitrana {

using namespace compare;

// "compare South West": a file name that says what the export holds.
QString CompareWindow::exportName() const
{
    // Without a comparison the orientation is empty, and trimmed() takes off the space left
    // behind, giving just "compare".
    const QString orientation =
        m_comparison ? QString::fromUtf8(orientationName(m_comparison->orientation)) : QString();
    return (QStringLiteral("compare ") + orientation).trimmed();
}

QStringList CompareWindow::exportTitle() const
{
    // With no title lines, saveTable starts at the header row and savePage falls back to its own
    // title.
    if (!m_comparison)
        return {};
    QStringList options;
    for (int option : m_comparison->options)
        options << optionCaption(option);
    const QString date = exportDate();
    // The orientation line must stay first, as savePage takes it as the picture's title.
    return {
        QStringLiteral("Shortlist compared at %1").arg(QString::fromUtf8(orientationName(m_comparison->orientation))),
        options.join(QStringLiteral(", ")), date};
}

void CompareWindow::saveTable()
{
    saveCsv(this, exportName(), [this] {
        std::string csv;
        // Each title line is passed through csvField as one field, because the list of options is
        // joined with commas.
        for (const QString& line : exportTitle())
            csv += csvField(line.toStdString()) + "\n";
        const auto text = [](const QVariant& value) { return csvField(value.toString().toStdString()); };
        // Heads the column of row labels, so that the header has as many fields as the rows below:
        // one more than the model's columns.
        csv += "criterion";
        for (int column = 0; column < m_tableModel->columnCount(); ++column)
            csv += "," + text(m_tableModel->headerData(column, Qt::Horizontal));
        csv += "\n";
        for (int row = 0; row < m_tableModel->rowCount(); ++row) {
            csv += csvField(m_tableModel->headerData(row, Qt::Vertical).toString().trimmed().toStdString());
            for (int column = 0; column < m_tableModel->columnCount(); ++column)
                csv += "," + text(m_tableModel->index(row, column).data(ExportRole));
            csv += "\n";
        }
        return csv;
    });
}

// The page shown, under the export's title lines.
void CompareWindow::savePage(PictureFormat format)
{
    savePicture(this, format, QStringLiteral("Export Page"), exportName(), [this] {
        QWidget* page = m_pages->currentWidget();
        const QStringList title = exportTitle();
        // One margin above the text and one below: three title lines take two margins and three
        // line spacings. With no title, only the margins remain.
        const int titleHeight = TitleMargin * 2 + fontMetrics().lineSpacing() * int(title.size());
        const QSize size(page->width(), page->height() + titleHeight);
        // The drawing function is returned and outlives this call, so it holds the title and sizes
        // by value. The page is held by pointer and must still exist when the picture is drawn.
        return ExportPicture{
            size, title.value(0, QStringLiteral("Compare")), [this, page, title, size, titleHeight](QPainter& painter) {
                // The ground is filled here for title and page alike, since rendering with
                // DrawChildren alone leaves out the page's own background.
                painter.fillRect(QRect(QPoint(), size), palette().color(QPalette::Window));
                painter.setPen(palette().color(QPalette::WindowText));
                painter.setFont(font());
                painter.drawText(QRect(TitleMargin, TitleMargin, size.width() - 2 * TitleMargin, titleHeight),
                                 Qt::AlignLeft | Qt::AlignTop, title.join(u'\n'));
                page->render(&painter, QPoint(0, titleHeight), QRegion(), QWidget::DrawChildren);
            }};
    });
}

}  // namespace vitrana
