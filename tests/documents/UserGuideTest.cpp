// The user guide as the build writes it, read back with poppler's tools:
// its steps, pictures, contents and command-line examples.
#include "DocumentReading.h"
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
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace documents_test;

// The tests take the finished help.pdf apart with pdftotext, pdfimages and qpdf and hold it
// against independent sources: the chart data the program draws from, the PDF's own bookmarks, and
// the output of vitrana-cli run again. They share no state and can run in any order. Text is
// mostly compared with its runs of blanks folded, because page layout pads and breaks lines.
class UserGuideTest : public QObject {
    Q_OBJECT

private slots:
    void guidePicturesStayOnThePageOfTheirStep_data()
    {
        // A caption may be cut short, since the search is for contained text, but it must stay
        // unique: "Figure 1" alone would also be found in "Figure 15" on a later page.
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
        QTest::newRow("building ranking") << u"17. Rank the building and decide"_s
                                          << u"Figure 10. The Ranking window ranking the building's systems"_s;
        QTest::newRow("whole life") << u"18. Over the building's life"_s
                                    << u"Figure 11. The Building window's Whole Life page"_s;
        QTest::newRow("options list") << u"23. The options list"_s << u"Figure 12. The options list window."_s;
        QTest::newRow("definitions") << u"24. Definitions"_s << u"Figure 13. The definitions window."_s;
        QTest::newRow("about") << u"25. About Vitrana"_s << u"Figure 14. The About window."_s;
        QTest::newRow("message") << u"26. Messages and what to do"_s << u"Figure 15. The message"_s;
    }

    void guidePicturesStayOnThePageOfTheirStep()
    {
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        // pdftotext ends each page with a form feed, so list index 0 is the first page.
        const QStringList pages = textOf(u"help.pdf"_s).split(u'\f');
        // The last page naming the step: the contents on the first page name it too.
        const auto onPage = [&](const QString& text) {
            for (qsizetype page = pages.size() - 1; page >= 0; --page) {
                if (pages[page].contains(text))
                    return page;
            }
            // The cast gives both returns of the lambda the same type, which its deduced return
            // type needs.
            return qsizetype(-1);
        };
        // This comes first because a heading and a caption that are both missing would each give
        // -1 and compare equal.
        QVERIFY2(onPage(heading) >= 0, qPrintable(heading));
        QCOMPARE(onPage(caption), onPage(heading));
    }

