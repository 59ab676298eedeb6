#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/project/Project.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/PassFlags.h"

#include <functional>

class QObject;
class QWidget;

namespace vitrana {

// What the windows loaded with the charts may know of the main window: the
// dataset, the inputs as its filter reads them, and the outcome of its last
// filter run. Header-only and abstract, so the charts module depends on no
// class of the main window and reads none of its widgets.
class SelectionHost {
public:
    virtual ~SelectionHost() = default;

    virtual const FacadeDataset& dataset() const = 0;
    // Orientation text, ticks, threshold texts and glazing type selection,
    // as the filter would read them now.
    virtual FilterInputs filterInputs() const = 0;
    // The flags and the number of listed entries of the last filter run.
    virtual const PassFlags& passFlags() const = 0;
    virtual int listedCount() const = 0;
    // The window that message boxes about the host's data belong to.
    virtual QWidget* hostWindow() = 0;
    // Calls `callback` after every filter run until `receiver` is destroyed.
    virtual void whenFilterRuns(QObject* receiver, std::function<void()> callback) = 0;

    // The project's shortlist, weights and building, which other windows
    // show and edit. Its question (orientation, ticks, thresholds) is
    // brought up to date only when the project is saved: read it through
    // filterInputs().
    virtual const Project& project() const = 0;
    // Applies an edit to the project, marks it changed and tells every
    // window that follows it.
    virtual void editProject(const std::function<void(Project&)>& edit) = 0;
    // Calls `callback` after every change of the project (an edit, another
    // project or dataset) until `receiver` is destroyed.
    virtual void whenProjectChanges(QObject* receiver, std::function<void()> callback) = 0;
};

}  // namespace vitrana
