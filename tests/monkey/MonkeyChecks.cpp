// The invariants the session checks after each action: one window of a
// kind, the list and the pass flags the filter's answer, the ranges those of
// the dataset in use, the main window's question the project's, the charts
// those of the list.
#include "GuiTestSupport.h"
#include "MonkeySession.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"
#include "core/dataset/Options.h"
#include "core/project/ProjectWeights.h"
#include "core/selection/Criteria.h"
#include "core/selection/CriterionRanges.h"
#include "core/selection/OrientationLookup.h"
#include "core/selection/Ranking.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"
#include "model/ProjectModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vitrana {

QString MonkeySession::check()
{
    QString fault = checkWindows();
    if (fault.isEmpty() && form())
        fault = checkList();
    if (fault.isEmpty() && form())
        fault = checkRanges();
    if (fault.isEmpty() && form())
        fault = checkQuestion();
    if (fault.isEmpty())
        fault = checkCharts();
    if (fault.isEmpty())
        fault = checkAnalysisWindows();
    if (fault.isEmpty())
        fault = checkAgreement();
    if (fault.isEmpty())
        fault = std::exchange(m_readBackFault, QString());
    return fault;
}

// The question the main window shows: the model's, or the elevation's
// orientation and brief (where it has one) while Edit Brief shows it.
FilterInputs MonkeySession::shownQuestion()
{
    const ProjectModel& model = m_application.projectModel();
    FilterInputs expected = model.question();
    const std::optional<std::size_t> e = form()->briefShown();
    if (!e)
        return expected;
    const Elevation& elevation = model.project().building->elevations.at(*e);
    expected.orientationText = orientationName(elevation.orientation);
    if (const std::optional<ElevationBrief>& brief = elevation.brief) {
        const std::vector<std::string>& types = model.dataset().glazingTypes();
        const auto type = std::find(types.begin(), types.end(), brief->glazingType);
        expected.thresholds = brief->thresholds;
        expected.glazingTypeTicked = brief->glazingTypeTicked;
        expected.glazingIndex = type == types.end() ? -1 : int(type - types.begin());
        expected.shadingTicked = brief->shadingTicked;
    }
    return expected;
}

// The main window's controls show the project model's question (or the
// brief it shows), whatever was typed, picked, undone or opened.
QString MonkeySession::checkQuestion()
{
    if (form()->filterInputs() != shownQuestion())
        return QStringLiteral("the main window's controls do not show the project's question");
    return {};
}

QString MonkeySession::checkWindows()
{
    for (const QString& name : monkey::windowNames()) {
        if (test::visibleWindowCount(name) > 1)
            return QStringLiteral("two windows %1 are open").arg(name);
    }
    return {};
}

QString MonkeySession::checkList()
{
    const QStringList shown = monkey::listEntries(form());
    if (shown != m_expectedList)
        return QStringLiteral("the list shows [%1] where the filter answers [%2]")
            .arg(shown.join(u','), m_expectedList.join(u','));
    QStringList flagged;
    for (const PlainOption& option : optionsInUse()) {
        if (form()->OptionPass.passes(option.number))
            flagged << QString::fromStdString(resultEntry(option.number));
    }
    if (flagged != shown)
        return QStringLiteral("the pass flags [%1] do not match the list").arg(flagged.join(u','));
    return {};
}

QString MonkeySession::checkRanges()
{
    const MainWindow* f = form();
    const std::optional<int> code = orientationCode(m_lastPicked.toStdString());
    if (!code)
        return QStringLiteral("picked \"%1\", which is no orientation").arg(m_lastPicked);
    const CriterionRangeTexts texts =
        criterionRangeTexts(criterionRanges(m_rangesDataset, *code), f->locale().decimalPoint().toStdString());
    const QList<QLineEdit*> boxes = {f->TxtBox_MinPeakHeating, f->TxtBox_MaxPeakHeating, f->TxtBox_MinPeakCooling,
                                     f->TxtBox_MaxPeakCooling, f->TxtBox_MinPeakSolar,   f->TxtBox_MaxPeakSolar,
                                     f->TxtBox_MinDF,          f->TxtBox_MaxDF,          f->TxtBox_MinCost,
                                     f->TxtBox_MaxCost};
    for (int i = 0; i < boxes.size(); ++i) {
        const RangeText& range = texts[static_cast<std::size_t>(i / 2)];
        const QString expected = QString::fromStdString(i % 2 == 0 ? range.min : range.max);
        if (boxes[i]->text() != expected)
            return QStringLiteral("%1 shows \"%2\", not \"%3\" for %4")
                .arg(boxes[i]->objectName(), boxes[i]->text(), expected, m_lastPicked);
    }
    return {};
}

QString MonkeySession::checkCharts()
{
    const ChartsWindow* window = chartsWindow();
    if (!window)
        return {};
    const QList<ChartControl*> charts = {window->PeakChart, window->SolarChart, window->AnnualChart, window->DFChart,
                                         window->CostChart};
    int visible = 0;
    for (const ChartControl* chart : charts) {
        // Every chart holds the listed options; the one on screen draws them.
        const bool shown = chart->isVisibleTo(window);
        visible += shown ? 1 : 0;
        const QStringList rows = shown ? chart->rowLabels() : chart->content().rowLabels;
        if (rows != m_chartedOptions)
            return QStringLiteral("%1 %2 [%3], not the listed [%4]")
                .arg(chart->objectName(), shown ? QStringLiteral("draws") : QStringLiteral("holds"), rows.join(u','),
                     m_chartedOptions.join(u','));
    }
    return visible == 1 ? QString() : QStringLiteral("%1 charts are visible at once").arg(visible);
}

