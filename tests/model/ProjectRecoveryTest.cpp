// The recovery copy: written within two seconds of an unsaved change as
// saving would write the project, gone once the project is saved, undone to
// its saved state or the program ends in order; left behind by a program
// that died, offered to the next, and never offered while its program runs.
#include "model/ProjectRecovery.h"
#include "core/project/ProjectFile.h"
#include "model/ProjectModel.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace vitrana;
using namespace Qt::StringLiterals;

namespace {

// A file that can't be opened reads as empty, so a comparison with expected text fails for a
// missing copy too.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY returns from this helper only; the test is marked as failed but its caller
// runs on. WriteOnly empties a file that is there already, which the rewriting of the lock relies
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Looks at the copies alone: an empty list says nothing about the .origin and .lock files beside
// them.
QStringList copiesIn(const QString& folder) { return QDir(folder).entryList({u"*.vitrana"_s}, QDir::Files); }

// The files a program that died while its project had unsaved changes
// leaves: the copy, the project's path and a lock naming its process.
void leaveCopyOfADeadProgram(const QString& folder, const QString& id, const QByteArray& copy,
                             const QString& projectPath)
{
    QProcess ended;
    ended.start(u"true"_s, {});
    QVERIFY(ended.waitForStarted());
    // Must be read before waiting for the end, because QProcess gives 0 as the id once the process
    // is no longer running.
    const qint64 pid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + u'/' + id + u".vitrana"_s, copy);
    writeFile(folder + u'/' + id + u".origin"_s, projectPath.toUtf8());
    // The lock as this process writes it, with the ended one's id.
    const QString lockPath = folder + u'/' + id + u".lock"_s;
    QByteArray lock;
    {
        // Read while the lock is held, since QLockFile deletes its file when it is destroyed at
        // the end of this scope.
        QLockFile own(lockPath);
        QVERIFY(own.tryLock(0));
        lock = contentOf(lockPath);
    }
    // The first line of a QLockFile's file is the process id. Only that line is replaced; the rest
    // stays as QLockFile wrote it, so that just the id tells of an ended process.
    writeFile(lockPath, QByteArray::number(pid) + lock.mid(lock.indexOf('\n')));
}

}  // namespace

class ProjectRecoveryTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves all the tests and goes with the object; each test works in a
    // subfolder named after its function, so copies left by one are not found by another.
    QTemporaryDir m_root;
    QString m_folder;

