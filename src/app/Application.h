#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace vitrana {

class AboutWindow;
struct DatasetFileInUse;
class ChartsModule;
class DefinitionsWindow;
class MainWindow;
class OptionsWindow;
class ProjectModel;
class ProjectRecovery;
class ProjectSession;
class SplashWindow;

// The program's windows and what joins them: Enter on the splash opens the
// main window, whose commands open the options list, the definitions,
// About and the charts, and whose File > Exit closes it with the options
// list. It keeps the dataset in use, the built-in one or a file the user
// opened (Project menu, `vitrana --dataset FILE`), and puts it in every
// window when it changes. The windows ask for one another with signals; only this object
// creates them. Each exists at most once: showing one creates it on first
// use or brings the open one forward, and closing discards it: a window
// deletes itself when closed, and those open when the run ends are left to
// the process's exit, which then costs no teardown.
class Application : public QObject {
    Q_OBJECT

public:
    // The charts come from `charts`: the module loaded on first use in the
    // program, the charts linked in elsewhere. It must outlive this object.
    explicit Application(ChartsModule& charts, QObject* parent = nullptr);

    SplashWindow* showSplash();
    MainWindow* showMainWindow();
    OptionsWindow* showOptionsWindow();
    DefinitionsWindow* showDefinitionsWindow();
    AboutWindow* showAboutWindow();

    // Whether putting a dataset in use is a step of the project's undo
    // stack (the user's choice in the Project menu) or part of starting the
    // program or opening a project.
    enum class DatasetChange { Opening, Step };
    // Puts the dataset file at `path` in use, as Project > Open Dataset does
    // with the file chosen. A file with problems shows them in the warning
    // box and leaves the dataset in use as it was; false then.
    bool openDataset(const QString& path, DatasetChange change = DatasetChange::Opening);
    // Puts the built-in dataset back in use.
    void useBuiltInDataset(DatasetChange change = DatasetChange::Opening);
    // Puts a dataset file already read in use; null for the built-in one.
    void useDatasetFile(std::shared_ptr<const DatasetFileInUse> file, DatasetChange change = DatasetChange::Opening);
    // The dataset file in use, null for the built-in dataset.
    std::shared_ptr<const DatasetFileInUse> datasetFile() const { return m_datasetFile; }

    // The project in use, which every window shows.
    ProjectModel& projectModel() { return *m_projectModel; }
    // The project as a file.
    ProjectSession& projectSession() { return *m_projectSession; }
    ChartsModule& charts() { return m_charts; }
    // Keeps a recovery copy of the project while it has unsaved changes, in
    // `folder`, and offers those that programs which ended left there
    // when the main window opens, before the project named at the start.
    void keepRecoveryCopies(const QString& folder);
    // The recovery copies kept, null before keepRecoveryCopies.
    ProjectRecovery* recovery() const { return m_recovery; }
    // Opens the project file once the main window is shown
    // (`vitrana FILE.vitrana`).
    void openProjectWhenShown(const QString& path) { m_startProject = path; }

private:
    void askForDataset();
    // Takes the dataset file the model has in use, as a change or its undo
    // leaves it, and rebuilds the windows made of it.
    void followDataset();
    // The file name of the dataset in use, empty for the built-in one.
    QString datasetName() const;

    MainWindow* createMainWindow();
    void connectCommands(MainWindow* window);
    void exitProgram();

    ChartsModule& m_charts;
    QPointer<SplashWindow> m_splash;
    QPointer<MainWindow> m_mainWindow;
    QPointer<OptionsWindow> m_optionsWindow;
    QPointer<DefinitionsWindow> m_definitionsWindow;
    QPointer<AboutWindow> m_aboutWindow;
    std::shared_ptr<const DatasetFileInUse> m_datasetFile;  // null: the built-in dataset
    ProjectModel* m_projectModel = nullptr;
    ProjectSession* m_projectSession = nullptr;
    ProjectRecovery* m_recovery = nullptr;
    QString m_startProject;
};

}  // namespace vitrana
