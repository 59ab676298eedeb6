/*
 * Writes the shortlist section: verdicts and notes, then tables of figures, of differences to the
 * benchmark and of passes and failures, then a radar and line charts by orientation. The criterion
 * tables share one frame from shortlistTable, with a column per option of Record::shortlisted, and
 * each adds its rows in that same order. The charts and their key follow this order too, which is
 * what ties a name in the key to its line. Charts are painted straight onto the canvas's painter,
 * so the functions that do it move the canvas on themselves. writeShortlist ends early on an empty
 * shortlist, so the helpers run with at least one option.
 */
#include "documents/record/RecordSections.h"

namespace vitrana::documents::record {

namespace {

QString verdictText(Verdict verdict) { return QString::fromLatin1(verdictKey(verdict)); }

Table verdictsTable(const Record& r)
{
    Table table = optionTable({QStringLiteral("Verdict"), QStringLiteral("Against the criteria")}, {60, 80});
    // Walks the project's entries and not r.shortlisted, because the verdict is held by the entry.
    // The test for the option is the one Record uses, so the rows come in the same order as the
    // columns of the later tables.
    for (const ShortlistEntry& entry : r.in.project.shortlist.entries()) {
        if (!r.d.hasOption(entry.option))
            continue;
        const OptionStatus status = optionStatus(r.explanation.of(entry.option), RecordNearMissPercent);
        table.rows << (optionCells(r, entry.option) << TableCell{verdictText(entry.verdict), Qt::transparent, true}
                                                    << TableCell{utf8Text(statusText(status))});
    }
    return table;
}

void writeNotes(PdfCanvas& canvas, const Record& r)
{
    for (const ShortlistEntry& entry : r.in.project.shortlist.entries()) {
        // An entry may name an option that this dataset lacks; it is passed over here as in the
        // verdicts table, so no note appears without its row.
        if (!r.d.hasOption(entry.option) || entry.note.empty())
            continue;
        canvas.heading(QStringLiteral("Note on %1 (%2)").arg(entryText(entry.option), verdictText(entry.verdict)), 10,
                       false, 12);
        canvas.flowingText(QString::fromStdString(entry.note), 9);
    }
}

// A table with a row per criterion and a column per shortlisted option.
Table shortlistTable(const Record& r, const QString& firstHeader)
{
    Table table;
    table.fontSize = FigureSize;
    table.widths << LabelWidth;
    table.alignments << Qt::AlignLeft;
    table.header << TableCell{firstHeader};
    // Four columns' room at least, so that a short list's stay narrow.
    const double column = (TextWidth - LabelWidth) / double(std::max<std::size_t>(r.shortlisted.size(), 4));
    // Width, alignment and header are added together, one of each per option, to keep the three
    // lists in step. With up to four options a column is (515 − 150) / 4 = 91.25 points wide; with
    // five it is 73.
    for (int option : r.shortlisted) {
        table.widths << column;
        table.alignments << Qt::AlignRight;
        table.header << TableCell{option == r.d.benchmarkOption() ? entryText(option) + QStringLiteral(" (benchmark)")
                                                                  : entryText(option)};
    }
    return table;
}

// Tied options are all best: where lower is better, figures of 10, 12 and 10 mark both tens. The
// full figures are compared, not their printed text.
bool isBest(const Record& r, const Criterion& c, double value)
{
    return std::ranges::all_of(r.shortlisted, [&](int other) {
        const double theirs = r.figure(c, other);
        return c.lowerIsBetter() ? value <= theirs : value >= theirs;
    });
}

Table figuresTable(const Record& r)
{
    Table table = shortlistTable(r, QStringLiteral("Figure at %1").arg(r.orientationText));
    for (const Criterion& c : r.criteria) {
        QList<TableCell> row = {TableCell{headingWithUnit(c, r.d)}};
        // One number of decimals for the whole row, chosen with the benchmark's figure included
        // even when it is not shortlisted. differencesTable asks for the same number, so the two
        // tables read alike.
        const int decimals = r.shortlistDecimals(c);
        for (int option : r.shortlisted) {
            const double value = r.figure(c, option);
            const bool best = isBest(r, c, value);
            row << TableCell{fixedText(value, decimals) + (best ? QStringLiteral(" *") : QString()), Qt::transparent,
                             best};
        }
        table.rows << row;
    }
    return table;
}

// The text is made from the absolute value and the sign put in front, so that the minus is the
// typographic one and not a hyphen.
QString signedText(double difference, int decimals)
{
    const QString magnitude = fixedText(std::abs(difference), decimals);
    // A difference that rounds to zero gets no sign: −0.004 at two decimals has the same text as 0
    // and is returned as it is.
    if (magnitude == fixedText(0, decimals))
        return magnitude;
    return (difference > 0 ? QStringLiteral("+") : QStringLiteral("−")) + magnitude;
}

Table differencesTable(const Record& r)
{
    const int benchmark = r.d.benchmarkOption();
    Table table = shortlistTable(r, QStringLiteral("Difference to %1").arg(entryText(benchmark)));
    for (const Criterion& c : r.criteria) {
        QList<TableCell> row = {TableCell{headingWithUnit(c, r.d)}};
        const int decimals = r.shortlistDecimals(c);
        // The subtraction can leave floating-point noise, so its result is rounded before it is
        // printed. The benchmark's own column, when it is shortlisted, comes to zero throughout.
        for (int option : r.shortlisted)
            row << TableCell{signedText(roundedFigure(r.figure(c, option) - r.figure(c, benchmark)), decimals)};
        table.rows << row;
    }
    return table;
}

// "passes", or how far the option misses the criterion.
QString criterionVerdict(const Record& r, int option, FilterCriterion c)
{
    // The explanation lists failures alone, so a criterion not found there reads as passed. That
    // holds for ticked criteria, which are the ones passFailTable asks about.
    const std::vector<Failure>& failures = r.explanation.of(option).failures;
    const auto failure = std::ranges::find(failures, c, &Failure::criterion);
    if (failure == failures.end())
        return QStringLiteral("passes");
    // A criterion that is not numeric has no distance to its threshold, so the verdict stops at
    // the bare word.
    if (!isNumeric(c))
        return QStringLiteral("fails");
    // relative is already in per cent and is given to one decimal, so 3.14 reads "fails by 3.1 %".
    // Where there is no relative miss, the shortfall itself is given instead.
    return QStringLiteral("fails by %1")
        .arg(failure->relative ? QString::number(*failure->relative, 'f', 1) + QStringLiteral(" %")
                               : utf8Text(numberToText(failure->shortfall)));
}

Table passFailTable(const Record& r)
{
    Table table = shortlistTable(r, QStringLiteral("Against the threshold"));
    for (FilterCriterion c : r.explanation.ticked) {
        QList<TableCell> row = {TableCell{criterionName(c)}};
        for (int option : r.shortlisted)
            row << TableCell{criterionVerdict(r, option, c)};
        table.rows << row;
    }
    // The closing row judges each option as a whole, with the same near-miss limit as
    // verdictsTable, so the two tables give an option the same status.
    QList<TableCell> all = {TableCell{QStringLiteral("All ticked criteria"), Qt::transparent, true}};
    for (int option : r.shortlisted)
        all << TableCell{utf8Text(statusText(optionStatus(r.explanation.of(option), RecordNearMissPercent))),
                         Qt::transparent, true};
    table.rows << all;
    return table;
}

QStringList shortlistNames(const Record& r)
{
    QStringList names;
    for (int option : r.shortlisted)
        names << entryText(option);
    return names;
}

// Each axis is scaled by the range of the whole dataset at the record's orientation, not by the
// shortlist's, so an option's reach does not change when others join or leave the list.
Radar shortlistRadar(const Record& r)
{
    Radar radar;
    const std::vector<Criterion> axes = rankingCriteria(r.criteria);
    for (const Criterion& c : axes) {
        const FigureRange range = figureRange(r.d, c, r.orientation);
        const double worst = c.lowerIsBetter() ? range.high : range.low;
        const double best = c.lowerIsBetter() ? range.low : range.high;
        // Both ends of an axis share their decimals, enough to show the worst and the best figure
        // alike.
        const int decimals = decimalsShowing({worst, best}, c.decimals);
        radar.axes << RadarAxis{utf8Text(c.label), QStringLiteral("%1 at the centre, %2 at the rim")
                                                       .arg(fixedText(worst, decimals), fixedText(best, decimals))};
    }
    for (int option : r.shortlisted) {
        QList<double> reach;
        for (const Criterion& c : axes) {
            const FigureRange range = figureRange(r.d, c, r.orientation);
            const double worst = c.lowerIsBetter() ? range.high : range.low;
            const double span = range.high - range.low;
            // The share of the way from worst to best. Where lower is better and the range is 20
            // to 60, the worst is 60 and a figure of 30 reaches |30 − 60| / 40 = 0.75. When every
            // option has the same figure the span is 0; the reach is then set to the rim, which
            // also avoids dividing by zero.
            reach << (span > 0 ? std::abs(r.figure(c, option) - worst) / span : 1.0);
        }
        radar.reach << reach;
    }
    return radar;
}

// "SW" for "South West".
QString orientationInitials(int code)
{
    QString initials;
    // front() needs a word that is not empty, so this relies on names whose words are parted by
    // single spaces.
    for (const QString& word : utf8Text(orientationName(code)).split(u' '))
        initials += word.front();
    return initials;
}

LineChart orientationChart(const Record& r, const Criterion& c)
{
    LineChart chart{headingWithUnit(c, r.d), {}, {}};
    // Orientation codes count from 1, here and in the loop for the values; both must run over the
    // same codes for a value to stand above its category.
    for (int o = 1; o <= OrientationCount; ++o)
        chart.categories << orientationInitials(o);
    for (int option : r.shortlisted) {
        QList<double> values;
        // Asks the criterion directly, since Record::figure is tied to the record's own
        // orientation.
        for (int o = 1; o <= OrientationCount; ++o)
            values << c.valueOf(r.d, option, o);
        chart.values << values;
    }
    return chart;
}

void writeKey(PdfCanvas& canvas, const Record& r)
{
    const double height = 14;
    // Painting does not move the canvas, so the skip below must follow, or the chart would be
    // drawn over the key. The extra 6 points part the two.
    paintOptionKey(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), height), shortlistNames(r));
    canvas.skip(height + 6);
}

