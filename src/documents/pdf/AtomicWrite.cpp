#include "documents/pdf/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vitrana::documents {
namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A temporary file is created readable by its owner only; the final file
// gets the permissions any new file of this process would get.
bool giveUsualPermissions(const QString& path)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask) == 0;
}

// Pushes the file's contents to the disk, where a late write error (a full
// disk under delayed allocation, an I/O error) shows itself.
bool syncToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return synced;
}

}  // namespace

QString writeAtomically(const QString& finalPath, const FileWriter& write, const CompletenessCheck& isIncomplete)
{
    const QFileInfo target(finalPath);
    // Hidden and without the final suffix, so nothing mistakes it for a document.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return temporary.errorString();
    const QString temporaryPath = temporary.fileName();
    temporary.close();  // the writer opens it by name; it is still removed on return

    if (!write(temporaryPath))
        return QStringLiteral("a write to the file failed");
    if (const QString problem = isIncomplete(temporaryPath); !problem.isEmpty())
        return problem;
    if (!giveUsualPermissions(temporaryPath) || !syncToDisk(temporaryPath))
        return systemError();
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(finalPath).constData()) != 0)
        return systemError();
    temporary.setAutoRemove(false);
    return {};
}

}  // namespace vitrana::documents