    void guidePicturesAreLosslessAndSharp()
    {
        const QString list = runProgram(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
        // The first two lines of the list are its column names and a rule.
        const QStringList lines = list.split(u'\n', Qt::SkipEmptyParts).mid(2);
        // Without a minimum, an empty list, as runProgram gives when the tool fails, would pass
        // the loop unchecked.
        QVERIFY(lines.size() >= 8);
        for (const QString& line : lines) {
            const QStringList fields = line.simplified().split(u' ');
            // Once blanks are folded, the columns count from 0: 8 is the encoding and 12 the
            // horizontal resolution. A field that is missing reads as empty, or as 0, and fails.
            QCOMPARE(fields.value(8), u"image"_s);                        // Flate, not jpeg
            QVERIFY2(fields.value(12).toInt() >= 140, qPrintable(line));  // x-ppi
        }
    }

    // The guide explains the cost chart's two scales as the charts draw them.
    void userGuideReadsTheCostChartsScales()
    {
        const vitrana::FacadeDataset d = vitrana::FacadeDataset::loaded();
        // The expected numbers come from the chart data itself, so a changed scale fails here
        // until the guide's wording follows it.
        const vitrana::ChartContent costs =
            vitrana::assembleCharts(d, vitrana::PassFlags(), 0, 1, QString())[vitrana::CostChartIndex];
        // Both are optional and are dereferenced just below, so this has to stop the test first.
        QVERIFY(costs.valueScale && costs.secondaryAxis);
        const vitrana::AxisScale index = *costs.valueScale;
        const vitrana::AxisScale cost = costs.secondaryAxis->scale;
        // The default format drops trailing zeros: 20.0 becomes "20" and 2.5 stays "2.5".
        const auto number = [](double value) { return QString::number(value); };
        // Folding line breaks into blanks lets a phrase be found even where the page wraps it.
        const QString text = textOf(u"help.pdf"_s).simplified();
        // The grid step is the range divided by the divisions: a scale from 50 to 150 in 5
        // divisions would read as 20 a line. Both scales are worked out this way, each with its
        // own divisions.
        for (const QString& phrase :
             {u"the cost index, %1 to %2,"_s.arg(number(index.minimum), number(index.maximum)),
              u"façade cost, %1 to %2 £/m² façade area"_s.arg(number(cost.minimum), number(cost.maximum)),
              u"Each grid line is %1 index points or %2 £/m²."_s.arg(
                  number((index.maximum - index.minimum) / index.divisions),
                  number((cost.maximum - cost.minimum) / cost.divisions))})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    // The headings are looked for in the whole text, contents included, so this is about the steps
    // being named; where a step stands is compared in the picture test.
    void userGuideShowsEveryStepWithPictures()
    {
        const QString text = textOf(u"help.pdf"_s);
        for (const QString& heading :
             {u"1. Start"_s, u"2. Choose an orientation"_s, u"5. List the options"_s, u"7. Compare in charts"_s,
              u"8. Print"_s, u"9. Weigh the trade-offs"_s, u"10. From the command line"_s,
              u"12. Keep your work in a project"_s, u"15. How the ranking works"_s, u"18. Over the building's life"_s,
              u"19. The decision record"_s, u"20. A dataset of your own"_s, u"21. Import simulation results"_s})
            QVERIFY2(text.contains(heading), qPrintable(heading));
        const QString images = runProgram(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
        QVERIFY2(images.count(u"image"_s) >= 5, qPrintable(images));
    }

    // The contents give each step's page, and a link over each title leads
    // to the page its bookmark leads to.
    void guideContentsGivePagesAndLinks()
    {
        const QStringList outline = outlineOf(u"help.pdf"_s, true);
        QCOMPARE(outline.size(), 27);
        // The option -l 1 ends the reading after the first page, where the contents are, so a
        // title further on cannot stand in for a missing entry.
        const QString firstPage =
            runProgram(u"pdftotext"_s, {u"-layout"_s, u"-l"_s, u"1"_s, document(u"help.pdf"_s), u"-"_s});
        QMap<QString, int> pageOf;
        for (const QString& entry : outline) {
            // An entry such as "1. Start @3" splits into the title "1. Start" and page 3. The last
            // " @" is taken, so a title may hold one itself.
            const qsizetype at = entry.lastIndexOf(u" @"_s);
            const QString title = entry.left(at);
            pageOf[title] = entry.mid(at + 2).toInt();
            // The title is escaped because its dots would otherwise match any character. The page
            // number must be followed by a blank or the line's end, so 3 is not satisfied by 31.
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
        // In qpdf's JSON the second element of this array maps names such as "obj:12 0 R" to the
        // objects.
        const QJsonObject objects = pdf[u"qpdf"_s].toArray().at(1).toObject();
        // Follows one reference: "12 0 R" gives the value of object 12, and anything that is not a
        // reference comes back as it is. A PDF may store an entry either way, so the lookups below
        // work for both.
        const auto value = [&](const QJsonValue& reference) {
            return reference.isString() && reference.toString().endsWith(u" 0 R"_s)
                       ? objects[u"obj:"_s + reference.toString()].toObject()[u"value"_s]
                       : reference;
        };
        // The page objects' references in page order, so a position in this list plus one is the
        // page number.
        QStringList pages;
        for (const QJsonValue& page : pdf[u"pages"_s].toArray())
            pages << page.toObject()[u"object"_s].toString();
        const QJsonObject contentsPage = value(pages.value(0)).toObject();
        const QJsonArray annotations = value(contentsPage[u"/Annots"_s]).toArray();
        // One link for each bookmark, the same number as the outline has above.
        QCOMPARE(annotations.size(), 27);
        for (const QJsonValue& reference : annotations) {
            const QJsonObject link = value(reference).toObject();
            QCOMPARE(link[u"/Subtype"_s].toString(), u"/Link"_s);
            const QJsonArray rect = link[u"/Rect"_s].toArray();
            // The text under the link, cut from the page: one title of the contents.
            const int x = int(rect[0].toDouble()) + 1;
            // A PDF rectangle counts up from the bottom of the page, pdftotext down from the top,
            // so the top edge is turned over against the page height of 842. The cut is drawn in
            // by a point on each side to keep out neighbouring text: a link from 700 to 714 gives
            // a top of 129 and a height of 12.
            const int top = 842 - int(rect[3].toDouble()) + 1;
            const QString under =
                runProgram(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-x"_s, QString::number(x), u"-y"_s,
                                            QString::number(top), u"-W"_s,
                                            QString::number(int(rect[2].toDouble() - rect[0].toDouble()) - 2), u"-H"_s,
                                            QString::number(int(rect[3].toDouble() - rect[1].toDouble()) - 2),
                                            document(u"help.pdf"_s), u"-"_s})
                    .simplified();
            // A prefix is enough, since the text under the link may go on after the title. The dot
            // after the number keeps "1. Start" from matching a title that starts with "11.".
            const auto title =
                std::find_if(pageOf.keyBegin(), pageOf.keyEnd(), [&](const QString& t) { return under.startsWith(t); });
            QVERIFY2(title != pageOf.keyEnd(), qPrintable(under));
            // The destination's first element is the reference of the page it leads to. One that
            // is not in the list gives -1 and so 0, which is no page.
            const int target = int(pages.indexOf(link[u"/Dest"_s].toArray().at(0).toString())) + 1;
            QCOMPARE(target, pageOf[*title]);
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
        QSet<QString> commands;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString command = lines[i].trimmed();
            if (!command.startsWith(u"$ vitrana-cli "_s))
                continue;
            // Only the backslash is dropped; the blank before it stays and separates the joined
            // parts. The index moves on with each line taken, so a continuation is not read again
            // as output.
            while (command.endsWith(u" \\"_s) && i + 1 < lines.size())
                command = command.chopped(1) + lines[++i].trimmed();
            // The prompt and program name, "$ vitrana-cli ", are 14 characters.
            const QString arguments = command.mid(14);
            help = help || arguments == u"--help"_s;
            const QStringList words = arguments.split(u' ');
            // After a leading --dataset and its file the command is the third word; otherwise it
            // is the first.
            commands << (words.value(0) == u"--dataset"_s ? words.value(2) : words.value(0));
            QProcess cli;
            cli.setWorkingDirectory(u"" VITRANA_GUIDE_EXAMPLES_DIR ""_s);
            // The arguments go into the shell's command text unquoted, so quotes in the guide's
            // example work as they would for a reader typing it. The program is passed as $0 and
            // replaces the shell.
            cli.start(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" "_s + arguments, u"" VITRANA_CLI_PATH ""_s});
            QVERIFY(cli.waitForFinished(60000));
            QCOMPARE(cli.exitCode(), 0);
            QStringList expected;
            for (const QString& out : QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n')) {
                // Blank lines are left out and runs of blanks folded on both sides, because the
                // page does not keep the program's exact spacing.
                if (!out.trimmed().isEmpty())
                    expected << out.simplified();
            }
            // Moves the outer loop's index past the lines it reads, so the search for the next
            // command goes on after this example's output. At the end of the guide it gives an
            // empty text, which no expected line equals.
            const auto nextShown = [&] {
                while (++i < lines.size() && lines[i].trimmed().isEmpty()) {
                }
                return i < lines.size() ? lines[i].simplified() : QString();
            };
            // A line wider than the page is printed broken at blanks: its
            // pieces, joined, are the line.
            for (const QString& line : expected) {
                QString shown = nextShown();
                // Pieces are added only while they form the start of the expected line: "a b" then
                // "c" gives "a b c". A line that differs stops the joining at once, so the
                // comparison fails there instead of running on into later text.
                while (shown != line && line.startsWith(shown + u' ') && i + 1 < lines.size())
                    shown += u' ' + nextShown();
                QCOMPARE(shown, line);
            }
            ++examples;
        }
        // The loop passes over lines it does not recognise, so a guide whose commands were no
        // longer found would pass without this minimum.
        QVERIFY2(examples >= 10, qPrintable(QString::number(examples)));
        QVERIFY(help);
        // Every command has an example of its own.
        for (const QString& command : {u"options"_s, u"explain"_s, u"pareto"_s, u"rank"_s, u"what-if"_s, u"building"_s,
                                       u"ranges"_s, u"dataset"_s})
            QVERIFY2(commands.contains(command), qPrintable(command));
    }

    // The guide's pictures print the windows' smallest text, 11 pixels at
    // scale 1, at 6 points or more: at most 264 pixels an inch of a picture
    // rendered at twice the window's size.
    void guidePicturesPrintTheirTextAtSixPointsOrMore()
    {
        const QString list = runProgram(u"pdfimages"_s, {u"-list"_s, document(u"help.pdf"_s)});
        for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
            const QStringList fields = line.simplified().split(u' ');
            // At twice the window's size the 11 pixels become 22, and at 72 points an inch they
            // print at 22 × 72 / ppi, which is 11 × 144 / ppi. At 264 ppi that is exactly 6
            // points, at 300 only 5.28. With the lower bound of the sharpness test, pictures must
            // lie between 140 and 264 ppi.
            QVERIFY2(11.0 * 144.0 / fields.value(12).toDouble() >= 6.0, qPrintable(line));
        }
    }
};

QTEST_MAIN(UserGuideTest)
#include "UserGuideTest.moc"