void writeRadar(PdfCanvas& canvas, const Record& r)
{
    const double height = 300;
    // The 60 points beyond the radar's height allow for the lead-in and the key, which come before
    // it.
    canvas.section(QStringLiteral("The shortlist at %1").arg(r.orientationText), height + 60);
    canvas.paragraph(QStringLiteral("Each axis runs from the worst figure of the %1 options at %2 (centre) to the "
                                    "best (rim): the further out, the better.")
                         .arg(r.d.optionCount())
                         .arg(r.orientationText),
                     9);
    writeKey(canvas, r);
    paintRadar(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), height), shortlistRadar(r));
    canvas.skip(height + 10);
}

void writeOrientations(PdfCanvas& canvas, const Record& r)
{
    // A chart is drawn for a criterion that both varies with orientation and takes part in
    // ranking.
    std::vector<Criterion> charted;
    std::ranges::copy_if(r.criteria, std::back_inserter(charted),
                         [](const Criterion& c) { return c.byOrientation && c.ranks; });
    const double chartHeight = 150;
    const double chartWidth = canvas.width() / 2;
    canvas.section(QStringLiteral("The shortlist at the eight orientations"), chartHeight + 60);
    canvas.paragraph(QStringLiteral("Each figure that depends on orientation, one line per option, on a scale "
                                    "fitted to the shortlist. The others are the same at every orientation (see the "
                                    "table above)."),
                     9);
    writeKey(canvas, r);
    // Two charts to a row: five criteria give rows of two, two and one, the last in the left half.
    // Room is made before canvas.y() is read, since a new page would change it.
    for (std::size_t i = 0; i < charted.size(); i += 2) {
        canvas.ensureRoom(chartHeight);
        for (std::size_t j = i; j < std::min(i + 2, charted.size()); ++j)
            paintLineChart(canvas.painter(),
                           QRectF(chartWidth * double(j - i), canvas.y(), chartWidth - 8, chartHeight - 10),
                           orientationChart(r, charted[j]));
        canvas.skip(chartHeight);
    }
}

}  // namespace

