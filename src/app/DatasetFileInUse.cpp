#include "app/DatasetFileInUse.h"

#include "Version.h"
#include "core/dataset/DatasetFile.h"
#include "documents/reports/DocumentSet.h"

#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace vitrana {
namespace {

// The folder of a file's documents: named from the file's bytes and the
// program's version, whose generator made them.
QString documentFolderFor(const QByteArray& content)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral(VITRANA_VERSION "\n"));
    hash.addData(content);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/datasets/")
           + QString::fromLatin1(hash.result().toHex());
}

QString sha256Of(const QByteArray& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

QStringList lines(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Makes one document of the file unless an earlier call made it.
QString makeDocument(const DatasetFileInUse& file, const QString& fileName, QString& failure)
{
    const QString path = QDir(file.documentFolder).filePath(fileName);
    if (QFileInfo(path).isFile())
        return path;
    QString cause = QDir().mkpath(file.documentFolder) ? QString() : QStringLiteral("the folder could not be created");
    if (cause.isEmpty()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cause = documents::writeDatasetDocument(file.dataset, file.documentFolder, fileName);
        QGuiApplication::restoreOverrideCursor();
    }
    if (!cause.isEmpty())
        failure = QStringLiteral("The document could not be made: %1: %2").arg(QDir::toNativeSeparators(path), cause);
    return path;
}

}  // namespace

QString DatasetFileInUse::fileName() const { return QFileInfo(path).fileName(); }

std::variant<DatasetFileInUse, QStringList> readDatasetFileInUse(const QString& path)
{
    // The bytes are read once, for the dataset and for the folder's name.
    const std::string name = QFile::encodeName(path).toStdString();
    const FileReading bytes = readDatasetBytes(name);
    if (!bytes.error.empty())
        return lines({unreadableDatasetLine(name, bytes.error)});
    const QByteArray content = QByteArray::fromStdString(bytes.bytes);
    DatasetFileResult read = readDatasetText(name, bytes.bytes);
    if (!read.dataset)
        return lines(read.errors);
    return DatasetFileInUse{std::move(*read.dataset), path, documentFolderFor(content), sha256Of(content)};
}

DocumentMaker documentMaker(std::shared_ptr<const DatasetFileInUse> file)
{
    return [file](const QString& fileName, QString& failure) { return makeDocument(*file, fileName, failure); };
}

}  // namespace vitrana
