/*
 * Turns a dataset file into a DatasetFileInUse and makes its documents on demand. The bytes, read
 * once, give the dataset, the SHA-256 and the name of the cache folder. documentMaker() then wraps
 * the shared result in a function that makes one named document in that folder on a worker thread,
 * unless it is there already.
 */
#include "app/DatasetFileInUse.h"

#include "app/BackgroundWork.h"

#include "Version.h"
#include "core/dataset/DatasetFile.h"
#include "documents/reports/DocumentSet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vitrana {
namespace {

// The folder of a file's documents: named from the file's bytes and the
// program's version, whose generator made them.
QString documentFolderFor(const QByteArray& content)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The newline separates version from content: without it, "1.2" followed by "3x" would hash
    // the same as "1.23" followed by "x".
    hash.addData(QByteArrayLiteral(VITRANA_VERSION "\n"));
    hash.addData(content);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/datasets/")
           + QString::fromLatin1(hash.result().toHex());
}

// Hashes the content without the version, so that the value saved in a project still matches under
// another version of the program.
QString sha256Of(const QByteArray& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

QString failureText(const QString& path, const QString& cause)
{
    return QStringLiteral("The document could not be made: %1: %2").arg(QDir::toNativeSeparators(path), cause);
}

QStringList lines(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Makes one document of the file unless an earlier call made it, on a
// worker thread.
QString makeDocument(QWidget* parent, const DatasetFileInUse& file, const QString& fileName, QString& failure)
{
    const QString path = QDir(file.documentFolder).filePath(fileName);
    // Finding the file is enough, with no check of its age: changed content or another version
    // gives another folder.
    if (QFileInfo(path).isFile())
        return path;
    if (!QDir().mkpath(file.documentFolder)) {
        failure = failureText(path, QStringLiteral("the folder could not be created"));
        return path;
    }
    // Capturing by reference works here because writeInBackground returns only when the writing
    // has ended.
    const DocumentWork work = writeInBackground(parent, QStringLiteral("Making %1").arg(fileName), [&file, &fileName] {
        return documents::writeDatasetDocument(file.dataset, file.documentFolder, fileName);
    });
    // A cancelled document gives an empty path and leaves `failure` alone; a failed one gives its
    // path and a cause.
    if (work.cancelled)
        return {};
    if (!work.failure.isEmpty())
        failure = failureText(path, work.failure);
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
    DatasetFileResult read = readDatasetText(name, bytes.bytes, bytes.bytes.capacity());
    if (!read.dataset)
        return lines(read.errors);
    // The values follow the order of the struct's fields; the last three are QStrings, so the
    // compiler would not notice a swap.
    return DatasetFileInUse{std::move(*read.dataset), path, documentFolderFor(content), sha256Of(content)};
}

std::optional<std::variant<DatasetFileInUse, QStringList>> readDatasetFileInBackground(QWidget* parent,
                                                                                       const QString& path)
{
    // The path is captured by value, since a cancelled read may outlive this call.
    return readInBackground(parent, QStringLiteral("Reading %1").arg(QFileInfo(path).fileName()),
                            [path](const CancelFlag&) { return readDatasetFileInUse(path); });
}

DocumentMaker documentMaker(std::shared_ptr<const DatasetFileInUse> file)
{
    // The function shares ownership of the file, so the dataset stays alive as long as the maker
    // does.
    return [file](QWidget* parent, const QString& fileName, QString& failure) {
        return makeDocument(parent, *file, fileName, failure);
    };
}

}  // namespace vitrana
