// The documents library in a program without widgets: every document
// written with the pictures it is handed, and the sentences that list
// options. check-no-widgets.sh checks that this program loads no widget
// library.
#include "RunProgram.h"
#include "core/dataset/BuiltInCatalogue.h"
#include "documents/pdf/CompletePdf.h"
#include "documents/reports/DocumentSet.h"
#include "documents/reports/OptionLists.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using vitrana::documents::CostExtreme;

// Checks the documents library's output and wording from a plain Qt test program. One test writes
// the whole document set into a temporary folder and reads the guide back with poppler's tools;
// the table-driven ones hand option lists and cost extremes straight to the sentence functions and
// compare with literal text; the last works out the cheapest and dearest options from the
// catalogue and compares them with what the library finds in the loaded dataset. CostExtreme is
// made known to the meta-type system here because QTest refuses a data column of an unregistered
// type.
Q_DECLARE_METATYPE(CostExtreme)

namespace {

const QString Shading = u"a shading device (louvres, fins, overhangs or blinds, as their names say)"_s;

// The options of the compiled-in catalogue whose cost is the given one.
QList<int> catalogueOptionsCosting(int cost)
{
    // Filled in ascending option number, counted from 1. The order matters, since the lists are
    // later compared element by element.
    QList<int> options;
    for (int option = 1; option <= int(vitrana::catalogue().size()); ++option) {
        if (vitrana::catalogueEntry(option).cost == cost)
            options << option;
    }
    return options;
}

}  // namespace

class DocumentsLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // The guide takes the pictures it is handed, once, and leaves out those
    // it is not; the other documents need no picture at all.
    void writesEveryDocumentWithTheGuidesPicturesGiven()
    {
        // Asked by class name, so that the test itself need not include or link the widgets
        // library it wants absent.
        QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
        // The size is looked for again in the list of the guide's images. RGB32 has no alpha
        // channel, so the picture needs no separate mask image in the PDF, which would add a row
        // to that list.
        QImage splash(200, 100, QImage::Format_RGB32);
        splash.fill(Qt::darkBlue);
        int taken = 0;
        const auto takePictures = [&] {
            ++taken;
            vitrana::documents::GuidePictures pictures;
            pictures.splash = splash;
            return pictures;
        };
        QTemporaryDir folder;
        const auto failed = vitrana::documents::writeAllDocuments(folder.path(), takePictures);
        QVERIFY(failed.isEmpty());
        QCOMPARE(taken, 1);
        // Hidden files are listed too, so a dot file left behind in the folder would upset the
        // count as much as a missing document: one report per option and three more, 40 files for
        // 37 options.
        const QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names.size(), int(vitrana::catalogue().size()) + 3);
        // Compared with an empty string instead of tested with isEmpty(), so that a failure prints
        // what was found incomplete.
        for (const QString& name : names)
            QCOMPARE(vitrana::pdfIncompleteness(QDir(folder.path()).filePath(name)), QString());

        const QString guide = QDir(folder.path()).filePath(u"help.pdf"_s);
        const QStringList images = runProgram(u"pdfimages"_s, {u"-list"_s, guide}).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2 + 1);  // two heading lines, one picture
        // The columns are page, image number, type, width and height. simplified() first reduces
        // their padding to single spaces. The size shows the picture is embedded with its own 200
        // by 100 pixels, not resampled.
        QVERIFY2(images.last().simplified().startsWith(u"1 0 image 200 100"_s), qPrintable(images.last()));
        const QString text = runProgram(u"pdftotext"_s, {guide, u"-"_s});
        QVERIFY(text.contains(u"Figure 1. The splash window."_s));
        QVERIFY(text.contains(u"11. Read the cost chart"_s));
        QVERIFY2(!text.contains(u"Figure 6."_s), "a caption without its picture");
    }

    // Three or more consecutive numbers become a range, which then counts as one item of the list;
    // a pair stays two items, and "and" stands before the last item. In the last row 15 to 26 is a
    // run of twelve, 31 and 32 only a pair, 34 and 36 single.
    void optionsTextJoinsRunsOfOptions_data()
    {
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>{} << u"no option"_s;
        QTest::newRow("one") << QList<int>{37} << u"option 37"_s;
        QTest::newRow("two in a row stay apart") << QList<int>{1, 2} << u"options 1 and 2"_s;
        QTest::newRow("three in a row make a range") << QList<int>{27, 28, 29} << u"options 27 to 29"_s;
        QTest::newRow("three apart") << QList<int>{1, 3, 5} << u"options 1, 3 and 5"_s;
        QTest::newRow("two ranges") << QList<int>{1, 2, 3, 5, 6, 7} << u"options 1 to 3 and 5 to 7"_s;
        QTest::newRow("pair before a range") << QList<int>{4, 5, 7, 8, 9} << u"options 4, 5 and 7 to 9"_s;
        QTest::newRow("range, pair and singles")
            << QList<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 31, 32, 34, 36}
            << u"options 15 to 26, 31, 32, 34 and 36"_s;
    }

    void optionsTextJoinsRunsOfOptions()
    {
        QFETCH(QList<int>, options);
        QFETCH(QString, text);
        QCOMPARE(vitrana::documents::optionsText(options), text);
    }

    // The second clause depends on what remains: 37 − 1 gives "the other 36 options have", 3 − 2
    // the singular "the other option has", and 3 − 3 drops the clause.
    void shadingSentenceCountsTheOthers_data()
    {
        QTest::addColumn<QList<int>>("shaded");
        QTest::addColumn<int>("optionCount");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("none shaded") << QList<int>{} << 37 << u"No option has a shading device."_s;
        QTest::newRow("one shaded") << QList<int>{3} << 37
                                    << u"Option 3 has "_s + Shading + u"; the other 36 options have none."_s;
        QTest::newRow("one without") << QList<int>{1, 2} << 3
                                     << u"Options 1 and 2 have "_s + Shading + u"; the other option has none."_s;
        QTest::newRow("all shaded") << QList<int>{1, 2, 3} << 3 << u"Options 1 to 3 have "_s + Shading + u"."_s;
    }

    void shadingSentenceCountsTheOthers()
    {
        QFETCH(QList<int>, shaded);
        QFETCH(int, optionCount);
        QFETCH(QString, sentence);
        QCOMPARE(vitrana::documents::shadingSentence(shaded, optionCount), sentence);
    }

    // Each extreme is given as its options, cost and index. Whole figures print without a decimal
    // point and fractions keep theirs; the verb follows the number of cheapest options.
    void costExtremesSentenceNamesBothEnds_data()
    {
        QTest::addColumn<CostExtreme>("cheapest");
        QTest::addColumn<CostExtreme>("dearest");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("pairs") << CostExtreme{{1, 2}, 400, 96} << CostExtreme{{17, 32}, 815, 196}
                               << u"Options 1 and 2 are the cheapest (400, index 96); options 17 and 32 the dearest "
                                  u"(815, index 196)."_s;
        QTest::newRow("single options, fractions")
            << CostExtreme{{3}, 412.5, 99.4} << CostExtreme{{7}, 900, 216.9}
            << u"Option 3 is the cheapest (412.5, index 99.4); option 7 the dearest (900, index 216.9)."_s;
    }

    void costExtremesSentenceNamesBothEnds()
    {
        QFETCH(CostExtreme, cheapest);
        QFETCH(CostExtreme, dearest);
        QFETCH(QString, sentence);
        QCOMPARE(vitrana::documents::costExtremesSentence(cheapest, dearest), sentence);
    }

    void cheapestAndDearestAreReadFromTheDataset()
    {
        int lowest = vitrana::catalogueEntry(1).cost;
        int highest = lowest;
        for (const vitrana::CatalogueEntry& entry : vitrana::catalogue()) {
            lowest = std::min<int>(lowest, entry.cost);
            highest = std::max<int>(highest, entry.cost);
        }
        const vitrana::FacadeDataset dataset = vitrana::FacadeDataset::loaded();
        const CostExtreme cheapest = vitrana::documents::cheapestOptions(dataset);
        const CostExtreme dearest = vitrana::documents::dearestOptions(dataset);
        QCOMPARE(cheapest.options, catalogueOptionsCosting(lowest));
        QCOMPARE(cheapest.cost, static_cast<double>(lowest));
        // first() is safe to call here: the comparison of the options above has already ended the
        // test unless the list equals the catalogue's, which holds at least the entry that gave
        // the lowest cost.
        QCOMPARE(cheapest.index, static_cast<double>(vitrana::catalogueEntry(cheapest.options.first()).costIndex));
        QCOMPARE(dearest.options, catalogueOptionsCosting(highest));
        QCOMPARE(dearest.cost, static_cast<double>(highest));
        QCOMPARE(dearest.index, static_cast<double>(vitrana::catalogueEntry(dearest.options.first()).costIndex));
    }
};

QTEST_MAIN(DocumentsLibraryTest)
#include "DocumentsLibraryTest.moc"