QString MonkeySession::checkAgreement()
{
    const ProjectModel& model = m_application.projectModel();
    // The caption marks unsaved changes of a project it names.
    if (form() && form()->windowTitle().contains(QStringLiteral("[*]"))
        && form()->isWindowModified() != model.isModified())
        return QStringLiteral("the main window marks the project %1, the model has it %2")
            .arg(form()->isWindowModified() ? QStringLiteral("changed") : QStringLiteral("saved"),
                 model.isModified() ? QStringLiteral("changed") : QStringLiteral("saved"));
    QString fault = checkCompare();
    if (fault.isEmpty())
        fault = checkRanking();
    if (fault.isEmpty())
        fault = checkBuilding();
    return fault;
}

// The Compare window's columns are the shortlisted options the dataset
// holds, in the shortlist's order (none while it has no orientation to
// compare at); those it lacks are named apart.
QString MonkeySession::checkCompare()
{
    QWidget* compare = test::visibleWindow(QStringLiteral("Compare"));
    if (!compare)
        return {};
    const ProjectModel& model = m_application.projectModel();
    const auto* table = compare->findChild<QAbstractItemView*>(QStringLiteral("Compare_Table"));
    const QAbstractItemModel* columns = table ? table->model() : nullptr;
    if (columns && columns->columnCount() > 0) {
        QStringList expected;
        for (const ShortlistEntry& entry : model.project().shortlist.entries()) {
            if (model.dataset().hasOption(entry.option))
                expected << QStringLiteral("Option %1").arg(entry.option);
        }
        QStringList shown;
        for (int column = 0; column < columns->columnCount(); ++column)
            shown << columns->headerData(column, Qt::Horizontal).toString();
        if (shown != expected)
            return QStringLiteral("Compare shows [%1], the shortlist holds [%2]")
                .arg(shown.join(u','), expected.join(u','));
    }
    const auto* apart = compare->findChild<QLabel*>(QStringLiteral("Compare_NotInDataset"));
    for (int option : model.missingOptions()) {
        if (!apart || !apart->text().contains(QStringLiteral("Option %1").arg(option)))
            return QStringLiteral("Compare does not name option %1, which the dataset lacks").arg(option);
    }
    return {};
}

// The Ranking window's weight boxes show the project's weights of the
// dataset's criteria, while those are weights a ranking can take (a
// window whose weights are all moved to nothing keeps the project's).
QString MonkeySession::checkRanking()
{
    QWidget* ranking = test::visibleWindow(QStringLiteral("Ranking"));
    if (!ranking)
        return {};
    const ProjectModel& model = m_application.projectModel();
    const CriterionWeights weights = weightsIn(model.project(), model.dataset());
    if (!validWeights(weights))
        return {};
    bool anyShown = false;
    QStringList differing;
    const std::vector<Criterion> criteria = criteriaInUse(model.dataset());
    const QString prefix = QStringLiteral("Ranking_WeightBox_");
    for (const QDoubleSpinBox* box : ranking->findChildren<QDoubleSpinBox*>()) {
        if (!box->objectName().startsWith(prefix))
            continue;
        const std::string key = box->objectName().mid(prefix.size()).toStdString();
        const auto criterion = std::ranges::find(criteria, key, &Criterion::key);
        if (criterion == criteria.end())
            continue;  // a total of the building's, not a criterion of the dataset
        double expected = 0.0;
        for (const CriterionWeight& w : weights) {
            if (w.id == criterionId(*criterion))
                expected = std::min(w.weight, 10.0);
        }
        anyShown = anyShown || box->value() > 0.0;
        if (std::abs(box->value() - expected) > 0.5 * std::pow(10.0, -box->decimals()))
            differing << QStringLiteral("%1 %2 (the project's %3)")
                             .arg(QString::fromStdString(key))
                             .arg(box->value())
                             .arg(expected);
    }
    if (anyShown && !differing.isEmpty())
        return QStringLiteral("Ranking shows weights %1").arg(differing.join(QStringLiteral(", ")));
    return {};
}

// The Building window's table has a row per elevation of the project's
// building, each named as the project names it.
QString MonkeySession::checkBuilding()
{
    QWidget* building = test::visibleWindow(QStringLiteral("Building"));
    if (!building)
        return {};
    const auto* table = building->findChild<QAbstractItemView*>(QStringLiteral("Building_Elevations"));
    if (!table || !table->model())
        return QStringLiteral("the Building window has no table of elevations");
    const std::optional<BuildingInputs>& inputs = m_application.projectModel().project().building;
    const int elevations = inputs ? int(inputs->elevations.size()) : 0;
    if (table->model()->rowCount() != elevations)
        return QStringLiteral("the Building window lists %1 elevations, the project has %2")
            .arg(table->model()->rowCount())
            .arg(elevations);
    return {};
}

}  // namespace vitrana
