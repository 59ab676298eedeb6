/*
 * Writes the whole set of PDF documents into one folder: a report for each option, the matrix, the
 * technical document and the user guide. All of them draw on one loaded dataset and go through the
 * same local helper, which collects failures instead of stopping.
 */
#include "DocumentSet.h"

#include "AtomicWrite.h"
#include "BundledFonts.h"
#include "CompletePdf.h"
#include "FacadeDataset.h"
#include "MatrixDocument.h"
#include "OptionFilter.h"
#include "OptionReport.h"
#include "TechnicalDocument.h"
#include "UserGuide.h"

#include <QDir>
#include <QFontDatabase>

namespace vitrana::documents {
namespace {

// The fixed-width font of the user guide's commands, compiled into this library.
void registerCodeFont()
{
    // A static local, so the font is added once per process however often the documents are
    // written; the returned id is not needed.
    [[maybe_unused]] static const int font =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationMono-Regular.ttf"));
}

}  // namespace

QList<DocumentFailure> writeAllDocuments(const QString& folder, const GuidePictureSource& takePictures)
{
    // Without the folder nothing can be written, so its failure is the only one returned.
    if (!QDir().mkpath(folder))
        return {{folder, QStringLiteral("the folder could not be created")}};
    // Fonts are registered before the first document is laid out, so that text is measured and
    // drawn with them.
    fonts::registerBundledFonts();
    registerCodeFont();
    const QDir dir(folder);
    const FacadeDataset dataset = FacadeDataset::loaded();
    QList<DocumentFailure> failed;
    const auto write = [&](const QString& name, const FileWriter& writer) {
        // An empty cause means success.
        if (const QString cause = writeAtomically(dir.filePath(name), writer, pdfIncompleteness); !cause.isEmpty())
            failed << DocumentFailure{name, cause};
    };
    for (int option : dataset.optionNumbers()) {
        write(QString::fromStdString(summaryReportName(option)),
              [&](const QString& path) { return writeOptionReport(dataset, option, path); });
    }
    write(QStringLiteral("matrix.pdf"), [&](const QString& path) { return writeMatrix(dataset, path); });
    write(QStringLiteral("technical document.pdf"),
          [&](const QString& path) { return writeTechnicalDocument(dataset, path); });
    // takePictures is called inside the writer, so no pictures are taken until the guide's turn
    // comes.
    write(QStringLiteral("help.pdf"),
          [&](const QString& path) { return writeUserGuide(dataset, takePictures(), path); });
    return failed;
}

}  // namespace vitrana::documents
