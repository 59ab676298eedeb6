/*
 * Turns the main window's question into a brief for one elevation, puts a brief into one line of
 * text, and stores a brief through the project model. Where there is no brief at all, the
 * elevation follows the main window, which differs from a brief that asks nothing. Number reading
 * lives here too, so typed areas and bound values follow the same rules.
 */
#include "analysis/building/ElevationBriefs.h"

#include "core/figures/QtText.h"
#include "core/selection/NumberText.h"
#include "model/ProjectModel.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace vitrana::building {
namespace {

QString sideText(Limit limit) { return limit == Limit::AtMost ? QStringLiteral("≤") : QStringLiteral("≥"); }

QString figureText(double value) { return QString::fromStdString(numberToText(value)); }

}  // namespace

ElevationBrief briefOfQuestion(const FilterInputs& question, const FacadeDataset& dataset)
{
    ElevationBrief brief;
    brief.thresholds = question.thresholds;
    brief.glazingTypeTicked = question.glazingTypeTicked;
    const std::vector<std::string>& types = dataset.glazingTypes();
    // An index outside the dataset's list leaves the type name at its default, while the tick is
    // copied either way.
    if (question.glazingIndex >= 0 && std::size_t(question.glazingIndex) < types.size())
        brief.glazingType = types[std::size_t(question.glazingIndex)];
    brief.shadingTicked = question.shadingTicked;
    return brief;
}

QString briefSummary(const std::optional<ElevationBrief>& brief)
{
    if (!brief)
        return QStringLiteral("Same as the main window");
    QStringList parts;
    // Thresholds pair with ThresholdCriteria by index, so both must keep the same order. The text
    // is shown as typed, trimmed but not parsed.
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        const ThresholdInput& input = brief->thresholds[i];
        const Criterion& c = ThresholdCriteria[i].criterion();
        if (input.ticked)
            parts << utf8Text(c.label) + QLatin1Char(' ') + sideText(limitOf(c)) + QLatin1Char(' ')
                         + QString::fromStdString(input.text).trimmed();
    }
    if (brief->glazingTypeTicked)
        parts << QStringLiteral("glazing type %1").arg(QString::fromStdString(brief->glazingType));
    if (brief->shadingTicked)
        parts << QStringLiteral("without shading devices");
    for (const BriefBound& b : brief->bounds)
        parts << QString::fromStdString(b.key) + QLatin1Char(' ') + sideText(b.limit) + QLatin1Char(' ')
                     + figureText(b.value);
    return parts.isEmpty() ? QStringLiteral("Own brief: no criteria")
                           : QStringLiteral("Own brief: ") + parts.join(QStringLiteral("; "));
}

std::optional<double> readTypedNumber(const QString& text)
{
    bool ok = false;
    // The user's notation goes first: where a point groups thousands, "1.234" reads as 1234. The C
    // locale is tried just for text the first reading refuses.
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Parsing can succeed on "inf" or "nan", which are no usable amounts.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<QString> boundProblem(int position, const QString& label, const QString& text)
{
    if (readTypedNumber(text))
        return std::nullopt;
    return QStringLiteral("Bound %1 (%2): \"%3\" is not a number.").arg(position).arg(label, text);
}

void setElevationBrief(ProjectModel& model, int row, const std::optional<ElevationBrief>& brief)
{
    // The row is checked inside the edit, against the project being changed.
    model.edit(QStringLiteral("Elevation Brief"), [&](Project& project) {
        if (project.building && row >= 0 && std::size_t(row) < project.building->elevations.size())
            project.building->elevations[std::size_t(row)].brief = brief;
    });
}

}  // namespace vitrana::building
