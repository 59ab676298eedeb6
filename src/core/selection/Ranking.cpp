/*
 * Ranks options by a weighted mean of normalised criterion figures and tells how far each weight
 * can move before first place changes. RankingFigures holds one column per criterion and one row
 * per option, with 1 as the best figure and 0 as the worst. rankOptions maps options to rows, sums
 * the weighted figures, sorts, and then has stabilityOf compare the winner with each rival.
 * Weights must pass validWeights and name criteria the figures hold before rankOptions is called.
 * alwaysBeats answers for all weightings at once, from the figures alone.
 */
#include "core/selection/Ranking.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

namespace vitrana {
namespace {

// The rows of the catalogue that rank, read from it once.
const std::vector<CriterionId>& rankingIds()
{
    // Built on the first call and kept, so the span handed out by rankingCriterionIds stays valid.
    static const std::vector<CriterionId> ids = [] {
        std::vector<CriterionId> rows;
        for (std::size_t i = 0; i < CriterionCatalogue.size(); ++i) {
            if (CriterionCatalogue[i].ranks)
                rows.push_back(static_cast<CriterionId>(i));
        }
        return rows;
    }();
    return ids;
}

// Maps the best figure to 1 and the worst to 0. Where lower is better, 20, 30 and 60 become 1,
// 0.75 and 0, as (20 + 40 - 30) / 40 is 0.75.
std::vector<double> normalisedColumn(const FacadeDataset& dataset, const Criterion& c, int orientation)
{
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(dataset.optionCount()));
    for (int option : dataset.optionNumbers())
        values.push_back(c.valueOf(dataset, option, orientation));
    // Dereferencing these needs at least one option in the dataset.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const double low = *lowest;
    const double span = *highest - low;
    // Figures far apart (-1e308 and 1e308) are a span too wide for a
    // double; their halves are not, and give the same ratios.
    const double scale = std::isfinite(span) ? 1.0 : 0.5;
    const double scaledLow = low * scale;
    const double scaledSpan = *highest * scale - scaledLow;
    for (double& v : values) {
        // With all figures equal there is nothing to divide by; each option gets the best figure,
        // so the criterion favours none.
        if (span == 0.0)
            v = 1.0;
        else
            v = c.lowerIsBetter() ? (scaledLow + scaledSpan - v * scale) / scaledSpan
                                  : (v * scale - scaledLow) / scaledSpan;
    }
    return values;
}

// The weighted sums Σ wₖ·gₖ of the options in rows, by row.
std::vector<double> weightedSums(const RankingFigures& figures, const CriterionWeights& weights,
                                 std::span<const std::size_t> rows)
{
    std::vector<double> sums(rows.size(), 0.0);
    for (const CriterionWeight& w : weights) {
        const std::span<const double> column = figures.column(w.id);
        for (std::size_t i = 0; i < rows.size(); ++i)
            sums[i] += w.weight * column[rows[i]];
    }
    return sums;
}

// One rival's line against the winner as one weight t moves, the others
// held: the winner's lead is offset + t·slope (both weighted sums share
// one denominator, so the lead's sign is the order).
struct Crossing {
    double at = 0.0;
    double rivalFigure = 0.0;
    int option = 0;
};

// Where the winner's first place ends on each side of the weight, scanning
// every rival's crossing.
StabilityInterval stabilityOf(const RankingFigures& figures, const CriterionWeight& weight,
                              std::span<const std::size_t> rows, std::span<const int> options,
                              std::span<const double> sums, std::size_t winner)
{
    const std::span<const double> g = figures.column(weight.id);
    const double winnerFigure = g[rows[winner]];
    // What the winner scores from the other weights, which stay fixed while this one moves.
    const double winnerRest = sums[winner] - weight.weight * winnerFigure;
    std::optional<Crossing> lower;
    std::optional<Crossing> upper;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double figure = g[rows[i]];
        // A rival with the same figure gains exactly as much as the winner from this weight, so
        // their order never changes with it.
        if (i == winner || figure == winnerFigure)
            continue;
        const double rest = sums[i] - weight.weight * figure;
        // The lead (winnerRest - rest) + t·(winnerFigure - figure) is zero here. With rests 0.1
        // and 0.3 and figures 0.8 and 0.3, the winner and rival meet at 0.2 / 0.5 = 0.4.
        const Crossing c{(rest - winnerRest) / (winnerFigure - figure), figure, options[i]};
        // A rival with a lower figure leads only below its crossing, so the highest such crossing
        // limits the weight from below. Crossings at or below 0 are out of a weight's range.
        if (figure < winnerFigure) {
            // Below the crossing the rival leads; first past it is the one
            // whose line falls slowest there: the lowest figure.
            if (c.at > 0.0
                && (!lower || c.at > lower->at
                    || (c.at == lower->at
                        && std::tie(c.rivalFigure, c.option) < std::tie(lower->rivalFigure, lower->option))))
                lower = c;
        } else if (!upper || c.at < upper->at
                   || (c.at == upper->at
                       && (c.rivalFigure > upper->rivalFigure
                           || (c.rivalFigure == upper->rivalFigure && c.option < upper->option)))) {
            // A rival with a higher figure leads past its crossing, so the lowest one counts.
            // Among rivals crossing at the same point, the highest figure rises fastest and takes
            // over, then the lower option number.
            upper = c;
        }
    }
    // Without a limiting rival the interval starts at 0 and has no upper end.
    StabilityInterval interval{weight.id, weight.weight, 0.0, std::nullopt, std::nullopt, std::nullopt};
    if (lower) {
        // Rounding can put a crossing just past the current weight; clamping keeps that weight
        // inside its own interval.
        interval.low = std::min(lower->at, weight.weight);
        interval.below = lower->option;
    }
    if (upper) {
        interval.high = std::max(upper->at, weight.weight);
        interval.above = upper->option;
    }
    return interval;
}

}  // namespace

