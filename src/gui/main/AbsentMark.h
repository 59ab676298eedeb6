#pragma once

#include <initializer_list>

class QWidget;

namespace vitrana {

// Shows whether the dataset lacks the criterion of these controls: a tick
// among them is unticked and cannot be ticked while it does, and each
// control says "not in this dataset" in its tooltip and to screen readers.
// Nothing moves; a criterion the dataset has again is tickable again.
void markAbsence(std::initializer_list<QWidget*> controls, bool absent);

}  // namespace vitrana
