#pragma once

#include "core/project/Project.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace vitrana {

class Application;
struct DatasetFileInUse;
class MainWindow;
class ProjectModel;
class ProjectRecovery;

// The project model as a file: New, Open, Save, Save As and the recent
// projects of the Project menu, the caption's name and its mark of unsaved
// changes, and the question whether to save them before the project is
// closed, replaced or the program ends. Until the user starts,
// opens or saves a project, or gives the main window something only a
// project keeps (a shortlist, weights, a building), there is none: the
// program then asks nothing and its caption names the dataset file alone.
class ProjectSession : public QObject {
    Q_OBJECT

public:
    ProjectSession(Application& application, ProjectModel& model, QObject* parent = nullptr);

    // Follows the main window: its menu items and its closing. A main
    // window opened afresh starts with no project, as the program does.
    void attach(MainWindow* window);

    bool openProject(const QString& path);
    // Opens a project from the bytes of its recovery copy as if read from
    // `projectPath` (empty for one never saved), its changes unsaved: the
    // file there stays as it is until the user saves.
    bool openRecovered(const QByteArray& bytes, const QString& projectPath);
    // Keeps a recovery copy of a started project while it has unsaved
    // changes; Discard removes it.
    void keepRecoveryCopies(ProjectRecovery& recovery);
    bool saveProject();
    bool saveProjectAs();
    void newProject();
    // Project > Export Decision Record: the record of the project as saved,
    // so that its --project command lines give its lists; unsaved changes
    // are saved first, when the user agrees.
    bool exportDecisionRecord();
    // Asks whether to save unsaved changes first: true to go on (saved or
    // discarded), false for Cancel or a save that failed.
    bool mayCloseProject();

    bool hasProject() const;
    // The project as it would be saved now, with the dataset in use.
    Project currentProject() const;

    // The last projects opened or saved, newest first.
    static QStringList recentProjects();

private:
    bool writeProject(QString path);
    bool useProjectDataset(const Project& project, const QString& projectPath);
    bool useChangedDatasetFile(std::shared_ptr<const DatasetFileInUse> file, const QString& path);
    bool locateDataset();
    bool showProject(Project project, const QString& path, bool recovered);
    void tellWhatTheDatasetLacks();
    void remember(const QString& path);
    void forget(const QString& path);
    void showState();
    QString displayName() const;

    Application& m_application;
    ProjectModel& m_model;
    QPointer<MainWindow> m_window;
    ProjectRecovery* m_recovery = nullptr;
    // Whether the user started, opened or saved a project.
    bool m_started = false;
};

}  // namespace vitrana
