#pragma once

#include "core/dataset/FacadeDataset.h"
#include "documents/guide/GuidePictures.h"

#include <QString>

namespace vitrana::documents {

// Writes the user guide ("help.pdf") with the pictures given; its figures
// and the charts' scales it explains come from the dataset.
QString writeUserGuide(const FacadeDataset& dataset, const GuidePictures& pictures, const QString& path);

}  // namespace vitrana::documents
