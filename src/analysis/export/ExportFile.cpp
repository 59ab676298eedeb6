#include "analysis/export/ExportFile.h"

#include "core/dataset/RegularFile.h"
#include "gui/Prompts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace vitrana {
namespace {

// The file is written whole or not at all, through a link to its target,
// keeping the permissions of the file it replaces; what is not a regular
// file is refused. The reason when it failed, or an empty text.
QString replaceWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !write(buffer))
        return QStringLiteral("the data could not be made");
    const QByteArray& bytes = buffer.data();
    return QString::fromLocal8Bit(
        replaceRegularFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size())));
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
    const QString reason = replaceWhole(path, write);
    if (reason.isEmpty())
        QSettings().setValue(FolderKey, QFileInfo(path).absolutePath());
    else
        showErrorMessage(parent, QStringLiteral("Could not save \"%1\": %2.").arg(path, reason));
}

}  // namespace vitrana
