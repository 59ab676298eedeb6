#pragma once

#include "core/dataset/FacadeDataset.h"

#include <string>

namespace vitrana {

// The two notices on the limits of the data, shown on the splash window and
// at the foot of every summary report. The first names the number of
// options; the second has two blanks between its sentences.
inline std::string firstNotice(int optionCount)
{
    return "1. The Vitrana interrogates pre-calculated data based on " + std::to_string(optionCount)
           + " glazed façade options only, and therefore does not represent all systems available in the market.";
}
inline constexpr const char* SecondNotice =
    "2. All quoted cost figures are calculated based on 1Q/2004 South East England numbers, and all quoted cost "
    "indices are referenced to the cost of the Benchmark Façade.  The cost figures and indices are only indicative, "
    "and are quoted for the sole purpose of façade system comparisons.  Thus, they should not be used as definitive "
    "costs in any subsequent calculation or analysis.";

// What a document says of the costs' basis where no basis is known.
inline constexpr const char* CostBasisNotStated = "Cost basis: not stated";

// The second notice as a dataset's splash and reports give it: the
// compiled-in dataset's words above, the basis its file states, or only
// that none is stated.
inline std::string secondNotice(const FacadeDataset& dataset)
{
    if (dataset.isBuiltIn())
        return SecondNotice;
    const std::string& basis = dataset.provenance().costBasis;
    if (basis.empty())
        return std::string("2. ") + CostBasisNotStated;
    return "2. Cost basis: " + basis
           + ", as the dataset's file states. Every cost index is referenced to the cost "
             "of the dataset's benchmark option; the figures serve to compare façade systems.";
}

// The basis in one sentence for the matrix and the technical document:
// the compiled-in dataset's, the file's, or that none is stated.
inline std::string costBasisSentence(const FacadeDataset& dataset)
{
    if (dataset.isBuiltIn())
        return "Cost basis: 1Q/2004 South East England numbers, only indicative, for comparing façade systems; not "
               "definitive costs for any further calculation.";
    const std::string& basis = dataset.provenance().costBasis;
    return basis.empty() ? std::string(CostBasisNotStated) : "Cost basis: " + basis + ", as the dataset's file states.";
}

}  // namespace vitrana