std::span<const CriterionId> rankingCriterionIds() { return rankingIds(); }

// Accepts finite, non-negative weights on distinct ranking criteria, with a positive total. An
// empty list fails through its zero total, which rankOptions could not divide by.
bool validWeights(const CriterionWeights& weights)
{
    double total = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const CriterionWeight& w = weights[i];
        const bool ranks = isOwnCriterionId(w.id) || isLifeCriterionId(w.id)
                           || std::find(rankingIds().begin(), rankingIds().end(), w.id) != rankingIds().end();
        if (!ranks || !std::isfinite(w.weight) || w.weight < 0.0)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (weights[j].id == w.id)
                return false;
        }
        total += w.weight;
    }
    // Weights that are each finite can still add up to infinity.
    return total > 0.0 && std::isfinite(total);
}

RankingFigures::RankingFigures(const FacadeDataset& dataset, int orientation)
    : m_orientation(orientation), m_options(dataset.optionNumbers().begin(), dataset.optionNumbers().end())
{
    for (const Criterion& c : rankingCriteria(criteriaInUse(dataset))) {
        // Criteria and columns are filled in step, as columnIndex finds a column by its
        // criterion's position.
        m_criteria.push_back(criterionId(c));
        m_columns.push_back(normalisedColumn(dataset, c, orientation));
    }
}

RankingFigures::RankingFigures(std::vector<int> options, std::vector<CriterionId> criteria,
                               std::vector<std::vector<double>> columns)
    : m_orientation(0), m_options(std::move(options)), m_criteria(std::move(criteria)), m_columns(std::move(columns))
{
    // Rows are found by binary search, hence the ascending options.
    assert(std::is_sorted(m_options.begin(), m_options.end()) && m_criteria.size() == m_columns.size());
}

bool RankingFigures::ranksBy(CriterionId id) const
{
    return std::find(m_criteria.begin(), m_criteria.end(), id) != m_criteria.end();
}

bool RankingFigures::ranksBy(const CriterionWeights& weights) const
{
    return std::all_of(weights.begin(), weights.end(), [this](const CriterionWeight& w) { return ranksBy(w.id); });
}

bool RankingFigures::hasOption(int option) const
{
    return std::binary_search(m_options.begin(), m_options.end(), option);
}

std::size_t RankingFigures::row(int option) const
{
    assert(hasOption(option));
    // The lower bound is the option's own row only because the option is known to be present.
    return static_cast<std::size_t>(std::lower_bound(m_options.begin(), m_options.end(), option) - m_options.begin());
}

std::size_t RankingFigures::columnIndex(CriterionId id) const
{
    const auto at = std::find(m_criteria.begin(), m_criteria.end(), id);
    assert(at != m_criteria.end());
    return static_cast<std::size_t>(at - m_criteria.begin());
}

Ranking rankOptions(const RankingFigures& figures, const CriterionWeights& weights, std::span<const int> options)
{
    assert(validWeights(weights) && figures.ranksBy(weights));
    std::vector<std::size_t> rows;
    rows.reserve(options.size());
    for (int option : options)
        rows.push_back(figures.row(option));
    // The sums follow the order of the options passed in, not the rows of the figures, so sums[i]
    // belongs to options[i].
    const std::vector<double> sums = weightedSums(figures, weights, rows);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0,
                                         [](double sum, const CriterionWeight& w) { return sum + w.weight; });

    std::vector<std::size_t> order(options.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Sorting on the undivided sums is enough, since all share one positive total.
        return sums[a] != sums[b] ? sums[a] > sums[b] : options[a] < options[b];
    });

    Ranking ranking{weights, {}, {}};
    ranking.options.reserve(order.size());
    for (std::size_t i : order) {
        // The list's size before the push gives the place, counted from 1. Options with equal
        // scores still get successive places.
        RankedOption ranked{options[i], static_cast<int>(ranking.options.size()) + 1, sums[i] / total, {}};
        ranked.contributions.reserve(weights.size());
        for (const CriterionWeight& w : weights)
            ranked.contributions.push_back(w.weight * figures.normalised(w.id, rows[i]) / total);
        ranking.options.push_back(std::move(ranked));
    }
    if (order.empty())
        return ranking;
    for (const CriterionWeight& w : weights) {
        // A criterion of weight 0 gets no stability interval.
        if (w.weight > 0.0)
            ranking.stability.push_back(stabilityOf(figures, w, rows, options, sums, order.front()));
    }
    return ranking;
}

// Weights are never negative, so being at least level in each criterion keeps a's sum from falling
// below b's under any weighting. With figures (0.8, 0.5) against (0.6, 0.5), option 3 beats option
// 7, but option 7 would not beat option 3, because the tie goes to the lower number.
bool alwaysBeats(const RankingFigures& figures, std::span<const CriterionId> criteria, int a, int b)
{
    const std::size_t ra = figures.row(a);
    const std::size_t rb = figures.row(b);
    // A tie in one criterion leaves b level under the weights of that one
    // alone, and a level score goes to the lower number.
    const bool levelWins = a < b;
    for (CriterionId id : criteria) {
        const double ga = figures.normalised(id, ra);
        const double gb = figures.normalised(id, rb);
        if (ga < gb || (ga == gb && !levelWins))
            return false;
    }
    return true;
}

}  // namespace vitrana
