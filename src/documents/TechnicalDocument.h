#pragma once

#include "FacadeDataset.h"

#include <QString>

namespace vitrana::documents {

// Writes "technical document.pdf": what the dataset holds and means, how the
// filter decides and what the ranges and charts show.
bool writeTechnicalDocument(const FacadeDataset& dataset, const QString& path);

}  // namespace vitrana::documents
