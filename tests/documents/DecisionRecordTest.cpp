// The decision record against vitrana-cli: every list, ranking, building and
// whole-life figure it gives is what the command line prints for the same
// project, and its command lines print exactly those.
#include "RecordFixture.h"

using namespace record_test;

class DecisionRecordTest : public RecordFixture {
    Q_OBJECT

private slots:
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

    // The Front elevation on a brief of its own, the question's thresholds
    // and a façade cost above the cheapest single system's, which the
    // question alone lets through: the record's building leaves that
    // system out, as building --project does.
    void buildingFollowsEachElevationsBrief()
    {
        Question q = weighedQuestions().at(0);
        save(q.project);
        const auto systemsOf = [this] {
            QStringList entries;
            const QJsonObject assessed =
                cliJson({"building", "--project", projectFile().toStdString(), "--format", "json"});
            for (const QJsonValue& system : assessed[u"single_systems"_s].toArray())
                entries << u"Option %1"_s.arg(system[u"option"_s].toInt());
            return entries;
        };
        const QStringList questionAlone = systemsOf();
        QVERIFY(!questionAlone.isEmpty());
        const int cheapest = questionAlone.front().section(u' ', 1).toInt();
        ElevationBrief brief;
        brief.thresholds = q.project.thresholds;
        brief.bounds = {
            {"cost", Limit::AtLeast, criterion(CriterionId::Cost).valueOf(FacadeDataset::loaded(), cheapest, 1) + 0.5}};
        q.project.building->elevations[0].brief = brief;

        const QString text = written(q.project, u"briefs.pdf"_s);
        const QStringList building = sectionLines(text, u"Whole building"_s, u"Reproducing the lists"_s);
        const QStringList briefed = systemsOf();
        QVERIFY(!briefed.isEmpty());
        QVERIFY(!briefed.contains(questionAlone.front()));
        QCOMPARE(entriesOf(building), briefed);
        checkBuildingFigures(building, cliLines({"building", "--project", projectFile().toStdString()}),
                             *q.project.building);
    }

    // A brief bounding a criterion the dataset lacks: the record says why
    // the building is not assessed, in the words building --project refuses
    // it with, and gives no figures for it.
    void anUnreadableBriefIsSaid()
    {
        Question q = weighedQuestions().at(0);
        ElevationBrief brief;
        brief.bounds = {{"u_value", Limit::AtMost, 1.2}};
        q.project.building->elevations[1].brief = brief;
        const QString text = written(q.project, u"unread.pdf"_s);
        const ProcessResult run = runProcess(Cli.toStdString(), {"building", "--project", projectFile().toStdString()});
        QCOMPARE(run.exitCode, 2);
        const QString refusal = QString::fromStdString(run.err).trimmed().remove(u"vitrana-cli: "_s);
        QVERIFY(!refusal.isEmpty());
        const QString building =
            sectionLines(text, u"Whole building"_s, u"Reproducing the lists"_s).join(u' ').simplified();
        QVERIFY2(building.contains(u"The building is not assessed: "_s + refusal),
                 qPrintable(building + u'\n' + refusal));
        QVERIFY(!text.contains(u"vitrana-cli building"_s));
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
};

QTEST_MAIN(DecisionRecordTest)
#include "DecisionRecordTest.moc"
