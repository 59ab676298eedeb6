/*
 * Gives a test class a temporary project folder, ways to save a project and write its PDF record
 * there, and checks that set the record's text beside the command line program's output.
 * initTestCase prepares the folder and its copy of the dataset, so the path functions, save and
 * written depend on it having run. written sends a project through save and writeDecisionRecord
 * and returns the text read back from the PDF. The static helpers take lines of such text and
 * either reword them as the program does, for the caller to compare, or compare the figures
 * themselves.
 */
#pragma once

// What the decision record's tests share: a project folder whose name the
// shell must be given quoted, the dataset file in it, and the record read
// back as text beside what vitrana-cli prints.
#include "RecordReading.h"

namespace record_test {

// The checks use QVERIFY and QCOMPARE, which on failure return from the helper alone: the calling
// test is marked as failed but runs on after the call.
class RecordFixture : public QObject {
    Q_OBJECT

protected:
    // Deleted with all its contents when the fixture is destroyed. Records go directly into it,
    // one level above m_folder, so they never lie beside the project file.
    QTemporaryDir m_dir{QDir::tempPath() + u"/decision-record-XXXXXX"_s};
    // A folder whose name the shell must be given quoted.
    QString m_folder;

    // Built from m_folder on each call, so the path is right only once initTestCase has set the
    // folder.
    QString datasetFile() const { return QDir(m_folder).filePath(QString::fromLatin1(DatasetFileName)); }
    QString projectFile() const { return QDir(m_folder).filePath(u"office.vitrana"_s); }

    // Saves the project as its file, with the SHA-256 of its dataset file
    // unless it names one.
    void save(Project project) const
    {
        // The project is this function's own copy, so the hash filled in here does not reach the
        // caller.
        if (!project.dataset.builtIn && project.dataset.sha256.empty())
            project.dataset.sha256 = sha256Of(datasetFile()).toStdString();
        writeFile(projectFile(), QByteArray::fromStdString(projectText(project)));
    }

    // Saves the project and writes its record into the test's folder, with
    // what tells a decision's rivals what they would need when given; the
    // record's text.
    QString written(Project project, const QString& name, BuildingChanceSolver chance = nullptr)
    {
        const bool builtIn = project.dataset.builtIn;
        // save completes only its own copy. The hash is set here as well because this project also
        // goes into the record's inputs, which must agree with the saved file.
        if (!builtIn && project.dataset.sha256.empty())
            project.dataset.sha256 = sha256Of(datasetFile()).toStdString();
        save(project);
        const FacadeDataset dataset =
            builtIn ? FacadeDataset::loaded() : readDatasetFile(datasetFile().toStdString()).dataset.value();
        // The members are given by position. The date is fixed, so the record's text does not
        // change with the day the tests run.
        const documents::DecisionRecordInputs inputs{project,
                                                     dataset,
                                                     builtIn ? u"Built-in dataset"_s
                                                             : QString::fromLatin1(DatasetFileName),
                                                     builtIn ? QString() : sha256Of(datasetFile()),
                                                     projectFile(),
                                                     QDate(2026, 12, 16),
                                                     chance};
        QString error;
        const QString pdf = m_dir.filePath(name);
        // A failed write is only logged: QVERIFY returns without a value and cannot stand in a
        // function that returns a string.
        if (!documents::writeDecisionRecord(inputs, pdf, error))
            qWarning() << "the record was not written:" << error;
        return recordText(pdf);
    }

