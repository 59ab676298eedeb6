#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace vitrana {

class SelectionHost;

// Puts an option on the project's shortlist through the host. An option
// already there, a full shortlist, or no option (0) is said in the warning
// box instead, over `parent`, and changes nothing.
void addToShortlist(SelectionHost& host, int option, QWidget* parent);

// Gives a view of options "Add to Shortlist" in its context menu and on
// Ctrl+D while it or a child has focus, for the option `selected` answers
// (0 when none is selected). The action is the view's.
QAction* offerShortlistAdding(QWidget* view, SelectionHost& host, std::function<int()> selected);

// "Option 12", as the shortlist's messages and windows name an option.
QString optionCaption(int option);

}  // namespace vitrana
