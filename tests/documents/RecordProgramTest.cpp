// The decision record as a file: vitrana-documents --project writing it,
// refusing what it cannot read, saying when it cannot write, its
// properties, outline and bytes, and notes of any length and script.
#include "RecordFixture.h"

using namespace record_test;

// Some tests write the record in this process, through written or writeDecisionRecord; the others
// run vitrana-documents and look at its status, its stderr and the file it leaves. The PDFs are
// judged by outside programs: qpdf, pdfinfo and pdftohtml must be installed. The tests share one
// folder and one project file, so each test that needs the file saves or replaces it first and
// takes nothing over from an earlier one.
class RecordProgramTest : public RecordFixture {
    Q_OBJECT

private slots:
    // A shortlist with verdicts and notes a user may well type: very long,
    // with line breaks, a word longer than the page, other scripts.
    void hostileNotesAreRenderedWhole()
    {
        Project project = baseProject("Ωmega «Tower» 'quoted' $HOME", "South");
        tick(project, CriterionId::Cost, "500");
        // 300 letters without a blank: the layout has to break inside the word.
        const QString word = QString(u"x"_s).repeated(300);
        QString longNote;
        for (int i = 0; i < 400; ++i)
            longNote += u"Sentence %1 of a long note. "_s.arg(i);
        longNote += u"\n"_s + word + u"\nΕλληνικά и кириллица\n\nשלום עולם\nend of note"_s;
        // Option 5 stays without note or verdict, so the shortlist mixes entries with and without
        // them.
        for (int option : {1, 5, 33})
            project.shortlist.add(option);
        project.shortlist.setNote(1, longNote.toStdString());
        project.shortlist.setVerdict(1, Verdict::Keep);
        project.shortlist.setNote(33, "Две строки\nsecond line");
        project.notes = "Project notes: ∑ ≤ 5 % — 日本語";

        const QString text = written(project, u"notes.pdf"_s);
        static const QRegularExpression blanks(u"\\s+"_s);
        // The page breaks lines where the width demands, so blanks and line ends are taken out of
        // both the record and the note. What is checked is that the characters are all there in
        // order, not where the lines break.
        const QString unbroken = bodyLines(text).join(QString()).remove(blanks);
        // Each typed line is looked for separately; the empty one between the paragraphs is
        // trivially found.
        for (const QString& line : longNote.split(u'\n'))
            QVERIFY2(unbroken.contains(QString(line).remove(blanks)), qPrintable(line.left(60)));
        QVERIFY(unbroken.contains(u"Двестроки"_s));
        QVERIFY(unbroken.contains(u"Ωmega«Tower»'quoted'$HOME"_s));
        // Searched in the text with its blanks, so this heading must stand unbroken on one line.
        QVERIFY(text.contains(u"Note on Option 1 (keep)"_s));
        const QString check = runProgram(u"qpdf"_s, {u"--check"_s, m_dir.filePath(u"notes.pdf"_s)});
        QVERIFY2(check.contains(u"No syntax or stream encoding errors"_s), qPrintable(check));
        // The page count must begin with a digit from 3 to 9, so a record of one or two pages, too
        // short for the long note, fails.
        QVERIFY(runProgram(u"pdfinfo"_s, {m_dir.filePath(u"notes.pdf"_s)})
                    .contains(QRegularExpression(u"Pages: +[3-9]"_s)));
    }

