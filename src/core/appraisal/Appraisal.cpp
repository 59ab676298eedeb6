/*
 * Sets the whole-life totals of facade systems against those of the dataset's benchmark option,
 * for each elevation and for the building. The appraiser's constructor works out the year tables
 * and the benchmark; terms() then turns one option on one elevation into quantities, lifeTotals()
 * sums them over the years, and against() takes differences and paybacks. The free functions at
 * the end appraise the systems of an assessment and reorder them when a life measure is set. In
 * that case the appraiser must exist before the assessment runs, because its chooser picks each
 * elevation's option.
 */
#include "core/appraisal/Appraisal.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vitrana {
namespace {

// Puts the single systems and their appraisals in the order of a life
// measure, ties keeping their order, and measures the per-elevation choice
// against the new first.
void orderByLife(AppraisedBuilding& building, LifeMeasure measure)
{
    std::vector<SingleSystem>& systems = building.assessment.singleSystems;
    // Indexes are sorted instead of the systems, so that one permutation can be applied to both
    // parallel vectors. Measures of 50, 30 and 40 give the order 1, 2, 0.
    std::vector<std::size_t> order(systems.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return lifeMeasure(building.singleSystems[a].building.totals, measure)
               < lifeMeasure(building.singleSystems[b].building.totals, measure);
    });
    std::vector<SingleSystem> orderedSystems;
    std::vector<SystemAppraisal> orderedAppraisals;
    for (std::size_t i : order) {
        orderedSystems.push_back(std::move(systems[i]));
        orderedAppraisals.push_back(std::move(building.singleSystems[i]));
    }
    systems = std::move(orderedSystems);
    building.singleSystems = std::move(orderedAppraisals);
    PerElevationChoice& choice = building.assessment.perElevation;
    // This has to follow the reassignment above: systems refers to the assessment's own vector, so
    // front() is now the system with the lowest life measure.
    if (choice.totals && !systems.empty())
        choice.differenceToBestSingle = difference(*choice.totals, systems.front().totals);
}

