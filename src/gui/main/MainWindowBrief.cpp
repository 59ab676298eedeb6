// The main window's controls showing and editing the brief of one of the
// building's elevations instead of the project's question: chosen from
// Project > Edit Brief, named in the caption, written through the model.
#include "core/dataset/Options.h"
#include "core/project/ProjectFile.h"
#include "core/selection/OrientationLookup.h"
#include "gui/main/MainWindow.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>

#include <algorithm>

namespace vitrana {
namespace {

// An elevation without a brief of its own is filtered by the question.
ElevationBrief briefOrQuestion(const Project& project, const Elevation& elevation)
{
    if (elevation.brief)
        return *elevation.brief;
    return {project.thresholds, project.glazingTypeTicked, project.glazingType, project.shadingTicked, {}};
}

}  // namespace

void MainWindow::buildBriefMenu(QMenu* project)
{
    project->addSeparator();
    m_briefMenu = project->addMenu(QStringLiteral("Edi&t Brief"));
    m_briefMenu->setObjectName(QStringLiteral("EditBrief"));
    fillBriefMenu();
    connect(&m_model, &ProjectModel::buildingChanged, this, &MainWindow::followBuilding);
}

// "Project question", then each elevation by its name and orientation.
void MainWindow::fillBriefMenu()
{
    m_briefMenu->clear();
    auto* group = new QActionGroup(m_briefMenu);
    const auto add = [this, group](const QString& name, const QString& text, std::optional<std::size_t> elevation) {
        QAction* action = m_briefMenu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(elevation == m_briefElevation);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, elevation] { showBriefOf(elevation); });
    };
    add(QStringLiteral("BriefOfQuestion"), QStringLiteral("&Project question"), std::nullopt);
    const std::optional<BuildingInputs>& building = m_model.project().building;
    if (!building)
        return;
    for (std::size_t e = 0; e < building->elevations.size(); ++e) {
        const Elevation& elevation = building->elevations[e];
        add(QStringLiteral("BriefOfElevation%1").arg(e + 1),
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(elevation.name),
                                          QString::fromUtf8(orientationName(elevation.orientation))),
            e);
    }
}

const Elevation* MainWindow::briefElevation() const
{
    const std::optional<BuildingInputs>& building = m_model.project().building;
    if (!m_briefElevation || !building || *m_briefElevation >= building->elevations.size())
        return nullptr;
    return &building->elevations[*m_briefElevation];
}

void MainWindow::showBriefOf(std::optional<std::size_t> elevation)
{
    m_briefElevation = elevation;
    fillBriefMenu();
    showBriefShown();
}

// The caption names the elevation whose brief is shown, and the controls
// show it. Its orientation belongs to the elevation, not to its brief: it
// is shown, and changed in the Building window.
void MainWindow::showBriefShown()
{
    showCaption();
    followQuestion();
    Combo_Orientation->setEnabled(!briefElevation());
}

// The building changed: the menu lists its elevations, and the controls
// follow the brief shown (the question's once its elevation is gone).
void MainWindow::followBuilding()
{
    fillBriefMenu();
    if (!m_briefElevation)
        return;
    if (!briefElevation())
        m_briefElevation.reset();
    showBriefShown();
}

FilterInputs MainWindow::shownQuestion() const
{
    const Elevation* elevation = briefElevation();
    if (!elevation)
        return m_model.question();
    Project view = m_model.project();
    const ElevationBrief brief = briefOrQuestion(view, *elevation);
    view.orientation = orientationName(elevation->orientation);
    view.thresholds = brief.thresholds;
    view.glazingTypeTicked = brief.glazingTypeTicked;
    view.glazingType = brief.glazingType;
    view.shadingTicked = brief.shadingTicked;
    return projectInputs(view, dataset().glazingTypes());
}

QString MainWindow::briefCaption() const
{
    const Elevation* elevation = briefElevation();
    return elevation ? QStringLiteral("Brief of ") + QString::fromStdString(elevation->name) : QString();
}

// The controls' edit goes into the question, or into the elevation's brief,
// one step per elevation typed in.
void MainWindow::writeQuestion()
{
    if (!briefElevation()) {
        m_model.setQuestion(filterInputs());
        return;
    }
    const std::size_t e = *m_briefElevation;
    const FilterInputs inputs = filterInputs();
    const std::vector<std::string> types = dataset().glazingTypes();
    m_model.edit(
        QStringLiteral("Brief of ") + QString::fromStdString(briefElevation()->name),
        [e, inputs, types](Project& project) {
            Elevation& elevation = project.building->elevations[e];
            ElevationBrief brief = briefOrQuestion(project, elevation);
            Project typed = project;
            setProjectInputs(typed, inputs, types);
            brief.thresholds = typed.thresholds;
            brief.glazingTypeTicked = typed.glazingTypeTicked;
            // A glazing type the dataset does not list stays until another
            // is picked.
            const bool listed = std::find(types.begin(), types.end(), brief.glazingType) != types.end();
            if (inputs.glazingIndex >= 0 || listed)
                brief.glazingType = typed.glazingType;
            brief.shadingTicked = typed.shadingTicked;
            elevation.brief = brief;
        },
        BriefMergeKey + int(e));
}

}  // namespace vitrana
