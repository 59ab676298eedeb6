#pragma once

#include <QString>

class QWidget;

namespace vitrana {

// Project > Import Study…: asks for an EnergyPlus study or a parametric
// table (a CSV whose header has in: columns), reads it, shows what it found
// and, on Import, writes the dataset beside it as NAME-dataset.csv, asking
// before it replaces a file. Returns the dataset's path, or an empty one
// when nothing was written (cancelled, or refused with the problems in the
// Error Message box). The open dialog starts in the folder.
QString importStudy(QWidget* parent, const QString& folder);

}  // namespace vitrana
