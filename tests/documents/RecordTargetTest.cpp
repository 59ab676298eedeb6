// Where vitrana-documents writes a record: a link is written through to its
// target, a replaced file keeps its permissions, and what is not a regular
// file (a device, a pipe, a folder) is refused with status 1 and left as it
// was. Under a file-size limit the write fails with its cause, leaving no
// temporary file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary folder holding this minimal project file, puts something at the
// output path and runs the real program through runRecord. It then compares the exit status, the
// whole of standard error and what is left on disk. The folder also serves as the program's
// runtime folder and goes away after the test, so no test sees another's files.
const QByteArray Project = R"({"format": "vitrana-project", "version": "1.0", "name": "Target",
 "dataset": {"builtin": true}, "orientation": "North"}
)";

// Status stays -1 when the program crashes or runs out of time, so such a run matches neither
// expected status, 0 nor 1.
struct Run {
    int status = -1;
    QString err;
};

// vitrana-documents --project FILE --output OUTPUT, under `sh -c` so that a
// limit may be set first.
Run runRecord(const QString& folder, const QString& project, const QString& output, const QString& limit = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, folder);
    program.setProcessEnvironment(environment);
    // The paths travel as the shell's own parameters, so blanks or quotes in them need no
    // escaping: $0 is the program, $1 the project, $2 the output. With the limit "16" the command
    // starts with "ulimit -f 16; ". The exec puts the program in the shell's place, so its exit
    // status, or the signal that ends it, reaches QProcess directly.
    const QString command = (limit.isEmpty() ? QString() : u"ulimit -f "_s + limit + u"; "_s)
                            + u"exec \"$0\" --project \"$1\" --output \"$2\""_s;
    program.start(u"sh"_s, {u"-c"_s, command, u"" VITRANA_DOCUMENTS_PATH ""_s, project, output});
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

mode_t modeOf(const QString& path)
{
    // lstat does not follow a link, so a link gives its own mode. The value holds the file type as
    // well as the permissions, and is 0 when the path does not exist.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class RecordTargetTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // The file is closed when init returns, which puts its bytes on disk before a test starts
        // the program.
        QFile file(path(u"p.vitrana"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Project) == Project.size());
    }
    void cleanup() { m_dir.reset(); }

    void aLinkIsWrittenThroughAndTheModeKept()
    {
        // The target has a folder to itself, so the listing at the end of the test can be compared
        // with a single name.
        QVERIFY(QDir().mkpath(path(u"real"_s)));
        QFile old(path(u"real/record.pdf"_s));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        // 0600 is narrower than what a newly created file usually gets, so a target replaced
        // without carrying its mode over would show.
        QVERIFY(::chmod(QFile::encodeName(old.fileName()).constData(), 0600) == 0);
        // The link's text is relative and counts from the link's folder, not from the directory
        // the program runs in.
        QVERIFY(QFile::link(u"real/record.pdf"_s, path(u"link.pdf"_s)));
        const Run run = runRecord(m_dir->path(), path(u"p.vitrana"_s), path(u"link.pdf"_s));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY(QFileInfo(path(u"link.pdf"_s)).isSymLink());
        QVERIFY(contents(path(u"real/record.pdf"_s)).startsWith("%PDF-"));
        QCOMPARE(modeOf(path(u"real/record.pdf"_s)) & 07777, mode_t(0600));
        // Hidden files are listed too, so a temporary file left beside the target would fail this.
        QCOMPARE(QDir(path(u"real"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"record.pdf"_s});
    }

    void whatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        const QString notRegular = u"it is not a regular file (a device, a pipe or a socket)"_s;
        QTest::newRow("device node") << u"device"_s << notRegular;
        QTest::newRow("pipe") << u"fifo"_s << notRegular;
        QTest::newRow("link to a device node") << u"link"_s << notRegular;
        QTest::newRow("folder") << u"folder"_s << u"it is a folder, not a regular file"_s;
    }
    void whatIsNoRegularFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QString target = path(u"record.pdf"_s);
        const QByteArray name = QFile::encodeName(target);
        // On Linux, making a device node needs the privilege for it, so the two rows that use one
        // must run with it.
        if (kind == u"device"_s || kind == u"link"_s)  // as /dev/null is: character device 1, 3
            QCOMPARE(::mknod(QFile::encodeName(path(u"null"_s)).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        // The device row moves the node to the output path itself; the link row leaves it under
        // its own name and points a link at it.
        if (kind == u"device"_s)
            QVERIFY(QFile::rename(path(u"null"_s), target));
        else if (kind == u"link"_s)
            QVERIFY(QFile::link(u"null"_s, target));
        else if (kind == u"fifo"_s)
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(target));
        const mode_t before = modeOf(target);
        const Run run = runRecord(m_dir->path(), path(u"p.vitrana"_s), target);
        // Both values go into one arg call, so a percent sign in the path is not taken for a
        // placeholder.
        QCOMPARE(run.err, u"vitrana-documents: could not write %1: %2\n"_s.arg(target, cause));
        QCOMPARE(run.status, 1);
        // The type bits are compared too, so a device, pipe, link or folder replaced by a regular
        // file would show.
        QCOMPARE(modeOf(target), before);
        QVERIFY(!QDir(m_dir->path()).entryList(QDir::Hidden | QDir::Files).join(u' ').contains(u".record.pdf"_s));
    }

    // 16 blocks of 512 bytes hold no record: the signal the limit raises
    // would end the program and leave its temporary file.
    void aFileSizeLimitIsReportedAndLeavesNothing()
    {
        const QString target = path(u"record.pdf"_s);
        QFile old(target);
        // The old content is what shows later that a failed write did not touch the file already
        // there.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        const Run run = runRecord(m_dir->path(), path(u"p.vitrana"_s), target, u"16"_s);
        QCOMPARE(run.err, u"vitrana-documents: could not write %1: File too large\n"_s.arg(target));
        QCOMPARE(run.status, 1);
        QCOMPARE(contents(target), QByteArray("old"));
        // The listing is sorted by name, so the expected list has to be in that order.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"p.vitrana"_s, u"record.pdf"_s}));
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::optional<QTemporaryDir> m_dir;
};

QTEST_MAIN(RecordTargetTest)
#include "RecordTargetTest.moc"
