/*
 * Holds the project and dataset in use and routes edits through an undo stack. An edit works on a
 * copy of the project; push() makes a command of the old and new versions, whose redo() comes back
 * through replaceProject(), which finds the aspects that differ, stores the project and emits
 * their signals. changeDataset() goes the same way through setDataset(). startProject(),
 * useDataset() and markSaved() set state without making a step. isModified() combines the stack's
 * clean state with the dataset's source and a flag for recovered projects.
 */
#include "model/ProjectModel.h"

#include "core/project/ProjectFile.h"
#include "model/ProjectEdit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoStack>

#include <array>
#include <utility>

namespace vitrana {
namespace {

// Consecutive edits of one control of the question merge into one step;
// the keys stay clear of those the windows use.
constexpr int QuestionMergeKey = 0x5100;

std::string fileNameText(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Cleaned of "." and ".." parts, so that two spellings of one path compare equal; symbolic links
// are not resolved.
QString absolutePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool sameQuestion(const Project& a, const Project& b)
{
    return a.orientation == b.orientation && a.thresholds == b.thresholds && a.glazingTypeTicked == b.glazingTypeTicked
           && a.glazingType == b.glazingType && a.shadingTicked == b.shadingTicked;
}

// The step a question edit makes: its text and, for a box typed in, the
// key that merges the next edit of the same box into it.
std::pair<QString, int> questionStep(const Project& before, const Project& after)
{
    if (before.orientation != after.orientation)
        return {QStringLiteral("Orientation"), QuestionMergeKey};
    for (std::size_t i = 0; i < before.thresholds.size(); ++i) {
        // The first difference found names the step. The third box, i = 2, gets key 0x5100 + 1 + 2
        // = 0x5103, so typing in another box starts a new step.
        if (before.thresholds[i].text != after.thresholds[i].text)
            return {QStringLiteral("Threshold"), QuestionMergeKey + 1 + int(i)};
    }
    return {QStringLiteral("Criteria"), 0};  // a tick or a pick: one step each
}

// The file a project's dataset entry names, or none for the built-in one.
DatasetSource namedSource(const ProjectDataset& dataset, const QString& projectPath)
{
    if (dataset.builtIn)
        return {};
    const QString path = QString::fromStdString(projectDatasetPath(fileNameText(projectPath), dataset.path));
    return {absolutePath(path), QString::fromStdString(dataset.sha256)};
}

DatasetSource absoluteSource(const DatasetSource& source)
{
    // A built-in source must keep its empty path, as that is what isBuiltIn() tests.
    return {source.isBuiltIn() ? QString() : absolutePath(source.path), source.sha256};
}

}  // namespace

// ProjectAspect::Dataset is never set here: a project holds only the entry that names its dataset,
// which counts as File.
ProjectAspects differingAspects(const Project& before, const Project& after)
{
    ProjectAspects aspects;
    const std::array<std::pair<ProjectAspect, bool>, 7> parts = {{
        {ProjectAspect::Question, !sameQuestion(before, after)},
        {ProjectAspect::Shortlist, before.shortlist != after.shortlist},
        {ProjectAspect::Weights, before.weights != after.weights || before.ownWeights != after.ownWeights},
        {ProjectAspect::Building, before.building != after.building || before.decision != after.decision},
        {ProjectAspect::Appraisal, before.appraisal != after.appraisal},
        {ProjectAspect::Notes, before.notes != after.notes},
        {ProjectAspect::File,
         before.name != after.name || before.dataset != after.dataset || before.unknownFields != after.unknownFields},
    }};
    for (const auto& [aspect, differs] : parts)
        aspects.setFlag(aspect, differs);
    return aspects;
}

// Copies the same fields that differingAspects() compares, group by group. A field compared there
// and left out here would not come back on undo.
void copyAspects(Project& target, const Project& source, ProjectAspects aspects)
{
    if (aspects.testFlag(ProjectAspect::Question)) {
        target.orientation = source.orientation;
        target.thresholds = source.thresholds;
        target.glazingTypeTicked = source.glazingTypeTicked;
        target.glazingType = source.glazingType;
        target.shadingTicked = source.shadingTicked;
    }
    if (aspects.testFlag(ProjectAspect::Shortlist))
        target.shortlist = source.shortlist;
    if (aspects.testFlag(ProjectAspect::Weights)) {
        target.weights = source.weights;
        target.ownWeights = source.ownWeights;
    }
    if (aspects.testFlag(ProjectAspect::Building)) {
        target.building = source.building;
        target.decision = source.decision;
    }
    if (aspects.testFlag(ProjectAspect::Appraisal))
        target.appraisal = source.appraisal;
    if (aspects.testFlag(ProjectAspect::Notes))
        target.notes = source.notes;
    if (aspects.testFlag(ProjectAspect::File)) {
        target.name = source.name;
        target.dataset = source.dataset;
        target.unknownFields = source.unknownFields;
    }
}

ProjectModel::ProjectModel(QObject* parent)
    : QObject(parent), m_dataset(FacadeDataset::loaded()), m_undo(new QUndoStack(this))
{
    connect(m_undo, &QUndoStack::cleanChanged, this, &ProjectModel::showModified);
}

ProjectModel::~ProjectModel() = default;

FilterInputs ProjectModel::question() const { return projectInputs(m_project, m_dataset.glazingTypes()); }

void ProjectModel::edit(const QString& text, const std::function<void(Project&)>& change, int mergeKey)
{
    Project after = m_project;
    change(after);
    push(text, std::move(after), mergeKey);
}

void ProjectModel::push(const QString& text, Project after, int mergeKey)
{
    if (after == m_project)
        return;
    // The stack takes ownership and calls redo() within push(), which is what puts `after` into
    // the model.
    m_undo->push(new ProjectEdit(*this, text, m_project, std::move(after), mergeKey));
}

void ProjectModel::setQuestion(const FilterInputs& inputs)
{
    Project after = m_project;
    setProjectInputs(after, inputs, m_dataset.glazingTypes());
    // A glazing type the dataset does not list stays until another is
    // picked.
    if (inputs.glazingIndex < 0 && question().glazingIndex < 0)
        after.glazingType = m_project.glazingType;
    const auto [text, mergeKey] = questionStep(m_project, after);
    push(text, std::move(after), mergeKey);
}

void ProjectModel::replaceProject(const Project& project)
{
    // Compared before the assignment, while the old project is still there; the signals come after
    // it, so listeners read the new one.
    const ProjectAspects aspects = differingAspects(m_project, project);
    m_project = project;
    announce(aspects);
}

void ProjectModel::announce(ProjectAspects aspects)
{
    if (!aspects)
        return;
    emit changed(aspects);
    // File and Appraisal have no signal of their own here, so listeners learn of them from
    // changed() alone. Weights and Notes together give changed, weightsChanged and notesChanged,
    // in that order.
    const std::array<std::pair<ProjectAspect, void (ProjectModel::*)()>, 6> signalOf = {{
        {ProjectAspect::Question, &ProjectModel::questionChanged},
        {ProjectAspect::Dataset, &ProjectModel::datasetChanged},
        {ProjectAspect::Shortlist, &ProjectModel::shortlistChanged},
        {ProjectAspect::Weights, &ProjectModel::weightsChanged},
        {ProjectAspect::Building, &ProjectModel::buildingChanged},
        {ProjectAspect::Notes, &ProjectModel::notesChanged},
    }};
    for (const auto& [aspect, signal] : signalOf) {
        if (aspects.testFlag(aspect))
            (this->*signal)();
    }
}

// A project without a path takes the dataset in use at this moment as its saved one, so a later
// useDataset() with another source makes it modified.
void ProjectModel::startProject(Project project, const QString& path, bool modified)
{
    // The old steps hold parts of the previous project, and undoing one would write them into the
    // new one.
    m_undo->clear();
    m_path = path;
    m_fileDataset = project.dataset;
    // A project never saved names no dataset yet: the one in use is its.
    m_savedSource = path.isEmpty() ? m_inUse.source : namedSource(project.dataset, path);
    m_unsavedFromStart = modified;
    m_undo->setClean();
    // The saved state is settled first, because listeners to changed() may ask isModified().
    replaceProject(project);
    emit pathChanged();
    showModified();
}

void ProjectModel::useDataset(FacadeDataset dataset, DatasetSource source, DatasetOrigin origin)
{
    m_dataset = std::move(dataset);
    // No shared copy of the figures yet; changeDataset() makes one when a step needs it.
    m_inUse = {nullptr, absoluteSource(source), std::move(origin)};
    announceDataset();
}

void ProjectModel::changeDataset(FacadeDataset dataset, DatasetSource source, DatasetOrigin origin)
{
    DatasetInUse before = m_inUse;
    if (!before.dataset)
        before.dataset = std::make_shared<const FacadeDataset>(m_dataset);
    DatasetInUse after{nullptr, absoluteSource(source), std::move(origin)};
    // Path and SHA-256 both have to match, so a file read again after its bytes changed still
    // makes a step.
    if (after.source == before.source)
        return;  // the same dataset: nothing changes
    after.dataset = std::make_shared<const FacadeDataset>(std::move(dataset));
    m_undo->push(new DatasetEdit(*this, std::move(before), std::move(after)));
}

void ProjectModel::setDataset(const DatasetInUse& inUse)
{
    // The pointer must be set; changeDataset() fills it on both sides of a step. Keeping it in
    // m_inUse lets the next step share these figures instead of copying them again.
    m_dataset = *inUse.dataset;
    m_inUse = inUse;
    announceDataset();
}

void ProjectModel::announceDataset()
{
    announce(ProjectAspect::Dataset);
    showModified();
}

void ProjectModel::markSaved(const QString& path)
{
    // Worked out before m_fileDataset is replaced, because projectToSave() reads the old entry to
    // keep its wording.
    const Project saved = projectToSave(path);
    m_path = path;
    m_fileDataset = saved.dataset;
    // The name and dataset the file gives are the project's from now on.
    replaceProject(saved);
    m_savedSource = m_inUse.source;
    m_unsavedFromStart = false;
    // This can run showModified() through cleanChanged, so the source and the flag are settled
    // before it. A stack that is already clean emits nothing, hence the direct call at the end.
    m_undo->setClean();
    emit pathChanged();
    showModified();
}

bool ProjectModel::isModified() const
{
    // useDataset() changes the source without a step, so the stack's clean state alone would miss
    // it.
    return m_unsavedFromStart || !m_undo->isClean() || m_inUse.source != m_savedSource;
}

Project ProjectModel::projectToSave(const QString& path) const
{
    Project project = m_project;
    // Only the last suffix is dropped: "tower.v2.vitrana" gives the name "tower.v2".
    if (project.name.empty() && !path.isEmpty())
        project.name = QFileInfo(path).completeBaseName().toStdString();
    if (m_inUse.source.isBuiltIn()) {
        project.dataset = {};
    } else if (namedSource(m_fileDataset, path) == m_inUse.source) {
        project.dataset = m_fileDataset;  // named as the file names it
    } else {
        const QString& absolute = m_inUse.source.path;
        // From the folder /jobs/a, a dataset at /jobs/data/x.json is named ../data/x.json. Without
        // a project path there is no folder to start from, and the absolute path stays.
        const QString named = path.isEmpty() ? absolute : QFileInfo(path).absoluteDir().relativeFilePath(absolute);
        project.dataset = {false, QDir::fromNativeSeparators(named).toStdString(), m_inUse.source.sha256.toStdString()};
    }
    return project;
}

QString ProjectModel::folder() const
{
    return m_path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : QFileInfo(m_path).absolutePath();
}

std::vector<int> ProjectModel::missingOptions() const
{
    std::vector<int> missing;
    for (const ShortlistEntry& entry : m_project.shortlist.entries()) {
        if (!m_dataset.hasOption(entry.option))
            missing.push_back(entry.option);
    }
    return missing;
}

void ProjectModel::showModified()
{
    if (std::exchange(m_shownModified, isModified()) != m_shownModified)
        emit modifiedChanged(m_shownModified);
}

}  // namespace vitrana
