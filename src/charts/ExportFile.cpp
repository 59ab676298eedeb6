#include "ExportFile.h"

#include "Prompts.h"

#include <QFileInfo>
#include <QSaveFile>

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

}  // namespace

void saveAs(QWidget* parent, const QString& caption, const QString& filter,
            const std::function<bool(QIODevice&)>& write)
{
    const QString path = SaveFileDialog::ask(parent, caption, filter);
    if (path.isEmpty())
        return;
    const QFileInfo target(path);
    QString reason;
    const bool saved =
        target.exists() && !target.isFile() ? writeThrough(path, write, reason) : replaceWhole(path, write, reason);
    if (!saved)
        showErrorMessage(parent, QStringLiteral("Could not save \"%1\": %2.").arg(path, reason));
}

}  // namespace vitrana
