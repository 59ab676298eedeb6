#pragma once

#include <QMenu>

namespace vitrana {

// Project > Recent Projects: the last projects opened or saved, newest
// first, each item named by its file and numbered for the keyboard.
class RecentProjectsMenu : public QMenu {
    Q_OBJECT

public:
    explicit RecentProjectsMenu(QWidget* parent = nullptr);

    // Shows these files; the menu is disabled while there is none.
    void setPaths(const QStringList& paths);

signals:
    void projectChosen(const QString& path);
};

}  // namespace vitrana
