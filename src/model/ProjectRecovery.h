#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLockFile;

namespace vitrana {

class ProjectModel;

// The recovery copy of a project with unsaved changes: at most two seconds
// after a change, the project as saving it would write it goes into a file
// of this program's own in the recovery folder (through replaceRegularFile), with
// the path of the project's file beside it. Each running program keeps its
// own copy under a lock file naming its process; a copy whose program has
// ended without saving or discarding (its lock stale) is left behind for
// the next start to offer. The copy never replaces the user's file.
class ProjectRecovery : public QObject {
    Q_OBJECT

public:
    // A copy left behind by a program that ended.
    struct Copy {
        QString id;
        QString copyPath;
        // The project's file, empty for a project never saved.
        QString projectPath;
        QDateTime written;
    };

    ProjectRecovery(ProjectModel& model, const QString& folder, QObject* parent = nullptr);
    // An orderly end leaves no copy: the project was saved or discarded.
    ~ProjectRecovery() override;

    // The recovery folder below the application data folder.
    static QString defaultFolder();

    // Which projects are worth a copy while modified (by default, all).
    void setWanted(std::function<bool()> wanted) { m_wanted = std::move(wanted); }
    // Writes the copy now, if the project is modified and wanted; false
    // when it could not be written.
    bool writeNow();
    // Removes this program's copy (saved, discarded, or nothing to keep).
    void removeOwnCopy();
    QString ownCopyPath() const;

    // The copies no running program holds that are newer than their
    // project's file (or of a project never saved), oldest first; each is
    // held by this program until removed or released. Copies older than
    // their project's file are removed.
    std::vector<Copy> leftBehind();
    QByteArray contents(const Copy& copy) const;
    // Discard: the copy is gone.
    void remove(const Copy& copy);
    // Later: the copy stays for another start.
    void release(const Copy& copy);

signals:
    // The copy was written: its bytes are in ownCopyPath().
    void written();

private:
    void follow();
    QString pathOf(const QString& id, const char* suffix) const;
    void removeFiles(const QString& id);

    ProjectModel& m_model;
    QString m_folder;
    QString m_id;
    QTimer m_timer;
    std::function<bool()> m_wanted;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_held;
};

}  // namespace vitrana
