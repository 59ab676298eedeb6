#pragma once

// What the decision record's sections share: the record worked out once
// from its inputs, the page's measures and the tables and command lines
// every section writes. Each section is a file of its own.

#include "documents/record/DecisionRecord.h"

#include "core/appraisal/Appraisal.h"
#include "core/figures/QtText.h"
#include "core/project/BriefCriteria.h"
#include "core/project/ProjectCommandLine.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectWeights.h"
#include "core/selection/BuildingAssessment.h"
#include "core/selection/Explanation.h"
#include "core/selection/FailureText.h"
#include "core/selection/LeadingNumber.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "core/selection/ParetoFront.h"
#include "core/selection/Ranking.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/record/RecordFigures.h"
#include "documents/reports/FigureCells.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace vitrana::documents::record {

// The width of a portrait page's text: A4 less the margins, in points.
constexpr double TextWidth = 515;
constexpr double NumberWidth = 52;
constexpr double LabelWidth = 150;
constexpr double FigureSize = 8;

// The entry of an option in a list.
inline QString entryText(int option) { return QString::fromStdString(resultEntry(option)); }

// Everything the record says, worked out once from its inputs.
struct Record {
    const DecisionRecordInputs& in;
    const FacadeDataset& d = in.dataset;
    // The orientation's code; North, as the command line takes it, when the
    // project names none of the eight.
    const int orientation = orientationCode(in.project.orientation).value_or(1);
    const QString orientationText = utf8Text(orientationName(orientation));
    const FilterInputs inputs = [this] {
        FilterInputs read = projectInputs(in.project, d.glazingTypes());
        read.orientationText = orientationName(orientation);
        return read;
    }();
    const Explanation explanation = explainOptions(d, inputs);
    const std::vector<int> passing = runFilter(d, inputs).OptionPass.passingOptions();
    const std::vector<Criterion> criteria = criteriaInUse(d);
    const std::vector<int> shortlisted = [this] {
        std::vector<int> options;
        for (const ShortlistEntry& entry : in.project.shortlist.entries()) {
            if (d.hasOption(entry.option))
                options.push_back(entry.option);
        }
        return options;
    }();

    // The passing options ranked by the project's weights, when they can rank.
    const std::optional<Ranking> ranking = [this]() -> std::optional<Ranking> {
        const RankingFigures figures(d, orientation);
        const CriterionWeights weights = weightsIn(in.project, d);
        if (!validWeights(weights) || !figures.ranksBy(weights))
            return std::nullopt;
        return rankOptions(figures, weights, passing);
    }();
    // The criteria of each of the building's elevations: its brief's, or
    // the question's where it has none, as building --project reads them.
    const BuildingBriefs briefs = [this] {
        if (!in.project.building)
            return BuildingBriefs{};
        return buildingBriefs(*in.project.building, criteriaFromInputs(inputs), d);
    }();
    // The project's building, each elevation under its own criteria at its
    // orientation.
    const std::optional<BuildingAssessment> building = [this]() -> std::optional<BuildingAssessment> {
        // A building whose totals pass the largest number, or with a brief
        // that cannot be read, has no figures.
        if (!in.project.building || buildingSumProblem(d, *in.project.building) || !briefs.error.empty())
            return std::nullopt;
        return assessBuildingWithBriefs(d, briefs.criteria, *in.project.building);
    }();

    // The building's systems over its life, when the project keeps the
    // appraisal's inputs.
    const std::optional<AppraisedBuilding> life = [this]() -> std::optional<AppraisedBuilding> {
        if (!building || !in.project.appraisal || appraisalProblem(*in.project.appraisal))
            return std::nullopt;
        return appraiseBuildingWithBriefs(d, briefs.criteria, *in.project.building, *in.project.appraisal);
    }();

    double figure(const Criterion& c, int option) const { return c.valueOf(d, option, orientation); }
    // The decimals that give the options' figures as the command line does.
    int decimals(const Criterion& c, const std::vector<int>& options) const
    {
        QList<double> values;
        for (int option : options)
            values << figure(c, option);
        return decimalsShowing(values, c.decimals);
    }
    // Those of the shortlist's figures and the benchmark's.
    int shortlistDecimals(const Criterion& c) const
    {
        std::vector<int> options = shortlisted;
        options.push_back(d.benchmarkOption());
        return decimals(c, options);
    }
};

// A figure in the shortest text that reads back to it; an option's entry,
// or "none".
QString shortestText(double value);
// A computed figure's text: rounded to 15 significant digits, then shortest.
QString roundedText(double value);
QString entryOrNone(const std::optional<int>& option);

// The project's decision, when it has one, opens the record
// (RecordDecision.cpp): what was decided, its totals, its standing in the
// building's ranking and its nearest rivals.
void writeDecision(PdfCanvas& canvas, const Record& r);

// The evidence's sections, in the record's order: the question and its criteria, the
// options that pass, the near misses, each criterion's impact and the cost
// and annual-total front (RecordQuestion.cpp); the shortlist
// (RecordShortlist.cpp); the ranking (RecordRanking.cpp); the building
// (RecordBuilding.cpp).
void writeQuestion(PdfCanvas& canvas, const Record& r);
void writeCriteria(PdfCanvas& canvas, const Record& r);
void writePassing(PdfCanvas& canvas, const Record& r);
void writeNearMisses(PdfCanvas& canvas, const Record& r);
void writeImpact(PdfCanvas& canvas, const Record& r);
void writeFront(PdfCanvas& canvas, const Record& r);
void writeShortlist(PdfCanvas& canvas, const Record& r);
void writeRanking(PdfCanvas& canvas, const Record& r);
void writeBuilding(PdfCanvas& canvas, const Record& r);
// Over the building's life (RecordWholeLife.cpp), with its two charts
// (RecordWholeLifeCharts.cpp).
void writeWholeLife(PdfCanvas& canvas, const Record& r);
void writeWholeLifeCharts(PdfCanvas& canvas, const Record& r);

// A criterion's name as the record's tables give it.
QString criterionName(FilterCriterion c);

// A two-column table of a name and what it holds.
Table factsTable(const QList<QPair<QString, QString>>& facts);

// A two-column table of names and a figure of each, aligned right.
Table figureListTable(const QString& name, double nameWidth, const QString& figure, double figureWidth);

// A table that lists options with their names, then columns of its own.
Table optionTable(const QStringList& extraHeaders, const QList<double>& extraWidths);

// How far each weight of a ranking may move before its first loses first
// place, with who comes first past each end as named gives it; a column
// of each width.
Table stabilityTable(const FacadeDataset& d, const Ranking& ranking,
                     const std::function<QString(const std::optional<int>&)>& named, const QList<double>& widths);

// An option's entry and name, the first cells of an option table's row.
QList<TableCell> optionCells(const Record& r, int option);

// The dataset file the record's command lines name, as it lies from the
// project file's folder, where they run (never this machine's full path);
// empty for the built-in one.
QString recordDatasetPath(const DecisionRecordInputs& inputs);

// The project file as the record names it: its file name.
QString recordProjectFile(const DecisionRecordInputs& inputs);

// What the command lines' lead-in says of where they run: ", run in the
// project file's folder," when the record knows that file.
QString whereCommandsRun(const DecisionRecordInputs& inputs);

// A section's command lines: with the project's flags, then, when the
// record knows the project file, with --project.
// The project line takes projectExtra after the project file.
void writeSectionCommands(PdfCanvas& canvas, const Record& r, std::string_view command,
                          const std::vector<std::string>& extra, const std::vector<std::string>& projectExtra = {});

}  // namespace vitrana::documents::record
