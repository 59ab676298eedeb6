/*
 * Rebuilds the recent projects submenu from a list of paths and reports the chosen one, in full,
 * through projectChosen.
 */
#include "gui/main/RecentProjectsMenu.h"

#include <QDir>
#include <QFileInfo>

namespace vitrana {

RecentProjectsMenu::RecentProjectsMenu(QWidget* parent) : QMenu(QStringLiteral("Recent Projects"), parent)
{
    setObjectName(QStringLiteral("RecentProjects"));
    setEnabled(false);
}

void RecentProjectsMenu::setPaths(const QStringList& paths)
{
    clear();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        // "&1 site.vitrana": "&&" keeps an ampersand of the name a letter.
        const QString name = QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&"));
        // At i = 0 a file a&b.vitrana gives "&1 a&&b.vitrana", shown as "1 a&b.vitrana" with 1 as
        // its key.
        QAction* item = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setObjectName(QStringLiteral("RecentProject%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { emit projectChosen(path); });
    }
    // Menus show no tooltips by default, so the full paths would stay hidden.
    setToolTipsVisible(true);
    setEnabled(!paths.isEmpty());
}

}  // namespace vitrana
