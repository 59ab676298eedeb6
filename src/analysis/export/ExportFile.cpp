#include "analysis/export/ExportFile.h"

#include "gui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace vitrana {
namespace {

QString failureReason(const QFileDevice& file)
{
    return file.errorString().isEmpty() ? QStringLiteral("the data could not be written") : file.errorString();
}

// A regular file is replaced whole or not at all: written beside it, then
// renamed over it. Flushed before the commit, which misses an error that
// only the last flush meets.
bool replaceWhole(const QString& path, const std::function<bool(QIODevice&)>& write, QString& reason)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit())
        return true;
    reason = failureReason(file);
    file.cancelWriting();
    return false;
}

// A device or a pipe is written through: renaming a copy over it would
// replace the device itself.
bool writeThrough(const QString& path, const std::function<bool(QIODevice&)>& write, QString& reason)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush()) {
        file.close();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    reason = failureReason(file);
    return false;
}

const QString FolderKey = QStringLiteral("Export/folder");

QString lastFolder()
{
    return QSettings().value(FolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString();
}

}  // namespace

QString withExtension(const QString& path, const QString& filter)
{
    const QRegularExpressionMatch extension = QRegularExpression(QStringLiteral("\\*(\\.\\w+)")).match(filter);
    const QFileInfo target(path);
    if (!extension.hasMatch() || !target.suffix().isEmpty() || target.exists())
        return path;
    return path + extension.captured(1);
}

void saveAs(QWidget* parent, const QString& caption, const QString& filter, const QString& name,
            const std::function<bool(QIODevice&)>& write)
{
    const QString suggested = QDir(lastFolder()).filePath(withExtension(name, filter));
    const QString chosen = SaveFileDialog::ask(parent, caption, filter, suggested);
    if (chosen.isEmpty())
        return;
    const QString path = withExtension(chosen, filter);
    const QFileInfo target(path);
    QString reason;
    const bool saved =
        target.exists() && !target.isFile() ? writeThrough(path, write, reason) : replaceWhole(path, write, reason);
    if (saved)
        QSettings().setValue(FolderKey, target.absolutePath());
    else
        showErrorMessage(parent, QStringLiteral("Could not save \"%1\": %2.").arg(path, reason));
}

}  // namespace vitrana
