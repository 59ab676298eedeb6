/*
 * Undo commands that put one side of a recorded change back into the model; QUndoStack::push()
 * calls redo() at once, so pushing a step is also what first applies it.
 */
#include "model/ProjectEdit.h"

#include "model/ProjectModel.h"

namespace vitrana {

ProjectEdit::ProjectEdit(ProjectModel& model, const QString& text, Project before, Project after, int mergeKey)
    : QUndoCommand(text), m_model(model), m_before(std::move(before)), m_after(std::move(after)), m_mergeKey(mergeKey)
{
}

void ProjectEdit::undo() { show(m_before); }

void ProjectEdit::redo() { show(m_after); }

void ProjectEdit::show(const Project& side)
{
    Project project = m_model.project();
    copyAspects(project, side, differingAspects(m_before, m_after));
    m_model.replaceProject(project);
}

bool ProjectEdit::mergeWith(const QUndoCommand* other)
{
    const auto* next = dynamic_cast<const ProjectEdit*>(other);
    if (!next || next->m_mergeKey != m_mergeKey)
        return false;
    // The first step's m_before stays: 10 to 20 and then 20 to 30 become 10 to 30, and a further
    // step back to 10 makes the command obsolete.
    m_after = next->m_after;
    setObsolete(m_after == m_before);
    return true;
}

DatasetEdit::DatasetEdit(ProjectModel& model, DatasetInUse before, DatasetInUse after)
    : QUndoCommand(QStringLiteral("Change Dataset")), m_model(model), m_before(std::move(before)),
      m_after(std::move(after))
{
}

}  // namespace vitrana
