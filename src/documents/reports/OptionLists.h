#pragma once

#include "core/dataset/FacadeDataset.h"

#include <QList>
#include <QString>

#include <functional>

// The documents' sentences that list options, read from the dataset so
// that they say what the tables beside them hold.
namespace vitrana::documents {

// The options of the dataset, in ascending number, for which the test holds.
QList<int> optionsWhere(const FacadeDataset& dataset, const std::function<bool(int option)>& test);

// "option 37", "options 1 and 2", "options 15 to 26, 31, 32, 34 and 36":
// options in ascending number, three or more in a row as "A to B"; "no
// option" when there is none.
QString optionsText(const QList<int>& options);

// The options that share the lowest, or the highest, façade cost: that
// cost and its cost index.
struct CostExtreme {
    QList<int> options;
    double cost = 0.0;
    double index = 0.0;
};
CostExtreme cheapestOptions(const FacadeDataset& dataset);
CostExtreme dearestOptions(const FacadeDataset& dataset);

// "Options 15 to 26 have a shading device (…); the other 25 options have
// none."
QString shadingSentence(const QList<int>& shaded, int optionCount);
// "Options 1 and 2 are the cheapest (400, index 96); option 17 the dearest
// (815, index 196)."
QString costExtremesSentence(const CostExtreme& cheapest, const CostExtreme& dearest);

}  // namespace vitrana::documents
