#include "gui/main/DocumentLauncher.h"

#include "gui/ChartsModule.h"
#include "gui/Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace vitrana {
namespace {

ChartsModule* fallbackViewer = nullptr;
DesktopOpener::Answer nextDesktopAnswer;

DocumentMaker& datasetDocuments()
{
    static DocumentMaker maker;
    return maker;
}

// Where the document is, made first if it comes from the dataset in use;
// an empty path with the cause when it could not be made.
QString locate(QWidget* parent, const QString& fileName, QString& failure)
{
    if (fileName == UserGuideDocument || !datasetDocuments())
        return documentPath(fileName);
    return datasetDocuments()(parent, fileName, failure);
}

// A file URL goes to the desktop's opener as it is: no shell and no
// command line is ever built from the name.
bool openOnDesktop(const QUrl& url)
{
    if (const DesktopOpener::Answer answer = std::exchange(nextDesktopAnswer, nullptr))
        return answer(url);
    return QDesktopServices::openUrl(url);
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
    const QString path = locate(parent, fileName, failure);
    if (!failure.isEmpty()) {
        showErrorMessage(parent, failure);
        return;
    }
    if (path.isEmpty())  // cancelled
        return;
    openFile(parent, path);
}

void openFile(QWidget* parent, const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        showErrorMessage(parent, QStringLiteral("Document not found: ") + QDir::toNativeSeparators(path));
        return;
    }
    if (openOnDesktop(QUrl::fromLocalFile(path)))
        return;
    if (fallbackViewer)
        fallbackViewer->showPdf(path, parent);
    else
        showErrorMessage(parent,
                         QStringLiteral("No application could open the document: ") + QDir::toNativeSeparators(path));
}

void setFallbackViewer(ChartsModule* viewer) { fallbackViewer = viewer; }

void DesktopOpener::setNextAnswer(Answer answer) { nextDesktopAnswer = std::move(answer); }

}  // namespace vitrana