private slots:
    void init()
    {
        m_folder = m_root.filePath(QString::fromUtf8(QTest::currentTestFunction()));
        QDir(m_folder).removeRecursively();
    }

    void anUnsavedChangeIsCopiedSoonAsSavingWouldWriteIt()
    {
        ProjectModel model;
        // Declared after the model, so it is destroyed first, while the model it watches still
        // exists.
        ProjectRecovery recovery(model, m_folder);
        QSignalSpy written(&recovery, &ProjectRecovery::written);
        const QString path = m_root.filePath(u"riverside.vitrana"_s);
        model.startProject(Project(), path);
        model.edit(u"Add"_s, [](Project& p) { p.shortlist.add({12, Verdict::Keep, "favourite"}); });
        // No event loop has run since the edit, so a copy here would mean that the edit itself
        // waited for the file to be written.
        QVERIFY(copiesIn(m_folder).isEmpty());  // not on the edit's path
        // Runs the event loop until the signal comes, allowing one second more than the two in
        // which the copy is due.
        QVERIFY(written.wait(3000));
        QCOMPARE(contentOf(recovery.ownCopyPath()), QByteArray::fromStdString(projectText(model.projectToSave(path))));
        QCOMPARE(contentOf(QString(recovery.ownCopyPath()).replace(u".vitrana"_s, u".origin"_s)), path.toUtf8());

        model.markSaved(path);
        QVERIFY(copiesIn(m_folder).isEmpty());
    }

    void undoneToTheSavedStateOrEndedInOrderNoCopyStays()
    {
        ProjectModel model;
        {
            // The inner scope ends the recovery while the model lives on with an unsaved change,
            // so the last check shows that its destructor removes the copy.
            ProjectRecovery recovery(model, m_folder);
            model.edit(u"Notes"_s, [](Project& p) { p.notes = "draft"; });
            QVERIFY(recovery.writeNow());
            QCOMPARE(copiesIn(m_folder).size(), 1);
            model.undoStack().undo();
            QVERIFY(copiesIn(m_folder).isEmpty());
            model.undoStack().redo();
            QVERIFY(recovery.writeNow());
            QCOMPARE(copiesIn(m_folder).size(), 1);
        }
        QVERIFY(copiesIn(m_folder).isEmpty());
    }

    void aProjectNotWantedGetsNoCopy()
    {
        ProjectModel model;
        ProjectRecovery recovery(model, m_folder);
        recovery.setWanted([] { return false; });
        model.edit(u"Notes"_s, [](Project& p) { p.notes = "draft"; });
        // A project that is not wanted is no failure: writeNow returns true although it has
        // written nothing.
        QVERIFY(recovery.writeNow());
        QVERIFY(copiesIn(m_folder).isEmpty());
    }

    void aRunningProgramsCopyIsNotOffered()
    {
        ProjectModel first;
        ProjectModel second;
        ProjectRecovery running(first, m_folder);
        ProjectRecovery starting(second, m_folder);
        first.edit(u"Notes"_s, [](Project& p) { p.notes = "mine"; });
        QVERIFY(running.writeNow());
        // Both recoveries share the folder, yet the copy whose owner still runs is neither offered
        // nor, as the next line checks, cleared away.
        QVERIFY(starting.leftBehind().empty());
        QCOMPARE(copiesIn(m_folder).size(), 1);
    }

    void aDeadProgramsCopyIsOfferedUntilDiscarded()
    {
        const QByteArray copy = "{\"format\": \"vitrana-project\", \"version\": \"1.0\"}\n";
        leaveCopyOfADeadProgram(m_folder, u"4242-1"_s, copy, QString());
        ProjectModel model;
        std::vector<ProjectRecovery::Copy> found;
        {
            ProjectRecovery recovery(model, m_folder);
            found = recovery.leftBehind();
            QCOMPARE(found.size(), std::size_t(1));
            QCOMPARE(found[0].projectPath, QString());
            QCOMPARE(recovery.contents(found[0]), copy);
            // Held while offered: not offered twice.
            QVERIFY(recovery.leftBehind().empty());
            // Lets go of the copy without deleting it, so the next recovery on this folder is
            // offered it again.
            recovery.release(found[0]);  // Later
        }
        ProjectRecovery next(model, m_folder);
        found = next.leftBehind();
        QCOMPARE(found.size(), std::size_t(1));
        next.remove(found[0]);  // Discard
        QVERIFY(copiesIn(m_folder).isEmpty());
        QVERIFY(next.leftBehind().empty());
    }

    void aCopyOlderThanItsProjectIsNotOffered()
    {
        const QString project = m_root.filePath(u"saved-later.vitrana"_s);
        leaveCopyOfADeadProgram(m_folder, u"4243-1"_s, "{}", project);
        // ReadWrite keeps the contents, which WriteOnly would empty; the file must be open for its
        // time to be set.
        QFile copy(m_folder + u"/4243-1.vitrana"_s);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        // A full minute back, so that the project written below is clearly the newer one, however
        // coarse the file system's times are.
        QVERIFY(copy.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        copy.close();
        writeFile(project, "{}");
        ProjectModel model;
        ProjectRecovery recovery(model, m_folder);
        QVERIFY(recovery.leftBehind().empty());
        // The outdated copy is not just held back: looking for copies has deleted it as well.
        QVERIFY(copiesIn(m_folder).isEmpty());
    }
};

// Supplies a QCoreApplication, whose event loop the wait for the written signal needs, without
// requiring a display.
QTEST_GUILESS_MAIN(ProjectRecoveryTest)
#include "ProjectRecoveryTest.moc"