// The systems of an assessment appraised, in the order of the building's
// life total when it has one.
AppraisedBuilding appraised(const BuildingAppraiser& appraiser, const BuildingInputs& building,
                            BuildingAssessment assessment)
{
    AppraisedBuilding result;
    // The parameter is empty-handed after this move, so everything below reads the assessment
    // through result.
    result.assessment = std::move(assessment);
    result.singleSystems.reserve(result.assessment.singleSystems.size());
    for (const SingleSystem& system : result.assessment.singleSystems)
        result.singleSystems.push_back(appraiser.appraiseSingle(system.option));
    // Both vectors must be filled first, since the reordering uses the same index in each.
    if (building.byLife)
        orderByLife(result, *building.byLife);
    const PerElevationChoice& choice = result.assessment.perElevation;
    if (choice.totals) {
        std::vector<int> options;
        // Each choice is dereferenced without a test, which relies on totals being set only when
        // every elevation has a chosen option.
        for (const std::optional<int>& option : choice.choices)
            options.push_back(*option);
        result.perElevation = appraiser.appraise(options);
    }
    result.notStated = appraiser.notStated();
    return result;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is the order of the exported fields.
const std::vector<std::string_view>& lifeFieldKeys()
{
    static const std::vector<std::string_view> keys = {"a1_a3",
                                                       "b4",
                                                       "b6",
                                                       "c",
                                                       "whole_life_carbon",
                                                       "whole_life_carbon_per_floor_m2",
                                                       "life_cycle_cost",
                                                       "delta_life_cycle_cost",
                                                       "delta_whole_life_carbon",
                                                       "discounted_payback_years",
                                                       "carbon_payback_years",
                                                       "not_stated"};
    return keys;
}

double lifeMeasure(const LifeTotals& totals, LifeMeasure measure)
{
    return measure == LifeMeasure::WholeLifeCarbon ? totals.wholeLifeCarbon() : totals.lifeCycleCost();
}

// The initialisers depend on the order in which the members are declared: m_years reads m_inputs,
// the member, because the parameter has been moved from, and m_notStated asks m_columns. The body
// calls terms(), which needs the building, inputs and columns in place.
BuildingAppraiser::BuildingAppraiser(const FacadeDataset& dataset, const BuildingInputs& building,
                                     AppraisalInputs inputs)
    : m_dataset(dataset), m_building(building), m_inputs(std::move(inputs)), m_years(m_inputs), m_columns(dataset),
      m_notStated(m_columns.notStated(building.energy.has_value()))
{
    const int benchmark = dataset.benchmarkOption();
    for (const Elevation& elevation : m_building.elevations) {
        // The benchmark vectors grow in step with the elevations, so index e means the same
        // elevation in all of them. appraise() depends on this.
        m_benchmark.push_back(terms(benchmark, elevation));
        m_benchmarkTotals.push_back(lifeTotals(m_years, m_benchmark.back()));
        m_benchmarkBuilding += m_benchmarkTotals.back();
    }
}

LifeTerms BuildingAppraiser::terms(int option, const Elevation& elevation) const
{
    const OptionLife life = m_columns.at(option, elevation.orientation, m_inputs.serviceLife);
    // The negated comparison also refuses a service life that is not a number, which a plain "less
    // than 1" would let through.
    if (!(life.serviceLife >= 1.0))
        throw std::invalid_argument("option " + std::to_string(option) + " has a service life under a year");
    // Without energy prices nothing is paid to run the plant, and what is
    // delivered is the demand.
    const EnergyPrices energy = m_building.energy.value_or(EnergyPrices{0.0, 1.0, 0.0, 1.0});
    const double floor = elevation.floorArea;
    LifeTerms t;
    // Embodied carbon, end of life, capital and maintenance scale with the facade area, whereas
    // the energy figures below scale with the floor area.
    t.embodiedCarbon = life.embodiedCarbon * elevation.facadeArea;
    t.endOfLifeCarbon = life.endOfLifeCarbon * elevation.facadeArea;
    t.capital = m_dataset.FacCost(option) * elevation.facadeArea;
    t.serviceLife = life.serviceLife;
    t.replacements = replacementsWithin(m_inputs.period, life.serviceLife);
    // A demand of 40 per square metre over a floor of 100, at an efficiency of 0.8, gives 40 × 100
    // / 0.8 = 5000 delivered. Cooling is divided by its COP in the same way, and both prices apply
    // to the delivered amount, not to the demand.
    t.heatDelivered = m_dataset.AnnualHeating(option, elevation.orientation) * floor / energy.heatEfficiency;
    t.coolDelivered = m_dataset.AnnualCooling(option, elevation.orientation) * floor / energy.coolCop;
    t.runningCost = t.heatDelivered * energy.heatPrice + t.coolDelivered * energy.coolPrice;
    t.maintenanceCost = life.maintenanceCost * elevation.facadeArea;
    t.floorArea = floor;
    return t;
}

std::vector<LifeTerms> BuildingAppraiser::systemTerms(std::span<const int> options) const
{
    // Options and elevations are paired by position below, so a different length would read past
    // the end of one or leave part of the other out.
    if (options.size() != m_building.elevations.size())
        throw std::invalid_argument("a system has one option per elevation");
    std::vector<LifeTerms> result;
    result.reserve(options.size());
    for (std::size_t e = 0; e < options.size(); ++e)
        result.push_back(terms(options[e], m_building.elevations[e]));
    return result;
}

// Positive differences mean that the system costs or emits more than the benchmark. The terms and
// the benchmark must cover the same elevations in the same order as the totals passed with them.
LifeAppraisal BuildingAppraiser::against(const LifeTotals& totals, std::span<const LifeTerms> terms,
                                         std::span<const LifeTerms> benchmark, const LifeTotals& benchmarkTotals) const
{
    return {totals, totals.lifeCycleCost() - benchmarkTotals.lifeCycleCost(),
            totals.wholeLifeCarbon() - benchmarkTotals.wholeLifeCarbon(), paybacks(m_years, terms, benchmark)};
}

SystemAppraisal BuildingAppraiser::appraise(std::span<const int> options) const
{
    const std::vector<LifeTerms> all = systemTerms(options);
    SystemAppraisal result;
    result.elevations.reserve(all.size());
    LifeTotals building;
    for (std::size_t e = 0; e < all.size(); ++e) {
        const LifeTotals totals = lifeTotals(m_years, all[e]);
        building += totals;
        // Spans of length one let a single elevation go through the same comparison as the whole
        // building.
        result.elevations.push_back(
            against(totals, std::span(&all[e], 1), std::span(&m_benchmark[e], 1), m_benchmarkTotals[e]));
    }
    // The building's paybacks are worked out from the terms of all its elevations together, not
    // combined from the paybacks of the single elevations; only the totals are added up.
    result.building = against(building, all, m_benchmark, m_benchmarkBuilding);
    return result;
}

SystemAppraisal BuildingAppraiser::appraiseSingle(int option) const
{
    // A single system is the per-elevation case with the same option repeated, so option 7 on
    // three elevations is appraised as 7, 7, 7.
    const std::vector<int> options(m_building.elevations.size(), option);
    return appraise(options);
}

CumulativeCurves BuildingAppraiser::curves(std::span<const int> options) const
{
    return cumulativeCurves(m_years, systemTerms(options));
}

CumulativeCurves BuildingAppraiser::benchmarkCurves() const { return cumulativeCurves(m_years, m_benchmark); }

ElevationChooser BuildingAppraiser::chooser(LifeMeasure measure) const
{
    // The lambda holds a pointer to the appraiser, not a copy. It takes the first passing option
    // without a test, so the list must not be empty.
    return [this, measure](const Elevation& elevation, std::span<const int> passing) {
        int best = passing.front();
        double bestValue = lifeMeasure(lifeTotals(m_years, terms(best, elevation)), measure);
        for (int option : passing.subspan(1)) {
            const double value = lifeMeasure(lifeTotals(m_years, terms(option, elevation)), measure);
            // The strict comparison keeps the earlier option on a tie, so ties go to the lowest
            // number as long as the passing options come in rising order.
            if (value < bestValue) {
                best = option;
                bestValue = value;
            }
        }
        return best;
    };
}

AppraisedBuilding appraiseBuilding(const FacadeDataset& dataset, const FilterCriteria& criteria,
                                   const BuildingInputs& building, const AppraisalInputs& inputs)
{
    return appraiseBuildingWithBriefs(dataset, std::span(&criteria, 1), building, inputs);
}

AppraisedBuilding appraiseBuildingWithBriefs(const FacadeDataset& dataset, std::span<const FilterCriteria> briefs,
                                             const BuildingInputs& building, const AppraisalInputs& inputs)
{
    const BuildingAppraiser appraiser(dataset, building, inputs);
    // The chooser is used only during this call, while the local appraiser it points to still
    // exists. Without a life measure the assessment applies its own choice.
    return appraised(appraiser, building,
                     building.byLife
                         ? assessBuildingWithBriefs(dataset, briefs, building, appraiser.chooser(*building.byLife))
                         : assessBuildingWithBriefs(dataset, briefs, building));
}

AppraisedBuilding appraiseAssessment(const FacadeDataset& dataset, BuildingAssessment assessment,
                                     const BuildingInputs& building, const AppraisalInputs& inputs)
{
    // Such an assessment would need its per-elevation options chosen by the appraiser's chooser,
    // and reordering the single systems afterwards could not change options already picked.
    if (building.byLife)
        throw std::invalid_argument("a building ordered by a life total is assessed by its appraisal");
    return appraised(BuildingAppraiser(dataset, building, inputs), building, std::move(assessment));
}

}  // namespace vitrana
