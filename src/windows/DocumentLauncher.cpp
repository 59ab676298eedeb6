#include "DocumentLauncher.h"

#include "Prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace vitrana {

QString documentPath(const QString& fileName)
{
    return QDir::current().absoluteFilePath(QStringLiteral("Data/") + fileName);
}

void openDocument(QWidget* parent, const QString& fileName)
{
    const QString path = documentPath(fileName);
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
