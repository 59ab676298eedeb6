#pragma once

#include "core/appraisal/AppraisalInputs.h"
#include "core/project/Project.h"
#include "core/selection/BuildingCandidates.h"
#include "core/selection/BuildingInputs.h"
#include "core/selection/Criteria.h"
#include "core/selection/CriterionWeights.h"
#include "core/selection/OptionFilter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::cli {

enum class Command { Options, Ranges, Dataset, Explain, Pareto, Rank, WhatIf, Building, Help, Version };
enum class Format { Text, Csv, Json };

// A --at-most or --at-least as given: the key is resolved among the
// criteria in use once the dataset is known.
struct BoundArgument {
    std::string flag;
    std::string given;
    std::string key;
    Limit limit = Limit::AtMost;
    double threshold = 0.0;
};

// One KEY=W of --weights as given: the key is resolved among the dataset's
// criteria that rank once the dataset is known.
struct WeightArgument {
    std::string key;
    double weight = 0.0;
};

// The inputs of a whole-life appraisal a command line may give; a
// project's fill in the others.
enum class AppraisalInput : unsigned {
    Period = 1,
    Discount = 2,
    Escalation = 4,
    ServiceLife = 8,
    HeatCarbon = 16,
    CoolCarbon = 32,
    StartYear = 64,
};

// building: whether to appraise the systems over the building's life, with
// what, and which inputs the command line gave.
struct AppraisalRequest {
    bool asked = false;
    AppraisalInputs inputs;
    unsigned given = 0;

    bool isGiven(AppraisalInput input) const { return (given & static_cast<unsigned>(input)) != 0; }
};

// A command line that made sense: what to run and with what.
struct Invocation {
    Command command = Command::Help;
    std::string orientation = "North";
    int orientationCode = 1;
    // Whether --orientation was given, which a project's orientation then
    // does not override.
    bool orientationGiven = false;
    FilterCriteria criteria;
    Format format = Format::Text;
    // explain: near misses fail by at most this many per cent.
    double within = 10.0;
    // pareto: the objectives of the front.
    std::vector<Criterion> objectives = {criterion(CriterionId::Cost), criterion(CriterionId::AnnualTotal)};
    // options: list best first by this criterion instead of by number.
    std::optional<Criterion> sortBy;
    // The dataset file to use instead of the built-in data.
    std::optional<std::string> datasetPath;
    // The values of --objectives and --sort as given; resolveCriterionKeys
    // turns them into the criteria above once the dataset is known.
    std::optional<std::string> objectiveKeys;
    std::optional<std::string> sortKey;
    // The values of --at-most and --at-least as given, in order;
    // resolveCriterionKeys adds them to the criteria's bounds.
    std::vector<BoundArgument> boundArguments;
    // The value of --glazing-type as given; resolveGlazingType finds it
    // among the dataset's glazing types.
    std::optional<std::string> glazingTypeText;
    // The project file whose question fills in what the flags leave out.
    std::optional<std::string> projectPath;
    // rank and what-if: the value of --weights and its items as given, and
    // the weights resolveWeights makes of them (or the project's), in the
    // order given.
    std::optional<std::string> weightsText;
    std::vector<WeightArgument> weightArguments;
    CriterionWeights weights;
    // what-if: the option asked about.
    std::optional<int> option;
    // building: the elevations, the total that orders the systems and the
    // energy prices.
    BuildingInputs building;
    // Whether --by was given, which a project's total then does not
    // override.
    bool buildingByGiven = false;
    // rank --building: the building's candidates are ranked instead of the
    // options at one orientation, of the kinds --candidates names; the
    // project's decision when it is mixed joins them.
    bool rankBuilding = false;
    CandidateKinds candidates = CandidateKinds::Both;
    bool candidatesGiven = false;
    std::optional<BuildingDecision> decision;
    // rank --building --can-win: the system asked about, one option per
    // elevation (one for a single system until the building is known).
    std::optional<std::vector<int>> canWin;
    // The criteria of each elevation (its brief's, else the question's),
    // once resolved against the dataset.
    std::vector<FilterCriteria> briefs;
    // The value of --by when it names no built-in total: resolveBuildingBy
    // looks for it among the dataset's own criteria.
    std::optional<std::string> buildingByKey;
    AppraisalRequest appraisal;
};

// Either an invocation or the one line that explains what is wrong.
struct ParsedArguments {
    std::optional<Invocation> invocation;
    std::string error;
};

// Sets the invocation's orientation from a name as cliOrientationCode reads
// it; returns the complaint when it names none.
std::optional<std::string> applyOrientation(Invocation& inv, std::string_view value);

// Reads the arguments after the program name. Thresholds must be decimal
// numbers as a whole (see parseStrictNumber); orientations are read by
// cliOrientationCode, other names must match exactly.
ParsedArguments parseArguments(const std::vector<std::string>& args);

// Resolves the keys of --objectives, --sort, --at-most and --at-least among
// the criteria in use, hyphens and underscores alike. Returns the complaint
// when a key names none.
std::optional<std::string> resolveCriterionKeys(Invocation& inv, const std::vector<Criterion>& criteria);

// The position from 1 of the glazing type a value names among the types:
// its position, or its name with or without trailing blanks.
std::optional<int> glazingTypeCode(const std::vector<std::string>& types, std::string_view value);
// Sets the criteria's glazing type from --glazing-type's value, among the
// dataset's types. Returns the complaint when the value names none.
std::optional<std::string> resolveGlazingType(Invocation& inv, const std::vector<std::string>& types);

// A threshold given on the command line: a decimal number with at most one
// sign, and nothing else. A number that underflows reads as the nearest
// double (zero or subnormal); one that overflows, or no number, gives none.
std::optional<double> parseStrictNumber(std::string_view text);

// The orientation code (1..8) of a name as a script may write it: in any
// case, with a hyphen for the blank ("south-west"), or abbreviated (N, NE,
// E, SE, S, SW, W, NW).
std::optional<int> cliOrientationCode(std::string_view text);

// A value quoted for a one-line complaint: control characters are shown
// escaped, so a value holding a line break cannot split the line.
std::string quoted(std::string_view text);

// What --version prints: the program and its version, one line.
std::string versionText();

// The help text, for a dataset of that many options.
std::string usageText(int optionCount);

}  // namespace vitrana::cli