void writeShortlist(PdfCanvas& canvas, const Record& r)
{
    // Record drops entries whose option the dataset lacks, so a project that lists nothing but
    // such options ends here as well.
    if (r.shortlisted.empty()) {
        canvas.section(QStringLiteral("The shortlist"));
        canvas.paragraph(QStringLiteral("No option is shortlisted."), 9);
        return;
    }
    const Table verdicts = verdictsTable(r);
    canvas.section(QStringLiteral("The shortlist"), canvas.tableStartHeight(verdicts));
    canvas.table(verdicts);
    writeNotes(canvas, r);
    canvas.paragraph(QStringLiteral("Every figure of the shortlisted options at %1; bold type and * mark the best of "
                                    "the shortlist.")
                         .arg(r.orientationText),
                     9);
    canvas.table(figuresTable(r));
    canvas.paragraph(
        QStringLiteral("Each figure less that of the benchmark, %1.").arg(entryText(r.d.benchmarkOption())), 9);
    canvas.table(differencesTable(r));
    canvas.paragraph(QStringLiteral("Each ticked criterion: passed, or missed by how much (in per cent of the "
                                    "threshold); a near miss fails one threshold by at most %1 %.")
                         .arg(RecordNearMissPercent),
                     9);
    canvas.table(passFailTable(r));
    writeRadar(canvas, r);
    writeOrientations(canvas, r);
}

}  // namespace vitrana::documents::record
