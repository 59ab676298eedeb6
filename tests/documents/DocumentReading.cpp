#include "DocumentReading.h"

#include "RunProgram.h"

namespace documents_test {

// The text in the order it was drawn, without any blank or line break, so
// that headings wrapped in their table cells read whole.
// The outline's titles, each with " @" and the page it leads to when asked.
QString document(const QString& name) { return QDir(DataDir).filePath(name); }
QString textOf(const QString& name) { return runProgram(u"pdftotext"_s, {u"-layout"_s, document(name), u"-"_s}); }
QString infoOf(const QString& path) { return runProgram(u"pdfinfo"_s, {path}); }
QString unbrokenTextOf(const QString& name)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return runProgram(u"pdftotext"_s, {u"-raw"_s, document(name), u"-"_s}).remove(blanks);
}
QStringList outlineOf(const QString& name, bool withPages)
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

// CIELAB (D65) of a colour, seen through a simulation or as it is.
std::array<double, 3> labOf(const QColor& colour, const Simulation* seen)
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

double colourDistance(const QColor& a, const QColor& b, const Simulation* seen)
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

GeneratorRun generate(const QString& folder, qint64 limitBytes)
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

}  // namespace documents_test
