#pragma once

#include "core/selection/Ranking.h"

#include <QString>

#include <functional>

namespace vitrana {

// How a ranking names what it ranks by number: "Option 12" by default, or
// a building's candidate.
using EntryText = std::function<QString(int number)>;
QString optionEntry(int option);

// A weight as it reads back exactly, as the weight boxes show it.
QString weightText(double weight);
// "Peak cooling 1.2, Cost 0.8"
QString weightsText(const FacadeDataset& dataset, const CriterionWeights& weights);

// What a weight's slider says of its stretch, in its tooltip and to screen
// readers: "Option 12 stays first while this weight is from 1.2 to 3.5;
// below, Option 3 comes first."
QString stretchText(const StabilityInterval& s, int first, const EntryText& entry = optionEntry);

// The same in short, beside the slider: "Option 12 first from 1.2 to 3.5".
QString stretchWords(const StabilityInterval& s, int first, const EntryText& entry = optionEntry);

}  // namespace vitrana
