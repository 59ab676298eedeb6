/*
 * Keeps a copy of a modified project on disk while the program runs, and finds the copies that
 * ended runs left. Model signals start a timer, whose end writes two files, the project text and
 * the path it belongs to, under this run's id; saving, undoing to the saved state or destruction
 * removes them. A lock file per id marks a copy as taken, either by the run that writes it or by
 * the one whose leftBehind() returned it.
 */
#include "model/ProjectRecovery.h"

#include "core/dataset/RegularFile.h"
#include "core/project/ProjectFile.h"
#include "model/ProjectModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

namespace vitrana {
namespace {

constexpr int WriteDelayMs = 2000;
constexpr const char* CopySuffix = ".vitrana";
constexpr const char* LockSuffix = ".lock";
constexpr const char* OriginSuffix = ".origin";

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    return replaceRegularFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()))
        .empty();
}

// A lock that a dead process left is stale at once; one of a live process
// never, however old.
std::unique_ptr<QLockFile> lockFile(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

// The id joins the process id to the current time, since the system may give a process id out
// again.
ProjectRecovery::ProjectRecovery(ProjectModel& model, const QString& folder, QObject* parent)
    : QObject(parent), m_model(model), m_folder(folder),
      m_id(QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(WriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &ProjectRecovery::writeNow);
    connect(&m_model, &ProjectModel::changed, this, &ProjectRecovery::follow);
    connect(&m_model, &ProjectModel::modifiedChanged, this, &ProjectRecovery::follow);
}

ProjectRecovery::~ProjectRecovery() { removeOwnCopy(); }

QString ProjectRecovery::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

QString ProjectRecovery::pathOf(const QString& id, const char* suffix) const
{
    return QDir(m_folder).filePath(id + QLatin1String(suffix));
}

QString ProjectRecovery::ownCopyPath() const { return pathOf(m_id, CopySuffix); }

// A change starts the clock unless it runs; a project no longer modified
// (saved, or undone to its saved state) needs no copy.
void ProjectRecovery::follow()
{
    if (!m_model.isModified()) {
        m_timer.stop();
        removeOwnCopy();
    } else if (!m_timer.isActive()) {
        // A running timer is not restarted, so steady typing cannot put the write off: changes at
        // 0, 1.5 and 2.5 s are written at about 2 and 4.5 s.
        m_timer.start();
    }
}

bool ProjectRecovery::writeNow()
{
    m_timer.stop();
    if (!m_model.isModified() || (m_wanted && !m_wanted())) {
        removeOwnCopy();
        return true;
    }
    if (!m_lock) {
        if (!QDir().mkpath(m_folder))
            return false;
        // Taken at the first write and held until the copy is removed, so leftBehind() in another
        // run passes it over.
        m_lock = lockFile(pathOf(m_id, LockSuffix));
        if (!m_lock->tryLock(0)) {
            m_lock.reset();
            return false;
        }
    }
    const QByteArray text = QByteArray::fromStdString(projectText(m_model.projectToSave(m_model.path())));
    // The origin goes first, and the copy only if that worked, because leftBehind() searches by
    // copy and then looks for the origin beside it.
    const bool done =
        writeAtomically(pathOf(m_id, OriginSuffix), m_model.path().toUtf8()) && writeAtomically(ownCopyPath(), text);
    if (done)
        emit written();
    return done;
}

void ProjectRecovery::removeOwnCopy()
{
    m_timer.stop();
    if (!m_lock)
        return;
    // The files go before the lock, or another run could take the lock and offer a copy about to
    // vanish.
    removeFiles(m_id);
    m_lock->unlock();
    m_lock.reset();
}

void ProjectRecovery::removeFiles(const QString& id)
{
    QFile::remove(pathOf(id, CopySuffix));
    QFile::remove(pathOf(id, OriginSuffix));
}

std::vector<ProjectRecovery::Copy> ProjectRecovery::leftBehind()
{
    std::vector<Copy> copies;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*") + QLatin1String(CopySuffix)}, QDir::Files);
    for (const QString& name : names) {
        const QString id = QFileInfo(name).completeBaseName();
        if (id == m_id || m_held.contains(id))
            continue;
        std::unique_ptr<QLockFile> lock = lockFile(pathOf(id, LockSuffix));
        if (!lock->tryLock(0))
            continue;  // its program runs
        QFile origin(pathOf(id, OriginSuffix));
        // An origin that cannot be read counts as a project never saved, and its copy is kept.
        const QString projectPath = origin.open(QIODevice::ReadOnly) ? QString::fromUtf8(origin.readAll()) : QString();
        const QDateTime written = QFileInfo(pathOf(id, CopySuffix)).lastModified();
        const QFileInfo project(projectPath);
        // Equal times count as saved: a copy written at 10:00 goes if the project file dates from
        // 10:00 or later.
        if (!projectPath.isEmpty() && project.exists() && project.lastModified() >= written) {
            removeFiles(id);  // saved since: nothing the file lacks
            continue;
        }
        copies.push_back({id, pathOf(id, CopySuffix), projectPath, written});
        // Holding the lock past the return keeps other runs, and a second call here, from offering
        // the same copy.
        m_held.emplace(id, std::move(lock));
    }
    std::ranges::sort(copies, {}, &Copy::written);
    return copies;
}

QByteArray ProjectRecovery::contents(const Copy& copy) const
{
    QFile file(copy.copyPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProjectRecovery::remove(const Copy& copy)
{
    // The lock is still held while the files go, and released only after.
    removeFiles(copy.id);
    release(copy);
}

// Destroying the QLockFile unlocks it. The copy's files are left alone, so any still there can be
// offered again.
void ProjectRecovery::release(const Copy& copy) { m_held.erase(copy.id); }

}  // namespace vitrana
