// The decision record read back with poppler's tools: its lists and figures
// against what vitrana-cli prints for the same question, its command lines
// run as a shell runs them, and its structure checked by qpdf.
#include "documents/record/DecisionRecord.h"
#include "RunProcess.h"
#include "RunProgram.h"
#include "core/dataset/DatasetFile.h"
#include "core/dataset/FacadeDataset.h"
#include "core/project/ProjectFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace vitrana;

namespace {

const QString Cli = QStringLiteral(VITRANA_CLI_PATH);
const QString ExamplesDir = QStringLiteral(VITRANA_EXAMPLES_DIR);

// The record's text as pdftotext lays it out, with the blanks that keep a
// figure by its unit read as blanks and the invisible joiners dropped.
QString recordText(const QString& pdf)
{
    return runProgram(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).replace(QChar(0x00A0), u' ').remove(QChar(0x2060));
}

// The lines of a text without the page footers and page breaks.
QStringList bodyLines(const QString& text)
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
QStringList sectionLines(const QString& text, const QString& heading, const QString& next)
{
    const qsizetype from = text.indexOf(heading);
    const qsizetype to = text.indexOf(next, from + 1);
    if (from < 0 || to < 0)
        return {};
    return bodyLines(text.mid(from + heading.size(), to - from - heading.size()));
}

// "Option N" at the start of each line that has one, in order.
QStringList entriesOf(const QStringList& lines)
{
    static const QRegularExpression entry(u"^(Option \\d+)\\b"_s);
    QStringList entries;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch())
            entries << m.captured(1);
    }
    return entries;
}

QStringList cliLines(const std::vector<std::string>& args)
{
    const ProcessResult run = runProcess(Cli.toStdString(), args);
    if (run.exitCode != 0)
        qWarning() << "vitrana-cli failed:" << QString::fromStdString(run.err);
    return QString::fromStdString(run.out).split(u'\n', Qt::SkipEmptyParts);
}

// The record's command lines as a shell reads them: a line ending in a
// backslash goes on, "$ " starts one.
QStringList commandLines(const QStringList& code)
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
QStringList shellRun(QString command)
{
    command.replace(QRegularExpression(u"^vitrana-cli "_s), Cli + u' ');
    return runProgram(u"sh"_s, {u"-c"_s, command}).split(u'\n', Qt::SkipEmptyParts);
}

// The figures of a CSV line of vitrana-cli's by column name.
QMap<QString, QString> csvRow(const QString& header, const QString& line)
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

Project baseProject(std::string name, std::string orientation)
{
    Project project;
    project.name = std::move(name);
    project.orientation = std::move(orientation);
    return project;
}

void tick(Project& project, CriterionId id, std::string text)
{
    project.thresholds[thresholdPosition(id)] = {true, std::move(text)};
}

// The dataset file of the test, beside the project files.
constexpr char DatasetFileName[] = "small-semicolon.csv";

QList<Question> questions()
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
QList<Question> weighedQuestions()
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
QStringList cellsOf(const QString& line)
{
    static const QRegularExpression gap(u"\\s{2,}"_s);
    return line.split(gap, Qt::SkipEmptyParts);
}

// The row of the lines whose first cell is the text.
QStringList rowOf(const QStringList& lines, const QString& first)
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
QStringList totalFigures(const QString& totals)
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
QStringList plainSigns(QStringList cells)
{
    for (QString& cell : cells)
        cell.replace(u"−"_s, u"-"_s);
    return cells;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qWarning() << "could not write" << path;
}

QByteArray contentsOf(const QString& path)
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
ProgramRun runDocuments(const QStringList& args, const QString& runtimeFolder)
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

