#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/dataset/TextTable.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vitrana {

// The provenance a file's metadata items state: "title", "source",
// "cost basis" (or "cost_basis") and "currency", each at most once but the
// source, whose lines join with "; "; a
// currency symbol is 1 to 3 characters. Anything else is a problem at the
// item's place.
DatasetProvenance readProvenance(const std::vector<MetadataItem>& items, std::vector<FileProblem>& problems);

// The items a dataset's provenance states, in the order above, for a writer
// to put back: the currency only when it is not the pound's. The key of
// the cost basis is "cost basis"; a JSON writer gives it an underscore.
std::vector<std::pair<std::string_view, std::string>> provenanceItems(const DatasetProvenance& provenance);

}  // namespace vitrana
