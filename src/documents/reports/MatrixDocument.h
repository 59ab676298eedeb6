#pragma once

#include "core/dataset/FacadeDataset.h"

#include <QString>

namespace vitrana::documents {

// Writes the comparison matrix ("matrix.pdf"): one landscape page per
// orientation, then one of the per-option figures.
QString writeMatrix(const FacadeDataset& dataset, const QString& path);

}  // namespace vitrana::documents
