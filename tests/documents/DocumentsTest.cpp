// The Data folder's documents as the build writes them, read back with
// poppler's tools as a viewer would: the summary reports, the matrix and
// the technical document.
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
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

using namespace documents_test;

// Reads finished documents back as text, word boxes and a rendered page, and compares them with
// figures written out here, the compiled-in catalogue and the loaded dataset. Tests that cover
// many documents take one data row per file name, and the footer test's rows serve two other tests
// as well. The class holds no state, so the tests can run alone or in any order. The literal
// figures belong to the built-in catalogue of 37 options with option 5 as benchmark, and have to
// change together with it.
class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void everyDocumentIsAnA4Pdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<int>("pages");
        // Each summary report has to fit a single portrait page, whatever the length of its
        // option's name.
        for (int option = 1; option <= 37; ++option)
            QTest::newRow(qPrintable(u"Option %1"_s.arg(option)))
                << u"Option %1.pdf"_s.arg(option) << u"595 x 842 pts (A4)"_s << 1;
        // A page for each orientation, then one of the figures that do not depend on it.
        QTest::newRow("matrix") << u"matrix.pdf"_s << u"842 x 595 pts (A4)"_s << vitrana::OrientationCount + 1;
        // The pages these two documents fill today: a change of their layout
        // or text that adds or drops a page has to say so here.
        QTest::newRow("technical document") << u"technical document.pdf"_s << u"595 x 842 pts (A4)"_s << 2;
        QTest::newRow("help") << u"help.pdf"_s << u"595 x 842 pts (A4)"_s << 26;
    }

    void everyDocumentIsAnA4Pdf()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageSize);
        QFETCH(int, pages);
        const QString info = infoOf(document(name));
        // The run of spaces is the padding pdfinfo puts after its label, so it has to match
        // exactly.
        QVERIFY2(info.contains(u"Page size:       "_s + pageSize), qPrintable(info));
        // Without a match captured(1) is empty and toInt() gives 0, which equals none of the
        // expected page counts.
        QCOMPARE(QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt(), pages);
    }

    void summaryReportsHoldTheOptionsFigures_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("expected");
        // The benchmark's index is 100 by definition: its own cost over itself, 415 ÷ 415.
        QTest::newRow("benchmark") << 5
                                   << QStringList{u"Option 5: Hard Coat Low-E 3200mm Height DGU (Benchmark)"_s,
                                                  u"Glazing type: Double Glazed"_s,
                                                  u"Shading device: None"_s,
                                                  u"Average daylight factor: 8.16 %"_s,
                                                  u"Façade cost: 415 £/m² façade area"_s,
                                                  u"Cost index: 100"_s};
        // Traced from the costs: 615 − 415 = 200 more, 200 ÷ 415 = 48.2 %, and 100 × 615 ÷ 415 =
        // 148.2, printed as index 148.
        QTest::newRow("louvres") << 18
                                 << QStringList{u"Hard Coat Low-E 3200mm Height DGU; 15° Louvres"_s,
                                                u"Shading device: 15° Louvres"_s, u"Façade cost: 615"_s,
                                                u"Cost index: 148"_s, u"200 £/m² façade area more (+48.2 %)"_s};
        // 100 × 700 ÷ 415 = 168.7, so the index is rounded to 169, not cut to 168.
        QTest::newRow("triple glazed") << 37
                                       << QStringList{u"Glazing type: Triple Glazed"_s, u"Façade cost: 700"_s,
                                                      u"Cost index: 169"_s};
    }

    void summaryReportsHoldTheOptionsFigures()
    {
        QFETCH(int, option);
        QFETCH(QStringList, expected);
        const QString text = textOf(u"Option %1.pdf"_s.arg(option));
        for (const QString& line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + u"\n"_s + text));
        // A note expected in the report of whichever option the row names, so it is kept out of
        // the data.
        QVERIFY(text.contains(u"1. The Vitrana interrogates pre-calculated data"_s));
    }

    void summaryReportTableRowsCarryOptionBenchmarkAndRank()
    {
        // Option 37 at North: the lowest peak heating of all (rank 1), beside the benchmark's 68.5.
        const QString text = textOf(u"Option 37.pdf"_s);
        // The row reads option, benchmark, rank, and then the next figure's pair: 54.8 beside
        // 101.2, the benchmark's peak cooling at North, which the matrix test looks for too.
        QVERIFY2(QRegularExpression(u"North\\s+37\\.2\\s+68\\.5\\s+1\\s+54\\.8\\s+101\\.2"_s).match(text).hasMatch(),
                 qPrintable(text));
        // Option 2 at West: the whole figure 104, the highest (rank 37), with the catalogue's one decimal.
        QVERIFY(
            QRegularExpression(u"West\\s+104\\.0\\s+68\\.1\\s+37\\s"_s).match(textOf(u"Option 2.pdf"_s)).hasMatch());
    }

    void benchmarkReportSaysItIsTheBenchmark()
    {
        const QString text = textOf(u"Option 5.pdf"_s);
        QVERIFY2(text.contains(u"This option is the benchmark"_s), qPrintable(text));
        // The benchmark's report must not set the option beside itself, so no column or label for
        // option 5 may appear in it.
        QVERIFY2(!text.contains(u"Opt. 5"_s), qPrintable(text));
        // Option 1 costs 400: 415 − 400 = 15 less, and 15 ÷ 415 = 3.6 %. The sign is a true minus
        // (−), not a hyphen, so a search for "-3.6" would not find it.
        QVERIFY(textOf(u"Option 1.pdf"_s).contains(u"15 £/m² façade area less (−3.6 %)"_s));
    }

    void summaryChartsShareOneScaleInEveryReport()
    {
        // The scale of each chart covers the highest figure of any option at
        // any orientation, so it is the same in all 37 reports.
        const vitrana::FacadeDataset d = vitrana::FacadeDataset::loaded();
        // Two maxima, because the peak figures and the annual ones are drawn in separate charts
        // with different units.
        double highestPeak = 0;
        double highestAnnual = 0;
        for (int option = 1; option <= 37; ++option) {
            for (int o = 1; o <= 8; ++o) {
                highestPeak =
                    std::max({highestPeak, d.PeakHeating(option, o), d.PeakCooling(option, o), d.PeakSolar(option, o)});
                highestAnnual = std::max({highestAnnual, d.AnnualHeating(option, o), d.AnnualCooling(option, o)});
            }
        }
        // The wording is matched whole, so a chart that drops the promise of a shared scale is
        // missed by the search and the count of two below fails.
        static const QRegularExpression scale(u"Scale 0 to (\\d+), the same in every summary report"_s);
        QList<int> first;
        for (int option = 1; option <= 37; ++option) {
            QList<int> maxima;
            for (const auto& match : scale.globalMatch(textOf(u"Option %1.pdf"_s.arg(option))))
                maxima << match.captured(1).toInt();
            // This has to come before first[0] and first[1] are read, which rely on there being
            // exactly two scales. They are kept in the order of the text: peak loads first, annual
            // demand second.
            QCOMPARE(maxima.size(), 2);
            if (option == 1)
                first = maxima;
            QCOMPARE(maxima, first);
        }
        // The scale may exceed the highest figure by less than 30 %, so that bars are neither cut
        // off nor needlessly short. With a highest peak of 328.1, whole-number scales from 329 to
        // 426 would pass.
        QVERIFY2(first[0] >= highestPeak && first[0] < highestPeak * 1.3, qPrintable(QString::number(first[0])));
        QVERIFY2(first[1] >= highestAnnual && first[1] < highestAnnual * 1.3, qPrintable(QString::number(first[1])));
    }

    void headingsCarryUnits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headings");
        // Shared by the matrix and the summary report, which must word these five headings alike.
        const QStringList orientationHeadings = {
            u"Peak heating (W/m² floor area)"_s, u"Peak cooling (W/m² floor area)"_s,
            u"Peak solar gain (W/m² floor area)"_s, u"Annual heating (kWh/m² floor area)"_s,
            u"Annual cooling (kWh/m² floor area)"_s};
        const QStringList optionHeadings = {u"Daylight factor (%)"_s, u"Façade cost (£/m² façade area)"_s,
                                            u"Cost index (option 5 = 100)"_s};
        QTest::newRow("matrix") << u"matrix.pdf"_s << orientationHeadings + optionHeadings;
        QTest::newRow("summary report") << u"Option 12.pdf"_s
                                        << orientationHeadings
                                               + QStringList{u"Peak loads and peak solar gain (W/m² floor area)"_s,
                                                             u"Annual demand (kWh/m² floor area)"_s};
        QTest::newRow("technical document") << u"technical document.pdf"_s << optionHeadings;
    }

    void headingsCarryUnits()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, headings);
        const QString text = unbrokenTextOf(name);
        // Narrow columns wrap headings at places the test can't foresee, so the heading is
        // searched for without its spaces in text read back unbroken. The loop takes each heading
        // by value because remove() alters it.
        for (QString heading : headings)
            QVERIFY2(text.contains(heading.remove(u' ')), qPrintable(heading));
    }

    void matrixFiguresHaveFixedDecimals()
    {
        // Option 6 at North: peak heating 75 printed as 75.0 under 99.1 and 104.2.
        const QString text = textOf(u"matrix.pdf"_s);
        // The line break before the 6 ties the match to the start of a row; without it the 6 could
        // be the tail of another number, such as 16 or 26.
        QVERIFY2(QRegularExpression(u"\\n\\s*6\\s+Hard Coat Low-E 3850mm Height DGU\\s+75\\.0\\s+120\\.9\\s"_s)
                     .match(text)
                     .hasMatch(),
                 qPrintable(text.left(4000)));
        // A row of the page of figures that do not depend on orientation: daylight factor with two
        // decimals, cost and index with none. 100 × 425 ÷ 415 = 102.4 gives the 102.
        QVERIFY(QRegularExpression(u"Soft Coat Low-E Neutral 3200mm Height DGU\\s+8\\.69\\s+425\\s+102\\s"_s)
                    .match(text)
                    .hasMatch());
    }

    // Also called by the data functions of the ellipsis and line-break tests, so a change to these
    // rows changes what those tests cover.
    void everyPageHasItsFooter_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyPageHasItsFooter()
    {
        QFETCH(QString, name);
        const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(infoOf(document(name))).captured(1).toInt();
        // pdftotext ends each page with a form feed, so page n is piece n − 1 of the split.
        const QStringList texts = textOf(name).split(u'\f');
        // A page count that could not be read is 0, and the loop below would then pass without
        // checking anything.
        QVERIFY(pages >= 1);
        for (int page = 1; page <= pages; ++page) {
            // value() gives an empty text for a page that is not there, so a missing page fails
            // the footer check instead of reading past the list.
            const QString& text = texts.value(page - 1);
            QVERIFY2(text.contains(u"Vitrana " VITRANA_VERSION u" · "_s), qPrintable(text));
            QVERIFY2(text.contains(u"page %1 of %2"_s.arg(page).arg(pages)), qPrintable(text));
        }
    }

    // A text too long for its table cell wraps; none is cut with an ellipsis.
    void noTextIsCutShort_data() { everyPageHasItsFooter_data(); }

    void noTextIsCutShort()
    {
        QFETCH(QString, name);
        const QString text = textOf(name);
        // The message shows 100 characters from 80 before the ellipsis, enough to find the cell.
        // The start is held at 0 for an ellipsis near the beginning of the text.
        QVERIFY2(!text.contains(u'…'), qPrintable(text.mid(std::max<qsizetype>(0, text.indexOf(u'…') - 80), 100)));
    }

    void colourScaleDarkensSteadilyFromBestToWorst()
    {
        // Lightness falls at every step, so the order reads in greyscale; the
        // darkest step still leaves black text a contrast of at least 4.5.
        double previous = 2;
        // Samples the scale at 21 points, 0.05 apart. The starting value of 2 is above any
        // luminance, which is at most 1, so the first step always passes.
        for (int step = 0; step <= 20; ++step) {
            const QColor colour = vitrana::documents::scaleColour(step / 20.0);
            // Undoes the sRGB transfer curve, which is linear near black and a power above it. The
            // weights below apply to linear light, so using the stored channel values would give a
            // wrong luminance.
            const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            const double luminance =
                0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
            QVERIFY2(luminance < previous, qPrintable(QString::number(step)));
            previous = luminance;
        }
        // After the loop previous holds the luminance of the last, darkest step. Black has
        // luminance 0, so the ratio is (L + 0.05) ÷ 0.05, and 4.5 asks for an L of at least 0.175.
        QVERIFY((previous + 0.05) / 0.05 >= 4.5);
    }

    void textIsAtLeastEightPoints_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : allNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void textIsAtLeastEightPoints()
    {
        // Each word's box is as high as its font's ascent and descent: 8.9
        // points for 8-point Liberation Sans.
        QFETCH(QString, name);
        const QString boxes = runProgram(u"pdftotext"_s, {u"-bbox"_s, document(name), u"-"_s});
        // Captures only the top, the bottom and the word itself; the horizontal position has no
        // bearing on the type size.
        static const QRegularExpression word(u"<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                             u"yMax=\"([\\d.]+)\">([^<]*)<"_s);
        int words = 0;
        for (const auto& match : word.globalMatch(boxes)) {
            const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
            // The limit sits just under the 8.9 points of 8-point type to leave room for rounding.
            // Type of 7.5 points would give a box of about 8.3 and fail.
            QVERIFY2(height >= 8.8, qPrintable(match.captured(3) + u" "_s + QString::number(height)));
            ++words;
        }
        // Guards against a pass with nothing checked, should pdftotext give no output or its
        // format no longer fit the pattern.
        QVERIFY(words > 100);
    }

    void matrixHasAPagePerOrientationAndMarksTheBenchmark()
    {
        const QString text = textOf(u"matrix.pdf"_s);
        for (const QString& orientation : {u"North"_s, u"North East"_s, u"South West"_s, u"North West"_s})
            QVERIFY(text.contains(u"Comparison matrix: "_s + orientation));
        QVERIFY(text.contains(u"Comparison matrix: figures of each option"_s));
        // The benchmark is known by the asterisk after its number. The space between them is
        // optional because text extraction may or may not put one there. 68.5 and 101.2 are its
        // peak heating and cooling at North.
        QVERIFY2(
            QRegularExpression(u"5 ?\\*\\s+Hard Coat Low-E 3200mm Height DGU \\(Benchmark\\)\\s+68\\.5\\s+101\\.2"_s)
                .match(text)
                .hasMatch(),
            qPrintable(text.left(3000)));
    }

    void technicalDocumentDefinesTheTerms()
    {
        // simplified() turns line breaks and column gaps into single spaces, so a phrase is found
        // wherever it wraps and a table row reads as one line. The South East row is five such
        // ranges, lowest to highest, one for each figure that depends on orientation.
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        for (const QString& phrase :
             {u"DGU: Double Glazed Unit"_s, u"TGU: Triple Glazed Unit"_s, u"NDSF: Naturally-Vented Double Skin"_s,
              u"MDSF: Mechanically-Vented Double Skin"_s, u"Daylight Factor: The illuminance received"_s,
              u"Uniformity: Ratio of the minimum localised daylight factor"_s,
              u"View Factor: A measure of occupant visual engagement"_s, u"100 × its cost ÷ 415"_s,
              u"South East 32.5 to 101.9 63.8 to 202.5 46.6 to 328.1 0.3 to 16.0 41.4 to 156.9"_s})
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    void technicalDocumentListsTheShadedOptions()
    {
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        // OptionList brings a capturing group of its own, which is group 1; "has" or "have" is
        // therefore matched without capturing, to keep the count of the others in group 2.
        const auto match =
            QRegularExpression(OptionList + u" ha(?:s|ve) a shading device [^;]*; the other (\\d+) options have none"_s)
                .match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // The expected list comes from the catalogue's shading field, not from option names, so
        // the sentence is held to the data.
        const QList<int> shaded = catalogueOptions(
            [](const vitrana::CatalogueEntry& entry) { return entry.shading == vitrana::WithShading; });
        QCOMPARE(numbersIn(match.captured(1)), shaded);
        QCOMPARE(match.captured(2).toInt(), int(vitrana::catalogue().size()) - shaded.size());
    }

    void technicalDocumentListsTheOptionsOfEachGlazingType_data()
    {
        QTest::addColumn<int>("code");
        // Glazing codes count from 1 while the table of names counts from 0, hence the code − 1
        // here and in the test.
        for (int code = 1; code <= int(vitrana::GlazingTypeEntries.size()); ++code) {
            const auto name = QString::fromUtf8(vitrana::GlazingTypeEntries.at(code - 1)).trimmed();
            QTest::newRow(qPrintable(name)) << code;
        }
    }

    void technicalDocumentListsTheOptionsOfEachGlazingType()
    {
        QFETCH(int, code);
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        const QString name = QString::fromUtf8(vitrana::GlazingTypeEntries.at(code - 1)).trimmed();
        // The name is escaped because it is data: a bracket or a full stop in it would otherwise
        // act as part of the pattern.
        const auto match =
            QRegularExpression(u"• %1, "_s.arg(code) + QRegularExpression::escape(name) + u": "_s + OptionList)
                .match(text);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        QCOMPARE(numbersIn(match.captured(1)),
                 catalogueOptions([code](const vitrana::CatalogueEntry& entry) { return entry.glazingType == code; }));
    }

    void technicalDocumentNamesTheBenchmarkAndTheCostExtremes()
    {
        const QString text = textOf(u"technical document.pdf"_s).simplified();
        const vitrana::CatalogueEntry& benchmark = vitrana::catalogueEntry(vitrana::builtInBenchmarkOption());
        // The catalogue's name carries the suffix, but the sentence says in words that the option
        // is the benchmark, so the name is expected without it.
        const QString name = QString::fromUtf8(benchmark.name).remove(u" (Benchmark)"_s);
        QVERIFY2(text.contains(u"Option %1, %2, is the benchmark. Its façade cost, %3 £/m² façade area, is index %4"_s
                                   .arg(vitrana::builtInBenchmarkOption())
                                   .arg(name)
                                   .arg(benchmark.cost)
                                   .arg(benchmark.costIndex)),
                 qPrintable(text));

        // minmax_element yields one entry for each end even when several options tie, so only the
        // cost and index are taken from it. The begin and end iterators come from separate calls
        // and form a range only as long as catalogue() refers to the same container each time.
        const auto [lowest, highest] = std::minmax_element(
            vitrana::catalogue().begin(), vitrana::catalogue().end(),
            [](const vitrana::CatalogueEntry& a, const vitrana::CatalogueEntry& b) { return a.cost < b.cost; });
        // The groups run: cheapest options, their cost, their index, then the same three for the
        // dearest. A capturing group added anywhere in the pattern would shift the numbers used
        // below.
        const auto match = QRegularExpression(OptionList + u" (?:is|are) the cheapest \\((\\d+), index (\\d+)\\); "_s
                                              + OptionList + u" the dearest \\((\\d+), index (\\d+)\\)"_s)
                               .match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // Collects the options tied at a cost, since the sentence has to name each of them.
        const auto costing = [](int cost) {
            return catalogueOptions([cost](const vitrana::CatalogueEntry& entry) { return entry.cost == cost; });
        };
        QCOMPARE(numbersIn(match.captured(1)), costing(lowest->cost));
        QCOMPARE(match.captured(2).toInt(), lowest->cost);
        QCOMPARE(match.captured(3).toInt(), lowest->costIndex);
        QCOMPARE(numbersIn(match.captured(4)), costing(highest->cost));
        QCOMPARE(match.captured(5).toInt(), highest->cost);
        QCOMPARE(match.captured(6).toInt(), highest->costIndex);
    }

    // No line ends inside a flag, a unit or right after an opening
    // bracket, and none begins with the rest of a unit.
    void noFlagOrUnitIsBrokenAcrossLines_data() { everyPageHasItsFooter_data(); }

    void noFlagOrUnitIsBrokenAcrossLines()
    {
        QFETCH(QString, name);
        // A gap of three or more spaces is taken as the space between table columns, so each
        // cell's piece of a line is tested by itself for a bad start or end.
        static const QRegularExpression columns(u"\\s{3,}"_s);
        // Catches a piece ending in an opening bracket, a slash, or a flag cut at a hyphen. A lone
        // "--" or "--page-" at the end matches, while a whole flag such as "--dataset" does not;
        // nor does a hyphen within a word, as in "Low-E", since a flag's hyphen must follow a
        // space, a bracket or the start.
        static const QRegularExpression brokenEnd(u"(\\(|/|(^|\\s|\\()--?([A-Za-z][\\w-]*-)?)$"_s);
        static const QRegularExpression brokenStart(u"^(m²|%|£/)"_s);
        for (const QString& line : textOf(name).split(u'\n')) {
            // trimmed() also removes the form feed in front of a page's first line, which would
            // otherwise hide a broken start from the ^ in the pattern.
            for (const QString& part : line.trimmed().split(columns, Qt::SkipEmptyParts)) {
                QVERIFY2(!brokenStart.match(part).hasMatch(), qPrintable(line));
                QVERIFY2(!brokenEnd.match(part).hasMatch(), qPrintable(line));
            }
        }
    }

    // Heating, cooling and solar gain: apart for the common colour-vision
    // deficiencies and in greyscale, and the colours the reports' bars are drawn in.
    void seriesColoursStayApartAndDrawTheReportsBars()
    {
        const QList<QColor> series = {vitrana::figureColour(vitrana::CriterionId::PeakHeating),
                                      vitrana::figureColour(vitrana::CriterionId::PeakCooling),
                                      vitrana::figureColour(vitrana::CriterionId::PeakSolar)};
        // The annual figures share the colours of their peak counterparts, so the three colours in
        // the list stand for five figures.
        QCOMPARE(vitrana::figureColour(vitrana::CriterionId::AnnualHeating), series[0]);
        QCOMPARE(vitrana::figureColour(vitrana::CriterionId::AnnualCooling), series[1]);
        for (int a = 0; a < series.size(); ++a) {
            QVERIFY2(contrastOnWhite(series[a]) >= 3.0, qPrintable(series[a].name()));
            // Starting at a + 1 compares each pair once and never a colour with itself, whose
            // distance of 0 would fail.
            for (int b = a + 1; b < series.size(); ++b) {
                const QString pair = series[a].name() + u" "_s + series[b].name();
                // Lightness is compared apart from colour distance because it is what remains in
                // greyscale: two clearly different hues of equal lightness would print as the same
                // grey.
                QVERIFY2(std::abs(lightness(series[a]) - lightness(series[b])) >= 15, qPrintable(pair));
                for (const Simulation* seen : {&Protanopia, &Deuteranopia, &Tritanopia})
                    QVERIFY2(colourDistance(series[a], series[b], seen) >= 30, qPrintable(pair));
            }
        }
        QTemporaryDir folder;
        // With -singlefile the tool writes page.png without a page number in the name. At 40 dots
        // per inch an A4 page is only about 331 by 468 pixels, quick to count through and still
        // large enough for the bars.
        runProgram(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"40"_s, u"-singlefile"_s, document(u"Option 12.pdf"_s),
                                   folder.filePath(u"page"_s)});
        const QImage page(folder.filePath(u"page.png"_s));
        // Stops here if the page was not rendered, so that the failure is not reported as missing
        // colours.
        QVERIFY(!page.isNull());
        for (const QColor& colour : series)
            QVERIFY2(pixelsOf(page, colour) > 100, qPrintable(colour.name()));
    }
};

QTEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