    // The impact table's rows as vitrana-cli's explain words them.
    static QStringList impactLines(const QStringList& lines)
    {
        // Pairs the label in the record's table with the key that the program prints for the same
        // criterion.
        static const QList<QPair<QString, QString>> keys = {{u"Peak heating"_s, u"peak-heating"_s},
                                                            {u"Peak cooling"_s, u"peak-cooling"_s},
                                                            {u"Peak solar gain"_s, u"peak-solar"_s},
                                                            {u"Daylight factor"_s, u"daylight"_s},
                                                            {u"Façade cost"_s, u"cost"_s},
                                                            {u"Glazing type"_s, u"glazing-type"_s},
                                                            {u"Without shading device"_s, u"shading"_s}};
        // A label, then two whole numbers at the end of the line. "Peak heating   12   3" becomes
        // "Impact of peak-heating: excludes 12, the only failure of 3".
        static const QRegularExpression row(u"^(.+?)\\s+(\\d+)\\s+(\\d+)$"_s);
        QStringList impacts;
        for (const QString& line : lines) {
            const QRegularExpressionMatch m = row.match(line);
            if (!m.hasMatch())
                continue;
            // Other lines may also end in two whole numbers; the label must equal one of the keys'
            // labels in full, or the line adds nothing.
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
            // value(1) gives an empty string where the row has no second cell, so a missing weight
            // shows up as a difference in the caller's comparison and not as a failed index.
            const QStringList row = rowOf(lines, QString::fromUtf8(criterion(w.id).label));
            weights << QString::fromUtf8(criterion(w.id).key) + u' ' + row.value(1);
        }
        QStringList rank = {QString::fromStdString(q.project.orientation) + u", weights "_s + weights.join(u", "_s)};
        QString first;
        // Option, name, rank and score. "Option 5  Triple glazing  1  0.82" is reworded as "1.
        // Option 5: 0.82, Triple glazing".
        static const QRegularExpression ranked(u"^(Option \\d+)\\s+(.+?)\\s+(\\d+)\\s+(\\S+)$"_s);
        for (const QString& line : lines) {
            if (const QRegularExpressionMatch m = ranked.match(line); m.hasMatch()) {
                rank << u"%1. %2: %3, %4"_s.arg(m.captured(3), m.captured(1), m.captured(4), m.captured(2));
                // Keeps the option of the first matching row in the text; the interval lines below
                // name it as the one that stays first, which is why the rows are read before the
                // intervals.
                first = first.isEmpty() ? m.captured(1) : first;
            }
        }
        for (const CriterionWeight& w : q.project.weights) {
            // A criterion of weight zero gets no interval line, and without a ranked option there
            // is none to name.
            if (w.weight == 0 || first.isEmpty())
                continue;
            // The second row of the criterion's label: its stability interval.
            const QStringList rows = lines.filter(QRegularExpression(
                u"^"_s + QRegularExpression::escape(QString::fromUtf8(criterion(w.id).label)) + u"\\s{2}"_s));
            // The two blanks required after the label keep out rows whose label merely begins with
            // the same words. With fewer than two rows, value(1) is an empty string, which the
            // cell count below reports.
            const QStringList row = cellsOf(rows.value(1));
            // The cells are label, weight, lower end, upper end, the option that leads below and
            // the one that leads above. A row of another shape goes into the result as it was
            // read, so the comparison shows it and the indexing below stays in range.
            if (row.size() != 6) {
                rank << u"unread stability row: "_s + rows.value(1);
                continue;
            }
            QString interval = u"%1 %2: %3 stays first from %4 to %5"_s.arg(QString::fromUtf8(criterion(w.id).key),
                                                                            row[1], first, row[2], row[3]);
            // "none" drops the clause: with "none" below and "Option 7" above, the line ends in ";
            // above, Option 7" alone.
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
        // Counts the system lines that were compared, for the check after the loop that none was
        // passed over.
        int checked = 0;
        // Name, orientation, façade and floor areas, its own best: the last
        // two may stand a single blank apart.
        static const QRegularExpression elevationRow(
            u"^\\s+(.+?)\\s{2,}(\\S+)\\s+(\\S+)\\s+(Option \\d+|no option passes)$"_s);
        for (const Elevation& e : building.elevations) {
            const QString name = QString::fromStdString(e.name);
            const QString line =
                lines.filter(QRegularExpression(u"^"_s + QRegularExpression::escape(name) + u"\\s{2}"_s)).value(0);
            // The name is cut off by its length before matching, so blanks or digits inside it
            // cannot be taken for the cells that follow.
            const QRegularExpressionMatch row = elevationRow.match(line.mid(name.size()));
            QVERIFY2(row.hasMatch(), qPrintable(line));
            // contains on a string list compares whole lines, so the two leading blanks and the
            // punctuation must match exactly. An elevation "Street" facing South gives "  Street
            // (South)", continued by its areas and then by its own best option.
            const QString heading = u"  "_s + name + u" ("_s + row.captured(1) + u")"_s;
            QVERIFY2(assessed.contains(heading + u": façade "_s + row.captured(2) + u" m², floor "_s + row.captured(3)
                                       + u" m²"_s),
                     qPrintable(line));
            QVERIFY2(assessed.contains(heading + u": "_s + row.captured(4)), qPrintable(line));
        }
        // Anchored at the first column, so the indented elevation lines do not match. The greedy
        // part inside the brackets lets an option's name contain brackets too.
        static const QRegularExpression system(u"^(Option \\d+) \\(.*\\): (.*)$"_s);
        for (const QString& line : assessed) {
            const QRegularExpressionMatch m = system.match(line);
            if (!m.hasMatch())
                continue;
            // mid(1) drops the label cell and leaves the figures.
            QCOMPARE(plainSigns(rowOf(lines, m.captured(1)).mid(1)), totalFigures(m.captured(2)));
            ++checked;
        }
        // Each line that begins with "Option " must have been compared; one that the pattern above
        // did not fit makes the counts differ.
        QCOMPARE(checked, int(assessed.filter(QRegularExpression(u"^Option "_s)).size()));
        const QString totals = assessed.filter(QRegularExpression(u"^  Totals: "_s)).value(0);
        if (!totals.contains(u"Totals: none"_s)) {
            const QStringList totalsRow = rowOf(lines, u"Totals"_s);
            QVERIFY(!totalsRow.isEmpty());
            // Takes everything after the first colon and blank, so later ones within the figures
            // are kept.
            QCOMPARE(plainSigns(totalsRow.mid(1)), totalFigures(totals.section(u": "_s, 1)));
        }
        // The program's "Against Option 4 on every elevation" is the record's row "Less Option 4".
        static const QRegularExpression against(u"^  Against (Option \\d+) on every elevation: (.*)$"_s);
        for (const QString& line : assessed) {
            if (const QRegularExpressionMatch m = against.match(line); m.hasMatch())
                QCOMPARE(plainSigns(rowOf(lines, u"Less "_s + m.captured(1)).mid(1)), totalFigures(m.captured(2)));
        }
    }

    // The cost and annual total of each option on the front, against pareto's CSV.
    static void checkFrontFigures(const QStringList& lines, const QString& paretoCommand)
    {
        // The command gets the CSV format appended and is run by the shell; the first line of its
        // output names the columns for csvRow.
        const QStringList csv = shellRun(paretoCommand + u" --format csv"_s);
        QVERIFY(!csv.isEmpty());
        for (const QString& line : csv.mid(1)) {
            const QMap<QString, QString> row = csvRow(csv.first(), line);
            if (row[u"on_front"_s] != u"true"_s)
                continue;
            const QString entry = row[u"entry"_s];
            // The word boundary keeps an entry that ends in 1 from finding the row of one that
            // ends in 12.
            const QStringList shown = lines.filter(QRegularExpression(u"^"_s + entry + u"\\b"_s))
                                          .value(0)
                                          .split(QRegularExpression(u"\\s+"_s));
            // Cost and annual total are read from the row's end, because the cells before them can
            // hold any number of words. They are compared as numbers, so 12.5 equals 12.50.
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
        // The dataset option, where there is one, comes before the subcommand.
        args.insert(args.end(), {"dataset", "--format", "csv"});
        const QStringList csv = cliLines(args);
        QVERIFY(!csv.isEmpty());
        // Ends at the heading of the differences, so that only the figures themselves are searched
        // for the labels.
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
            // What follows the unit's closing bracket, without asterisks: "Peak heating (W/m²)
            // 41.2*  38.0" gives 41.2 and 38.0. A missing line gives no figures and fails the next
            // check.
            QStringList shown = line.mid(line.indexOf(u')') + 1).remove(u'*').split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(shown.size(), q.project.shortlist.size());
            // The columns stand in the shortlist's order, so one index serves both the figure and
            // its entry.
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
        // Six figures for each option, so 18 for a shortlist of three. An option with no CSV row
        // at this orientation, or with two, changes the count.
        QCOMPARE(checked, int(figures.size()) * q.project.shortlist.size());
    }

private slots:
    // Qt Test runs this once before the test functions of the derived class. A derived class that
    // declares its own initTestCase would have that one run instead, and m_folder would stay
    // empty.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(u"Façade team's projects"_s);
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QFile::copy(ExamplesDir + u'/' + QString::fromLatin1(DatasetFileName), datasetFile()));
        // The record's command lines run in the project's folder.
        QVERIFY(QDir::setCurrent(m_folder));
    }
};

}  // namespace record_test
