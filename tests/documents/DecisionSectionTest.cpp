// The decision that opens the record, read back from the PDF beside what
// vitrana-cli building and rank --building give for the same project file.
#include "RecordFixture.h"
#include "core/selection/CandidateChance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace record_test;

QList<int> optionsOf(const QJsonValue& list)
{
    QList<int> options;
    for (const QJsonValue& v : list.toArray())
        options << v.toInt();
    return options;
}

// "Option 5 on every elevation", "Option 3 on Front, Option 5 on Back", as
// the record names a candidate of the command line's.
QString candidateName(const BuildingInputs& building, const QList<int>& options, const QString& kind)
{
    if (kind == u"single"_s)
        return u"Option %1 on every elevation"_s.arg(options.front());
    QStringList parts;
    for (qsizetype e = 0; e < options.size(); ++e)
        parts << u"Option %1 on %2"_s.arg(options[e]).arg(QString::fromStdString(building.elevations[e].name));
    return parts.join(u", "_s);
}

// The record's text on one line, its blanks and line breaks each one blank:
// names and sentences read whole however the page broke them.
QString flat(const QStringList& lines) { return lines.join(u' ').simplified(); }

// "cost 1.2, annual-total 1.8" as --weights takes them.
std::string weightsArgument(const QString& weights)
{
    QStringList pairs;
    for (const QString& pair : weights.split(u", "_s))
        pairs << pair.section(u' ', 0, 0) + u'=' + pair.section(u' ', 1, 1);
    return pairs.join(u',').toStdString();
}

}  // namespace

class DecisionSectionTest : public RecordFixture {
    Q_OBJECT

    // The south-west question with its building, weights and a decision;
    // the Garden elevation on a brief of its own, and a weight on the
    // building's whole-life carbon, when asked.
    static Project decided(std::vector<int> options, bool gardenBrief = false, bool lifeWeight = false)
    {
        Project project = weighedQuestions().at(0).project;
        if (lifeWeight)
            project.weights.push_back({CriterionId::WholeLifeCarbon, 1});
        if (gardenBrief) {
            ElevationBrief brief;
            brief.bounds = {{"cost", Limit::AtMost, 420}};
            project.building->elevations[1].brief = brief;
        }
        project.decision = BuildingDecision{std::move(options), "Cheapest that keeps the daylight; client agreed."};
        return project;
    }

    QString writtenWithChance(const Project& project, const QString& name)
    {
        return written(project, name, buildingCandidateChance);
    }

    // The candidate of rank --building's JSON whose options are those.
    static QJsonObject candidateOf(const QJsonObject& ranked, const QList<int>& options)
    {
        for (const QJsonValue& c : ranked[u"candidates"_s].toArray()) {
            if (optionsOf(c[u"options"_s]) == options)
                return c.toObject();
        }
        return {};
    }

private slots:
    void decisionOpensTheRecord_data()
    {
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<bool>("gardenBrief");
        QTest::addColumn<bool>("lifeWeight");
        // Which option ranks where is found from the command line below;
        // these are choices a designer might make.
        QTest::newRow("single system") << QList<int>{8, 8, 8} << false << false;
        QTest::newRow("mixed system") << QList<int>{8, 12, 37} << false << false;
        QTest::newRow("single with a brief of its own") << QList<int>{12, 12, 12} << true << false;
        QTest::newRow("weighing whole-life carbon") << QList<int>{8, 8, 8} << false << true;
    }