QString sha256Of(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

class DecisionRecordTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{QDir::tempPath() + u"/decision-record-XXXXXX"_s};
    // A folder whose name the shell must be given quoted.
    QString m_folder;

    QString datasetFile() const { return QDir(m_folder).filePath(QString::fromLatin1(DatasetFileName)); }
    QString projectFile() const { return QDir(m_folder).filePath(u"office.vitrana"_s); }

    // Saves the project as its file, with the SHA-256 of its dataset file
    // unless it names one.
    void save(Project project) const
    {
        if (!project.dataset.builtIn && project.dataset.sha256.empty())
            project.dataset.sha256 = sha256Of(datasetFile()).toStdString();
        writeFile(projectFile(), QByteArray::fromStdString(projectText(project)));
    }

    // Saves the project and writes its record into the test's folder; the
    // record's text.
    QString written(Project project, const QString& name)
    {
        const bool builtIn = project.dataset.builtIn;
        if (!builtIn && project.dataset.sha256.empty())
            project.dataset.sha256 = sha256Of(datasetFile()).toStdString();
        save(project);
        const FacadeDataset dataset =
            builtIn ? FacadeDataset::loaded() : readDatasetFile(datasetFile().toStdString()).dataset.value();
        const documents::DecisionRecordInputs inputs{project,
                                                     dataset,
                                                     builtIn ? u"Built-in dataset"_s
                                                             : QString::fromLatin1(DatasetFileName),
                                                     builtIn ? QString() : sha256Of(datasetFile()),
                                                     projectFile(),
                                                     QDate(2026, 12, 16)};
        QString error;
        const QString pdf = m_dir.filePath(name);
        if (!documents::writeDecisionRecord(inputs, pdf, error))
            qWarning() << "the record was not written:" << error;
        return recordText(pdf);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(u"Façade team's projects"_s);
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QFile::copy(ExamplesDir + u'/' + QString::fromLatin1(DatasetFileName), datasetFile()));
        // The record's command lines run in the project's folder.
        QVERIFY(QDir::setCurrent(m_folder));
    }

    // Every list the record gives is what vitrana-cli prints for the same
    // question, and its command lines print exactly those lists.
    void listsMatchTheCommandLine_data()
    {
        QTest::addColumn<int>("index");
        const QList<Question> all = questions();
        for (qsizetype i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].tag)) << int(i);
    }
    void listsMatchTheCommandLine()
    {
        QFETCH(int, index);
        const Question q = questions().at(index);
        const QString text = written(q.project, u"lists.pdf"_s);
        QVERIFY(!text.isEmpty());

        // With the flags, then with the project file: the same lists.
        const QStringList commands =
            commandLines(sectionLines(text + u"\nEND"_s, u"Reproducing the lists"_s, u"\nEND"_s));
        QCOMPARE(commands.size(), 6);
        const QStringList options = shellRun(commands[0]);
        const QStringList explain = shellRun(commands[1]);
        const QStringList pareto = shellRun(commands[2]);
        QVERIFY(!explain.isEmpty());
        QCOMPARE(shellRun(commands[3]), options);
        QCOMPARE(shellRun(commands[4]), explain);
        QCOMPARE(shellRun(commands[5]), pareto);

        QCOMPARE(entriesOf(sectionLines(text, u"Options that pass"_s, u"Near misses"_s)), options);

        const QStringList nearLines = sectionLines(text, u"Near misses"_s, u"Impact of each criterion"_s);
        const QString nearMisses = explain.filter(QRegularExpression(u"^Near misses: "_s)).value(0).mid(13);
        QCOMPARE(entriesOf(nearLines).join(u", "_s), nearMisses == u"none"_s ? QString() : nearMisses);
        for (const QString& entry : entriesOf(nearLines)) {
            // "Option 28: near miss: Daylight factor 3.8 < 4 (+5.0 %)"
            const QString failure =
                explain.filter(QRegularExpression(u"^"_s + entry + u": "_s)).value(0).section(u": "_s, 2);
            QVERIFY2(nearLines.filter(QRegularExpression(u"^"_s + entry + u"\\b"_s)).value(0).endsWith(failure),
                     qPrintable(entry + u" lacks "_s + failure));
        }

        QStringList impacts;
        for (const QString& line : explain.filter(QRegularExpression(u"^Impact of "_s)))
            impacts << line;
        QCOMPARE(impactLines(sectionLines(text, u"Impact of each criterion"_s, u"Cost and annual total"_s)), impacts);

        const QStringList frontLines = sectionLines(text, u"Cost and annual total: the front"_s, u"The shortlist"_s);
        QCOMPARE(entriesOf(frontLines), pareto);
        checkFrontFigures(frontLines, commands[2]);
        checkShortlistFigures(text, q);
    }

    // The ranking and the whole building: every figure the record gives is
    // what vitrana-cli rank and building print for the project file, and
    // the record's command lines print the same.
    void rankingAndBuildingMatchTheCommandLine_data()
    {
        QTest::addColumn<int>("index");
        const QList<Question> all = weighedQuestions();
        for (qsizetype i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].tag)) << int(i);
    }
    void rankingAndBuildingMatchTheCommandLine()
    {
        QFETCH(int, index);
        const Question q = weighedQuestions().at(index);
        const QString text = written(q.project, u"weighed.pdf"_s);
        QVERIFY(!text.isEmpty());

        const QStringList ranking = sectionLines(text, u"\nRanking\n"_s, u"Whole building"_s);
        const QStringList rank = cliLines({"rank", "--project", projectFile().toStdString()});
        QVERIFY(!rank.isEmpty());
        const QStringList rankCommands = commandLines(ranking);
        QCOMPARE(rankCommands.size(), 2);
        QCOMPARE(shellRun(rankCommands[0]), rank);
        QCOMPARE(shellRun(rankCommands[1]), rank);
        QCOMPARE(rankingLines(ranking, q), rank);

        const QStringList building = sectionLines(text, u"Whole building"_s, u"Reproducing the lists"_s);
        const QStringList assessed = cliLines({"building", "--project", projectFile().toStdString()});
        QVERIFY(!assessed.isEmpty());
        const QStringList buildingCommands = commandLines(building);
        QCOMPARE(buildingCommands.size(), 2);
        QCOMPARE(shellRun(buildingCommands[0]), assessed);
        QCOMPARE(shellRun(buildingCommands[1]), assessed);
        checkBuildingFigures(building, assessed, *q.project.building);
        QVERIFY(text.contains(u"Peak loads are per elevation and never added up"_s));

        const QString check = runProgram(u"qpdf"_s, {u"--check"_s, m_dir.filePath(u"weighed.pdf"_s)});
        QVERIFY2(check.contains(u"No syntax or stream encoding errors"_s), qPrintable(check));
    }

    // A project that keeps the appraisal's inputs gets its section over the
    // building's life: the inputs with the defaults' sources, and command
    // lines that give what the table shows.
    void wholeLifeMatchesTheCommandLine()
    {
        Question q = weighedQuestions().at(0);
        AppraisalInputs appraisal;
        appraisal.period = 40;
        appraisal.coolCarbon.path = {{2025, 0.136}, {2050, 0.04}};
        appraisal.startYear = 2027;
        q.project.appraisal = appraisal;
        const QString text = written(q.project, u"whole-life.pdf"_s);
        const QStringList life = sectionLines(text, u"Over the building's life"_s, u"Reproducing the lists"_s);
        QVERIFY(!life.isEmpty());
        QVERIFY(text.contains(u"(natural gas, UK SAP 10.2)"_s));
        QVERIFY(text.contains(u"3.5 % a year for years"_s));
        QVERIFY(text.contains(u"Taken as 0, as the dataset or the project does not state them: embodied_carbon"_s));
        const QStringList appraised = cliLines({"building", "--project", projectFile().toStdString(), "--appraisal"});
        const QStringList commands = commandLines(life);
        QCOMPARE(commands.size(), 2);
        QCOMPARE(shellRun(commands[1]), appraised);
        // The flags' line cannot carry the path: it differs in B6 only.
        QVERIFY(shellRun(commands[0]) != appraised);
        // The first system's whole-life carbon, as the command line gives it.
        const QRegularExpression wlc(u"whole-life carbon (\\d+) kgCO2e"_s);
        const QRegularExpressionMatch first = wlc.match(appraised.join(u'\n'));
        QVERIFY(first.hasMatch());
        QVERIFY2(life.join(u' ').contains(first.captured(1)), qPrintable(first.captured(1)));
    }

    // Without weights above 0 or a building, the record has neither section
    // nor their command lines; with them, both are in its outline.
    void rankingAndBuildingOnlyWhenTheProjectHasThem_data()
    {
        QTest::addColumn<CriterionWeights>("weights");
        QTest::addColumn<bool>("withBuilding");
        QTest::newRow("neither") << CriterionWeights{} << false;
        QTest::newRow("weights of 0 only") << CriterionWeights{{CriterionId::Cost, 0}} << false;
        QTest::newRow("weights") << CriterionWeights{{CriterionId::Cost, 1}} << false;
        QTest::newRow("building") << CriterionWeights{} << true;
        QTest::newRow("both") << CriterionWeights{{CriterionId::Cost, 1}} << true;
    }
    void rankingAndBuildingOnlyWhenTheProjectHasThem()
    {
        QFETCH(CriterionWeights, weights);
        QFETCH(bool, withBuilding);
        Project project = questions().at(0).project;
        project.weights = weights;
        if (withBuilding)
            project.building = weighedQuestions().at(0).project.building;
        const QString text = written(project, u"sections.pdf"_s);
        const bool ranks = std::ranges::any_of(weights, [](const CriterionWeight& w) { return w.weight > 0; });
        const QString xml =
            runProgram(u"pdftohtml"_s, {u"-xml"_s, u"-stdout"_s, u"-i"_s, u"-q"_s, m_dir.filePath(u"sections.pdf"_s)});
        QCOMPARE(xml.contains(u">Ranking</item>"_s), ranks);
        QCOMPARE(text.contains(u"vitrana-cli rank"_s), ranks);
        QCOMPARE(xml.contains(u">Whole building</item>"_s), withBuilding);
        QCOMPARE(text.contains(u"vitrana-cli building"_s), withBuilding);
        QVERIFY(xml.contains(u">Reproducing the lists</item>"_s));
    }

    // The command lines name the dataset and project files as they lie in
    // the project's folder, where they run, never by this machine's full
    // paths; the record names the file's SHA-256.
    void commandLinesNameTheDatasetFile()
    {
        const QString text = written(questions().at(2).project, u"file.pdf"_s);
        const QStringList commands =
            commandLines(sectionLines(text + u"\nEND"_s, u"Reproducing the lists"_s, u"\nEND"_s));
        QCOMPARE(commands.value(0), u"vitrana-cli --dataset "_s + QString::fromLatin1(DatasetFileName)
                                        + u" options --orientation 'North East' --peak-cooling 150"_s);
        QCOMPARE(commands.value(3), u"vitrana-cli options --project office.vitrana"_s);
        QVERIFY(text.contains(u"run in the project file's folder"_s));
        QVERIFY(text.contains(QRegularExpression(u"Project file +office.vitrana\n"_s)));
        QVERIFY2(!text.contains(m_dir.path()), qPrintable(text));
        QVERIFY(text.contains(sha256Of(datasetFile())));
        QVERIFY(!text.contains(u"has changed"_s));
    }

    // Computed figures (scores, the ends of a weight's stretch) are rounded
    // to 15 significant digits before they are written: none has more. A
    // threshold past what a double holds keeps its exact text, with its
    // exponent, so that the command lines read it back.
    void noFigureHasMoreThanFifteenDigits_data() { rankingAndBuildingMatchTheCommandLine_data(); }
    void noFigureHasMoreThanFifteenDigits()
    {
        QFETCH(int, index);
        QString text = written(weighedQuestions().at(index).project, u"digits.pdf"_s);
        text.remove(sha256Of(datasetFile()));
        const QRegularExpression number(u"\\d+\\.\\d+(?![\\deE])"_s);
        for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
            QString digits = m.captured().remove(u'.');
            while (digits.startsWith(u'0'))
                digits.remove(0, 1);
            QVERIFY2(digits.size() <= 15, qPrintable(m.captured()));
        }
    }

    // A dataset changed since the project was saved: the record gives the
    // SHA-256 of the file it used and the one the project saved.
    void aChangedDatasetIsNamed()
    {
        Project project = questions().at(2).project;
        project.dataset.sha256 = std::string(64, 'a');
        const QString text = written(project, u"changed.pdf"_s);
        QVERIFY(text.contains(sha256Of(datasetFile())));
        // In the order drawn: a cell's wrapped lines read whole.
        const QString raw = runProgram(u"pdftotext"_s, {u"-raw"_s, m_dir.filePath(u"changed.pdf"_s), u"-"_s});
        QVERIFY(
            raw.simplified().contains(QString(64, u'a') + u": the dataset has changed since the project was saved"_s));
    }

    // An orientation none of the eight: the lists at North, as the command
    // line without --orientation gives them, and the record says so.
    void anUnknownOrientationReadsAsNorth()
    {
        Project project = baseProject("Nowhere", "Nowhere");
        tick(project, CriterionId::PeakHeating, "60");
        project.shortlist.add(3);
        project.shortlist.add(4);
        const QString text = written(project, u"nowhere.pdf"_s);
        const QString raw = runProgram(u"pdftotext"_s, {u"-raw"_s, m_dir.filePath(u"nowhere.pdf"_s), u"-"_s});
        QVERIFY(raw.simplified().contains(u"“Nowhere”, none of the eight: read as North"_s));
        const QStringList commands =
            commandLines(sectionLines(text + u"\nEND"_s, u"Reproducing the lists"_s, u"\nEND"_s));
        QCOMPARE(commands.value(0), u"vitrana-cli options --peak-heating 60"_s);
        const QStringList options = shellRun(commands.value(0));
        QVERIFY(!options.isEmpty());
        QCOMPARE(entriesOf(sectionLines(text, u"Options that pass"_s, u"Near misses"_s)), options);
    }

    // A shortlist with verdicts and notes a user may well type: very long,
    // with line breaks, a word longer than the page, other scripts.
    void hostileNotesAreRenderedWhole()
    {
        Project project = baseProject("Ωmega «Tower» 'quoted' $HOME", "South");
        tick(project, CriterionId::Cost, "500");
        const QString word = QString(u"x"_s).repeated(300);
        QString longNote;
        for (int i = 0; i < 400; ++i)
            longNote += u"Sentence %1 of a long note. "_s.arg(i);
        longNote += u"\n"_s + word + u"\nΕλληνικά и кириллица\n\nשלום עולם\nend of note"_s;
        for (int option : {1, 5, 33})
            project.shortlist.add(option);
        project.shortlist.setNote(1, longNote.toStdString());
        project.shortlist.setVerdict(1, Verdict::Keep);
        project.shortlist.setNote(33, "Две строки\nsecond line");
        project.notes = "Project notes: ∑ ≤ 5 % — 日本語";

        const QString text = written(project, u"notes.pdf"_s);
        static const QRegularExpression blanks(u"\\s+"_s);
        const QString unbroken = bodyLines(text).join(QString()).remove(blanks);
        for (const QString& line : longNote.split(u'\n'))
            QVERIFY2(unbroken.contains(QString(line).remove(blanks)), qPrintable(line.left(60)));
        QVERIFY(unbroken.contains(u"Двестроки"_s));
        QVERIFY(unbroken.contains(u"Ωmega«Tower»'quoted'$HOME"_s));
        QVERIFY(text.contains(u"Note on Option 1 (keep)"_s));
        const QString check = runProgram(u"qpdf"_s, {u"--check"_s, m_dir.filePath(u"notes.pdf"_s)});
        QVERIFY2(check.contains(u"No syntax or stream encoding errors"_s), qPrintable(check));
        QVERIFY(runProgram(u"pdfinfo"_s, {m_dir.filePath(u"notes.pdf"_s)})
                    .contains(QRegularExpression(u"Pages: +[3-9]"_s)));
    }

    // The same look and properties as the other documents: the outline,
    // title, author, language, and with SOURCE_DATE_EPOCH the same bytes.
    void propertiesOutlineAndReproducibleBytes()
    {
        const Question q = questions().at(0);
        qputenv("SOURCE_DATE_EPOCH", "1700000000");
        written(q.project, u"a.pdf"_s);
        written(q.project, u"b.pdf"_s);
        qunsetenv("SOURCE_DATE_EPOCH");
        QFile a(m_dir.filePath(u"a.pdf"_s));
        QFile b(m_dir.filePath(u"b.pdf"_s));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY(a.readAll() == b.readAll());

        const QString info = runProgram(u"pdfinfo"_s, {a.fileName()});
        QVERIFY(info.contains(QRegularExpression(u"Title: +Vitrana decision record\n"_s)));
        QVERIFY(info.contains(QRegularExpression(u"Author: +Vitrana\n"_s)));
        QVERIFY(info.contains(u"Office, south-west elevation"_s));
        QVERIFY(info.contains(u"Nov 14 22:13:20 2023"_s));
        const QString xml = runProgram(u"pdftohtml"_s, {u"-xml"_s, u"-stdout"_s, u"-i"_s, u"-q"_s, a.fileName()});
        for (const QString& section : {u"The question"_s, u"Options that pass"_s, u"Near misses"_s,
                                       u"Impact of each criterion"_s, u"The shortlist"_s, u"Reproducing the lists"_s})
            QVERIFY2(xml.contains(u">"_s + section + u"</item>"_s), qPrintable(section));
        const QString check = runProgram(u"qpdf"_s, {u"--check"_s, a.fileName()});
        QVERIFY2(check.contains(u"No syntax or stream encoding errors"_s), qPrintable(check));
    }

    // A record that cannot be written says why and leaves nothing behind.
    void aFailedWriteLeavesNoFile()
    {
        const Question q = questions().at(0);
        const QString path = m_dir.filePath(u"missing folder/record.pdf"_s);
        const documents::DecisionRecordInputs inputs{q.project, FacadeDataset::loaded(), u"Built-in dataset"_s, {},
                                                     {},        QDate(2026, 12, 16)};
        QString error;
        QVERIFY(!documents::writeDecisionRecord(inputs, path, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // vitrana-documents --project FILE --output FILE.pdf writes the record
    // of a project file, dated by SOURCE_DATE_EPOCH, its dataset read from
    // beside it.
    void theProgramWritesAProjectFilesRecord()
    {
        save(questions().at(2).project);
        const QString pdf = m_dir.filePath(u"program.pdf"_s);
        const ProgramRun run = runDocuments({u"--project"_s, projectFile(), u"--output"_s, pdf}, m_dir.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QString text = recordText(pdf);
        QVERIFY(text.contains(QRegularExpression(u"Date +2023-11-14\n"_s)));
        QVERIFY(text.contains(QRegularExpression(u"Project file +office.vitrana\n"_s)));
        QVERIFY(text.contains(sha256Of(datasetFile())));
        QVERIFY(text.contains(u"Decision record: A dataset file's own criteria"_s));
        const QString check = runProgram(u"qpdf"_s, {u"--check"_s, pdf});
        QVERIFY2(check.contains(u"No syntax or stream encoding errors"_s), qPrintable(check));
    }

    // A project or dataset that cannot be read: one line on stderr, status
    // 1, and the record's path keeps what it held.
    void theProgramRefusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QString>("message");
        const QByteArray header =
            "{\"format\": \"vitrana-project\", \"version\": \"1.0\", \"name\": \"x\", \"orientation\": \"North\", ";
        QTest::newRow("no project file") << QByteArray() << u"{project}: cannot be read: No such file or directory"_s;
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << u"{project}: line 1, column \\d+: .+"_s;
        QTest::newRow("a newer major version") << QByteArray("{\"format\": \"vitrana-project\", \"version\": \"2.0\"}")
                                               << u"{project}: line 1, column \\d+: .+"_s;
        QTest::newRow("missing dataset")
            << header + "\"dataset\": {\"path\": \"gone.csv\", \"sha256\": \"" + QByteArray(64, 'a') + "\"}}"
            << u"{project}: its dataset {folder}/gone.csv cannot be read: No such file or directory"_s;
        QTest::newRow("damaged dataset") << header + "\"dataset\": {\"path\": \"damaged.csv\", \"sha256\": \""
                                                + QByteArray(64, 'a') + "\"}}"
                                         << u"{folder}/damaged.csv:\\d+:\\d+: .+"_s;
    }
    void theProgramRefusesWhatItCannotRead()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, message);
        QFile::remove(projectFile());
        if (!project.isEmpty())
            writeFile(projectFile(), project);
        writeFile(QDir(m_folder).filePath(u"damaged.csv"_s), "option;name\n1;x\n");
        const QString pdf = m_dir.filePath(u"kept.pdf"_s);
        writeFile(pdf, "what was there");
        const ProgramRun run = runDocuments({u"--project"_s, projectFile(), u"--output"_s, pdf}, m_dir.path());
        QCOMPARE(run.status, 1);
        const QString expected = QString(message)
                                     .replace(u"{project}"_s, QRegularExpression::escape(projectFile()))
                                     .replace(u"{folder}"_s, QRegularExpression::escape(m_folder));
        QVERIFY2(QRegularExpression(u"^vitrana-documents: "_s + expected + u"\n$"_s).match(run.err).hasMatch(),
                 qPrintable(run.err));
        QCOMPARE(contentsOf(pdf), QByteArray("what was there"));
    }

    // A record that cannot be written: status 1, one line, no file.
    void theProgramSaysWhenTheRecordCannotBeWritten()
    {
        save(questions().at(0).project);
        const QString pdf = m_dir.filePath(u"no such folder/record.pdf"_s);
        const ProgramRun run = runDocuments({u"--project"_s, projectFile(), u"--output"_s, pdf}, m_dir.path());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(u"vitrana-documents: could not write "_s + pdf + u": "_s), qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(!QFile::exists(pdf));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no output") << QStringList{u"--project"_s, u"p.vitrana"_s};
        QTest::newRow("output without its file") << QStringList{u"--project"_s, u"p.vitrana"_s, u"--output"_s};
        QTest::newRow("project twice") << QStringList{u"--project"_s, u"p.vitrana"_s, u"--project"_s, u"q.vitrana"_s};
        QTest::newRow("empty project") << QStringList{u"--project"_s, QString(), u"--output"_s, u"r.pdf"_s};
        QTest::newRow("another flag") << QStringList{u"--output"_s, u"r.pdf"_s, u"--dataset"_s, u"d.csv"_s};
        QTest::newRow("one too many") << QStringList{u"--project"_s, u"p.vitrana"_s, u"--output"_s, u"r.pdf"_s,
                                                     u"extra"_s};
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        const ProgramRun run = runDocuments(args, m_dir.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, u"usage: vitrana-documents --project FILE --output FILE.pdf (see --help)\n"_s);
    }

private:
    // The impact table's rows as vitrana-cli's explain words them.
    static QStringList impactLines(const QStringList& lines)
    {
        static const QList<QPair<QString, QString>> keys = {{u"Peak heating"_s, u"peak-heating"_s},
                                                            {u"Peak cooling"_s, u"peak-cooling"_s},
                                                            {u"Peak solar gain"_s, u"peak-solar"_s},
                                                            {u"Daylight factor"_s, u"daylight"_s},
                                                            {u"Façade cost"_s, u"cost"_s},
                                                            {u"Glazing type"_s, u"glazing-type"_s},
                                                            {u"Without shading device"_s, u"shading"_s}};
        static const QRegularExpression row(u"^(.+?)\\s+(\\d+)\\s+(\\d+)$"_s);
        QStringList impacts;
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = row.match(line);
            if (!m.hasMatch())
                continue;
            for (const auto& [label, key] : keys) {
                if (m.captured(1) == label)
                    impacts << u"Impact of %1: excludes %2, the only failure of %3"_s.arg(key, m.captured(2),
                                                                                          m.captured(3));
            }
        }
        return impacts;
    }

    // The ranking section's weights, ranked options and stability
    // intervals, written as vitrana-cli rank words them.
    static QStringList rankingLines(const QStringList& lines, const Question& q)
    {
        QStringList weights;
        for (const CriterionWeight& w : q.project.weights) {
            const QStringList row = rowOf(lines, QString::fromUtf8(criterion(w.id).label));
            weights << QString::fromUtf8(criterion(w.id).key) + u' ' + row.value(1);
        }
        QStringList rank = {QString::fromStdString(q.project.orientation) + u", weights "_s + weights.join(u", "_s)};
        QString first;
        static const QRegularExpression ranked(u"^(Option \\d+)\\s+(.+?)\\s+(\\d+)\\s+(\\S+)$"_s);
        for (const QString& line : lines) {
            if (const QRegularExpressionMatch m = ranked.match(line); m.hasMatch()) {
                rank << u"%1. %2: %3, %4"_s.arg(m.captured(3), m.captured(1), m.captured(4), m.captured(2));
                first = first.isEmpty() ? m.captured(1) : first;
            }
        }
        for (const CriterionWeight& w : q.project.weights) {
            if (w.weight == 0 || first.isEmpty())
                continue;
            // The second row of the criterion's label: its stability interval.
            const QStringList rows = lines.filter(QRegularExpression(
                u"^"_s + QRegularExpression::escape(QString::fromUtf8(criterion(w.id).label)) + u"\\s{2}"_s));
            const QStringList row = cellsOf(rows.value(1));
            if (row.size() != 6) {
                rank << u"unread stability row: "_s + rows.value(1);
                continue;
            }
            QString interval = u"%1 %2: %3 stays first from %4 to %5"_s.arg(QString::fromUtf8(criterion(w.id).key),
                                                                            row[1], first, row[2], row[3]);
            if (row[4] != u"none"_s)
                interval += u"; below, "_s + row[4];
            if (row[5] != u"none"_s)
                interval += u"; above, "_s + row[5];
            rank << interval;
        }
        return rank;
    }

    // The building section's elevations, single systems and per-elevation
    // choice against vitrana-cli building's text.
    static void checkBuildingFigures(const QStringList& lines, const QStringList& assessed,
                                     const BuildingInputs& building)
    {
        int checked = 0;
        // Name, orientation, façade and floor areas, its own best: the last
        // two may stand a single blank apart.
        static const QRegularExpression elevationRow(
            u"^\\s+(.+?)\\s{2,}(\\S+)\\s+(\\S+)\\s+(Option \\d+|no option passes)$"_s);
        for (const Elevation& e : building.elevations) {
            const QString name = QString::fromStdString(e.name);
            const QString line =
                lines.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(name) + u"\\s{2}"_s)).value(0);
            const QRegularExpressionMatch row = elevationRow.match(line.mid(name.size()));
            QVERIFY2(row.hasMatch(), qPrintable(line));
            const QString heading = u"  "_s + name + u" ("_s + row.captured(1) + u")"_s;
            QVERIFY2(assessed.contains(heading + u": façade "_s + row.captured(2) + u" m², floor "_s + row.captured(3)
                                       + u" m²"_s),
                     qPrintable(line));
            QVERIFY2(assessed.contains(heading + u": "_s + row.captured(4)), qPrintable(line));
        }
        static const QRegularExpression system(u"^(Option \\d+) \\(.*\\): (.*)$"_s);
        for (const QString& line : assessed) {
            const QRegularExpressionMatch m = system.match(line);
            if (!m.hasMatch())
                continue;
            QCOMPARE(plainSigns(rowOf(lines, m.captured(1)).mid(1)), totalFigures(m.captured(2)));
            ++checked;
        }
        QCOMPARE(checked, int(assessed.filter(QRegularExpression(u"^Option "_s)).size()));
        const QString totals = assessed.filter(QRegularExpression(u"^  Totals: "_s)).value(0);
        if (!totals.contains(u"Totals: none"_s)) {
            const QStringList totalsRow = rowOf(lines, u"Totals"_s);
            QVERIFY(!totalsRow.isEmpty());
            QCOMPARE(plainSigns(totalsRow.mid(1)), totalFigures(totals.section(u": "_s, 1)));
        }
        static const QRegularExpression against(u"^  Against (Option \\d+) on every elevation: (.*)$"_s);
        for (const QString& line : assessed) {
            if (const QRegularExpressionMatch m = against.match(line); m.hasMatch())
                QCOMPARE(plainSigns(rowOf(lines, u"Less "_s + m.captured(1)).mid(1)), totalFigures(m.captured(2)));
        }
    }

    // The cost and annual total of each option on the front, against pareto's CSV.
    static void checkFrontFigures(const QStringList& lines, const QString& paretoCommand)
    {
        const QStringList csv = shellRun(paretoCommand + u" --format csv"_s);
        QVERIFY(!csv.isEmpty());
        for (const QString& line : csv.mid(1)) {
            const QMap<QString, QString> row = csvRow(csv.first(), line);
            if (row[u"on_front"_s] != u"true"_s)
                continue;
            const QString entry = row[u"entry"_s];
            const QStringList shown = lines.filter(QRegularExpression(u"^"_s + entry + u"\\b"_s))
                                          .value(0)
                                          .split(QRegularExpression(u"\\s+"_s));
            QVERIFY2(shown.size() > 2, qPrintable(entry));
            QCOMPARE(shown.at(shown.size() - 2).toDouble(), row[u"cost"_s].toDouble());
            QCOMPARE(shown.last().toDouble(), row[u"annual_total"_s].toDouble());
        }
    }

    // The shortlist's figures at the orientation, against the dataset as
    // vitrana-cli lists it.
    void checkShortlistFigures(const QString& text, const Question& q) const
    {
        if (q.project.shortlist.size() == 0)
            return;
        std::vector<std::string> args;
        if (!q.project.dataset.builtIn)
            args = {"--dataset", datasetFile().toStdString()};
        args.insert(args.end(), {"dataset", "--format", "csv"});
        const QStringList csv = cliLines(args);
        QVERIFY(!csv.isEmpty());
        const QStringList table =
            sectionLines(text, u"Every figure of the shortlisted options"_s, u"Each figure less"_s);
        // Column of each figure: its label as the table's first cell gives it.
        const QList<QPair<QString, QString>> figures = {
            {u"Peak heating"_s, u"peak_heating"_s},       {u"Peak cooling"_s, u"peak_cooling"_s},
            {u"Peak solar gain"_s, u"peak_solar"_s},      {u"Annual heating"_s, u"annual_heating"_s},
            {u"Daylight factor"_s, u"daylight_factor"_s}, {u"Façade cost"_s, u"cost"_s}};
        const QString orientation = QString::fromStdString(q.project.orientation);
        int checked = 0;
        for (const auto& [label, column] : figures) {
            const QString line = table.filter(QRegularExpression(u"^"_s + label + u" \\("_s)).value(0);
            QStringList shown = line.mid(line.indexOf(u')') + 1).remove(u'*').split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(shown.size(), q.project.shortlist.size());
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const int option = q.project.shortlist.entries()[std::size_t(i)].option;
                for (const QString& record : csv.mid(1)) {
                    const QMap<QString, QString> row = csvRow(csv.first(), record);
                    if (row[u"option"_s].toInt() != option || row[u"orientation"_s] != orientation)
                        continue;
                    QCOMPARE(shown[i].toDouble(), row[column].toDouble());
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, int(figures.size()) * q.project.shortlist.size());
    }
};

QTEST_MAIN(DecisionRecordTest)
#include "DecisionRecordTest.moc"
