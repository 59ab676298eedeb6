#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/project/Project.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/PassFlags.h"
#include "model/ProjectModel.h"

#include <QObject>

#include <functional>

class QWidget;

namespace vitrana {

// What the windows loaded with the charts may know of the main window: the
// project model it shows, the inputs as its filter reads them, and the
// outcome of its last filter run. Header-only and abstract, so the charts
// module depends on no class of the main window and reads none of its
// widgets.
class SelectionHost {
public:
    virtual ~SelectionHost() = default;

    // The project in use, which every window reads and edits.
    virtual ProjectModel& projectModel() const = 0;
    // Orientation text, ticks, threshold texts and glazing type selection,
    // as the filter would read them now.
    virtual FilterInputs filterInputs() const = 0;
    // The project's question, also while the main window's controls show
    // an elevation's brief instead.
    virtual FilterInputs question() const { return projectModel().question(); }
    // The flags and the number of listed entries of the last filter run.
    virtual const PassFlags& passFlags() const = 0;
    virtual int listedCount() const = 0;
    // The window that message boxes about the host's data belong to.
    virtual QWidget* hostWindow() = 0;
    // Calls `callback` after every filter run until `receiver` is destroyed.
    virtual void whenFilterRuns(QObject* receiver, std::function<void()> callback) = 0;

    const FacadeDataset& dataset() const { return projectModel().dataset(); }
    // The project's shortlist, weights and building, which other windows
    // show and edit. Read its question through question(), or what the
    // controls show through filterInputs().
    const Project& project() const { return projectModel().project(); }
    // Applies an edit to the project as one step of the undo stack, named
    // `text`; see ProjectModel::edit.
    void editProject(const QString& text, const std::function<void(Project&)>& edit, int mergeKey = 0)
    {
        projectModel().edit(text, edit, mergeKey);
    }
    void editProject(const std::function<void(Project&)>& edit) { editProject(QStringLiteral("Edit Project"), edit); }
    // Calls `callback` after every change of the project that touches one
    // of `aspects`, until `receiver` is destroyed.
    void whenProjectChanges(QObject* receiver, ProjectAspects aspects, std::function<void()> callback)
    {
        QObject::connect(&projectModel(), &ProjectModel::changed, receiver,
                         [aspects, callback = std::move(callback)](ProjectAspects changed) {
                             if (changed & aspects)
                                 callback();
                         });
    }
    void whenProjectChanges(QObject* receiver, std::function<void()> callback)
    {
        whenProjectChanges(receiver, AllAspects, std::move(callback));
    }
};

}  // namespace vitrana
