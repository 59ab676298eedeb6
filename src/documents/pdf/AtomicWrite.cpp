/*
 * Adapts the QString writer and check to replaceRegularFile, converting paths and causes with
 * QFile's name encoding on the way in and out.
 */
#include "documents/pdf/AtomicWrite.h"

#include "core/dataset/RegularFile.h"

#include <QFile>

namespace vitrana::documents {

QString writeAtomically(const QString& finalPath, const FileWriter& write, const CompletenessCheck& isIncomplete)
{
    const std::string cause =
        replaceRegularFile(QFile::encodeName(finalPath).toStdString(), [&](const std::string& temporaryPath) {
            const QString path = QFile::decodeName(QByteArray::fromStdString(temporaryPath));
            QString problem = write(path);
            // The check runs only after a successful write, so that a failed one keeps its own
            // cause.
            if (problem.isEmpty())
                problem = isIncomplete(path);
            return QFile::encodeName(problem).toStdString();
        });
    return QFile::decodeName(QByteArray::fromStdString(cause));
}

}  // namespace vitrana::documents
