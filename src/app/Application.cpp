/*
 * Creates the program's windows on demand and carries a change of dataset to those built from it.
 * Datasets read from a file and the built-in one meet in useDatasetFile, which hands them to the
 * project model. The model's datasetChanged signal then runs followDataset, so an undone change
 * takes the same way back as a fresh choice. The window slots are QPointers, which turn null once
 * their window is destroyed. Recovery copies and a start project take effect in createMainWindow,
 * so they must be set up before the main window is first shown.
 */
#include "app/Application.h"

#include "app/DatasetFileInUse.h"
#include "app/ProjectSession.h"
#include "app/RecoveryOffer.h"
#include "app/StudyImport.h"
#include "gui/ChartsModule.h"
#include "gui/Prompts.h"
#include "gui/SingleWindow.h"
#include "gui/WindowPlacement.h"
#include "gui/main/AboutWindow.h"
#include "gui/main/DefinitionsWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OptionsWindow.h"
#include "gui/main/SplashWindow.h"
#include "model/ProjectModel.h"
#include "model/ProjectRecovery.h"

namespace vitrana {
namespace {

// A window that shows the dataset is built afresh for another one, in the
// same place, if open.
template <typename Window, typename Show> void rebuildIfOpen(QPointer<Window>& slot, Show show)
{
    // A null slot means the window was never opened or is already destroyed; a closed or hidden
    // one is not brought back. The position is read before close(), after which the old window can
    // no longer be relied on.
    if (!slot || !slot->isVisible())
        return;
    const QPoint place = slot->pos();
    slot->close();
    show()->move(place);
}

}  // namespace

// Members are initialised in the order the class declares them, so m_projectModel must stay
// declared before m_projectSession, which is given a reference to it.
Application::Application(ChartsModule& charts, QObject* parent)
    : QObject(parent), m_charts(charts), m_projectModel(new ProjectModel(this)),
      m_projectSession(new ProjectSession(*this, *m_projectModel, this))
{
    // Before any window hears of it: they may ask for the file's documents.
    connect(m_projectModel, &ProjectModel::datasetChanged, this, &Application::followDataset);
}

SplashWindow* Application::showSplash()
{
    return showSingleWindow(m_splash, [this] {
        auto* splash = new SplashWindow(m_projectModel->dataset());
        connect(splash, &SplashWindow::entered, this, &Application::showMainWindow);
        look::centreOnScreen(splash);
        return splash;
    });
}

MainWindow* Application::showMainWindow()
{
    return showSingleWindow(m_mainWindow, [this] { return createMainWindow(); });
}

MainWindow* Application::createMainWindow()
{
    auto* window = new MainWindow(*m_projectModel);
    // Set before the steps below run, as they may need it while this function is still working:
    // openDataset, for one, passes m_mainWindow on as the parent of its prompts.
    m_mainWindow = window;
    connectCommands(window);
    m_projectSession->attach(window);
    // The load step ends with the options list, open before the main window.
    showOptionsWindow();
    // Sized first, because the centred position depends on the final size.
    window->adjustSize();
    look::centreOnScreen(window);
    if (m_recovery)
        offerRecovery(*m_projectSession, *m_recovery, window);
    // The exchange empties m_startProject before the project opens, so a main window created again
    // later does not open it a second time.
    if (!m_startProject.isEmpty())
        m_projectSession->openProject(std::exchange(m_startProject, QString()));
    return window;
}

void Application::keepRecoveryCopies(const QString& folder)
{
    // A second call replaces the first recovery object; deleting it also takes it off this
    // object's children, and deleting null does nothing.
    delete m_recovery;
    m_recovery = new ProjectRecovery(*m_projectModel, folder, this);
    m_projectSession->keepRecoveryCopies(*m_recovery);
}

void Application::connectCommands(MainWindow* window)
{
    connect(window, &MainWindow::optionsListRequested, this, &Application::showOptionsWindow);
    connect(window, &MainWindow::definitionsRequested, this, &Application::showDefinitionsWindow);
    connect(window, &MainWindow::aboutRequested, this, &Application::showAboutWindow);
    connect(window, &MainWindow::openDatasetRequested, this, &Application::askForDataset);
    connect(window, &MainWindow::importStudyRequested, this, [this] {
        if (const QString path = importStudy(m_mainWindow, m_projectModel->folder()); !path.isEmpty())
            openDataset(path, DatasetChange::Step);
    });
    // Step is passed explicitly, since the default, Opening, would leave the user's choice off the
    // undo stack.
    connect(window, &MainWindow::builtInDatasetRequested, this, [this] { useBuiltInDataset(DatasetChange::Step); });
    connect(window, &MainWindow::exitRequested, this, &Application::exitProgram);
    connect(window, &MainWindow::chartsRequested, this, [this, window] { m_charts.showComparisonCharts(*window); });
    window->addAnalysisWindows(m_charts.analysisWindows());
    connect(window, &MainWindow::analysisWindowRequested, this,
            [this, window](const QString& id) { m_charts.showAnalysisWindow(id, *window); });
}

OptionsWindow* Application::showOptionsWindow()
{
    // The options of the main window's dataset; before there is one, those
    // of the dataset in use (the compiled-in names need no figure).
    const FacadeDataset& dataset = m_projectModel->dataset();
    return showSingleWindow(m_optionsWindow, [&dataset] { return new OptionsWindow(dataset); });
}

DefinitionsWindow* Application::showDefinitionsWindow()
{
    return showSingleWindow(m_definitionsWindow, [] { return new DefinitionsWindow; });
}

AboutWindow* Application::showAboutWindow()
{
    return showSingleWindow(m_aboutWindow, [this] { return new AboutWindow(datasetName()); });
}

void Application::askForDataset()
{
    const QString path =
        OpenFileDialog::ask(m_mainWindow, QStringLiteral("Open Dataset"),
                            QStringLiteral("Datasets (*.csv *.json);;All files (*)"), m_projectModel->folder());
    if (!path.isEmpty())
        openDataset(path, DatasetChange::Step);
}

bool Application::openDataset(const QString& path, DatasetChange change)
{
    // Three outcomes: empty when cancelled, a list of problems, or the file read. Just the last
    // gets as far as useDatasetFile.
    auto read = readDatasetFileInBackground(m_mainWindow, path);
    if (!read)
        return false;  // cancelled: the dataset in use stays
    if (const auto* problems = std::get_if<QStringList>(&*read)) {
        showErrorMessage(m_mainWindow, QStringLiteral("The dataset was not opened:\n") + problems->join(u'\n'));
        return false;
    }
    useDatasetFile(std::make_shared<const DatasetFileInUse>(std::get<DatasetFileInUse>(std::move(*read))), change);
    return true;
}

void Application::useBuiltInDataset(DatasetChange change) { useDatasetFile(nullptr, change); }

void Application::useDatasetFile(std::shared_ptr<const DatasetFileInUse> file, DatasetChange change)
{
    // The dataset is copied, as the shared file is const and goes on to the model as well. Both
    // locals are filled before `file` is moved from below.
    FacadeDataset dataset = file ? file->dataset : FacadeDataset::loaded();
    const DatasetSource source = file ? DatasetSource{file->path, file->sha256} : DatasetSource();
    if (change == DatasetChange::Step)
        m_projectModel->changeDataset(std::move(dataset), source, std::move(file));
    else
        m_projectModel->useDataset(std::move(dataset), source, std::move(file));
}

void Application::followDataset()
{
    // The cast is unchecked: it holds as long as the origin given to the model is a
    // DatasetFileInUse, as in useDatasetFile, or null. This comes before the rebuilding, because a
    // new About window takes its file name from m_datasetFile.
    m_datasetFile = std::static_pointer_cast<const DatasetFileInUse>(m_projectModel->datasetOrigin());
    setDatasetDocuments(m_datasetFile ? documentMaker(m_datasetFile) : DocumentMaker());
    rebuildIfOpen(m_optionsWindow, [this] { return showOptionsWindow(); });
    rebuildIfOpen(m_aboutWindow, [this] { return showAboutWindow(); });
}

QString Application::datasetName() const { return m_datasetFile ? m_datasetFile->fileName() : QString(); }

void Application::exitProgram()
{
    // Closing the main window may be cancelled, when asked to save.
    if (m_mainWindow && !m_mainWindow->close())
        return;
    // Reached once the main window has agreed to close, so a cancelled exit leaves both open. The
    // options list is created without the main window as its parent, hence its own close.
    if (m_optionsWindow)
        m_optionsWindow->close();
}

}  // namespace vitrana
