#include "ExportFile.h"

#include "ErrorMessage.h"

#include <QFileDialog>
#include <QSaveFile>

namespace vitrana {
namespace {

SavePathChooser& replacement()
{
    static SavePathChooser chooser;
    return chooser;
}

}  // namespace

QString chooseSavePath(QWidget* parent, const QString& caption, const QString& filter)
{
    if (replacement())
        return replacement()(parent, caption, filter);
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

void setSavePathChooser(SavePathChooser chooser) { replacement() = std::move(chooser); }

bool saveFile(QWidget* parent, const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit())
        return true;
    const QString reason =
        file.errorString().isEmpty() ? QStringLiteral("the data could not be written") : file.errorString();
    file.cancelWriting();
    showErrorMessage(parent, QStringLiteral("Could not save \"%1\": %2.").arg(path, reason));
    return false;
}

}  // namespace vitrana
