// The Data folder's documents as the build writes them, read back with
// poppler's tools as a viewer would.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString DataDir = QStringLiteral(VITRANA_DATA_DIR);

QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString document(const QString& name) { return QDir(DataDir).filePath(name); }
QString textOf(const QString& name) { return run(u"pdftotext"_s, {u"-layout"_s, document(name), u"-"_s}); }
QString infoOf(const QString& path) { return run(u"pdfinfo"_s, {path}); }

QStringList allNames()
{
    QStringList names = {u"matrix.pdf"_s, u"technical document.pdf"_s, u"help.pdf"_s};
    for (int option = 1; option <= 37; ++option)
        names << u"Option %1.pdf"_s.arg(option);
    return names;
}

// The bytes of a PDF without the creation date the writer stamps.
QByteArray withoutStamps(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    static const QRegularExpression date(u"/CreationDate \\(D:[0-9Z+'-]*\\)"_s);
    return QString::fromLatin1(bytes).replace(date, u"/CreationDate ()"_s).toLatin1();
}

// Runs the generator into the folder, under a file-size limit in bytes when
// one is given (SIGXFSZ ignored, so that writes past it fail with EFBIG; a
// POSIX shell's ulimit -f counts 512-byte blocks).
struct GeneratorRun {
    int exitCode = -1;
    QString errors;
};

GeneratorRun generate(const QString& folder, qint64 limitBytes = 0)
{
    QProcess generator;
    const QString program = u"" VITRANA_DOCUMENTS_PATH ""_s;
    if (limitBytes > 0)
        generator.start(u"/bin/sh"_s, {u"-c"_s, uR"(trap '' XFSZ; ulimit -f "$1"; shift; exec "$@")"_s, u"sh"_s,
                                       QString::number(limitBytes / 512), program, folder});
    else
        generator.start(program, {folder});
    if (!generator.waitForFinished(120000))
        return {};
    return {generator.exitCode(), QString::fromUtf8(generator.readAllStandardError())};
}

