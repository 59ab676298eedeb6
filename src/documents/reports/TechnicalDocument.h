#pragma once

#include "core/dataset/FacadeDataset.h"

#include <QString>

namespace vitrana::documents {

// Writes "technical document.pdf": what the dataset holds and means, its
// units, codes and limits.
QString writeTechnicalDocument(const FacadeDataset& dataset, const QString& path);

}  // namespace vitrana::documents
