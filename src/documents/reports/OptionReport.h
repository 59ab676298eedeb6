#pragma once

#include "core/dataset/FacadeDataset.h"

#include <QString>

namespace vitrana::documents {

// Writes the summary report of one option ("Option N.pdf"); why the file
// could not be written, or an empty text.
QString writeOptionReport(const FacadeDataset& dataset, int option, const QString& path);

}  // namespace vitrana::documents