// A PDF a viewer opens without repairing it: poppler reads it without a
// complaint and its last line is the end-of-file marker.
bool isCompletePdf(const QString& path)
{
    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    return info.waitForFinished(60000) && info.exitCode() == 0 && info.readAllStandardError().isEmpty()
           && withoutStamps(path).trimmed().endsWith("%%EOF");
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

}  // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void everyDocumentIsAnA4Pdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<int>("pages");
        for (int option = 1; option <= 37; ++option)
            QTest::newRow(qPrintable(u"Option %1"_s.arg(option)))
                << u"Option %1.pdf"_s.arg(option) << u"595 x 842 pts (A4)"_s << 1;
        QTest::newRow("matrix") << u"matrix.pdf"_s << u"842 x 595 pts (A4)"_s << 9;
        QTest::newRow("technical document") << u"technical document.pdf"_s << u"595 x 842 pts (A4)"_s << 0;
        QTest::newRow("help") << u"help.pdf"_s << u"595 x 842 pts (A4)"_s << 0;
    }

    void everyDocumentIsAnA4Pdf()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageSize);
        QFETCH(int, pages);
        const QString info = infoOf(document(name));
        QVERIFY2(info.contains(u"Page size:       "_s + pageSize), qPrintable(info));
        const int count = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
        if (pages > 0)
            QCOMPARE(count, pages);
        else
            QVERIFY(count >= 2);
    }

    void summaryReportsHoldTheOptionsFigures_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("benchmark") << 5
                                   << QStringList{u"Option 5: Hard Coat Low-E 3200mm Height DGU (Benchmark)"_s,
                                                  u"Glazing type: Double Glazed"_s,
                                                  u"Shading device: None"_s,
                                                  u"Average daylight factor: 8.16 %"_s,
                                                  u"Façade cost: 415 £/m² façade area"_s,
                                                  u"Cost index: 100"_s};
        QTest::newRow("louvres") << 18
                                 << QStringList{u"Hard Coat Low-E 3200mm Height DGU; 15° Louvres"_s,
                                                u"Shading device: 15° Louvres"_s, u"Façade cost: 615"_s,
                                                u"Cost index: 148"_s};
        QTest::newRow("triple glazed") << 37
                                       << QStringList{u"Glazing type: Triple Glazed"_s, u"Façade cost: 700"_s,
                                                      u"Cost index: 169"_s};
    }

    void summaryReportsHoldTheOptionsFigures()
    {
        QFETCH(int, option);
        QFETCH(QStringList, expected);
        const QString text = textOf(u"Option %1.pdf"_s.arg(option));
        for (const QString& line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + u"\n"_s + text));
        QVERIFY(text.contains(u"1. The Vitrana interrogates pre-calculated data"_s));
    }

    void summaryReportTableRowsCarryOptionBenchmarkAndRank()
    {
        // Option 37 at North: the lowest peak heating of all (rank 1), beside the benchmark's 68.5.
        const QString text = textOf(u"Option 37.pdf"_s);
        QVERIFY2(QRegularExpression(u"North\\s+37\\.2\\s+68\\.5\\s+1\\s+54\\.8\\s+101\\.2"_s).match(text).hasMatch(),
                 qPrintable(text));
        // Option 2 at West: the whole figure 104, the highest (rank 37).
        QVERIFY(QRegularExpression(u"West\\s+104\\s+68\\.1\\s+37\\s"_s).match(textOf(u"Option 2.pdf"_s)).hasMatch());
    }

    void matrixHasAPagePerOrientationAndMarksTheBenchmark()
    {
        const QString text = textOf(u"matrix.pdf"_s);
        for (const QString& orientation : {u"North"_s, u"North East"_s, u"South West"_s, u"North West"_s})
            QVERIFY(text.contains(u"Comparison matrix: "_s + orientation));
        QVERIFY(text.contains(u"Comparison matrix: figures of each option"_s));
        QVERIFY2(
            QRegularExpression(u"5 ?\\*\\s+Hard Coat Low-E 3200mm Height DGU \\(Benchmark\\)\\s+68\\.5\\s+101\\.2"_s)
                .match(text)
                .hasMatch(),
            qPrintable(text.left(3000)));
    }

    void technicalDocumentDefinesTheTerms()
    {
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        for (const QString& phrase :
             {u"DGU: Double Glazed Unit"_s, u"TGU: Triple Glazed Unit"_s, u"NDSF: Naturally-Vented Double Skin"_s,
              u"MDSF: Mechanically-Vented Double Skin"_s, u"Daylight Factor: The illuminance received"_s,
              u"Uniformity: Ratio of the minimum localised daylight factor"_s,
              u"View Factor: A measure of occupant visual engagement"_s, u"100 × its cost ÷ 415"_s})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    void userGuideShowsEveryStepWithPictures()
    {
        const QString text = textOf(u"help.pdf"_s);
        for (const QString& heading :
             {u"1. Start"_s, u"2. Choose an orientation"_s, u"5. List the options"_s, u"7. Compare in charts"_s,
              u"8. Print"_s, u"9. Weigh the trade-offs"_s, u"10. From the command line"_s})
            QVERIFY2(text.contains(heading), qPrintable(heading));
        const QString images = run(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
        QVERIFY2(images.count(u"image"_s) >= 5, qPrintable(images));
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
        const qint64 limit = largest / 2;

        QMap<QString, QByteArray> before;
        for (const QString& name : allNames())
            before[name] = withoutStamps(QDir(previous.path()).filePath(name));

        for (const QTemporaryDir* dir : {&fresh, &previous}) {
            const GeneratorRun run = generate(dir->path(), limit);
            QCOMPARE(run.exitCode, 1);
            QStringList failed;
            for (const QString& name : allNames()) {
                const QString path = QDir(dir->path()).filePath(name);
                if (run.errors.contains(u"vitrana-documents: could not write "_s + name + u": "_s)) {
                    failed << name;
                    // A failed document is absent or still the previous one, byte for byte.
                    if (dir == &fresh)
                        QVERIFY2(!QFileInfo::exists(path), qPrintable(name));
                    else
                        QVERIFY2(withoutStamps(path) == before[name], qPrintable(name));
                } else {
                    QVERIFY2(isCompletePdf(path), qPrintable(name));
                }
            }
            QVERIFY2(failed.contains(u"help.pdf"_s), qPrintable(run.errors));
            QCOMPARE(run.errors.count(u"vitrana-documents: "_s), failed.size());  // no other document named
            QVERIFY2(failed.size() < allNames().size(), qPrintable(run.errors));
            QCOMPARE(filesIn(dir->path()).size(), dir == &fresh ? allNames().size() - failed.size() : 40);
        }

        QCOMPARE(generate(fresh.path()).exitCode, 0);
        QCOMPARE(filesIn(fresh.path()).size(), 40);
        for (const QString& name : allNames())
            QVERIFY2(isCompletePdf(QDir(fresh.path()).filePath(name)), qPrintable(name));
    }

    void generatorReportsAFolderItCannotWrite()
    {
        QProcess generator;
        generator.start(u"" VITRANA_DOCUMENTS_PATH ""_s, {u"/proc/vitrana-cannot-write-here"_s});
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitCode(), 1);
        QVERIFY(generator.readAllStandardError().contains("could not write"));
    }
};

QTEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