    // What was decided, for which elevations, its totals, its rank, score
    // and margin, and the nearest rivals with the weights that would make
    // each first: each as the command line gives it, before the question.
    void decisionOpensTheRecord()
    {
        QFETCH(QList<int>, options);
        QFETCH(bool, gardenBrief);
        QFETCH(bool, lifeWeight);
        const Project project = decided({options.begin(), options.end()}, gardenBrief, lifeWeight);
        const QString text = writtenWithChance(project, u"decided.pdf"_s);
        QVERIFY(text.indexOf(u"\nDecision\n"_s) >= 0);
        QVERIFY(text.indexOf(u"\nDecision\n"_s) < text.indexOf(u"\nThe question\n"_s));
        const QStringList lines = sectionLines(text, u"\nDecision\n"_s, u"\nThe question\n"_s);
        const QString all = flat(lines);
        const BuildingInputs& building = *project.building;
        const bool single = std::ranges::all_of(options, [&](int o) { return o == options.front(); });
        QVERIFY2(all.contains(
                     single ? u"decided on %1, a single system."_s.arg(candidateName(building, options, u"single"_s))
                            : u"decided on a mixed system: %1."_s.arg(candidateName(building, options, u"mixed"_s))),
                 qPrintable(all));
        QVERIFY(all.contains(QString::fromStdString(project.decision->note)));
        for (std::size_t e = 0; e < building.elevations.size(); ++e) {
            const QStringList row = rowOf(lines, QString::fromStdString(building.elevations[e].name));
            QCOMPARE(row.value(2), u"Option %1"_s.arg(options[qsizetype(e)]));
        }

        // The totals, as building --format json gives the decision's.
        const QJsonObject assessed =
            cliJson({"building", "--project", projectFile().toStdString(), "--format", "json"});
        const QJsonObject totals = assessed[u"decision"_s][u"totals"_s].toObject();
        QVERIFY(!totals.isEmpty());
        // Label, field and the decimals the record gives.
        const QList<std::tuple<QString, QString, int>> labels = {{u"Façade cost (£)"_s, u"cost"_s, 0},
                                                                 {u"Annual heating (kWh/yr)"_s, u"annual_heating"_s, 0},
                                                                 {u"Annual total (kWh/yr)"_s, u"annual_total"_s, 0},
                                                                 {u"Daylight factor (%)"_s, u"daylight_factor"_s, 2},
                                                                 {u"Running cost (£/yr)"_s, u"running_cost"_s, 0}};
        for (const auto& [label, field, decimals] : labels) {
            const QStringList row = rowOf(lines, label);
            QVERIFY2(row.size() == 2, qPrintable(label));
            QCOMPARE(row[1], QString::number(totals[field].toDouble(), 'f', decimals));
        }

        // Its rank and score, and the margin to the next or the first.
        const QJsonObject ranked =
            cliJson({"rank", "--building", "--project", projectFile().toStdString(), "--format", "json"});
        const QJsonArray candidates = ranked[u"candidates"_s].toArray();
        QVERIFY(candidates.size() > 1);
        const QJsonObject mine = candidateOf(ranked, options);
        QVERIFY2(!mine.isEmpty(), "the decision passes every brief");
        const int rank = mine[u"rank"_s].toInt();
        const double score = mine[u"score"_s].toDouble();
        QVERIFY2(all.contains(u"among %1 candidates"_s.arg(candidates.size())), qPrintable(all));
        const QRegularExpression standing(u"the decision is (first|number (\\d+)), with a score of (\\S+): (\\S+) "_s
                                          u"(ahead of|behind)"_s);
        const QRegularExpressionMatch m = standing.match(all);
        QVERIFY2(m.hasMatch(), qPrintable(all));
        QCOMPARE(rank == 1 ? 1 : m.captured(2).toInt(), rank);
        QCOMPARE(m.captured(3).toDouble(), score);
        const double other = candidates[rank == 1 ? 1 : 0][u"score"_s].toDouble();
        QVERIFY(std::abs(m.captured(4).toDouble() - std::abs(score - other)) < 1e-12);

        // The rivals, best first, and the weights that would make each
        // first: the building ranked again from their printed text, each
        // comes first. Read
        // in the order drawn, so that a candidate's wrapped name reads whole.
        const QString drawn =
            runProgram(u"pdftotext"_s, {u"-raw"_s, m_dir.filePath(u"decided.pdf"_s), u"-"_s}).simplified();
        int rivals = 0;
        for (const QJsonValue& c : candidates) {
            if (optionsOf(c[u"options"_s]) == options || rivals == 3)
                continue;
            ++rivals;
            const QString name = candidateName(building, optionsOf(c[u"options"_s]), c[u"kind"_s].toString());
            const QRegularExpression row(
                u"%1 %2 %3 (\\S+) (first with weights (.+?)|first with the project's weights|never first.*?)(?= \\d+ Option|"_s
                u" How far| This vitrana-cli|$)"_s.arg(c[u"rank"_s].toInt())
                    .arg(QRegularExpression::escape(name), c[u"kind"_s].toString()));
            const QRegularExpressionMatch r = row.match(drawn);
            QVERIFY2(r.hasMatch(), qPrintable(name + u" in "_s + drawn));
            QCOMPARE(r.captured(1).toDouble(), c[u"score"_s].toDouble());
            QCOMPARE(r.captured(2) == u"first with the project's weights"_s, c[u"rank"_s].toInt() == 1);
            if (r.captured(3).isEmpty())
                continue;
            // Ranked again by them, the mixed system chosen anew, it is first.
            const QJsonObject again = cliJson({"rank", "--building", "--project", projectFile().toStdString(),
                                               "--weights", weightsArgument(r.captured(3)), "--format", "json"});
            QCOMPARE(optionsOf(again[u"candidates"_s][0][u"options"_s]), optionsOf(c[u"options"_s]));
        }
        QCOMPARE(rivals, std::min(3, int(candidates.size()) - 1));

        // Its command line ranks the same candidates.
        const QStringList commands = commandLines(lines);
        QCOMPARE(commands.size(), 1);
        QCOMPARE(shellRun(commands[0]), cliLines({"rank", "--building", "--project", projectFile().toStdString()}));
    }

