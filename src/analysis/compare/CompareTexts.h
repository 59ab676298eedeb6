#pragma once

#include "core/selection/Criteria.h"
#include "core/selection/FilterCriterion.h"
#include "core/selection/ShortlistComparison.h"

#include <QPixmap>
#include <QString>

#include <vector>

namespace vitrana::compare {

// The texts and pictures of the Compare window's table, charts and summary.

QString figureText(const Criterion& criterion, double value);

QString differenceText(const Criterion& criterion, double difference);

QString ruleText(const Bound& rule);

QString glazingText(const FacadeDataset& dataset, int option);

QString shadingText(const FacadeDataset& dataset, int option);

QString criterionName(FilterCriterion criterion);

// What an option fails of the main window's criteria, for the criteria row.
QString criteriaVerdict(const ShortlistComparison& comparison, std::size_t place);

// A short line in the pen of an option's place: the key to the charts.
QPixmap lineSample(int place, bool dark, qreal ratio);

// The criteria that vary with orientation and rank options: one chart each.
std::vector<Criterion> orientationCriteria(const FacadeDataset& dataset);

QString summaryText(const ShortlistComparison& comparison, const FacadeDataset& dataset);

}  // namespace vitrana::compare
