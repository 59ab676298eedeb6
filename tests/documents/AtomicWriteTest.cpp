// Writing a document through a temporary file: the final name holds either
// the new complete file or what it held before, never a part.
#include "documents/pdf/AtomicWrite.h"
#include "documents/pdf/CompletePdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using vitrana::documents::FileWriter;

namespace {

const QByteArray Previous = "previous contents\n";

// write() may only fill QFile's buffer, so flush() is needed for a failure to reach the disk to
// show in the result.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool drawPdf(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(100, 100, u"Vitrana"_s);
    // Ending the painter finishes the PDF; until then the file lacks its closing parts.
    return painter.end();
}

// Fits drawPdf to what FileWriter expects: an empty string for success, otherwise the cause.
QString writeRealPdf(const QString& path) { return drawPdf(path) ? QString() : u"the PDF was not drawn"_s; }

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test works in a temporary folder of its own, so the listing of that folder shows whether
// anything besides the target was left.
class AtomicWriteTest : public QObject {
    Q_OBJECT

private slots:
    void failureLeavesThePreviousFile_data()
    {
        QTest::addColumn<FileWriter>("writer");
        QTest::addColumn<QString>("cause");
        // The writer's own cause must come back unchanged, even though it has already written some
        // bytes.
        QTest::newRow("writer reports a failed write") << FileWriter([](const QString& path) {
            writeBytes(path, "%PDF-1.4\n");
            return u"No space left on device"_s;
        }) << u"No space left on device"_s;
        // From here on the writers report success, so the cause has to come from the check of the
        // finished file.
        QTest::newRow("writer leaves nothing")
            << FileWriter([](const QString&) { return QString(); }) << u"the file is empty"_s;
        QTest::newRow("file cut before its end") << FileWriter([](const QString& path) {
            // contents() is evaluated before writeBytes opens the path and truncates it, so the
            // same file can be read and rewritten in one expression.
            return drawPdf(path) && writeBytes(path, contents(path).chopped(40)) ? QString() : u"not written"_s;
        }) << u"the file is cut short"_s;
        QTest::newRow("cross-reference lost in the middle") << FileWriter([](const QString& path) {
            if (!drawPdf(path))
                return u"not written"_s;
            QByteArray whole = contents(path);
            // Takes out 100 bytes ahead of the table and leaves the end of the file whole. If
            // "\nxref" stood at 5000, bytes 4800 to 4899 go and the table moves from 5001 to 4901,
            // while the closing startxref still says 5001.
            whole.remove(whole.lastIndexOf("\nxref") - 200, 100);  // the table no longer at its offset
            return writeBytes(path, whole) ? QString() : u"not written"_s;
        }) << u"the file's cross-reference is missing"_s;
    }

    void failureLeavesThePreviousFile()
    {
        QFETCH(FileWriter, writer);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"Option 1.pdf"_s);
        QVERIFY(writeBytes(target, Previous));
        QCOMPARE(vitrana::documents::writeAtomically(target, writer, vitrana::pdfIncompleteness), cause);
        QCOMPARE(contents(target), Previous);
        // QDir leaves out names with a leading dot unless Hidden is given, and a temporary file
        // may have such a name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Option 1.pdf"_s});
    }

    void completeFileReplacesThePreviousOne()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"matrix.pdf"_s);
        QVERIFY(writeBytes(target, Previous));
        // The cause is kept in a variable and the mask restored before the first QCOMPARE, which
        // returns from the test when it fails. With mask 022 a new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(022);
        const QString cause = vitrana::documents::writeAtomically(target, writeRealPdf, vitrana::pdfIncompleteness);
        ::umask(mask);
        QCOMPARE(cause, QString());
        QVERIFY(contents(target).startsWith("%PDF-"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0644u);  // readable by all, like any new file
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"matrix.pdf"_s});
    }

    void folderInTheWayOfTheNameStays()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"help.pdf"_s);
        // Makes help.pdf itself a folder, with another one inside, so that removing or replacing
        // it would show.
        QVERIFY(QDir().mkpath(target + u"/inside"_s));
        const QString cause = vitrana::documents::writeAtomically(target, writeRealPdf, vitrana::pdfIncompleteness);
        QCOMPARE(cause, u"it is a folder, not a regular file"_s);
        QVERIFY(QFileInfo(target + u"/inside"_s).isDir());
        // Files does not match folders, so the list is empty although help.pdf is there; an entry
        // would be a leftover temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void missingFolderIsReported()
    {
        QTemporaryDir dir;
        const QString cause = vitrana::documents::writeAtomically(dir.filePath(u"no such folder/help.pdf"_s),
                                                                  writeRealPdf, vitrana::pdfIncompleteness);
        // Only the presence of a cause is required here, not its wording.
        QVERIFY(!cause.isEmpty());
    }
};

QTEST_MAIN(AtomicWriteTest)
#include "AtomicWriteTest.moc"