    // The same look and properties as the other documents: the outline,
    // title, author, language, and with SOURCE_DATE_EPOCH the same bytes.
    void propertiesOutlineAndReproducibleBytes()
    {
        const Question q = questions().at(0);
        // Set for both writes and removed before the first check: a failing QVERIFY returns at
        // once and would leave the variable set for the tests that follow.
        qputenv("SOURCE_DATE_EPOCH", "1700000000");
        written(q.project, u"a.pdf"_s);
        written(q.project, u"b.pdf"_s);
        qunsetenv("SOURCE_DATE_EPOCH");
        QFile a(m_dir.filePath(u"a.pdf"_s));
        QFile b(m_dir.filePath(u"b.pdf"_s));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Two files written one after the other are equal only if nothing in them, such as a
        // creation time or an identifier, varies between runs.
        QVERIFY(a.readAll() == b.readAll());

        const QString info = runProgram(u"pdfinfo"_s, {a.fileName()});
        QVERIFY(info.contains(QRegularExpression(u"Title: +Vitrana decision record\n"_s)));
        QVERIFY(info.contains(QRegularExpression(u"Author: +Vitrana\n"_s)));
        QVERIFY(info.contains(u"Office, south-west elevation"_s));
        // 1700000000 seconds are 19675 days and 80000 seconds, which is 22:13:20 on 14 November
        // 2023 in UTC. This is the file's own date; the date given in the record's inputs is
        // another.
        QVERIFY(info.contains(u"Nov 14 22:13:20 2023"_s));
        // In the XML the outline's entries are item elements, so the closing tag in the search
        // below tells an entry from the same words used as a heading on a page.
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
        // The folder is never created, so the file cannot be opened for writing.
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
        // This question has a dataset file and not the built-in data; save fills in its hash,
        // which the record must then show.
        save(questions().at(2).project);
        const QString pdf = m_dir.filePath(u"program.pdf"_s);
        const ProgramRun run = runDocuments({u"--project"_s, projectFile(), u"--output"_s, pdf}, m_dir.path());
        // Compared before the status, so that a failure prints what the program said.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QString text = recordText(pdf);
        // The day of 1700000000 seconds, the value that the test of reproducible bytes sets.
        QVERIFY(text.contains(QRegularExpression(u"Date +2023-11-14\n"_s)));
        // The project file appears by its name alone, without the folder.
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
        // Left open after a comma: the rows that use it add the dataset member and close the
        // object.
        const QByteArray header =
            "{\"format\": \"vitrana-project\", \"version\": \"1.0\", \"name\": \"x\", \"orientation\": \"North\", ";
        // The messages are regular expressions in which {project} and {folder} stand for paths
        // known only when the test runs. Empty project data means that no file is written.
        QTest::newRow("no project file") << QByteArray() << u"{project}: cannot be read: No such file or directory"_s;
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << u"{project}: line 1, column \\d+: .+"_s;
        QTest::newRow("a newer major version") << QByteArray("{\"format\": \"vitrana-project\", \"version\": \"2.0\"}")
                                               << u"{project}: line 1, column \\d+: .+"_s;
        // 64 hexadecimal digits have the form of a SHA-256, so the row fails for the missing file
        // and not for a malformed hash.
        QTest::newRow("missing dataset")
            << header + "\"dataset\": {\"path\": \"gone.csv\", \"sha256\": \"" + QByteArray(64, 'a') + "\"}}"
            << u"{project}: its dataset {folder}/gone.csv cannot be read: No such file or directory"_s;
        // Here the message begins with the dataset's path, line and column, not with the
        // project's.
        QTest::newRow("damaged dataset") << header + "\"dataset\": {\"path\": \"damaged.csv\", \"sha256\": \""
                                                + QByteArray(64, 'a') + "\"}}"
                                         << u"{folder}/damaged.csv:\\d+:\\d+: .+"_s;
    }

    void theProgramRefusesWhatItCannotRead()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, message);
        // The folder is shared by the rows and by other tests; a project left there would defeat
        // the row that needs none.
        QFile::remove(projectFile());
        if (!project.isEmpty())
            writeFile(projectFile(), project);
        writeFile(QDir(m_folder).filePath(u"damaged.csv"_s), "option;name\n1;x\n");
        const QString pdf = m_dir.filePath(u"kept.pdf"_s);
        // Existing contents show that a refused run neither empties nor replaces the output.
        writeFile(pdf, "what was there");
        const ProgramRun run = runDocuments({u"--project"_s, projectFile(), u"--output"_s, pdf}, m_dir.path());
        QCOMPARE(run.status, 1);
        // Only the inserted paths are escaped, since their dots would otherwise match any
        // character; the rest of the message stays a pattern.
        const QString expected = QString(message)
                                     .replace(u"{project}"_s, QRegularExpression::escape(projectFile()))
                                     .replace(u"{folder}"_s, QRegularExpression::escape(m_folder));
        // A dot does not match a line break, so ".+" cannot take in a second line of output.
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
        // A single line break means a single line: the reason follows the path on the same line.
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY(!QFile::exists(pdf));
    }

    // The files named here are never created. The arguments must be refused before any file is
    // opened, or the status would be 1 and not 2.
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
        // Status 2 marks wrong arguments, while the tests above expect 1 for a file that cannot be
        // read or written.
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, u"usage: vitrana-documents --project FILE --output FILE.pdf (see --help)\n"_s);
    }
};

// Supplies main with the application object that Qt's fonts and text layout need. The moc file is
// included after the class because a Q_OBJECT class in a .cpp file has its generated code compiled
// in the same unit.
QTEST_MAIN(RecordProgramTest)
#include "RecordProgramTest.moc"
