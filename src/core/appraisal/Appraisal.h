#pragma once

#include "core/appraisal/LifeFigures.h"
#include "core/appraisal/LifeTerms.h"
#include "core/selection/BuildingAssessment.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana {

// A system's (or one of its elevations') totals over the period against
// the benchmark option's on the same elevations.
struct LifeAppraisal {
    LifeTotals totals;
    // This minus the benchmark's.
    double deltaLifeCycleCost = 0.0;
    double deltaWholeLifeCarbon = 0.0;
    Paybacks paybacks;
};

// A system, given as one option per elevation: the building's totals and
// each elevation's, in the building's order.
struct SystemAppraisal {
    LifeAppraisal building;
    std::vector<LifeAppraisal> elevations;
};

// The keys of an appraisal's fields, in the order the command line's JSON
// and CSV and the windows' exports give them: "a1_a3", "b4", "b6", "c",
// "whole_life_carbon", "whole_life_carbon_per_floor_m2", "life_cycle_cost",
// "delta_life_cycle_cost", "delta_whole_life_carbon",
// "discounted_payback_years", "carbon_payback_years", "not_stated".
const std::vector<std::string_view>& lifeFieldKeys();

// The life measure of totals: kgCO2e or £.
double lifeMeasure(const LifeTotals& totals, LifeMeasure measure);

// Appraises the systems of one building under one set of inputs; the year
// tables and the benchmark are worked out once. Keeps a reference to the
// dataset.
class BuildingAppraiser {
public:
    // A building of 1..MaxElevations elevations with valid areas (see
    // isValidArea) and energy (isValidEnergy), and inputs without a problem
    // (appraisalProblem) and a service life in every option of at least
    // one year (the dataset reader's check).
    BuildingAppraiser(const FacadeDataset& dataset, const BuildingInputs& building, AppraisalInputs inputs);

    const AppraisalInputs& inputs() const { return m_inputs; }
    const AppraisalYears& years() const { return m_years; }
    // The inputs taken as 0, as LifeColumns::notStated lists them.
    const std::vector<std::string>& notStated() const { return m_notStated; }

    // One option on one elevation.
    LifeTerms terms(int option, const Elevation& elevation) const;
    // A system of one option per elevation, in the building's order.
    SystemAppraisal appraise(std::span<const int> options) const;
    SystemAppraisal appraiseSingle(int option) const;
    CumulativeCurves curves(std::span<const int> options) const;
    CumulativeCurves benchmarkCurves() const;
    // Chooses each elevation's best passing option by a life measure, ties
    // by option number; valid while the appraiser is.
    ElevationChooser chooser(LifeMeasure measure) const;

private:
    std::vector<LifeTerms> systemTerms(std::span<const int> options) const;
    LifeAppraisal against(const LifeTotals& totals, std::span<const LifeTerms> terms,
                          std::span<const LifeTerms> benchmark, const LifeTotals& benchmarkTotals) const;

    const FacadeDataset& m_dataset;
    BuildingInputs m_building;
    AppraisalInputs m_inputs;
    AppraisalYears m_years;
    LifeColumns m_columns;
    std::vector<std::string> m_notStated;
    std::vector<LifeTerms> m_benchmark;
    std::vector<LifeTotals> m_benchmarkTotals;
    LifeTotals m_benchmarkBuilding;
};

// A building's assessment with each system's appraisal: the single systems
// in the assessment's order, and the per-elevation choice when every
// elevation has one. When the building's byLife is set, the single systems
// are ordered by it (ties keep their order), each elevation's best is chosen
// by it, and the choice's difference is to the first system so ordered.
struct AppraisedBuilding {
    BuildingAssessment assessment;
    std::vector<SystemAppraisal> singleSystems;
    std::optional<SystemAppraisal> perElevation;
    std::vector<std::string> notStated;
};

AppraisedBuilding appraiseBuilding(const FacadeDataset& dataset, const FilterCriteria& criteria,
                                   const BuildingInputs& building, const AppraisalInputs& inputs);
// The same with each elevation under its own criteria, as assessBuilding
// takes them.
// An assessment already made of the building appraised, when the building
// is not ordered by a life total (which chooses each elevation's best by the
// appraisal): what the above give for that assessment.
AppraisedBuilding appraiseAssessment(const FacadeDataset& dataset, BuildingAssessment assessment,
                                     const BuildingInputs& building, const AppraisalInputs& inputs);
AppraisedBuilding appraiseBuildingWithBriefs(const FacadeDataset& dataset, std::span<const FilterCriteria> briefs,
                                             const BuildingInputs& building, const AppraisalInputs& inputs);

}  // namespace vitrana
