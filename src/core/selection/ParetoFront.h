#pragma once

#include "core/selection/Criteria.h"

#include <optional>
#include <span>
#include <vector>

namespace vitrana {

struct FrontMember {
    int option = 0;
    bool onFront = false;
    // The lowest-numbered option of the set that dominates this one.
    std::optional<int> dominatedBy;
};

struct ParetoFront {
    // The set in ascending option number.
    std::vector<FrontMember> members;
    // The options on the front, ascending.
    std::vector<int> front;

    // The member of an option of the set.
    const FrontMember& member(int option) const;
};

// The options of a set that no other option of the set beats: another option
// dominates one when it is at least as good in every objective and better in
// at least one. Options with equal figures do not dominate each other.
ParetoFront paretoFront(const FacadeDataset& dataset, int orientation, std::span<const Criterion> objectives,
                        std::vector<int> options);

// The same over figures already turned so that lower is better: row r of
// `costs` (row-major, `width` figures a row) belongs to options[r]; options
// ascending and distinct.
ParetoFront paretoFrontOfRows(std::span<const int> options, std::span<const double> costs, std::size_t width);

// The options best first by one objective at an orientation, ties by option
// number.
std::vector<int> sortedBest(const FacadeDataset& dataset, const Criterion& objective, int orientation,
                            std::vector<int> options);

}  // namespace vitrana
