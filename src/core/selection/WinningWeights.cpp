#include "core/selection/WinningWeights.h"

#include <glpk.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>

namespace vitrana {
namespace {

// The lead over each rival the weights must give, in parts of the total
// weight: enough that rounding in the solver cannot hand a tie to a rival.
constexpr double LeadFraction = 1e-6;

struct ProblemDeleter {
    void operator()(glp_prob* problem) const { glp_delete_prob(problem); }
};
using Problem = std::unique_ptr<glp_prob, ProblemDeleter>;

// GLPK keeps an environment of its own for each thread that solves, which
// it frees only when asked; a worker thread that ranks (the decision record
// is written on one) would leave it behind when it ends. Held from the
// thread's first problem to its end.
struct SolverEnvironment {
    SolverEnvironment() = default;
    SolverEnvironment(const SolverEnvironment&) = delete;
    SolverEnvironment& operator=(const SolverEnvironment&) = delete;
    ~SolverEnvironment() { glp_free_env(); }
};

glp_prob* newProblem()
{
    thread_local const SolverEnvironment environment;
    return glp_create_prob();
}

// The sparse matrix GLPK loads, counted from 1 as it wants.
struct Matrix {
    std::vector<int> rows{0};
    std::vector<int> columns{0};
    std::vector<double> values{0.0};

    void add(int row, int column, double value)
    {
        rows.push_back(row);
        columns.push_back(column);
        values.push_back(value);
    }
    int size() const { return static_cast<int>(values.size()) - 1; }
};

// The option's lead over each rival in each criterion of the weights: row r
// holds rival r's K leads, and the least lead the weights must give it, in
// parts of the total weight.
struct Leads {
    std::size_t width = 0;
    std::vector<double> values;
    std::vector<double> required;

