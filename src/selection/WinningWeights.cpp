#include "WinningWeights.h"

#include <glpk.h>

#include <algorithm>
#include <cassert>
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

// Columns 1..K are the weights, K+1..2K their absolute changes; row 1 keeps
// the total, rows 2..2K+1 tie each change to its weight, and one row per
// rival keeps the option ahead of it.
Problem nearestWeightsProblem(const RankingFigures& figures, const CriterionWeights& current,
                              std::span<const int> rivals, int option)
{
    Problem lp(glp_create_prob());
    const int k = static_cast<int>(current.size());
    const double total = std::accumulate(current.begin(), current.end(), 0.0,
                                         [](double sum, const CriterionWeight& w) { return sum + w.weight; });
    glp_set_obj_dir(lp.get(), GLP_MIN);
    glp_add_cols(lp.get(), 2 * k);
    for (int c = 1; c <= 2 * k; ++c) {
        glp_set_col_bnds(lp.get(), c, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp.get(), c, c > k ? 1.0 : 0.0);
    }
    glp_add_rows(lp.get(), 1 + 2 * k + static_cast<int>(rivals.size()));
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
    const std::size_t own = figures.row(option);
    int row = 2 * k + 1;
    for (int rival : rivals) {
        ++row;
        glp_set_row_bnds(lp.get(), row, GLP_LO, LeadFraction * total, 0.0);
        const std::size_t theirs = figures.row(rival);
        for (int c = 1; c <= k; ++c) {
            const CriterionId id = current[static_cast<std::size_t>(c - 1)].id;
            if (const double lead = figures.normalised(id, own) - figures.normalised(id, theirs); lead != 0.0)
                m.add(row, c, lead);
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
    parameters.presolve = GLP_ON;
    if (glp_simplex(lp, &parameters) != 0 || glp_get_status(lp) != GLP_OPT)
        return std::nullopt;
    CriterionWeights weights = current;
    for (std::size_t c = 0; c < weights.size(); ++c)
        weights[c].weight = glp_get_col_prim(lp, static_cast<int>(c) + 1);
    return weights;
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
    const Problem lp = nearestWeightsProblem(figures, current, rivals, option);
    if (std::optional<CriterionWeights> weights = solvedWeights(lp.get(), current)) {
        chance.canWin = true;
        chance.nearestWeights = std::move(*weights);
    }
    return chance;
}

}  // namespace vitrana
