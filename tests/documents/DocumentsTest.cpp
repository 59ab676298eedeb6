// The Data folder's documents as the build writes them, read back with
// poppler's tools as a viewer would.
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

using namespace Qt::StringLiterals;

namespace {

const QString DataDir = QStringLiteral(VITRANA_DATA_DIR);

QString document(const QString& name) { return QDir(DataDir).filePath(name); }
QString textOf(const QString& name) { return runProgram(u"pdftotext"_s, {u"-layout"_s, document(name), u"-"_s}); }
QString infoOf(const QString& path) { return runProgram(u"pdfinfo"_s, {path}); }
// The text in the order it was drawn, without any blank or line break, so
// that headings wrapped in their table cells read whole.
QString unbrokenTextOf(const QString& name)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return runProgram(u"pdftotext"_s, {u"-raw"_s, document(name), u"-"_s}).remove(blanks);
}
// The outline's titles, each with " @" and the page it leads to when asked.
QStringList outlineOf(const QString& name, bool withPages = false)
{
    const QString xml = runProgram(u"pdftohtml"_s, {u"-xml"_s, u"-stdout"_s, u"-i"_s, u"-q"_s, document(name)});
    static const QRegularExpression item(u"<item page=\"(\\d+)\">([^<]*)</item>"_s);
    QStringList titles;
    for (const auto& match : item.globalMatch(xml))
        titles << match.captured(2).replace(u"&amp;"_s, u"&"_s) + (withPages ? u" @"_s + match.captured(1) : QString());
    return titles;
}

// The text of the document without its footers and page breaks, a line each.
QStringList bodyLines(const QString& name)
{
    static const QRegularExpression footer(u"^Vitrana \\S+ · .*page \\d+ of \\d+$"_s);
    QStringList lines;
    for (const QString& line : textOf(name).remove(u'\f').split(u'\n')) {
        if (!footer.match(line.trimmed()).hasMatch())
            lines << line;
    }
    return lines;
}

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// CIE lightness, 0 for black to 100 for white: what a greyscale print keeps.
double lightness(const QColor& colour)
{
    const double y = relativeLuminance(colour);
    return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

double contrastOnWhite(const QColor& colour) { return 1.05 / (relativeLuminance(colour) + 0.05); }

// The colour as a reader with a full deficiency of one kind of cone sees
// it (Machado, Oliveira and Fernandes, 2009, severity 1).
using Simulation = std::array<std::array<double, 3>, 3>;
const Simulation Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Simulation Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Simulation Tritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// CIELAB (D65) of a colour, seen through a simulation or as it is.
std::array<double, 3> labOf(const QColor& colour, const Simulation* seen = nullptr)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    std::array<double, 3> rgb = {linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
    if (seen) {
        std::array<double, 3> mixed{};
        for (int i = 0; i < 3; ++i)
            mixed[i] = std::clamp((*seen)[i][0] * rgb[0] + (*seen)[i][1] * rgb[1] + (*seen)[i][2] * rgb[2], 0.0, 1.0);
        rgb = mixed;
    }
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.9505;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.089;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double colourDistance(const QColor& a, const QColor& b, const Simulation* seen = nullptr)
{
    const auto p = labOf(a, seen);
    const auto q = labOf(b, seen);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Pixels of the picture within a small distance of the colour.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                                 + std::abs(pixel.blue() - colour.blue())
                             <= 12
                         ? 1
                         : 0;
        }
    }
    return count;
}

// Runs the generator into the folder with SOURCE_DATE_EPOCH set.
bool generateDated(const QString& folder, const QString& epoch)
{
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"SOURCE_DATE_EPOCH"_s, epoch);
    generator.setProcessEnvironment(environment);
    generator.start(u"" VITRANA_DOCUMENTS_PATH ""_s, {folder});
    return generator.waitForFinished(120000) && generator.exitCode() == 0;
}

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

// A list of options as the documents write it, "options 15 to 26, 31 and 36".
const QString OptionList = u"[Oo]ptions? ((?:\\d+(?: to \\d+)?(?:, | and )?)+)"_s;

// The numbers of such a list, each range spelt out: 15, 16, …, 26, 31, 36.
QList<int> numbersIn(const QString& list)
{
    QList<int> numbers;
    static const QRegularExpression item(u"(\\d+)(?: to (\\d+))?"_s);
    for (const auto& match : item.globalMatch(list)) {
        const int first = match.captured(1).toInt();
        const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
        for (int number = first; number <= last; ++number)
            numbers << number;
    }
    return numbers;
}

