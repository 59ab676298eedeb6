#include "analysis/charts/PrintJob.h"

#include "documents/pdf/CompletePdf.h"
#include "gui/Prompts.h"

#include <QFile>
#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace vitrana {
namespace {

QString numberedName(const QString& fileName, int number)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const QString suffix = QStringLiteral("-%1").arg(number);
    return dot > slash ? fileName.left(dot) + suffix + fileName.mid(dot) : fileName + suffix;
}

QString cannotWrite(const QString& fileName, const QString& cause)
{
    return QStringLiteral("The printout could not be written to %1: %2").arg(fileName, cause);
}

// Why the printer could not open its output file, as the file system says;
// the probe leaves no file behind that was not there before.
QString outputFileProblem(const QString& fileName)
{
    const bool existed = QFile::exists(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return cannotWrite(fileName, file.errorString());
    if (!existed)
        file.remove();
    return QStringLiteral("The printer could not start the printout.");
}

bool setA4Landscape(QPrinter& printer)
{
    return printer.setPageSize(QPageSize(QPageSize::A4)) && printer.setPageOrientation(QPageLayout::Landscape);
}

}  // namespace

CopyFiles::CopyFiles(QString chosenName) : m_chosenName(std::move(chosenName)) {}

QString CopyFiles::next(QString& error)
{
    if (m_copies++ == 0 || m_chosenName.isEmpty())
        return m_chosenName;
    for (;;) {
        QFile file(numberedName(m_chosenName, ++m_lastNumber));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists()) {
            error = cannotWrite(file.fileName(), file.errorString());
            return {};
        }
    }
}

QString printCopy(QPrinter& printer, const std::function<bool(QPrinter&)>& draw)
{
    if (!setA4Landscape(printer))
        return QStringLiteral("The printer does not take A4 landscape paper.");
    const QString fileName = printer.outputFileName();
    const bool printed = draw(printer);
    if (!printed && !fileName.isEmpty())
        return outputFileProblem(fileName);
    if (!printed || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer reported an error; the printout may be missing.");
    if (fileName.isEmpty())
        return {};
    if (const QString problem = pdfIncompleteness(fileName); !problem.isEmpty()) {
        QFile::remove(fileName);
        return QStringLiteral("The printout could not be written completely to %1 (%2); is the disk full?")
            .arg(fileName, problem);
    }
    return {};
}

void printCopies(QWidget* parent, const std::function<bool(QPrinter&)>& draw)
{
    // At screen resolution the charts' fonts keep the size they were laid
    // out in on screen; the page is drawn in lines and text all the same.
    QPrinter printer(QPrinter::ScreenResolution);
    setA4Landscape(printer);
    if (!PrintDialog::ask(printer, parent))
        return;
    const int copies = printer.copyCount();
    CopyFiles files(printer.outputFileName());
    for (int copy = 1; copy <= copies; ++copy) {
        // Each copy is a job of its own, set to A4 landscape before it prints.
        QString failure;
        const QString fileName = files.next(failure);
        if (failure.isEmpty()) {
            printer.setCopyCount(1);
            printer.setOutputFileName(fileName);
            failure = printCopy(printer, draw);
        }
        if (!failure.isEmpty()) {
            showErrorMessage(parent, failure);
            return;
        }
    }
}

bool drawChartsPage(QPrinter& printer, QWidget& area)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    painter.translate((page.width() - area.width() * scale) / 2, (page.height() - area.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.fillRect(area.rect(), area.palette().brush(area.backgroundRole()));
    // A chart view draws its scene onto the printer's painter; a widget's
    // own render() would give the printer a picture at screen resolution.
    for (QGraphicsView* chart : area.findChildren<QGraphicsView*>()) {
        if (chart->isVisibleTo(&area))
            chart->render(&painter, QRectF(chart->mapTo(&area, QPoint()), chart->viewport()->size()));
    }
    return painter.end();
}

}  // namespace vitrana
