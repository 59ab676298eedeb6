#include "DocumentLauncher.h"

#include "Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace vitrana {
namespace {

DocumentMaker& datasetDocuments()
{
    static DocumentMaker maker;
    return maker;
}

// Where the document is, made first if it comes from the dataset in use;
// an empty path with the cause when it could not be made.
QString locate(const QString& fileName, QString& failure)
{
    if (fileName == UserGuideDocument || !datasetDocuments())
        return documentPath(fileName);
    return datasetDocuments()(fileName, failure);
}

}  // namespace

QString documentPath(const QString& fileName)
{
    return QDir::current().absoluteFilePath(QStringLiteral("Data/") + fileName);
}

void setDatasetDocuments(DocumentMaker maker) { datasetDocuments() = std::move(maker); }

void openDocument(QWidget* parent, const QString& fileName)
{
    QString failure;
    const QString path = locate(fileName, failure);
    if (!failure.isEmpty()) {
        showErrorMessage(parent, failure);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        showErrorMessage(parent, QStringLiteral("Document not found: ") + QDir::toNativeSeparators(path));
        return;
    }
    // A file URL goes to the desktop's opener as it is: no shell and no
    // command line is ever built from the name.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showErrorMessage(parent,
                         QStringLiteral("No application could open the document: ") + QDir::toNativeSeparators(path));
}

}  // namespace vitrana