    std::size_t count() const { return required.size(); }
    std::span<const double> of(std::size_t rival) const { return {values.data() + rival * width, width}; }
    double under(const CriterionWeights& weights, std::size_t rival) const
    {
        double lead = 0.0;
        for (std::size_t k = 0; k < width; ++k)
            lead += weights[k].weight * values[rival * width + k];
        return lead;
    }
};

// A lead of LeadFraction over every rival, or, where `tiesWin`, a tie with
// a rival numbered above the option (ties go to the lower number).
Leads leadsOver(const RankingFigures& figures, const CriterionWeights& weights, std::span<const int> rivals, int option,
                bool tiesWin)
{
    Leads leads{weights.size(), {}, {}};
    leads.values.reserve(rivals.size() * weights.size());
    const std::size_t own = figures.row(option);
    for (int rival : rivals) {
        const std::size_t theirs = figures.row(rival);
        for (const CriterionWeight& w : weights)
            leads.values.push_back(figures.normalised(w.id, own) - figures.normalised(w.id, theirs));
        leads.required.push_back(tiesWin && rival > option ? 0.0 : LeadFraction);
    }
    return leads;
}

double totalOf(const CriterionWeights& weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0.0,
                           [](double sum, const CriterionWeight& w) { return sum + w.weight; });
}

// Columns 1..K are the weights, K+1..2K their absolute changes; row 1 keeps
// the total, rows 2..2K+1 tie each change to its weight, and one row per
// rival of `active` keeps the option ahead of it.
Problem nearestWeightsProblem(const CriterionWeights& current, const Leads& leads, std::span<const std::size_t> active)
{
    Problem lp(newProblem());
    const int k = static_cast<int>(current.size());
    const double total = totalOf(current);
    glp_set_obj_dir(lp.get(), GLP_MIN);
    glp_add_cols(lp.get(), 2 * k);
    for (int c = 1; c <= 2 * k; ++c) {
        glp_set_col_bnds(lp.get(), c, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp.get(), c, c > k ? 1.0 : 0.0);
    }
    glp_add_rows(lp.get(), 1 + 2 * k + static_cast<int>(active.size()));
    Matrix m;
    glp_set_row_bnds(lp.get(), 1, GLP_FX, total, total);
    for (int c = 1; c <= k; ++c) {
        const double w = current[static_cast<std::size_t>(c - 1)].weight;
        m.add(1, c, 1.0);
        glp_set_row_bnds(lp.get(), 2 * c, GLP_UP, 0.0, w);  // w - u ≤ w₀
        m.add(2 * c, c, 1.0);
        m.add(2 * c, k + c, -1.0);
        glp_set_row_bnds(lp.get(), 2 * c + 1, GLP_LO, w, 0.0);  // w + u ≥ w₀
        m.add(2 * c + 1, c, 1.0);
        m.add(2 * c + 1, k + c, 1.0);
    }
    int row = 2 * k + 1;
    for (std::size_t rival : active) {
        ++row;
        glp_set_row_bnds(lp.get(), row, GLP_LO, leads.required[rival] * total, 0.0);
        const std::span<const double> lead = leads.of(rival);
        for (int c = 1; c <= k; ++c) {
            if (lead[static_cast<std::size_t>(c - 1)] != 0.0)
                m.add(row, c, lead[static_cast<std::size_t>(c - 1)]);
        }
    }
    glp_load_matrix(lp.get(), m.size(), m.rows.data(), m.columns.data(), m.values.data());
    return lp;
}

std::optional<CriterionWeights> solvedWeights(glp_prob* lp, const CriterionWeights& current)
{
    glp_smcp parameters;
    glp_init_smcp(&parameters);
    parameters.msg_lev = GLP_MSG_OFF;
    // The presolver drops a lead as small as LeadFraction as if it were
    // rounding, and answers with weights that leave the option level.
    parameters.presolve = GLP_OFF;
    if (glp_simplex(lp, &parameters) != 0 || glp_get_status(lp) != GLP_OPT)
        return std::nullopt;
    CriterionWeights weights = current;
    for (std::size_t c = 0; c < weights.size(); ++c)
        weights[c].weight = glp_get_col_prim(lp, static_cast<int>(c) + 1);
    return weights;
}

// The rivals the weights leave less than half the lead the programme asks
// for, the furthest behind first, at most `limit`.
std::vector<std::size_t> rivalsAhead(const Leads& leads, const CriterionWeights& weights, std::size_t limit)
{
    const double total = totalOf(weights);
    std::vector<std::pair<double, std::size_t>> behind;
    for (std::size_t r = 0; r < leads.count(); ++r) {
        if (const double lead = leads.under(weights, r); lead < leads.required[r] * total / 2)
            behind.push_back({lead, r});
    }
    std::sort(behind.begin(), behind.end());
    behind.resize(std::min(behind.size(), limit));
    std::vector<std::size_t> rivals;
    for (const auto& [lead, r] : behind)
        rivals.push_back(r);
    return rivals;
}

// Solves the programme over a few rivals at a time: those ahead under the
// current weights first, then whichever the last answer left ahead, until
// none is. A programme with no answer over some rivals has none over all;
// an answer that keeps the option ahead of all is the answer over all.
std::optional<CriterionWeights> nearestWinningWeights(const CriterionWeights& current, const Leads& leads)
{
    constexpr std::size_t RivalsPerRound = 64;
    std::vector<bool> taken(leads.count(), false);
    std::vector<std::size_t> active;
    CriterionWeights weights = current;
    while (true) {
        std::size_t added = 0;
        for (std::size_t r : rivalsAhead(leads, weights, RivalsPerRound)) {
            if (!taken[r]) {
                taken[r] = true;
                active.push_back(r);
                ++added;
            }
        }
        // None ahead, or only those the solver's rounding leaves level.
        if (added == 0)
            return weights;
        const Problem lp = nearestWeightsProblem(current, leads, active);
        std::optional<CriterionWeights> solved = solvedWeights(lp.get(), current);
        if (!solved)
            return std::nullopt;
        weights = std::move(*solved);
    }
}

// The weights rounded to one step, `digits` significant digits of the
// largest: each written with at most that step's decimals.
CriterionWeights roundedWeights(const CriterionWeights& weights, int digits)
{
    const double largest = std::max_element(weights.begin(), weights.end(), [](const auto& a, const auto& b) {
                               return a.weight < b.weight;
                           })->weight;
    const int decimals = digits - 1 - static_cast<int>(std::floor(std::log10(largest)));
    CriterionWeights rounded = weights;
    for (CriterionWeight& w : rounded) {
        if (decimals < 0) {
            const double step = std::pow(10.0, -decimals);
            w.weight = std::round(w.weight / step) * step;
            continue;
        }
        char text[400];
        const auto written = std::to_chars(text, text + sizeof text, w.weight, std::chars_format::fixed, decimals);
        std::from_chars(text, written.ptr, w.weight);
    }
    return rounded;
}

bool firstUnder(const RankingFigures& figures, const CriterionWeights& weights, std::span<const int> options,
                int option)
{
    return validWeights(weights) && rankOptions(figures, weights, options).options.front().option == option;
}

// The weights with the fewest digits, down to the exact ones, that keep the
// option first, both when ranked and with half the lead the programme asked.
std::optional<CriterionWeights> shortestWinning(const RankingFigures& figures, const CriterionWeights& exact,
                                                const Leads& leads, std::span<const int> options, int option)
{
    constexpr int MostDigits = 17;
    for (int digits = 1; digits <= MostDigits; ++digits) {
        CriterionWeights weights = roundedWeights(exact, digits);
        if (firstUnder(figures, weights, options, option) && rivalsAhead(leads, weights, 1).empty())
            return weights;
    }
    if (firstUnder(figures, exact, options, option))
        return exact;
    return std::nullopt;
}

// The nearest weights that make the option first with a lead over every
// rival, or failing that with a tie with those numbered above it; then
// their shortest text that still does.
std::optional<CriterionWeights> winningWeights(const RankingFigures& figures, const CriterionWeights& current,
                                               std::span<const int> rivals, std::span<const int> options, int option)
{
    for (bool tiesWin : {false, true}) {
        const Leads leads = leadsOver(figures, current, rivals, option, tiesWin);
        if (std::optional<CriterionWeights> exact = nearestWinningWeights(current, leads))
            return shortestWinning(figures, *exact, leads, options, option);
    }
    return std::nullopt;
}

}  // namespace

WinningChance winningChance(const RankingFigures& figures, const CriterionWeights& current,
                            std::span<const int> options, int option)
{
    assert(validWeights(current));
    std::vector<CriterionId> criteria;
    for (const CriterionWeight& w : current)
        criteria.push_back(w.id);
    WinningChance chance;
    // Only the rivals it does not always beat can pass it.
    std::vector<int> rivals;
    for (int other : options) {
        if (other == option || alwaysBeats(figures, criteria, option, other))
            continue;
        if (alwaysBeats(figures, criteria, other, option))
            chance.alwaysBeatenBy.push_back(other);
        rivals.push_back(other);
    }
    std::sort(chance.alwaysBeatenBy.begin(), chance.alwaysBeatenBy.end());
    if (!chance.alwaysBeatenBy.empty())
        return chance;
    if (std::optional<CriterionWeights> weights = winningWeights(figures, current, rivals, options, option)) {
        chance.canWin = true;
        chance.nearestWeights = std::move(*weights);
    }
    return chance;
}

}  // namespace vitrana
