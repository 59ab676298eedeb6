// A building's candidates and their totals: a fixture of three options on
// two elevations worked out by hand, for every way a criterion adds up,
// then properties over random buildings against plain loops written here.
#include "core/selection/BuildingCandidates.h"
#include "core/selection/BuildingRanking.h"

#include "RankingFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace vitrana {
namespace {

// North and South as given, the other orientations zero.
OrientationRow northSouth(double north, double south)
{
    // Value-initialising the row sets the orientations not given to zero. Index 0 is orientation 1
    // and index 4 is orientation 5, the two that TwoElevations uses for its North and South.
    OrientationRow row{};
    row[0] = north;
    row[4] = south;
    return row;
}

// One option's hand-written figures. Cost and daylight hold for the whole option, while each row
// has a value per orientation. The tests fill it by position, so reordering the fields would
// silently move numbers to another criterion.
struct Figures {
    double cost, daylight;
    OrientationRow heating, cooling, carbon, lighting, comfort, glare;
};

// The dataset's own criteria, one for each way of adding up: carbon per m²
// of façade, lighting per m² of floor, comfort (higher is better) as a
// floor-weighted mean and glare as a peak, never added.
std::vector<OwnFigure> ownFigures()
{
    // The position in this list is the index passed to ownCriterionId: 0 carbon, 1 lighting, 2
    // comfort, 3 glare. The tests below select criteria by those indices, so a new criterion
    // belongs at the end.
    return {OwnFigure::named("carbon", "kgCO2e/m² façade area", false, AddingUp::PerFacadeArea),
            OwnFigure::named("lighting", "kWh/m² floor area", false, AddingUp::PerFloorArea),
            OwnFigure::named("comfort", "%", true, AddingUp::Mean),
            OwnFigure::named("glare", "index", false, AddingUp::Peak)};
}

// Builds the record through the shared fixture, then assigns the heating and cooling rows so that
// North and South can differ.
OptionRecord record(int number, const Figures& f)
{
    OptionRecord r = test::rankedRecord(number, f.cost, 0, 0, f.daylight);
    r.annualHeating = f.heating;
    r.annualCooling = f.cooling;
    // The same order as ownFigures, because nothing else ties a row to its criterion.
    r.own = {f.carbon, f.lighting, f.comfort, f.glare};
    return r;
}

FacadeDataset threeOptions()
{
    // Each entry reads in the order of Figures: option 1 costs 400 with daylight 2, heats at 30
    // north and 10 south, cools at 5 and 20, and so on to a glare of 1 and 2.
    return FacadeDataset::fromRecords({record(1, {400, 2, northSouth(30, 10), northSouth(5, 20), northSouth(50, 50),
                                                  northSouth(4, 6), northSouth(70, 90), northSouth(1, 2)}),
                                       record(2, {600, 4, northSouth(20, 15), northSouth(4, 10), northSouth(80, 80),
                                                  northSouth(2, 3), northSouth(60, 80), northSouth(3, 4)}),
                                       record(3, {500, 3, northSouth(25, 5), northSouth(6, 25), northSouth(60, 60),
                                                  northSouth(3, 5), northSouth(80, 70), northSouth(5, 6)})},
                                      {"Double"}, 1, ownFigures());
}

// North: 100 m² of façade serving 200 m² of floor; South: 50 and 300.
const BuildingInputs TwoElevations{{{"North", 1, 100, 200}, {"South", 5, 50, 300}}, CriterionId::Cost, {}, {}};

// Pairs criteria()[k] with totals[k], which run in parallel, and keys the result by name so that
// the expected values don't depend on the order of the criteria.
std::map<std::string, double> totalsByKey(const BuildingFigures& figures, const BuildingCandidate& c)
{
    std::map<std::string, double> totals;
    for (std::size_t k = 0; k < figures.criteria().size(); ++k)
        totals[std::string(figures.criteria()[k].key)] = c.totals[k];
    return totals;
}

TEST(BuildingTotalsByHand, EachCriterionAddsUpByItsRule)
{
    const FacadeDataset d = threeOptions();
    const BuildingFigures figures(d, TwoElevations);
    // Façade-area sums: cost 400·100 + 400·50 = 60000, carbon 50·150 = 7500.
    // Floor-area sums: heating 30·200 + 10·300 = 9000, cooling 5·200 +
    // 20·300 = 7000, total 16000, lighting 4·200 + 6·300 = 2600.
    // Floor-weighted means over 500 m²: daylight 2, comfort (70·200 +
    // 90·300) / 500 = 82. Glare is a peak: no total.
    const std::map<std::string, double> single1 = {
        {"cost", 60000}, {"annual-heating", 9000}, {"annual-cooling", 7000}, {"annual-total", 16000},
        {"daylight", 2}, {"carbon", 7500},         {"lighting", 2600},       {"comfort", 82}};
    // Comparing whole maps also fails on a key too many, such as a glare total. Exact equality is
    // fine here because the areas, figures and totals are all whole numbers that a double holds
    // exactly.
    EXPECT_EQ(totalsByKey(figures, buildingCandidate(figures, {1, 1})), single1);
    // Option 3 north, option 1 south: cost 500·100 + 400·50 = 70000,
    // heating 25·200 + 10·300 = 8000, cooling 6·200 + 20·300 = 7200,
    // carbon 60·100 + 50·50 = 8500, lighting 3·200 + 6·300 = 2400,
    // daylight (3·200 + 2·300) / 500 = 2.4, comfort (80·200 + 90·300) /
    // 500 = 86.
    const std::map<std::string, double> mixed31 = {
        {"cost", 70000},   {"annual-heating", 8000}, {"annual-cooling", 7200}, {"annual-total", 15200},
        {"daylight", 2.4}, {"carbon", 8500},         {"lighting", 2400},       {"comfort", 86}};
    // 2.4 has no exact binary form, so this case compares value by value with DOUBLE_EQ. The size
    // check beforehand catches an extra key, which the loop over the expected keys would miss.
    const std::map<std::string, double> actual = totalsByKey(figures, buildingCandidate(figures, {3, 1}));
    ASSERT_EQ(actual.size(), mixed31.size());
    for (const auto& [key, value] : mixed31)
        EXPECT_DOUBLE_EQ(actual.at(key), value) << key;
    // A criterion that is a peak has no index among the building's criteria, whether it is the
    // dataset's own or from the catalogue.
    EXPECT_FALSE(figures.criterionIndex(ownCriterionId(3)));  // glare
    EXPECT_FALSE(figures.criterionIndex(CriterionId::PeakCooling));
}

TEST(BuildingTotalsByHand, RunningCostFromTheDemands)
{
    const FacadeDataset d = threeOptions();
    BuildingInputs building = TwoElevations;
    // TwoElevations carries no energy prices, so the running cost comes back empty and not as
    // zero.
    EXPECT_FALSE(
        BuildingFigures(d, building).runningCost(buildingCandidate(BuildingFigures(d, building), {1, 1}).totals));
    // 0.09 £/kWh at 0.9 efficiency, 0.15 £/kWh at a COP of 3: 9000 · 0.1 +
    // 7000 · 0.05 = 1250 £/yr.
    building.energy = EnergyPrices{0.09, 0.9, 0.15, 3};
    const BuildingFigures figures(d, building);
    // Heating contributes 900 and cooling 350. The tolerance is there because prices such as 0.09
    // and 0.15 are not exact in binary.
    EXPECT_NEAR(*figures.runningCost(buildingCandidate(figures, {1, 1}).totals), 1250, 1e-9);
}

TEST(BuildingRankingByHand, FixedBoundsUnclampedScoresAndTheBestMixedSystem)
{
    const FacadeDataset d = threeOptions();
    const BuildingFigures figures(d, TwoElevations);
    // One brief per elevation, in the order of the elevations. With no threshold set, all three
    // options pass on both.
    const std::vector<FilterCriteria> briefs(2);
    const auto passing = passingByElevation(d, TwoElevations, briefs);
    // Comfort of the singles: 82, 72 and 74, so 72..82 scales it. The best
    // north is option 3 (80), south option 1 (90): 86, scoring (86 - 72) /
    // 10 = 1.4, above any single system.
    const CriterionWeights comfort = {{ownCriterionId(2), 1}};
    const std::vector<BuildingCandidate> candidates =
        buildingCandidates(figures, passing, CandidateKinds::Both, comfort);
    // Three single systems come first, then the one mixed system the weights pick out, which is
    // why back() is the mixed one.
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(candidates.back().options, (std::vector<int>{3, 1}));
    EXPECT_EQ(candidates.back().kind, CandidateKind::Mixed);
    const Ranking ranking = rankCandidates(candidateFigures(figures, candidates), comfort);
    // The ranking numbers candidates by their place in the list, counted from 1, and not by the
    // dataset's option number: 4 is the mixed system {3, 1}.
    EXPECT_EQ(ranking.options[0].option, 4);
    // The score goes past 1 because the scale comes from the single systems alone. Clamping it, or
    // letting the mixed system widen the scale to 72..86, would give 1.0 here.
    EXPECT_DOUBLE_EQ(ranking.options[0].score, 1.4);
    EXPECT_DOUBLE_EQ(ranking.options[1].score, 1.0);  // option 1
    // By cost each elevation's cheapest is option 1: no mixed system beyond
    // the single one.
    const CriterionWeights cost = {{CriterionId::Cost, 1}};
    // The best mix would be {1, 1}, which is single system 1 again, so it is dropped and a list of
    // mixed systems alone is empty.
    EXPECT_EQ(buildingCandidates(figures, passing, CandidateKinds::Mixed, cost).size(), 0u);
    // Scaled 60000..90000: option 1 scores 1, option 3 0.5, option 2 0.
    const auto singles = buildingCandidates(figures, passing, CandidateKinds::Single, cost);
    // Over 150 m² of façade the totals are 60000, 90000 and 75000, so option 3 scores (90000 -
    // 75000) / 30000 = 0.5. With only singles listed, place and option number happen to agree.
    const Ranking byCost = rankCandidates(candidateFigures(figures, singles), cost);
    EXPECT_EQ(byCost.options[1].option, 3);
    EXPECT_DOUBLE_EQ(byCost.options[1].score, 0.5);
}

TEST(BuildingRankingByHand, TiesGoToSingleSystemsThenLowerOptionsInElevationOrder)
{
    // Options 1 and 2 alike in every figure: every candidate ties.
    const Figures same{500,
                       3,
                       northSouth(20, 20),
                       northSouth(10, 10),
                       northSouth(60, 60),
                       northSouth(3, 3),
                       northSouth(70, 70),
                       northSouth(1, 1)};
    // The records go in as 2 then 1, so the expected order below can't come from the order of
    // input.
    const FacadeDataset d = FacadeDataset::fromRecords({record(2, same), record(1, same)}, {"Double"}, 1, ownFigures());
    const BuildingFigures figures(d, TwoElevations);
    const auto passing = passingByElevation(d, TwoElevations, std::vector<FilterCriteria>(2));
    const CriterionWeights weights = {{CriterionId::Cost, 1}, {ownCriterionId(0), 2}};
    // Mixed systems handed in by the caller, deliberately out of order. {2, 2} repeats a single
    // system and must not appear twice.
    const std::vector<std::vector<int>> given = {{2, 1}, {1, 2}, {2, 2}};
    const auto candidates = buildingCandidates(figures, passing, CandidateKinds::Both, weights, given);
    std::vector<std::vector<int>> listed;
    for (const BuildingCandidate& c : candidates)
        listed.push_back(c.options);
    // Singles first by option number, then mixed systems compared elevation by elevation, so {1,
    // 2} precedes {2, 1}. The best mix found under a full tie is {1, 1}, already listed as a
    // single.
    EXPECT_EQ(listed, (std::vector<std::vector<int>>{{1, 1}, {2, 2}, {1, 2}, {2, 1}}));
    const RankingFigures ranked = candidateFigures(figures, candidates);
    const Ranking ranking = rankCandidates(ranked, weights);
    // With equal scores the ranking falls back on list order, so place i holds candidate i + 1.
    for (std::size_t i = 0; i < ranking.options.size(); ++i)
        EXPECT_EQ(ranking.options[i].option, static_cast<int>(i) + 1);
    // A tie the list's order gives to another is no win.
    for (int candidate = 2; candidate <= 4; ++candidate) {
        // Candidate 1 ties with each of the others whatever the weights and stands earlier in the
        // list, so it counts as beating them at all times.
        const WinningChance chance = candidateChance(ranked, weights, candidate);
        EXPECT_FALSE(chance.canWin) << candidate;
        EXPECT_EQ(chance.alwaysBeatenBy.front(), 1) << candidate;
    }
}

// --- Properties over random buildings ---

FacadeDataset randomOwnDataset(std::mt19937& random, int count)
{
    // The shared generator supplies the catalogue figures. Its records are rebuilt one by one
    // below, since the own figures have to be in the records before fromRecords is called.
    const FacadeDataset plain = test::randomDataset(random, count);
    std::uniform_real_distribution<double> figure(1.0, 100.0);
    std::vector<OptionRecord> records;
    for (int n : plain.optionNumbers()) {
        OptionRecord r = test::rankedRecord(n, plain.FacCost(n), 0, 0, plain.DaylightFactors(n));
        // The dataset's accessors count orientations from 1 and the rows from 0, hence o - 1.
        for (int o = 1; o <= OrientationCount; ++o) {
            r.annualHeating[o - 1] = plain.AnnualHeating(n, o);
            r.annualCooling[o - 1] = plain.AnnualCooling(n, o);
            r.peakCooling[o - 1] = plain.PeakCooling(n, o);
        }
        // Four rows, one for each entry of ownFigures and in that order. The row starts
        // uninitialised, and the loop by reference fills every orientation.
        for (int f = 0; f < 4; ++f) {
            OrientationRow row;
            for (double& v : row)
                v = figure(random);
            r.own.push_back(row);
        }
        records.push_back(std::move(r));
    }
    return FacadeDataset::fromRecords(std::move(records), {"Double"}, 1, ownFigures());
}

BuildingInputs randomBuilding(std::mt19937& random)
{
    std::uniform_int_distribution<int> orientation(1, OrientationCount);
    std::uniform_real_distribution<double> area(10, 500);
    BuildingInputs b;
    // At least one elevation, so the tests can use briefs[0], and with areas of 10 or more the
    // floor area that a mean divides by is never zero.
    const int count = std::uniform_int_distribution<int>(1, MaxElevations)(random);
    // Braced initialisation evaluates its parts left to right, which fixes the order of the draws:
    // orientation, façade area, floor area. Orientations may repeat between elevations.
    for (int e = 0; e < count; ++e)
        b.elevations.push_back({"E" + std::to_string(e), orientation(random), area(random), area(random)});
    return b;
}

// A total worked out straight from the dataset, by the rule.
double plainTotal(const FacadeDataset& d, const BuildingInputs& b, const Criterion& c, const std::vector<int>& options)
{
    double sum = 0.0;
    double floor = 0.0;
    for (std::size_t e = 0; e < options.size(); ++e) {
        const Elevation& el = b.elevations[e];
        // Means and floor-area sums both weight by floor; only the mean is divided at the end. For
        // daylight of option 3 north and 1 south: 3·200 + 2·300 = 1200, over 500 gives 2.4. A peak
        // has no branch here, so callers pass only criteria that add up.
        const double area = c.addingUp == AddingUp::PerFacadeArea ? el.facadeArea : el.floorArea;
        sum += c.valueOf(d, options[e], el.orientation) * area;
        floor += el.floorArea;
    }
    return c.addingUp == AddingUp::Mean ? sum / floor : sum;
}

TEST(BuildingCandidateProperties, TotalsMatchAPlainRecomputation)
{
    // A fixed seed repeats the same buildings on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(31);
    for (int round = 0; round < 20; ++round) {
        const FacadeDataset d = randomOwnDataset(random, 12);
        const BuildingInputs b = randomBuilding(random);
        const BuildingFigures figures(d, b);
        ASSERT_EQ(figures.criteria().size(), 8u);  // 5 of the catalogue, 3 own; no peaks
        // The upper end has to match the count given to randomOwnDataset above.
        std::uniform_int_distribution<int> pick(1, 12);
        std::vector<int> options;
        for (std::size_t e = 0; e < b.elevations.size(); ++e)
            options.push_back(pick(random));
        const BuildingCandidate mixed = buildingCandidate(figures, options);
        for (std::size_t k = 0; k < figures.criteria().size(); ++k) {
            const double expected = plainTotal(d, b, figures.criteria()[k], options);
            // The tolerance is relative, because totals range from small means to large sums and
            // the two sides may round in a different order.
            EXPECT_NEAR(mixed.totals[k], expected, 1e-9 * std::abs(expected)) << figures.criteria()[k].key;
        }
    }
}

TEST(BuildingCandidateProperties, AMixedSystemOfOneOptionIsThatSingleSystem)
{
    std::mt19937 random(7);
    const FacadeDataset d = randomOwnDataset(random, 15);
    const BuildingInputs b = randomBuilding(random);
    const BuildingFigures figures(d, b);
    const auto passing = passingByElevation(d, b, std::vector<FilterCriteria>(b.elevations.size()));
    // A single system's options repeat one number for every elevation. Feeding that list back
    // through buildingCandidate must give an equal candidate, with no tolerance.
    const auto singles = buildingCandidates(figures, passing, CandidateKinds::Single, {{CriterionId::Cost, 1}});
    for (const BuildingCandidate& single : singles)
        EXPECT_EQ(buildingCandidate(figures, single.options), single);
}

// Tightens one ticked threshold of one elevation: lowers an at-most, raises
// the daylight's at-least.
void tighten(FilterCriteria& brief, std::mt19937& random)
{
    const std::size_t t = std::uniform_int_distribution<std::size_t>(0, ThresholdCount - 1)(random);
    std::optional<double>& threshold = brief.thresholds[t];
    const bool atLeast = ThresholdCriteria[t].id == CriterionId::DaylightFactor;
    // An unset threshold becomes set, which also tightens, as no limit turns into one. A set one
    // moves by a fifth: a cost limit of 700 drops to 560. The reference writes the change straight
    // into the brief.
    threshold = threshold ? *threshold * (atLeast ? 1.2 : 0.8) : (atLeast ? 3.0 : 200.0);
}

TEST(BuildingCandidateProperties, TighteningAnElevationsBriefNeverAddsACandidate)
{
    std::mt19937 random(3);
    for (int round = 0; round < 30; ++round) {
        const FacadeDataset d = randomOwnDataset(random, 30);
        const BuildingInputs b = randomBuilding(random);
        const BuildingFigures figures(d, b);
        const CriterionWeights weights = {{CriterionId::Cost, 1}, {ownCriterionId(2), 1}};
        std::vector<FilterCriteria> briefs(b.elevations.size());
        briefs[0].threshold(CriterionId::Cost) = 700;
        // This list has to be taken before the call to tighten, which alters the briefs in place.
        const auto before =
            buildingCandidates(figures, passingByElevation(d, b, briefs), CandidateKinds::Both, weights);
        tighten(briefs[std::uniform_int_distribution<std::size_t>(0, briefs.size() - 1)(random)], random);
        const auto after = buildingCandidates(figures, passingByElevation(d, b, briefs), CandidateKinds::Both, weights);
        for (const BuildingCandidate& c : after) {
            // Only singles are looked up in the earlier list. When the tightened brief rejects
            // part of the best mix, a different mix takes its place, and that one was not listed
            // before.
            if (c.kind == CandidateKind::Single) {
                EXPECT_NE(std::find(before.begin(), before.end(), c), before.end());
            }
        }
        // The best mixed system can only get worse.
        const auto best = [&](const std::vector<BuildingCandidate>& list) {
            // Scores from two lists compare only if both are scaled by the same bounds, so this
            // also checks that the bounds don't follow the candidates that happen to pass.
            const Ranking r = rankCandidates(candidateFigures(figures, list), weights);
            // An empty list scores below any real one, so candidates appearing where there were
            // none before would fail the check.
            return r.options.empty() ? -1e300 : r.options.front().score;
        };
        if (!after.empty()) {
            EXPECT_LE(best(after), best(before) + 1e-12);
        }
    }
}

TEST(BuildingRankingProperties, RankingInvariantsHoldOverTheBuilding)
{
    std::mt19937 random(11);
    // Only criteria that add up over a building are drawn from; peaks have no total to weigh.
    const std::vector<CriterionId> ids = {CriterionId::Cost,        CriterionId::AnnualHeating,
                                          CriterionId::AnnualTotal, CriterionId::DaylightFactor,
                                          ownCriterionId(0),        ownCriterionId(2)};
    for (int round = 0; round < 20; ++round) {
        const FacadeDataset d = randomOwnDataset(random, 25);
        const BuildingInputs b = randomBuilding(random);
        const BuildingFigures figures(d, b);
        const CriterionWeights weights = test::randomWeights(random, ids);
        ASSERT_TRUE(validBuildingWeights(figures, weights));
        const auto passing = passingByElevation(d, b, std::vector<FilterCriteria>(b.elevations.size()));
        const auto candidates = buildingCandidates(figures, passing, CandidateKinds::Both, weights);
        const RankingFigures ranked = candidateFigures(figures, candidates);
        const Ranking ranking = rankCandidates(ranked, weights);
        ASSERT_EQ(ranking.options.size(), candidates.size());
        // The best mixed system scores at least as well as every single one.
        if (candidates.back().kind == CandidateKind::Mixed) {
            // The mixed system is last in the list, so its number is the size of the list.
            const auto mixed = std::find_if(ranking.options.begin(), ranking.options.end(), [&](const RankedOption& o) {
                return o.option == static_cast<int>(candidates.size());
            });
            // The score is a weighted sum of totals that add up by elevation, so taking the best
            // option on each elevation gives the best building. A mix equal to a single system
            // isn't listed, so there is no tie with itself.
            EXPECT_EQ(mixed->rank, 1);
        }
        for (std::size_t i = 0; i < ranking.options.size(); ++i) {
            const RankedOption& o = ranking.options[i];
            // Ranks run 1, 2, 3 without gaps or sharing, even where scores are equal.
            EXPECT_EQ(o.rank, static_cast<int>(i) + 1);
            double sum = 0;
            for (double part : o.contributions)
                sum += part;
            EXPECT_NEAR(sum, o.score, 1e-12);
            if (i > 0) {
                const RankedOption& p = ranking.options[i - 1];
                // Scores are compared exactly, as the fallback to the lower number applies only to
                // identical scores.
                EXPECT_TRUE(p.score > o.score || (p.score == o.score && p.option < o.option));
            }
        }
        // Every candidate that can win comes first under the weights given.
        for (int c = 1; c <= static_cast<int>(candidates.size()); c += 5) {
            const WinningChance chance = candidateChance(ranked, weights, c);
            if (chance.canWin) {
                EXPECT_EQ(rankCandidates(ranked, chance.nearestWeights).options.front().option, c);
            }
        }
    }
}

TEST(BuildingRankingProperties, FirstPlaceHoldsInsideItsStabilityAndChangesPastIt)
{
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        const FacadeDataset d = randomOwnDataset(random, 20);
        const BuildingInputs b = randomBuilding(random);
        const BuildingFigures figures(d, b);
        const CriterionWeights weights = {{CriterionId::Cost, 1.5}, {ownCriterionId(1), 1}};
        const auto passing = passingByElevation(d, b, std::vector<FilterCriteria>(b.elevations.size()));
        const RankingFigures ranked =
            candidateFigures(figures, buildingCandidates(figures, passing, CandidateKinds::Both, weights));
        const Ranking ranking = rankCandidates(ranked, weights);
        // Stability runs parallel to the weights: interval k says how far weight k alone can move,
        // the others held, before first place changes.
        for (std::size_t k = 0; k < ranking.stability.size(); ++k) {
            const StabilityInterval& s = ranking.stability[k];
            // Without an upper end, or a candidate named to take over there, there is nothing to
            // check past the interval.
            if (!s.high || !s.above)
                continue;
            CriterionWeights moved = weights;
            // Halfway between the lower end and the present weight is inside the interval: from
            // 1.5 with a lower end of 0.5 it would be 1.0.
            moved[k].weight = (s.low + s.weight) / 2;
            EXPECT_EQ(rankCandidates(ranked, moved).options.front().option, ranking.options.front().option);
            // A step of 0.1% past the upper end, so 2 becomes about 2.002. The small constant
            // still moves the weight off an upper end of zero.
            moved[k].weight = *s.high * 1.001 + 1e-9;
            EXPECT_EQ(rankCandidates(ranked, moved).options.front().option, *s.above);
        }
    }
}

}  // namespace
}  // namespace vitrana
