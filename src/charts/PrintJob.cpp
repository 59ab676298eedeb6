/*
 * Names the files of a printout in several copies and prints one copy at a time. CopyFiles hands
 * out the file name of each copy, and printCopy draws to the output file already set on the
 * printer, so the name has to be set first. An empty text from printCopy means success.
 */
#include "PrintJob.h"

#include "CompletePdf.h"

#include <QFile>
#include <QPrinter>

#include <utility>

namespace vitrana {
namespace {

QString numberedName(const QString& fileName, int number)
{
    // A dot starts an extension only after the last slash: "plan.pdf" with 2 gives "plan-2.pdf",
    // "a.b/plan" gives "a.b/plan-2".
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

}  // namespace

CopyFiles::CopyFiles(QString chosenName) : m_chosenName(std::move(chosenName)) {}

QString CopyFiles::next(QString& error)
{
    if (m_copies++ == 0 || m_chosenName.isEmpty())
        return m_chosenName;
    for (;;) {
        QFile file(numberedName(m_chosenName, ++m_lastNumber));
        // NewOnly fails on an existing file, so a taken name is skipped and a free one is reserved
        // by creating it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        // The open failed though nothing has this name, so a further number would not help and the
        // loop must end.
        if (!file.exists()) {
            error = cannotWrite(file.fileName(), file.errorString());
            return {};
        }
    }
}

QString printCopy(QPrinter& printer, const std::function<bool(QPrinter&)>& draw)
{
    if (!printer.setPageSize(QPageSize(QPageSize::A4)) || !printer.setPageOrientation(QPageLayout::Landscape))
        return QStringLiteral("The printer does not take A4 landscape paper.");
    const QString fileName = printer.outputFileName();
    const bool printed = draw(printer);
    if (!printed && !fileName.isEmpty())
        return outputFileProblem(fileName);
    if (!printed || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer reported an error; the printout may be missing.");
    if (fileName.isEmpty())
        return {};
    // The printer's state alone does not prove a whole file, so the PDF itself is checked.
    if (const QString problem = pdfIncompleteness(fileName); !problem.isEmpty()) {
        QFile::remove(fileName);
        return QStringLiteral("The printout could not be written completely to %1 (%2); is the disk full?")
            .arg(fileName, problem);
    }
    return {};
}

}  // namespace vitrana
