#pragma once

// What the documents' tests read the Data folder's PDFs with: poppler's
// tools as a viewer would, the generator run as the build runs it, and
// the colour measures of the reports' series.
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

namespace documents_test {

inline const QString DataDir = QStringLiteral(VITRANA_DATA_DIR);

// A document of the Data folder, its text laid out as on the page, and
// what pdfinfo says of a file.
QString document(const QString& name);
QString textOf(const QString& name);
QString infoOf(const QString& path);
// The text in the order it was drawn, without any blank or line break, so
// that headings wrapped in their table cells read whole.
QString unbrokenTextOf(const QString& name);
// The outline's titles, each with " @" and the page it leads to when asked.
QStringList outlineOf(const QString& name, bool withPages = false);

// The text of the document without its footers and page breaks, a line each.
QStringList bodyLines(const QString& name);

double relativeLuminance(const QColor& colour);

// CIE lightness, 0 for black to 100 for white: what a greyscale print keeps.
double lightness(const QColor& colour);

double contrastOnWhite(const QColor& colour);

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
std::array<double, 3> labOf(const QColor& colour, const Simulation* seen = nullptr);

double colourDistance(const QColor& a, const QColor& b, const Simulation* seen = nullptr);

// Pixels of the picture within a small distance of the colour.
int pixelsOf(const QImage& image, const QColor& colour);

// Runs the generator into the folder with SOURCE_DATE_EPOCH set.
bool generateDated(const QString& folder, const QString& epoch);

QStringList allNames();

// The bytes of a PDF without the creation date the writer stamps.
QByteArray withoutStamps(const QString& path);

// Runs the generator into the folder, under a file-size limit in bytes when
// one is given (SIGXFSZ ignored, so that writes past it fail with EFBIG; a
// POSIX shell's ulimit -f counts 512-byte blocks).
struct GeneratorRun {
    int exitCode = -1;
    QString errors;
};

GeneratorRun generate(const QString& folder, qint64 limitBytes = 0);

// A PDF a viewer opens without repairing it: poppler reads it without a
// complaint and its last line is the end-of-file marker.
bool isCompletePdf(const QString& path);

QStringList filesIn(const QString& folder);

// A list of options as the documents write it, "options 15 to 26, 31 and 36".
inline const QString OptionList = u"[Oo]ptions? ((?:\\d+(?: to \\d+)?(?:, | and )?)+)"_s;

// The numbers of such a list, each range spelt out: 15, 16, …, 26, 31, 36.
QList<int> numbersIn(const QString& list);

// The options of the compiled-in catalogue for which the test holds.
QList<int> catalogueOptions(const std::function<bool(const vitrana::CatalogueEntry&)>& test);

}  // namespace documents_test
