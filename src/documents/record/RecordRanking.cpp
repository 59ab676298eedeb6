/*
 * Writes the record's ranking section: the project's weights, the passing options in rank order,
 * and how far each weight may move before first place changes hands. The ranking itself is worked
 * out once in Record, so the functions here turn a finished result into tables and paragraphs.
 * writeRanking drives the unnamed helpers in page order. stabilityTable stands outside the unnamed
 * namespace because RecordSections.h offers it to other callers, who bring their own widths and
 * their own wording for an option.
 */
#include "documents/record/RecordSections.h"

namespace vitrana::documents::record {

namespace {

Table weightsTable(const Record& r, const Ranking& ranking)
{
    Table table = figureListTable(QStringLiteral("Criterion"), 215, QStringLiteral("Weight"), 150);
    for (const CriterionWeight& w : ranking.weights)
        table.rows << QList<TableCell>{TableCell{utf8Text(criterionIn(r.d, w.id).label)},
                                       TableCell{shortestText(w.weight)}};
    return table;
}

Table rankedTable(const Record& r, const Ranking& ranking)
{
    Table table = optionTable({QStringLiteral("Rank"), QStringLiteral("Score")}, {45, 100});
    table.alignments << Qt::AlignRight << Qt::AlignRight;
    for (const RankedOption& o : ranking.options)
        table.rows << (optionCells(r, o.option)
                       << TableCell{QString::number(o.rank)} << TableCell{roundedText(o.score)});
    return table;
}

}  // namespace

// widths holds one entry for each of the six columns, in the header's order. named must cope with
// an empty option, since below and above are passed to it unchecked.
Table stabilityTable(const FacadeDataset& d, const Ranking& ranking,
                     const std::function<QString(const std::optional<int>&)>& named, const QList<double>& widths)
{
    Table table;
    table.widths = widths;
    table.alignments << Qt::AlignLeft << Qt::AlignRight << Qt::AlignRight << Qt::AlignRight << Qt::AlignRight
                     << Qt::AlignRight;
    table.header << TableCell{QStringLiteral("Criterion")} << TableCell{QStringLiteral("Weight")}
                 << TableCell{QStringLiteral("First from")} << TableCell{QStringLiteral("to")}
                 << TableCell{QStringLiteral("First below")} << TableCell{QStringLiteral("First above")};
    // An interval with no upper end has an empty high, hence the words in place of a number. The
    // ends are computed, so they go through roundedText: a sum such as 0.1 + 0.2 then reads 0.3
    // and not 0.30000000000000004.
    for (const StabilityInterval& s : ranking.stability)
        table.rows << QList<TableCell>{TableCell{utf8Text(criterionIn(d, s.criterion).label)},
                                       TableCell{shortestText(s.weight)},
                                       TableCell{roundedText(s.low)},
                                       TableCell{s.high ? roundedText(*s.high) : QStringLiteral("any height")},
                                       TableCell{named(s.below)},
                                       TableCell{named(s.above)}};
    return table;
}

void writeRanking(PdfCanvas& canvas, const Record& r)
{
    // Record leaves the ranking empty when the weights are not valid or the figures cannot rank by
    // them; the record then has no ranking section.
    if (!r.ranking)
        return;
    const Ranking& ranking = *r.ranking;
    // Built before the heading because the section call needs the table's start height; the 40
    // points added there allow for the paragraph that comes between the two.
    const Table weights = weightsTable(r, ranking);
    canvas.section(QStringLiteral("Ranking"), canvas.tableStartHeight(weights) + 40);
    canvas.paragraph(QStringLiteral("The options that pass, ranked by the project's weights: an option's score is "
                                    "Σ wₖ·gₖ / Σ wₖ, gₖ its figure scaled from 0 (the worst of the dataset's %1 "
                                    "options at %2) to 1 (the best). Only the weights' ratios matter; ties go to "
                                    "the lower option number.")
                         .arg(r.d.optionCount())
                         .arg(r.orientationText),
                     9);
    canvas.table(weights);
    // A ranking can exist with no option in it, when none passes. The branch also guards
    // options.front() below, which needs at least one.
    if (ranking.options.empty()) {
        canvas.paragraph(QStringLiteral("No option passes: none is ranked."), 9);
    } else {
        canvas.table(rankedTable(r, ranking));
        canvas.paragraph(QStringLiteral("How far each weight may move, the others held, before %1 loses first "
                                        "place, and which option comes first just past each end.")
                             .arg(entryText(ranking.options.front().option)),
                         9);
        // Room for the bounds' every digit, as the command line gives them.
        canvas.table(stabilityTable(r.d, ranking, entryOrNone, {105, 50, 110, 110, 70, 70}));
    }
    // Written in both cases, since the command can be run with these weights even when nothing
    // passes.
    writeSectionCommands(canvas, r, "rank", {"--weights", weightsArgument(weightsIn(r.in.project, r.d), r.d)});
}

}  // namespace vitrana::documents::record