    // A decision that fails an elevation's brief is said so and not
    // ranked; one that names options the dataset lacks, too; weights that
    // cannot rank the building leave the ranking out.
    void whatTheDecisionCannotBe()
    {
        Project failing = decided({8, 8, 8}, true);
        failing.building->elevations[1].brief->bounds = {{"cost", Limit::AtMost, 1}};
        QString all = flat(bodyLines(writtenWithChance(failing, u"failing.pdf"_s)));
        QVERIFY2(all.contains(u"Garden: Bob's South Option 8"_s), qPrintable(all));
        QVERIFY(all.contains(u"its own, fails"_s));
        QVERIFY2(all.contains(u"The decision fails the brief of some elevation"_s), qPrintable(all));

        Project missing = decided({8, 999, 8});
        all = flat(bodyLines(writtenWithChance(missing, u"missing.pdf"_s)));
        QVERIFY2(all.contains(u"options this dataset does not have (Option 999)"_s), qPrintable(all));

        Project peaks = decided({8, 8, 8});
        peaks.weights = {{CriterionId::PeakCooling, 1}};
        all = flat(bodyLines(writtenWithChance(peaks, u"peaks.pdf"_s)));
        QVERIFY2(all.contains(u"The building is not ranked"_s), qPrintable(all));
        QVERIFY(!all.contains(u"rank --building"_s));
    }

    // Without a decision the record opens with the question as before;
    // without the solver the rivals are listed without what they would need.
    void theSectionOnlyWithADecision()
    {
        QString text = written(weighedQuestions().at(0).project, u"undecided.pdf"_s);
        QVERIFY(!text.contains(u"\nDecision\n"_s));
        QVERIFY(bodyLines(text).value(1).startsWith(u"The question"_s));

        text = written(decided({8, 8, 8}), u"no-solver.pdf"_s);
        QVERIFY(text.contains(u"\nDecision\n"_s));
        QVERIFY(!text.contains(u"What it would need"_s));
        QVERIFY(!text.contains(u"first with weights"_s));
    }

    // A building ordered by a total over the life is ranked with the
    // appraisal's totals, which the decision's totals then give too, as
    // rank --building gives the decision's.
    void lifeTotalsOfABuildingOrderedOverItsLife()
    {
        Project project = decided({8, 8, 8});
        project.building->byLife = LifeMeasure::WholeLifeCarbon;
        const QString text = writtenWithChance(project, u"life.pdf"_s);
        const QStringList lines = sectionLines(text, u"\nDecision\n"_s, u"\nThe question\n"_s);
        const QJsonObject ranked =
            cliJson({"rank", "--building", "--project", projectFile().toStdString(), "--format", "json"});
        const QJsonObject totals = candidateOf(ranked, {8, 8, 8})[u"totals"_s].toObject();
        for (const auto& [label, field] : {std::pair(u"Whole-life carbon (kgCO2e)"_s, u"whole_life_carbon"_s),
                                           std::pair(u"Life-cycle cost (£ present value)"_s, u"life_cycle_cost"_s)}) {
            QVERIFY2(totals.contains(field), qPrintable(field));
            QCOMPARE(rowOf(lines, label).value(1), QString::number(totals[field].toDouble(), 'f', 0));
        }
    }

    // vitrana-documents --project writes the same section, with the rivals'
    // weights.
    void theProgramWritesTheDecision()
    {
        save(decided({8, 12, 37}));
        const QString pdf = m_dir.filePath(u"program-decided.pdf"_s);
        const ProgramRun run = runDocuments({u"--project"_s, projectFile(), u"--output"_s, pdf}, m_dir.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QString text = recordText(pdf);
        QCOMPARE(text, written(decided({8, 12, 37}), u"library-decided.pdf"_s, buildingCandidateChance)
                           .replace(u"2026-12-16"_s, u"2023-11-14"_s));
        QVERIFY(text.contains(u"What it would need"_s));
    }
};

QTEST_MAIN(DecisionSectionTest)
#include "DecisionSectionTest.moc"
