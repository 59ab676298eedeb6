#pragma once

class QWidget;

namespace vitrana {

class ProjectRecovery;
class ProjectSession;

// At the start: each project whose changes a program that ended left
// unsaved is offered, oldest first: Recover opens it with its changes
// unsaved (and offers no more), Discard removes the copy, Later keeps it
// for the next start.
void offerRecovery(ProjectSession& session, ProjectRecovery& recovery, QWidget* parent);

}  // namespace vitrana
