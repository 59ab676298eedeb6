#pragma once

#include "FacadeDataset.h"
#include "FilterInputs.h"
#include "PassFlags.h"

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
};

}  // namespace vitrana
