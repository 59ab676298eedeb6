/*
 * Adds a facade option to the project's shortlist, by direct call or from an action attached to a
 * view. The action asks for the selected option when triggered and passes it to addToShortlist,
 * which checks it against the current shortlist. Only an option that passes reaches the project,
 * through the host's editProject.
 */
#include "gui/ShortlistAdding.h"

#include "core/selection/OptionFilter.h"
#include "gui/Prompts.h"
#include "gui/SelectionHost.h"

#include <QAction>
#include <QWidget>

namespace vitrana {

QString optionCaption(int option) { return QString::fromStdString(resultEntry(option)); }

void addToShortlist(SelectionHost& host, int option, QWidget* parent)
{
    const Shortlist& shortlist = host.project().shortlist;
    if (option == 0) {
        showErrorMessage(parent, QStringLiteral("No facade option selected."));
    } else if (shortlist.contains(option)) {
        // Tested before the full check, so an option already on a full shortlist is reported as
        // present instead of asking the user to remove one.
        showErrorMessage(parent, QStringLiteral("%1 is on the shortlist already.").arg(optionCaption(option)));
    } else if (shortlist.isFull()) {
        showErrorMessage(parent, QStringLiteral("The shortlist holds %1 options, as many as it can. Remove one in "
                                                "the Compare window before adding %2.")
                                     .arg(Shortlist::MaxEntries)
                                     .arg(optionCaption(option)));
    } else {
        host.editProject(QStringLiteral("Add %1 to Shortlist").arg(optionCaption(option)),
                         [option](Project& project) { project.shortlist.add(option); });
    }
}

QAction* offerShortlistAdding(QWidget* view, SelectionHost& host, std::function<int()> selected)
{
    auto* action = new QAction(QStringLiteral("Add to &Shortlist"), view);
    action->setObjectName(QStringLiteral("AddToShortlist"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setToolTip(QStringLiteral("Put the selected option on the shortlist to compare (Ctrl+D)"));
    // The host is held by reference, so it must outlive the view; the view as context object ends
    // the connection when it is destroyed.
    QObject::connect(action, &QAction::triggered, view,
                     [view, &host, selected = std::move(selected)] { addToShortlist(host, selected(), view); });
    view->addAction(action);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

}  // namespace vitrana
