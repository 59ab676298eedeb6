#pragma once

// How the decision record's tests read a record back: its text as
// pdftotext gives it, its sections and rows, and vitrana-cli's answers.
#include "RunProcess.h"
#include "RunProgram.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/FacadeDataset.h"
#include "core/project/ProjectFile.h"
#include "documents/record/DecisionRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace record_test {

using namespace Qt::StringLiterals;
using namespace vitrana;

inline const QString Cli = QStringLiteral(VITRANA_CLI_PATH);
inline const QString ExamplesDir = QStringLiteral(VITRANA_EXAMPLES_DIR);

// The record's text as pdftotext lays it out, with the blanks that keep a
// figure by its unit read as blanks and the invisible joiners dropped.
inline QString recordText(const QString& pdf)
{
    return runProgram(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
}

// The lines of a text without the page footers and page breaks.
inline QStringList bodyLines(const QString& text)
{
    static const QRegularExpression footer(u"^\\s*Vitrana \\S+ · .*page \\d+ of \\d+\\s*$"_s);
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        if (!footer.match(line).hasMatch() && !line.trimmed().isEmpty())
            lines << line.trimmed().remove(u'\f');
    }
    return lines;
}

// The lines of the record between a section's heading and the next
// section's.
inline QStringList sectionLines(const QString& text, const QString& heading, const QString& next)
{
    const qsizetype from = text.indexOf(heading);
    const qsizetype to = text.indexOf(next, from + 1);
    if (from < 0 || to < 0)
        return {};
    return bodyLines(text.mid(from + heading.size(), to - from - heading.size()));
}

// "Option N" at the start of each line that has one, in order.
inline QStringList entriesOf(const QStringList& lines)
{
    static const QRegularExpression entry(u"^(Option \\d+)\\b"_s);
    QStringList entries;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch())
            entries << m.captured(1);
    }
    return entries;
}

inline QStringList cliLines(const std::vector<std::string>& args)
{
    const ProcessResult run = runProcess(Cli.toStdString(), args);
    if (run.exitCode != 0)
        qWarning() << "vitrana-cli failed:" << QString::fromStdString(run.err);
    return QString::fromStdString(run.out).split(u'\n', Qt::SkipEmptyParts);
}

