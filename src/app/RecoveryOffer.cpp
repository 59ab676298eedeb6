/*
 * Each copy left behind is settled in one pass: it is asked about, perhaps opened in the session,
 * and then either removed or released. A copy is removed only on Discard or once its recovered
 * changes have been written again.
 */
#include "app/RecoveryOffer.h"

#include "app/ProjectSession.h"
#include "gui/Prompts.h"
#include "model/ProjectRecovery.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vitrana {
namespace {

enum Choice { Recover, Discard, Later };

Choice askAbout(const ProjectRecovery::Copy& copy, QWidget* parent)
{
    const QString project = copy.projectPath.isEmpty()
                                ? QStringLiteral("a project that was never saved")
                                : QStringLiteral("the project %1").arg(QDir::toNativeSeparators(copy.projectPath));
    const QString when = QLocale().toString(copy.written, QLocale::ShortFormat);
    const int choice =
        ChoiceBox::ask(parent,
                       QStringLiteral("Vitrana ended with unsaved changes to %1 (kept at %2).\n"
                                      "Recover them, discard them, or decide later?")
                           .arg(project, when),
                       {QStringLiteral("&Recover"), QStringLiteral("&Discard"), QStringLiteral("&Later")});
    // An answer other than the first two buttons counts as Later, so the copy is kept.
    return choice == 0 ? Recover : choice == 1 ? Discard : Later;
}

}  // namespace

void offerRecovery(ProjectSession& session, ProjectRecovery& recovery, QWidget* parent)
{
    bool recovered = false;
    for (const ProjectRecovery::Copy& copy : recovery.leftBehind()) {
        // After one recovery the rest become Later without a question, since opening another would
        // replace the project just recovered.
        const Choice choice = recovered ? Later : askAbout(copy, parent);
        if (choice == Recover && session.openRecovered(recovery.contents(copy), copy.projectPath)) {
            recovered = true;
            // This program's copy holds the changes before the old one goes.
            if (recovery.writeNow())
                recovery.remove(copy);
            else
                recovery.release(copy);
        } else if (choice == Discard) {
            recovery.remove(copy);
        } else {
            // A Recover whose project did not open also ends here: its copy is kept and the next
            // one is still asked about.
            recovery.release(copy);
        }
    }
}

}  // namespace vitrana
