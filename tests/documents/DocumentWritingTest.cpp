// How the generator writes the documents: checked, whole or not at all,
// the same bytes for the same date, with an outline and properties that
// read back.
#include "DocumentReading.h"
#include "RunProgram.h"
#include "Version.h"
#include "core/dataset/BuiltInCatalogue.h"
#include "core/dataset/FacadeDataset.h"
#include "core/figures/ChartData.h"
#include "documents/pdf/ColourScale.h"
#include "documents/pdf/PdfAdditions.h"
#include "resources/Palette.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace documents_test;

// The slots fall into two groups. Some read the PDFs already standing in the Data folder through
// pdfinfo, pdftohtml and qpdf; the others run the generator program into temporary folders and
// judge its exit code, its messages and the files it leaves. No slot passes anything to another:
// each makes its own folders, which QTemporaryDir removes even when a failed check returns early.
class DocumentWritingTest : public QObject {
    Q_OBJECT

private slots:
    void outlineAndPropertiesReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("outline");
        QStringList orientations;
        for (const QString& o : {u"North"_s, u"North East"_s, u"East"_s, u"South East"_s, u"South"_s, u"South West"_s,
                                 u"West"_s, u"North West"_s})
            orientations << u"Comparison matrix: "_s + o;
        QTest::newRow("matrix") << u"matrix.pdf"_s << u"Vitrana comparison matrix"_s
                                << orientations + QStringList{u"Comparison matrix: figures of each option"_s};
        QTest::newRow("summary report") << u"Option 12.pdf"_s << u"Option 12: Hard Coat Low-E 1/3 Height DGU"_s
                                        << QStringList{u"Option 12: Hard Coat Low-E 1/3 Height DGU"_s,
                                                       u"Figures by orientation"_s, u"Charts by orientation"_s};
        QTest::newRow("technical document") << u"technical document.pdf"_s << u"Vitrana technical document"_s
                                            << QStringList{u"1. The dataset"_s,
                                                           u"2. What the data are and are not"_s,
                                                           u"3. Glazing types and shading"_s,
                                                           u"4. The benchmark and the cost index"_s,
                                                           u"5. Definitions"_s,
                                                           u"6. Ranges at each orientation"_s};
        // Only the opening headings of the guide are listed; the test compares them as a prefix,
        // so later sections can be added without touching this row.
        QTest::newRow("user guide") << u"help.pdf"_s << u"Using Vitrana"_s
                                    << QStringList{u"1. Start"_s, u"2. Choose an orientation"_s};
    }

    void outlineAndPropertiesReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, outline);
        const QString info = infoOf(document(name));
        // The blanks are pdfinfo's column padding. The closing line break makes the title match to
        // its end, so a longer title with the same beginning fails.
        QVERIFY2(info.contains(u"Title:           "_s + title + u'\n'), qPrintable(info));
        QVERIFY2(info.contains(u"Author:          Vitrana\n"_s), qPrintable(info));
        // Asks for a subject of at least 21 characters: one that is not blank and twenty more on
        // the same line.
        QVERIFY2(QRegularExpression(u"Subject:\\s+\\S.{20,}"_s).match(info).hasMatch(), qPrintable(info));
        const QStringList titles = outlineOf(name);
        if (name == u"help.pdf"_s)
            QCOMPARE(titles.mid(0, outline.size()), outline);
        else
            QCOMPARE(titles, outline);
        // The language sits in the document catalogue of the appended update.
        QFile file(document(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // An appended update replaces an object by writing it again further on, so the last
        // catalogue in the bytes is the one in force and the language has to follow it. With no
        // language at all, lastIndexOf gives -1 and the comparison fails.
        QVERIFY(bytes.lastIndexOf("/Type /Catalog") < bytes.lastIndexOf("/Lang (en-GB)"));
    }

    void everyDocumentPassesQpdfsCheck_data()
    {
        QTest::addColumn<QString>("name");
        // One row for each document, so that a failure names its document and the others are still
        // checked.
        for (const QString& name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyDocumentPassesQpdfsCheck()
    {
        // Exit status 0: no error and no warning in the cross-reference
        // sections, objects or streams, the appended update included.
        QFETCH(QString, name);
        const QString report = runProgram(u"qpdf"_s, {u"--check"_s, document(name)});
        QVERIFY2(report.contains(u"No syntax or stream encoding errors found"_s), qPrintable(report));
    }

    void matrixBookmarksLeadToTheirPages()
    {
        const QStringList titles = outlineOf(u"matrix.pdf"_s, true);
        // Eight orientations and the page of figures. The size is checked before the titles are
        // indexed, because a failed QCOMPARE leaves the function and so keeps titles[8] within
        // range.
        QCOMPARE(titles.size(), 9);
        QCOMPARE(titles[0], u"Comparison matrix: North @1"_s);
        QCOMPARE(titles[5], u"Comparison matrix: South West @6"_s);
        QCOMPARE(titles[8], u"Comparison matrix: figures of each option @9"_s);
        QVERIFY(outlineOf(u"technical document.pdf"_s, true).contains(u"6. Ranges at each orientation @2"_s));
    }

    void additionsRefuseWhatIsNoQtPdf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a PDF at all");
        // Has the header, trailer and end marker of a PDF, but its /Root names an object 2 that is
        // nowhere in the bytes. The offset 9 is the length of the header line, so it points at the
        // word trailer.
        QTest::newRow("no catalogue") << QByteArray("%PDF-1.4\ntrailer\n<< /Size 3 /Root 2 0 R /Info 1 0 R >>\n"
                                                    "startxref\n9\n%%EOF\n");
    }

    void additionsRefuseWhatIsNoQtPdf()
    {
        QFETCH(QByteArray, bytes);
        // An empty result is how a refusal shows.
        QVERIFY(vitrana::documents::withAdditions(bytes, {u"a"_s, u"b"_s, u"en-GB"_s, {}}).isEmpty());
    }

    void generatorWritesTheSameDocumentsTwice()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        for (const QTemporaryDir* dir : {&first, &second}) {
            QProcess generator;
            generator.start(u"" VITRANA_DOCUMENTS_PATH ""_s, {dir->path()});
            QVERIFY(generator.waitForFinished(120000));
            QCOMPARE(generator.exitCode(), 0);
        }
        for (const QString& name : allNames()) {
            // The two runs may stamp different times, so the creation dates are taken out first.
            // withoutStamps also gives empty bytes for a file it cannot open; without the check
            // for emptiness, a document missing from both folders would count as equal.
            const QByteArray bytes = withoutStamps(QDir(first.path()).filePath(name));
            QVERIFY2(!bytes.isEmpty(), qPrintable(name));
            QVERIFY2(bytes == withoutStamps(QDir(second.path()).filePath(name)), qPrintable(name));
        }
    }

    // A file-size limit half the largest document's size makes some
    // documents fail and lets the others through, whatever their sizes.
    void fileSizeLimitFailsOnlyTheDocumentsThatDoNotFit()
    {
        QTemporaryDir previous;
        QTemporaryDir fresh;
        QCOMPARE(generate(previous.path()).exitCode, 0);
        qint64 largest = 0;
        for (const QString& name : allNames())
            largest = std::max(largest, QFileInfo(QDir(previous.path()).filePath(name)).size());
        // The largest document is about twice this limit, so at least one write must fail.
        // generate() hands it on in whole 512-byte blocks, rounded down: 150000 bytes become 292
        // blocks, or 149504 bytes.
        const qint64 limit = largest / 2;

        // Taken before the limited run, which writes into this same folder.
        QMap<QString, QByteArray> before;
        for (const QString& name : allNames())
            before[name] = withoutStamps(QDir(previous.path()).filePath(name));

        // The empty folder shows that a failure leaves nothing behind, the full one that it leaves
        // the earlier document in place.
        for (const QTemporaryDir* dir : {&fresh, &previous}) {
            const GeneratorRun run = generate(dir->path(), limit);
            QCOMPARE(run.exitCode, 1);
            QStringList failed;
            for (const QString& name : allNames()) {
                const QString path = QDir(dir->path()).filePath(name);
                // The name is matched between the fixed words and the colon, so a message about
                // Option 12.pdf is not taken for one about Option 1.pdf.
                if (run.errors.contains(u"vitrana-documents: could not write "_s + name + u": "_s)) {
                    failed << name;
                    // A failed document is absent or still the previous one, byte for byte.
                    if (dir == &fresh)
                        QVERIFY2(!QFileInfo::exists(path), qPrintable(name));
                    else
                        QVERIFY2(withoutStamps(path) == before[name], qPrintable(name));
                } else {
                    // A document without a message must be whole: a truncated file that went
                    // unreported fails here.
                    QVERIFY2(isCompletePdf(path), qPrintable(name));
                }
            }
            // Holds only while help.pdf is larger than the limit, half the size of the largest
            // document.
            QVERIFY2(failed.contains(u"help.pdf"_s), qPrintable(run.errors));
            QCOMPARE(run.errors.count(u"vitrana-documents: "_s), failed.size());  // no other document named
            QVERIFY2(failed.size() < allNames().size(), qPrintable(run.errors));
            // filesIn lists hidden files too, so a leftover partial file would upset the count.
            // With 3 failures the fresh folder holds 37 files, while the other keeps all 40, old
            // or new.
            QCOMPARE(filesIn(dir->path()).size(), dir == &fresh ? allNames().size() - failed.size() : 40);
        }

        // Without the limit, a run into the partly filled folder completes the set.
        QCOMPARE(generate(fresh.path()).exitCode, 0);
        QCOMPARE(filesIn(fresh.path()).size(), 40);
        for (const QString& name : allNames())
            QVERIFY2(isCompletePdf(QDir(fresh.path()).filePath(name)), qPrintable(name));
    }

    // SOURCE_DATE_EPOCH sets the documents' date: two runs write the same
    // bytes, and the date read back is the one given.
    void sourceDateEpochMakesTwoRunsByteIdentical()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(generateDated(first.path(), u"1700000000"_s));
        QVERIFY(generateDated(second.path(), u"1700000000"_s));
        for (const QString& name : allNames()) {
            QFile a(QDir(first.path()).filePath(name));
            QFile b(QDir(second.path()).filePath(name));
            // Both must open, or two unreadable files would compare as equal empty bytes. Nothing
            // is stripped here, since the creation date has to agree as well.
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
        for (const QString& name : {u"help.pdf"_s, u"Option 1.pdf"_s, u"matrix.pdf"_s}) {
            const QString path = QDir(first.path()).filePath(name);
            const QString info = runProgram(u"pdfinfo"_s, {u"-isodates"_s, path});
            // 1700000000 seconds are 19675 days and 80000 seconds after the start of 1970: 14
            // November 2023, 22:13:20 UTC.
            QVERIFY2(info.contains(u"CreationDate:    2023-11-14T22:13:20Z"_s), qPrintable(info));
            QVERIFY2(runProgram(u"qpdf"_s, {u"--check"_s, path}).contains(u"No syntax or stream encoding errors"_s),
                     qPrintable(name));
        }
    }

    void generatorReportsAFolderItCannotWrite()
    {
        QProcess generator;
        // Linux lets no one create a folder under /proc, not even root, so the write fails
        // whichever user runs the tests.
        generator.start(u"" VITRANA_DOCUMENTS_PATH ""_s, {u"/proc/vitrana-cannot-write-here"_s});
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitCode(), 1);
        QVERIFY(generator.readAllStandardError().contains("could not write"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output is included below, after the
// declaration it refers to.
QTEST_MAIN(DocumentWritingTest)
#include "DocumentWritingTest.moc"