// The options of the compiled-in catalogue for which the test holds.
QList<int> catalogueOptions(const std::function<bool(const vitrana::CatalogueEntry&)>& test)
{
    QList<int> options;
    for (int option = 1; option <= int(vitrana::catalogue().size()); ++option) {
        if (test(vitrana::catalogueEntry(option)))
            options << option;
    }
    return options;
}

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
        // A page for each orientation, then one of the figures that do not depend on it.
        QTest::newRow("matrix") << u"matrix.pdf"_s << u"842 x 595 pts (A4)"_s << vitrana::OrientationCount + 1;
        // The pages these two documents fill today: a change of their layout
        // or text that adds or drops a page has to say so here.
        QTest::newRow("technical document") << u"technical document.pdf"_s << u"595 x 842 pts (A4)"_s << 2;
        QTest::newRow("help") << u"help.pdf"_s << u"595 x 842 pts (A4)"_s << 19;
    }

    void everyDocumentIsAnA4Pdf()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageSize);
        QFETCH(int, pages);
        const QString info = infoOf(document(name));
        QVERIFY2(info.contains(u"Page size:       "_s + pageSize), qPrintable(info));
        QCOMPARE(QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt(), pages);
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
                                                u"Cost index: 148"_s, u"200 £/m² façade area more (+48.2 %)"_s};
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
        // Option 2 at West: the whole figure 104, the highest (rank 37), with the catalogue's one decimal.
        QVERIFY(
            QRegularExpression(u"West\\s+104\\.0\\s+68\\.1\\s+37\\s"_s).match(textOf(u"Option 2.pdf"_s)).hasMatch());
    }

    void benchmarkReportSaysItIsTheBenchmark()
    {
        const QString text = textOf(u"Option 5.pdf"_s);
        QVERIFY2(text.contains(u"This option is the benchmark"_s), qPrintable(text));
        QVERIFY2(!text.contains(u"Opt. 5"_s), qPrintable(text));
        QVERIFY(textOf(u"Option 1.pdf"_s).contains(u"15 £/m² façade area less (−3.6 %)"_s));
    }

    void summaryChartsShareOneScaleInEveryReport()
    {
        // The scale of each chart covers the highest figure of any option at
        // any orientation, so it is the same in all 37 reports.
        const vitrana::FacadeDataset d = vitrana::FacadeDataset::loaded();
        double highestPeak = 0;
        double highestAnnual = 0;
        for (int option = 1; option <= 37; ++option) {
            for (int o = 1; o <= 8; ++o) {
                highestPeak =
                    std::max({highestPeak, d.PeakHeating(option, o), d.PeakCooling(option, o), d.PeakSolar(option, o)});
                highestAnnual = std::max({highestAnnual, d.AnnualHeating(option, o), d.AnnualCooling(option, o)});
            }
        }
        static const QRegularExpression scale(u"Scale 0 to (\\d+), the same in every summary report"_s);
        QList<int> first;
        for (int option = 1; option <= 37; ++option) {
            QList<int> maxima;
            for (const auto& match : scale.globalMatch(textOf(u"Option %1.pdf"_s.arg(option))))
                maxima << match.captured(1).toInt();
            QCOMPARE(maxima.size(), 2);
            if (option == 1)
                first = maxima;
            QCOMPARE(maxima, first);
        }
        QVERIFY2(first[0] >= highestPeak && first[0] < highestPeak * 1.3, qPrintable(QString::number(first[0])));
        QVERIFY2(first[1] >= highestAnnual && first[1] < highestAnnual * 1.3, qPrintable(QString::number(first[1])));
    }

    void headingsCarryUnits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headings");
        const QStringList orientationHeadings = {
            u"Peak heating (W/m² floor area)"_s, u"Peak cooling (W/m² floor area)"_s,
            u"Peak solar gain (W/m² floor area)"_s, u"Annual heating (kWh/m² floor area)"_s,
            u"Annual cooling (kWh/m² floor area)"_s};
        const QStringList optionHeadings = {u"Daylight factor (%)"_s, u"Façade cost (£/m² façade area)"_s,
                                            u"Cost index (option 5 = 100)"_s};
        QTest::newRow("matrix") << u"matrix.pdf"_s << orientationHeadings + optionHeadings;
        QTest::newRow("summary report") << u"Option 12.pdf"_s
                                        << orientationHeadings
                                               + QStringList{u"Peak loads and peak solar gain (W/m² floor area)"_s,
                                                             u"Annual demand (kWh/m² floor area)"_s};
        QTest::newRow("technical document") << u"technical document.pdf"_s << optionHeadings;
    }

    void headingsCarryUnits()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, headings);
        const QString text = unbrokenTextOf(name);
        for (QString heading : headings)
            QVERIFY2(text.contains(heading.remove(u' ')), qPrintable(heading));
    }

    void matrixFiguresHaveFixedDecimals()
    {
        // Option 6 at North: peak heating 75 printed as 75.0 under 99.1 and 104.2.
        const QString text = textOf(u"matrix.pdf"_s);
        QVERIFY2(QRegularExpression(u"\\n\\s*6\\s+Hard Coat Low-E 3850mm Height DGU\\s+75\\.0\\s+120\\.9\\s"_s)
                     .match(text)
                     .hasMatch(),
                 qPrintable(text.left(4000)));
        QVERIFY(QRegularExpression(u"Soft Coat Low-E Neutral 3200mm Height DGU\\s+8\\.69\\s+425\\s+102\\s"_s)
                    .match(text)
                    .hasMatch());
    }

    void everyPageHasItsFooter_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyPageHasItsFooter()
    {
        QFETCH(QString, name);
        const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(infoOf(document(name))).captured(1).toInt();
        const QStringList texts = textOf(name).split(u'\f');
        QVERIFY(pages >= 1);
        for (int page = 1; page <= pages; ++page) {
            const QString& text = texts.value(page - 1);
            QVERIFY2(text.contains(u"Vitrana " VITRANA_VERSION u" · "_s), qPrintable(text));
            QVERIFY2(text.contains(u"page %1 of %2"_s.arg(page).arg(pages)), qPrintable(text));
        }
    }

    // A text too long for its table cell wraps; none is cut with an ellipsis.
    void noTextIsCutShort_data() { everyPageHasItsFooter_data(); }

    void noTextIsCutShort()
    {
        QFETCH(QString, name);
        const QString text = textOf(name);
        QVERIFY2(!text.contains(u'…'), qPrintable(text.mid(std::max<qsizetype>(0, text.indexOf(u'…') - 80), 100)));
    }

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
        QTest::newRow("user guide") << u"help.pdf"_s << u"Using Vitrana"_s
                                    << QStringList{u"1. Start"_s, u"2. Choose an orientation"_s};
    }

    void outlineAndPropertiesReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, outline);
        const QString info = infoOf(document(name));
        QVERIFY2(info.contains(u"Title:           "_s + title + u'\n'), qPrintable(info));
        QVERIFY2(info.contains(u"Author:          Vitrana\n"_s), qPrintable(info));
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
        QVERIFY(bytes.lastIndexOf("/Type /Catalog") < bytes.lastIndexOf("/Lang (en-GB)"));
    }

    void guidePicturesStayOnThePageOfTheirStep_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::newRow("splash") << u"1. Start"_s << u"Figure 1. The splash window."_s;
        QTest::newRow("main window") << u"2. Choose an orientation"_s << u"Figure 2. The main window"_s;
        QTest::newRow("listed options") << u"5. List the options"_s << u"Figure 3. South West"_s;
        QTest::newRow("charts") << u"7. Compare in charts"_s << u"Figure 4. The charts window"_s;
        QTest::newRow("trade-offs") << u"9. Weigh the trade-offs"_s << u"Figure 5. The trade-offs window"_s;
        QTest::newRow("costs") << u"11. Read the cost chart"_s << u"Figure 6. The cost chart"_s;
        QTest::newRow("compare") << u"13. Compare a shortlist"_s << u"Figure 7. The Compare window"_s;
        QTest::newRow("ranking") << u"14. Rank by weights"_s << u"Figure 8. The Ranking window"_s;
        QTest::newRow("building") << u"16. The whole building"_s << u"Figure 9. The Building window"_s;
        QTest::newRow("options list") << u"19. The options list"_s << u"Figure 10. The options list window."_s;
        QTest::newRow("definitions") << u"20. Definitions"_s << u"Figure 11. The definitions window."_s;
        QTest::newRow("about") << u"21. About Vitrana"_s << u"Figure 12. The About window."_s;
        QTest::newRow("message") << u"22. Messages and what to do"_s << u"Figure 13. The message"_s;
    }

    void guidePicturesStayOnThePageOfTheirStep()
    {
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        const QStringList pages = textOf(u"help.pdf"_s).split(u'\f');
        // The last page naming the step: the contents on the first page name it too.
        const auto onPage = [&](const QString& text) {
            for (qsizetype page = pages.size() - 1; page >= 0; --page) {
                if (pages[page].contains(text))
                    return page;
            }
            return qsizetype(-1);
        };
        QVERIFY2(onPage(heading) >= 0, qPrintable(heading));
        QCOMPARE(onPage(caption), onPage(heading));
    }

    void colourScaleDarkensSteadilyFromBestToWorst()
    {
        // Lightness falls at every step, so the order reads in greyscale; the
        // darkest step still leaves black text a contrast of at least 4.5.
        double previous = 2;
        for (int step = 0; step <= 20; ++step) {
            const QColor colour = vitrana::documents::scaleColour(step / 20.0);
            const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            const double luminance =
                0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
            QVERIFY2(luminance < previous, qPrintable(QString::number(step)));
            previous = luminance;
        }
        QVERIFY((previous + 0.05) / 0.05 >= 4.5);
    }

    void textIsAtLeastEightPoints_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void textIsAtLeastEightPoints()
    {
        // Each word's box is as high as its font's ascent and descent: 8.9
        // points for 8-point Liberation Sans.
        QFETCH(QString, name);
        const QString boxes = runProgram(u"pdftotext"_s, {u"-bbox"_s, document(name), u"-"_s});
        static const QRegularExpression word(u"<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                             u"yMax=\"([\\d.]+)\">([^<]*)<"_s);
        int words = 0;
        for (const auto& match : word.globalMatch(boxes)) {
            const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
            QVERIFY2(height >= 8.8, qPrintable(match.captured(3) + u" "_s + QString::number(height)));
            ++words;
        }
        QVERIFY(words > 100);
    }

    void everyDocumentPassesQpdfsCheck_data()
    {
        QTest::addColumn<QString>("name");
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
        QTest::newRow("no catalogue") << QByteArray("%PDF-1.4\ntrailer\n<< /Size 3 /Root 2 0 R /Info 1 0 R >>\n"
                                                    "startxref\n9\n%%EOF\n");
    }

    void additionsRefuseWhatIsNoQtPdf()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(vitrana::documents::withAdditions(bytes, {u"a"_s, u"b"_s, u"en-GB"_s, {}}).isEmpty());
    }

    void guidePicturesAreLosslessAndSharp()
    {
        const QString list = runProgram(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
        const QStringList lines = list.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(lines.size() >= 8);
        for (const QString& line : lines) {
            const QStringList fields = line.simplified().split(u' ');
            QCOMPARE(fields.value(8), u"image"_s);                        // Flate, not jpeg
            QVERIFY2(fields.value(12).toInt() >= 140, qPrintable(line));  // x-ppi
        }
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
              u"View Factor: A measure of occupant visual engagement"_s, u"100 × its cost ÷ 415"_s,
              u"South East 32.5 to 101.9 63.8 to 202.5 46.6 to 328.1 0.3 to 16.0 41.4 to 156.9"_s})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    void technicalDocumentListsTheShadedOptions()
    {
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        const auto match =
            QRegularExpression(OptionList + u" ha(?:s|ve) a shading device [^;]*; the other (\\d+) options have none"_s)
                .match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const QList<int> shaded = catalogueOptions(
            [](const vitrana::CatalogueEntry& entry) { return entry.shading == vitrana::WithShading; });
        QCOMPARE(numbersIn(match.captured(1)), shaded);
        QCOMPARE(match.captured(2).toInt(), int(vitrana::catalogue().size()) - shaded.size());
    }

    void technicalDocumentListsTheOptionsOfEachGlazingType_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 1; code <= int(vitrana::GlazingTypeEntries.size()); ++code) {
            const auto name = QString::fromUtf8(vitrana::GlazingTypeEntries.at(code - 1)).trimmed();
            QTest::newRow(qPrintable(name)) << code;
        }
    }

    void technicalDocumentListsTheOptionsOfEachGlazingType()
    {
        QFETCH(int, code);
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        const QString name = QString::fromUtf8(vitrana::GlazingTypeEntries.at(code - 1)).trimmed();
        const auto match =
            QRegularExpression(u"• %1, "_s.arg(code) + QRegularExpression::escape(name) + u": "_s + OptionList)
                .match(text);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        QCOMPARE(numbersIn(match.captured(1)),
                 catalogueOptions([code](const vitrana::CatalogueEntry& entry) { return entry.glazingType == code; }));
    }

    void technicalDocumentNamesTheBenchmarkAndTheCostExtremes()
    {
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        const vitrana::CatalogueEntry& benchmark = vitrana::catalogueEntry(vitrana::builtInBenchmarkOption());
        const QString name = QString::fromUtf8(benchmark.name).remove(u" (Benchmark)"_s);
        QVERIFY2(text.contains(u"Option %1, %2, is the benchmark. Its façade cost, %3 £/m² façade area, is index %4"_s
                                   .arg(vitrana::builtInBenchmarkOption())
                                   .arg(name)
                                   .arg(benchmark.cost)
                                   .arg(benchmark.costIndex)),
                 qPrintable(text));

        const auto [lowest, highest] = std::minmax_element(
            vitrana::catalogue().begin(), vitrana::catalogue().end(),
            [](const vitrana::CatalogueEntry& a, const vitrana::CatalogueEntry& b) { return a.cost < b.cost; });
        const auto match = QRegularExpression(OptionList + u" (?:is|are) the cheapest \\((\\d+), index (\\d+)\\); "_s
                                              + OptionList + u" the dearest \\((\\d+), index (\\d+)\\)"_s)
                               .match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const auto costing = [](int cost) {
            return catalogueOptions([cost](const vitrana::CatalogueEntry& entry) { return entry.cost == cost; });
        };
        QCOMPARE(numbersIn(match.captured(1)), costing(lowest->cost));
        QCOMPARE(match.captured(2).toInt(), lowest->cost);
        QCOMPARE(match.captured(3).toInt(), lowest->costIndex);
        QCOMPARE(numbersIn(match.captured(4)), costing(highest->cost));
        QCOMPARE(match.captured(5).toInt(), highest->cost);
        QCOMPARE(match.captured(6).toInt(), highest->costIndex);
    }

    // The guide explains the cost chart's two scales as the charts draw them.
    void userGuideReadsTheCostChartsScales()
    {
        const vitrana::FacadeDataset d = vitrana::FacadeDataset::loaded();
        const vitrana::ChartContent costs =
            vitrana::assembleCharts(d, vitrana::PassFlags(), 0, 1, QString())[vitrana::CostChartIndex];
        QVERIFY(costs.valueScale && costs.secondaryAxis);
        const vitrana::AxisScale index = *costs.valueScale;
        const vitrana::AxisScale cost = costs.secondaryAxis->scale;
        const auto number = [](double value) { return QString::number(value); };
        const QString text = textOf(u"help.pdf"_s).simplified();
        for (const QString& phrase :
             {u"the cost index, %1 to %2,"_s.arg(number(index.minimum), number(index.maximum)),
              u"façade cost, %1 to %2 £/m² façade area"_s.arg(number(cost.minimum), number(cost.maximum)),
              u"Each grid line is %1 index points or %2 £/m²."_s.arg(
                  number((index.maximum - index.minimum) / index.divisions),
                  number((cost.maximum - cost.minimum) / cost.divisions))})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    void userGuideShowsEveryStepWithPictures()
    {
        const QString text = textOf(u"help.pdf"_s);
        for (const QString& heading :
             {u"1. Start"_s, u"2. Choose an orientation"_s, u"5. List the options"_s, u"7. Compare in charts"_s,
              u"8. Print"_s, u"9. Weigh the trade-offs"_s, u"10. From the command line"_s,
              u"12. Keep your work in a project"_s, u"15. How the ranking works"_s, u"17. The decision record"_s})
            QVERIFY2(text.contains(heading), qPrintable(heading));
        const QString images = runProgram(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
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
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
        for (const QString& name : {u"help.pdf"_s, u"Option 1.pdf"_s, u"matrix.pdf"_s}) {
            const QString path = QDir(first.path()).filePath(name);
            const QString info = runProgram(u"pdfinfo"_s, {u"-isodates"_s, path});
            QVERIFY2(info.contains(u"CreationDate:    2023-11-14T22:13:20Z"_s), qPrintable(info));
            QVERIFY2(runProgram(u"qpdf"_s, {u"--check"_s, path}).contains(u"No syntax or stream encoding errors"_s),
                     qPrintable(name));
        }
    }

    // The contents give each step's page, and a link over each title leads
    // to the page its bookmark leads to.
    void guideContentsGivePagesAndLinks()
    {
        const QStringList outline = outlineOf(u"help.pdf"_s, true);
        QCOMPARE(outline.size(), 23);
        const QString firstPage =
            runProgram(u"pdftotext"_s, {u"-layout"_s, u"-l"_s, u"1"_s, document(u"help.pdf"_s), u"-"_s});
        QMap<QString, int> pageOf;
        for (const QString& entry : outline) {
            const qsizetype at = entry.lastIndexOf(u" @"_s);
            const QString title = entry.left(at);
            pageOf[title] = entry.mid(at + 2).toInt();
            QVERIFY2(QRegularExpression(QRegularExpression::escape(title) + u" +%1(\\s|$)"_s.arg(pageOf[title]))
                         .match(firstPage)
                         .hasMatch(),
                     qPrintable(entry));
        }

        const QJsonObject pdf =
            QJsonDocument::fromJson(runProgram(u"qpdf"_s, {u"--json"_s, u"--json-key=qpdf"_s, u"--json-key=pages"_s,
                                                           document(u"help.pdf"_s)})
                                        .toUtf8())
                .object();
        const QJsonObject objects = pdf[u"qpdf"_s].toArray().at(1).toObject();
        const auto value = [&](const QJsonValue& reference) {
            return reference.isString() && reference.toString().endsWith(u" 0 R"_s)
                       ? objects[u"obj:"_s + reference.toString()].toObject()[u"value"_s]
                       : reference;
        };
        QStringList pages;
        for (const QJsonValue& page : pdf[u"pages"_s].toArray())
            pages << page.toObject()[u"object"_s].toString();
        const QJsonObject contentsPage = value(pages.value(0)).toObject();
        const QJsonArray annotations = value(contentsPage[u"/Annots"_s]).toArray();
        QCOMPARE(annotations.size(), 23);
        for (const QJsonValue& reference : annotations) {
            const QJsonObject link = value(reference).toObject();
            QCOMPARE(link[u"/Subtype"_s].toString(), u"/Link"_s);
            const QJsonArray rect = link[u"/Rect"_s].toArray();
            // The text under the link, cut from the page: one title of the contents.
            const int x = int(rect[0].toDouble()) + 1;
            const int top = 842 - int(rect[3].toDouble()) + 1;
            const QString under =
                runProgram(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-x"_s, QString::number(x), u"-y"_s,
                                            QString::number(top), u"-W"_s,
                                            QString::number(int(rect[2].toDouble() - rect[0].toDouble()) - 2), u"-H"_s,
                                            QString::number(int(rect[3].toDouble() - rect[1].toDouble()) - 2),
                                            document(u"help.pdf"_s), u"-"_s})
                    .simplified();
            const auto title =
                std::find_if(pageOf.keyBegin(), pageOf.keyEnd(), [&](const QString& t) { return under.startsWith(t); });
            QVERIFY2(title != pageOf.keyEnd(), qPrintable(under));
            const int target = int(pages.indexOf(link[u"/Dest"_s].toArray().at(0).toString())) + 1;
            QCOMPARE(target, pageOf[*title]);
        }
    }

    // No line ends inside a flag, a unit or right after an opening
    // bracket, and none begins with the rest of a unit.
    void noFlagOrUnitIsBrokenAcrossLines_data() { everyPageHasItsFooter_data(); }

    void noFlagOrUnitIsBrokenAcrossLines()
    {
        QFETCH(QString, name);
        static const QRegularExpression columns(u"\\s{3,}"_s);
        static const QRegularExpression brokenEnd(u"(\\(|/|(^|\\s|\\()--?([A-Za-z][\\w-]*-)?)$"_s);
        static const QRegularExpression brokenStart(u"^(m²|%|£/)"_s);
        for (const QString& line : textOf(name).split(u'\n')) {
            for (const QString& part : line.trimmed().split(columns, Qt::SkipEmptyParts)) {
                QVERIFY2(!brokenStart.match(part).hasMatch(), qPrintable(line));
                QVERIFY2(!brokenEnd.match(part).hasMatch(), qPrintable(line));
            }
        }
    }

    // Each command-line example of the guide, run again in the folder the
    // build ran it in (beside the project file one reads), prints what the
    // guide shows after it.
    void guideCommandLineExamplesMatchTheProgram()
    {
        const QStringList lines = bodyLines(u"help.pdf"_s);
        int examples = 0;
        bool help = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString command = lines[i].trimmed();
            if (!command.startsWith(u"$ vitrana-cli "_s))
                continue;
            while (command.endsWith(u" \\"_s) && i + 1 < lines.size())
                command = command.chopped(1) + lines[++i].trimmed();
            const QString arguments = command.mid(14);
            help = help || arguments == u"--help"_s;
            QProcess cli;
            cli.setWorkingDirectory(u"" VITRANA_GUIDE_EXAMPLES_DIR ""_s);
            cli.start(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" "_s + arguments, u"" VITRANA_CLI_PATH ""_s});
            QVERIFY(cli.waitForFinished(60000));
            QCOMPARE(cli.exitCode(), 0);
            QStringList expected;
            for (const QString& out : QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n')) {
                if (!out.trimmed().isEmpty())
                    expected << out.simplified();
            }
            const auto nextShown = [&] {
                while (++i < lines.size() && lines[i].trimmed().isEmpty()) {
                }
                return i < lines.size() ? lines[i].simplified() : QString();
            };
            // A line wider than the page is printed broken at blanks: its
            // pieces, joined, are the line.
            for (const QString& line : expected) {
                QString shown = nextShown();
                while (shown != line && line.startsWith(shown + u' ') && i + 1 < lines.size())
                    shown += u' ' + nextShown();
                QCOMPARE(shown, line);
            }
            ++examples;
        }
        QVERIFY2(examples >= 10, qPrintable(QString::number(examples)));
        QVERIFY(help);
    }

    // The guide's pictures print the windows' smallest text, 11 pixels at
    // scale 1, at 6 points or more: at most 264 pixels an inch of a picture
    // rendered at twice the window's size.
    void guidePicturesPrintTheirTextAtSixPointsOrMore()
    {
        const QString list = runProgram(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
        for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
            const QStringList fields = line.simplified().split(u' ');
            QVERIFY2(11.0 * 144.0 / fields.value(12).toDouble() >= 6.0, qPrintable(line));
        }
    }

    // Heating, cooling and solar gain: apart for the common colour-vision
    // deficiencies and in greyscale, and the colours the reports' bars are drawn in.
    void seriesColoursStayApartAndDrawTheReportsBars()
    {
        const QList<QColor> series = {vitrana::figureColour(vitrana::CriterionId::PeakHeating),
                                      vitrana::figureColour(vitrana::CriterionId::PeakCooling),
                                      vitrana::figureColour(vitrana::CriterionId::PeakSolar)};
        QCOMPARE(vitrana::figureColour(vitrana::CriterionId::AnnualHeating), series[0]);
        QCOMPARE(vitrana::figureColour(vitrana::CriterionId::AnnualCooling), series[1]);
        for (int a = 0; a < series.size(); ++a) {
            QVERIFY2(contrastOnWhite(series[a]) >= 3.0, qPrintable(series[a].name()));
            for (int b = a + 1; b < series.size(); ++b) {
                const QString pair = series[a].name() + u" "_s + series[b].name();
                QVERIFY2(std::abs(lightness(series[a]) - lightness(series[b])) >= 15, qPrintable(pair));
                for (const Simulation* seen : {&Protanopia, &Deuteranopia, &Tritanopia})
                    QVERIFY2(colourDistance(series[a], series[b], seen) >= 30, qPrintable(pair));
            }
        }
        QTemporaryDir folder;
        runProgram(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"40"_s, u"-singlefile"_s, document(u"Option 12.pdf"_s),
                                   folder.filePath(u"page"_s)});
        const QImage page(folder.filePath(u"page.png"_s));
        QVERIFY(!page.isNull());
        for (const QColor& colour : series)
            QVERIFY2(pixelsOf(page, colour) > 100, qPrintable(colour.name()));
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