// vitrana-cli's answer in JSON.
inline QJsonObject cliJson(const std::vector<std::string>& args)
{
    const ProcessResult run = runProcess(Cli.toStdString(), args);
    if (run.exitCode != 0)
        qWarning() << "vitrana-cli failed:" << QString::fromStdString(run.err);
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// The record's command lines as a shell reads them: a line ending in a
// backslash goes on, "$ " starts one.
inline QStringList commandLines(const QStringList& code)
{
    QStringList commands;
    bool continued = false;
    for (const QString& line : code) {
        if (line.startsWith(u"$ "_s))
            commands << line.mid(2);
        else if (continued)
            commands.last() += u' ' + line;
        continued = commands.size() > 0 && commands.last().endsWith(u" \\"_s);
        if (continued)
            commands.last().chop(2);
    }
    return commands;
}

// Runs a command line of the record through the shell, with the vitrana-cli
// of this build.
inline QStringList shellRun(QString command)
{
    command.replace(QRegularExpression(u"^vitrana-cli "_s), Cli + u' ');
    return runProgram(u"sh"_s, {u"-c"_s, command}).split(u'\n', Qt::SkipEmptyParts);
}

// The figures of a CSV line of vitrana-cli's by column name.
inline QMap<QString, QString> csvRow(const QString& header, const QString& line)
{
    // Names of the built-in options hold commas only inside quotes: those
    // fields are dropped before splitting.
    QString plain = line;
    plain.remove(QRegularExpression(u"\"[^\"]*\""_s));
    const QStringList keys = header.split(u',');
    const QStringList values = plain.split(u',');
    QMap<QString, QString> row;
    for (qsizetype i = 0; i < keys.size(); ++i)
        row[keys[i]] = values.value(i);
    return row;
}

struct Question {
    QString tag;
    Project project;
};

inline Project baseProject(std::string name, std::string orientation)
{
    Project project;
    project.name = std::move(name);
    project.orientation = std::move(orientation);
    return project;
}

inline void tick(Project& project, CriterionId id, std::string text)
{
    project.thresholds[thresholdPosition(id)] = {true, std::move(text)};
}

// The dataset file of the test, beside the project files.
constexpr char DatasetFileName[] = "small-semicolon.csv";

inline QList<Question> questions()
{
    Project southWest = baseProject("Office, south-west elevation", "South West");
    tick(southWest, CriterionId::PeakCooling, "100");
    tick(southWest, CriterionId::DaylightFactor, "4");
    for (int option : {9, 12, 28, 5})
        southWest.shortlist.add(option);
    southWest.shortlist.setVerdict(9, Verdict::Keep);
    southWest.shortlist.setVerdict(28, Verdict::Reject);
    southWest.shortlist.setNote(9, "Cheapest on the front.");

    // Texts the window reads leniently: the command line is given the
    // numbers read, not the texts.
    Project lenient = baseProject("Lenient thresholds", "East");
    tick(lenient, CriterionId::PeakHeating, "8 0 W");
    tick(lenient, CriterionId::Cost, "6e2 pounds");
    tick(lenient, CriterionId::PeakSolar, "1e400");
    lenient.glazingTypeTicked = true;
    lenient.glazingType = "  Double Glazed ";
    lenient.shadingTicked = true;
    for (int option : {1, 2, 3, 4, 6, 7, 10, 11})
        lenient.shortlist.add(option);

    // Figures with more decimals than the catalogue gives, and a criterion
    // of the file's own.
    Project ownFile = baseProject("A dataset file's own criteria", "North East");
    ownFile.dataset = {false, DatasetFileName, ""};
    tick(ownFile, CriterionId::PeakCooling, "150");
    for (int option : {1, 2})
        ownFile.shortlist.add(option);

    Project nothingPasses = baseProject("Nothing passes", "North");
    tick(nothingPasses, CriterionId::DaylightFactor, "99");
    return {{u"south west"_s, southWest},
            {u"lenient texts, glazing type and shading"_s, lenient},
            {u"dataset file"_s, ownFile},
            {u"nothing passes"_s, nothingPasses}};
}

// The questions again, each with weights (one of them 0) and a building:
// names that need quoting and one that starts like a flag, two elevations
// facing the same way, energy prices on some.
inline QList<Question> weighedQuestions()
{
    QList<Question> all = questions();
    const Elevation front{"Front", 1, 100, 200};
    const Elevation garden{"Garden: Bob's", 5, 50.5, 100};
    const Elevation side{"-side", 7, 20, 100.25};
    all[0].project.weights = {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, 1}, {CriterionId::DaylightFactor, 0}};
    all[0].project.building =
        BuildingInputs{{front, garden, side}, CriterionId::Cost, EnergyPrices{0.07, 0.9, 0.25, 3}};
    all[1].project.weights = {{CriterionId::PeakCooling, 1}, {CriterionId::Cost, 0.5}};
    all[1].project.building = BuildingInputs{{front, {"Back", 1, 80, 160}}, CriterionId::AnnualTotal, std::nullopt};
    all[2].project.weights = {{CriterionId::DaylightFactor, 1}, {CriterionId::AnnualCooling, 3}};
    all[2].project.building = BuildingInputs{
        {{"East", 3, 40, 90}, {"West", 7, 40, 90}}, CriterionId::DaylightFactor, EnergyPrices{0.1, 1, 0.1, 2.5}};
    all[3].project.weights = {{CriterionId::Cost, 1}};
    all[3].project.building = BuildingInputs{{front}, CriterionId::AnnualHeating, EnergyPrices{0.07, 0.9, 0.25, 3}};
    return all;
}

// A table's cells as pdftotext lays out a row: runs of two blanks or more
// between them.
inline QStringList cellsOf(const QString& line)
{
    static const QRegularExpression gap(u"\\s{2,}"_s);
    return line.split(gap, Qt::SkipEmptyParts);
}

// The row of the lines whose first cell is the text.
inline QStringList rowOf(const QStringList& lines, const QString& first)
{
    for (const QString& line : lines) {
        const QStringList cells = cellsOf(line);
        if (cells.value(0) == first)
            return cells;
    }
    return {};
}

// The figures of vitrana-cli's building totals ("Façade cost £68000;
// Annual heating +9000 kWh/yr; …; payback 3.2 years"), signed as given.
inline QStringList totalFigures(const QString& totals)
{
    static const QRegularExpression figure(u"^\\D*?([+-]?)£?(\\d[\\d.]*|never)"_s);
    QStringList figures;
    for (const QString& part : totals.split(u"; "_s)) {
        const QRegularExpressionMatch m = figure.match(part);
        figures << (m.hasMatch() ? m.captured(1) + m.captured(2) : part);
    }
    return figures;
}

// A record's figures with their signs as the command line writes them.
inline QStringList plainSigns(QStringList cells)
{
    for (QString& cell : cells)
        cell.replace(u"−"_s, u"-"_s);
    return cells;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qWarning() << "could not write" << path;
}

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProgramRun {
    int status = -1;
    QString err;
};

// Runs vitrana-documents with the arguments, dated by SOURCE_DATE_EPOCH,
// with a runtime folder of its own (Qt complains on stderr without one).
inline ProgramRun runDocuments(const QStringList& args, const QString& runtimeFolder)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1700000000"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeFolder);
    program.setProcessEnvironment(environment);
    program.start(u"" VITRANA_DOCUMENTS_PATH ""_s, args);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

inline QString sha256Of(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256).toHex());
}

}  // namespace record_test
