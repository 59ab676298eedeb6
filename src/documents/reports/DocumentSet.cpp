/*
 * Writes a dataset's PDF documents into a folder. Every entry point starts from the one list of
 * names and writers that datasetDocuments builds, so the names offered, a document written by name
 * and a whole batch agree; the full set adds the user guide to that list. A writer does nothing
 * until writeDocument passes it to writeAtomically, and the outcome comes back as a text that is
 * empty on success. The writers refer to the dataset without owning it, so the list must be used
 * while the dataset lives.
 */
#include "documents/reports/DocumentSet.h"

#include "core/dataset/FacadeDataset.h"
#include "core/selection/OptionFilter.h"
#include "documents/guide/UserGuide.h"
#include "documents/pdf/AtomicWrite.h"
#include "documents/pdf/CompletePdf.h"
#include "documents/reports/MatrixDocument.h"
#include "documents/reports/OptionReport.h"
#include "documents/reports/TechnicalDocument.h"
#include "resources/BundledFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace vitrana::documents {
namespace {

// The fixed-width font of the user guide's commands, compiled into this library.
void registerCodeFont()
{
    // The initialiser of a local static runs once, so later batches in the same process do not add
    // the font again.
    [[maybe_unused]] static const int font =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationMono-Regular.ttf"));
}

}  // namespace

namespace {

// A document and what writes it to a path.
struct NamedDocument {
    QString name;
    FileWriter writer;
};

// The documents made from the dataset's figures, which must outlive them.
QList<NamedDocument> datasetDocuments(const FacadeDataset& dataset)
{
    QList<NamedDocument> documents;
    for (int option : dataset.optionNumbers()) {
        // The option is captured by value because the loop variable is gone by the time the writer
        // runs; the dataset is captured by reference.
        documents << NamedDocument{
            QString::fromStdString(summaryReportName(option)),
            [&dataset, option](const QString& path) { return writeOptionReport(dataset, option, path); }};
    }
    documents << NamedDocument{QStringLiteral("matrix.pdf"),
                               [&dataset](const QString& path) { return writeMatrix(dataset, path); }};
    documents << NamedDocument{QStringLiteral("technical document.pdf"),
                               [&dataset](const QString& path) { return writeTechnicalDocument(dataset, path); }};
    return documents;
}

// Each document replaces its file only once it is whole and complete.
QString writeDocument(const QDir& folder, const NamedDocument& document)
{
    return writeAtomically(folder.filePath(document.name), document.writer, pdfIncompleteness);
}

// Writes the documents into the folder, creating it, in the compiled-in
// fonts; returns those that failed.
QList<DocumentFailure> writeDocuments(const QString& folder, const QList<NamedDocument>& documents)
{
    // An existing folder counts as success for mkpath. On failure no document is attempted, and
    // the single entry returned carries the folder's path in place of a document's name.
    if (!QDir().mkpath(folder))
        return {{folder, QStringLiteral("the folder could not be created")}};
    fonts::registerBundledFonts();
    registerCodeFont();
    QList<DocumentFailure> failed;
    for (const NamedDocument& document : documents) {
        if (const QString cause = writeDocument(QDir(folder), document); !cause.isEmpty())
            failed << DocumentFailure{document.name, cause};
    }
    return failed;
}

}  // namespace

QList<DocumentFailure> writeAllDocuments(const QString& folder, const GuidePictureSource& takePictures)
{
    const FacadeDataset dataset = FacadeDataset::loaded();
    QList<NamedDocument> documents = datasetDocuments(dataset);
    // The guide is last in the list, so its pictures are taken after the other documents have been
    // tried. Capturing locals by reference holds because writeDocuments runs the writer before
    // this function returns.
    documents << NamedDocument{QStringLiteral("help.pdf"),
                               [&](const QString& path) { return writeUserGuide(dataset, takePictures(), path); }};
    return writeDocuments(folder, documents);
}

QStringList datasetDocumentNames(const FacadeDataset& dataset)
{
    QStringList names;
    // The list is built for its names alone; no writer is called.
    for (const NamedDocument& document : datasetDocuments(dataset))
        names << document.name;
    return names;
}

QString writeDatasetDocument(const FacadeDataset& dataset, const QString& folder, const QString& name)
{
    // The name must match exactly, including case and the ".pdf" ending. The code font is not
    // registered here, since the user guide that uses it is not in this list.
    for (const NamedDocument& document : datasetDocuments(dataset)) {
        if (document.name == name) {
            fonts::registerBundledFonts();
            return writeDocument(QDir(folder), document);
        }
    }
    return QStringLiteral("the dataset makes no such document");
}

QList<DocumentFailure> writeDatasetDocuments(const FacadeDataset& dataset, const QString& folder)
{
    return writeDocuments(folder, datasetDocuments(dataset));
}

}  // namespace vitrana::documents
