/*
 * Keeps the text box and the project's notes equal in both directions: a text change goes into the
 * project through editProject, and notes changed in the project come back through
 * whenProjectChanges.
 */
#include "analysis/compare/ProjectNotes.h"

#include "gui/SelectionHost.h"

#include <QSignalBlocker>

namespace vitrana {

ProjectNotes::ProjectNotes(SelectionHost& host, QWidget* parent) : QPlainTextEdit(parent), m_host(host)
{
    setObjectName(QStringLiteral("Compare_Notes"));
    setAccessibleName(QStringLiteral("The project's notes"));
    setPlaceholderText(QStringLiteral("Notes on the project, kept in its file and printed in its decision record"));
    setTabChangesFocus(true);
    showNotes();
    connect(this, &QPlainTextEdit::textChanged, this, &ProjectNotes::keepTyped);
    host.whenProjectChanges(this, ProjectAspect::Notes, [this] { showNotes(); });
}

void ProjectNotes::showNotes()
{
    const QString notes = QString::fromStdString(m_host.project().notes);
    // Setting equal text again would move the cursor and clear the box's own undo history while
    // the user types.
    if (notes == toPlainText())
        return;
    // Otherwise setPlainText would reach keepTyped, and merely showing notes would edit the
    // project.
    const QSignalBlocker quiet(this);
    setPlainText(notes);
}

void ProjectNotes::keepTyped()
{
    const std::string typed = toPlainText().toStdString();
    m_host.editProject(
        QStringLiteral("Edit Notes"), [typed](Project& project) { project.notes = typed; }, NotesMergeKey);
}

}  // namespace vitrana
