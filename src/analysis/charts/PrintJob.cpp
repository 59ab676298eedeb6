#include "analysis/charts/PrintJob.h"

#include "core/dataset/RegularFile.h"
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

// A printout to a file goes to a temporary one beside it, which replaces the
// file only once it is complete (replaceRegularFile: through a link, keeping
// the permissions, refusing a device, a pipe or a folder in the way).
QString printToFile(QPrinter& printer, const std::function<bool(QPrinter&)>& draw)
{
    const QString fileName = printer.outputFileName();
    QString incomplete;
    const std::string failure =
        replaceRegularFile(QFile::encodeName(fileName).toStdString(), [&](const std::string& temporary) {
            const QString path = QFile::decodeName(QByteArray::fromStdString(temporary));
            printer.setOutputFileName(path);
            if (!draw(printer) || printer.printerState() == QPrinter::Error)
                return std::string("the printer could not write the printout");
            incomplete = pdfIncompleteness(path);
            return QFile::encodeName(incomplete).toStdString();
        });
    printer.setOutputFileName(fileName);
    // The printer says nothing of a failed write; a cut file is the sign.
    if (!incomplete.isEmpty())
        return QStringLiteral("The printout could not be written completely to %1 (%2); is the disk full?")
            .arg(fileName, incomplete);
    return failure.empty() ? QString() : cannotWrite(fileName, QString::fromLocal8Bit(failure));
}

QString printCopy(QPrinter& printer, const std::function<bool(QPrinter&)>& draw)
{
    if (!setA4Landscape(printer))
        return QStringLiteral("The printer does not take A4 landscape paper.");
    if (!printer.outputFileName().isEmpty())
        return printToFile(printer, draw);
    if (!draw(printer) || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer reported an error; the printout may be missing.");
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
