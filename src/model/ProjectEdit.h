#pragma once

#include "core/project/Project.h"
#include "model/ProjectModel.h"

#include <QUndoCommand>

namespace vitrana {

// One step on the project model's undo stack: the project before and after
// it (a project is small: eight shortlisted options, sixteen elevations).
// Undo and redo set only the parts the step changed, so that what saving
// adds (a name, the dataset's entry) stays.
class ProjectEdit : public QUndoCommand {
public:
    ProjectEdit(ProjectModel& model, const QString& text, Project before, Project after, int mergeKey);

    void undo() override;
    void redo() override;
    int id() const override { return m_mergeKey == 0 ? -1 : m_mergeKey; }
    // The next step of the same kind carries this one on; a step that ends
    // where it began leaves the stack.
    bool mergeWith(const QUndoCommand* other) override;

private:
    void show(const Project& side);

    ProjectModel& m_model;
    Project m_before;
    Project m_after;
    int m_mergeKey;
};

// A change of the dataset in use: the dataset before and after it. The
// project is the same on either side; what is worked out from the dataset
// follows the model's datasetChanged.
class DatasetEdit : public QUndoCommand {
public:
    DatasetEdit(ProjectModel& model, DatasetInUse before, DatasetInUse after);

    void undo() override { m_model.setDataset(m_before); }
    void redo() override { m_model.setDataset(m_after); }

private:
    ProjectModel& m_model;
    DatasetInUse m_before;
    DatasetInUse m_after;
};

}  // namespace vitrana
