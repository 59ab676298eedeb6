// The summary reports and the matrix of datasets of 1, 8 and 20 criteria,
// written by vitrana-documents --dataset: every figure printed whole, and
// every word on its page.
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList Orientations = {u"North"_s, u"North East"_s, u"East"_s, u"South East"_s,
                                  u"South"_s, u"South West"_s, u"West"_s, u"North West"_s};
const QStringList OrientationFigures = {u"peak_heating"_s, u"peak_cooling"_s, u"peak_solar"_s, u"annual_heating"_s,
                                        u"annual_cooling"_s};
constexpr int Options = 4;

// A dataset file of the criteria and its figures as the file writes them,
// by option, orientation (index) and column: the texts the documents must
// print whole.
struct Generated {
    QString csv;
    // Figures that differ by orientation, and those of each option alone
    // (cost and daylight factor), as written.
    QMap<int, QList<QStringList>> byOrientation;
    QMap<int, QStringList> perOption;
};

// 1: one criterion of the file's own; 8: the built-in figures and one own;
// 20: the built-in figures and 13 own, some better higher, with figures of
// up to six digits and three decimals, negative ones among them.
Generated generated(int criteria)
{
    const int own = criteria == 1 ? 1 : criteria - 7;
    const bool builtIn = criteria > 1;
    QStringList header = {u"option"_s, u"name"_s, u"orientation"_s};
    if (builtIn)
        header << OrientationFigures << u"daylight_factor"_s << u"cost"_s;
    for (int k = 0; k < own; ++k)
        header << u"\"own_%1 (%2, %3)\""_s.arg(k).arg(k % 2 ? u"kgCO2e/m² façade area"_s : u"units"_s,
                                                      k % 3 ? u"lower"_s : u"higher"_s);
    Generated g;
    QStringList lines = {header.join(u',')};
    for (int option = 1; option <= Options; ++option) {
        if (builtIn)
            g.perOption[option] = {u"%1.%2"_s.arg(10 + option).arg(option * 11), u"%1"_s.arg(400 + 37 * option)};
        for (int o = 0; o < 8; ++o) {
            QStringList figures;
            if (builtIn) {
                for (int f = 0; f < OrientationFigures.size(); ++f)
                    figures << u"%1.%2"_s.arg(20 + 13 * option + 7 * o + f).arg((option + o + f) % 10);
            }
            for (int k = 0; k < own; ++k) {
                const int whole = (option * 104729 + o * 7919 + k * 15485) % 999983 - (k == 4 ? 5000 : 0);
                figures << (k % 3 == 2 ? u"%1.%2"_s.arg(whole).arg(100 + (option + o + k) % 900)
                                       : u"%1.%2"_s.arg(whole).arg(10 + (option * o + k) % 90));
            }
            g.byOrientation[option] << figures;
            QStringList row = {QString::number(option), u"\"Option %1, a long product name\""_s.arg(option),
                               Orientations[o]};
            row << figures.mid(0, builtIn ? 5 : 0) << g.perOption.value(option) << figures.mid(builtIn ? 5 : 0);
            lines << row.join(u',');
        }
    }
    g.csv = lines.join(u'\n') + u'\n';
    return g;
}

// The words of a PDF with whether each lies within its page, from
// pdftotext -bbox.
struct PdfWords {
    QMap<QString, int> counts;
    QStringList outside;
};

PdfWords wordsOf(const QString& pdf)
{
    const QString xml = runProgram(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression page(u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"_s);
    static const QRegularExpression word(
        u"<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"_s);
    PdfWords words;
    double width = 0;
    double height = 0;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : word.globalMatch(xml)) {
        // The page each word is on: the last page element before it.
        for (QRegularExpressionMatch p = page.match(xml, from); p.hasMatch() && p.capturedStart() < m.capturedStart();
             p = page.match(xml, from)) {
            width = p.captured(1).toDouble();
            height = p.captured(2).toDouble();
            from = p.capturedEnd();
        }
        const QString text = m.captured(5);
        ++words.counts[text];
        if (m.captured(1).toDouble() < 0 || m.captured(2).toDouble() < 0 || m.captured(3).toDouble() > width
            || m.captured(4).toDouble() > height)
            words.outside << text;
    }
    return words;
}

// Each text is among the words at least as often as it is expected.
QStringList missingFrom(const PdfWords& words, const QStringList& expected)
{
    QMap<QString, int> wanted;
    for (const QString& text : expected)
        ++wanted[text];
    QStringList missing;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (words.counts.value(it.key()) < it.value())
            missing << u"%1 (%2 of %3)"_s.arg(it.key()).arg(words.counts.value(it.key())).arg(it.value());
    }
    return missing;
}

}  // namespace

class DocumentsFitTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the dataset's documents into a folder of their own.
    QString documentsOf(const Generated& g, const QString& name)
    {
        const QString file = m_dir.filePath(name + u".csv"_s);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(g.csv.toUtf8()) < 0)
            return {};
        out.close();
        const QString folder = m_dir.filePath(name);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_dir.path());
        program.setProcessEnvironment(environment);
        program.start(u"" VITRANA_DOCUMENTS_PATH ""_s, {u"--dataset"_s, file, folder});
        if (!program.waitForFinished(120000) || program.exitCode() != 0) {
            qWarning() << program.readAllStandardError();
            return {};
        }
        return folder;
    }

private slots:
    void everyFigureIsPrintedWithinThePage_data()
    {
        QTest::addColumn<int>("criteria");
        for (int criteria : {1, 8, 20})
            QTest::addRow("%d criteria", criteria) << criteria;
    }

    // Every figure of each option's summary report (its own and the
    // benchmark's, option 1, at each orientation) and of the matrix (every
    // option's) is a word of the document, and no word lies off its page:
    // a column cut at the page's edge, or a figure wrapped in a narrow
    // column, fails.
    void everyFigureIsPrintedWithinThePage()
    {
        QFETCH(int, criteria);
        const Generated g = generated(criteria);
        const QString folder = documentsOf(g, u"criteria-%1"_s.arg(criteria));
        QVERIFY(!folder.isEmpty());
        QStringList inMatrix;
        for (int option = 1; option <= Options; ++option) {
            QStringList inReport;
            for (int o = 0; o < 8; ++o) {
                inReport << g.byOrientation[option][o];
                if (option != 1)
                    inReport << g.byOrientation[1][o];
                inMatrix << g.byOrientation[option][o];
            }
            inMatrix << g.perOption.value(option);
            const PdfWords report = wordsOf(QDir(folder).filePath(u"Option %1.pdf"_s.arg(option)));
            QVERIFY2(report.outside.isEmpty(), qPrintable(report.outside.join(u", "_s)));
            const QStringList missing = missingFrom(report, inReport);
            QVERIFY2(missing.isEmpty(), qPrintable(u"Option %1: "_s.arg(option) + missing.join(u", "_s)));
        }
        const PdfWords matrix = wordsOf(QDir(folder).filePath(u"matrix.pdf"_s));
        QVERIFY2(matrix.outside.isEmpty(), qPrintable(matrix.outside.join(u", "_s)));
        const QStringList missing = missingFrom(matrix, inMatrix);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }

    // A dataset without cost, daylight factor, glazing type or shading says
    // nothing of them in its summary reports: no figure of 0 stands in for
    // one it lacks.
    void absentFiguresAreNotReported()
    {
        const QString folder = documentsOf(generated(1), u"absent"_s);
        QVERIFY(!folder.isEmpty());
        const QString text = runProgram(u"pdftotext"_s, {QDir(folder).filePath(u"Option 2.pdf"_s), u"-"_s});
        QVERIFY(text.contains(u"Own 0"_s, Qt::CaseInsensitive));
        for (const QString& absent : {u"Façade cost"_s, u"Cost index"_s, u"daylight factor"_s, u"Glazing type"_s,
                                      u"Shading device"_s, u"Peak loads"_s, u"Annual demand"_s})
            QVERIFY2(!text.contains(absent, Qt::CaseInsensitive), qPrintable(absent));
    }
};

QTEST_MAIN(DocumentsFitTest)
#include "DocumentsFitTest.moc"
