#pragma once

#include "core/appraisal/AppraisalInputs.h"
#include "core/selection/BuildingInputs.h"
#include "core/selection/CriterionWeights.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/Shortlist.h"

#include <optional>
#include <string>

namespace vitrana {

// The dataset a project was made with: the built-in one, or a file named
// by its path (as the project file gives it) and the SHA-256 of its bytes.
struct ProjectDataset {
    bool builtIn = true;
    std::string path;
    std::string sha256;

    bool operator==(const ProjectDataset&) const = default;
};

// The system decided on for the building: one option per elevation, in
// their order (a single system repeats one number), and why.
struct BuildingDecision {
    std::vector<int> options;
    std::string note;

    bool operator==(const BuildingDecision&) const = default;
};

// The weight of a criterion of a dataset file's own, kept by its field
// name ("embodied_carbon"), so that it outlives a dataset without it.
struct OwnCriterionWeight {
    std::string field;
    double weight = 0.0;

    bool operator==(const OwnCriterionWeight&) const = default;
};

// Everything a project keeps: the question (orientation, criteria and
// thresholds as typed), the candidates and what was decided of them, the
// ranking's weights and the building. The glazing type is kept by name, as
// the dataset lists it, so that it survives a dataset whose list differs.
struct Project {
    std::string name;
    ProjectDataset dataset;
    std::string orientation = "North";
    std::array<ThresholdInput, ThresholdCount> thresholds = FilterInputs().thresholds;
    bool glazingTypeTicked = false;
    std::string glazingType;
    bool shadingTicked = false;
    Shortlist shortlist;
    std::string notes;
    // The built-in criteria's weights, and those of a dataset's own
    // criteria by name (ProjectWeights.h gives both for a dataset).
    CriterionWeights weights;
    std::vector<OwnCriterionWeight> ownWeights;
    std::optional<BuildingInputs> building;
    // The whole-life appraisal's inputs, once the user has set them.
    std::optional<AppraisalInputs> appraisal;
    // Only with a building, one option for each of its elevations.
    std::optional<BuildingDecision> decision;
    // The fields of the file it was read from that this program does not
    // know, as a JSON object with its keys sorted; saving writes them back.
    std::string unknownFields;

    bool operator==(const Project&) const = default;
};

}  // namespace vitrana
