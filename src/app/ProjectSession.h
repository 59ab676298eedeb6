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

// The project of the main window as a file: New, Open, Save, Save As and
// the recent projects of the Project menu, the caption's name and its mark
// of unsaved changes, and the question whether to save them before the
// project is closed, replaced or the program ends. Until the user starts,
// opens or saves a project, or gives the main window something only a
// project keeps (a shortlist, weights, a building), there is none: the
// program then asks nothing and its caption names the dataset file alone.
class ProjectSession : public QObject {
    Q_OBJECT

public:
    explicit ProjectSession(Application& application, QObject* parent = nullptr);

    // Follows the main window: its menu items, its edits and its closing.
    void attach(MainWindow* window);

    bool openProject(const QString& path);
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

    // The project file, empty before the project is first saved.
    QString path() const { return m_path; }
    bool hasProject() const;
    bool isModified() const;
    // The project as it would be saved now: the main window's, with its
    // question and the dataset in use.
    Project currentProject() const;

    // The last projects opened or saved, newest first.
    static QStringList recentProjects();

    // Keeps the project in step with another dataset: the shortlist drops
    // the options it does not hold, and the user is told which.
    void datasetChanged();

private:
    bool writeProject(QString path);
    bool useProjectDataset(const Project& project, const QString& projectPath);
    bool useChangedDatasetFile(std::shared_ptr<const DatasetFileInUse> file, const QString& path);
    bool locateDataset();
    void showProject(Project project);
    void remember(const QString& path);
    void forget(const QString& path);
    void showState();
    QString displayName() const;

    Application& m_application;
    QPointer<MainWindow> m_window;
    QString m_path;
    // While a project being opened puts its dataset in use, the project
    // that it replaces is left as it is.
    bool m_openingDataset = false;
    // Whether the user started, opened or saved a project.
    bool m_started = false;
    // The project as last opened or saved, against which changes show.
    Project m_saved;
};

}  // namespace vitrana
