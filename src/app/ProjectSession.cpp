/*
 * Carries a project between the window, the model and its file: new, open, recover, save and
 * export. Replacing a project first passes mayCloseProject(), which offers to save changes; a
 * project that was read then goes to showProject(), which settles the dataset before the model
 * takes the project. Both save commands end in writeProject(). The model holds the path and the
 * modified state, while m_started marks a project that counts even when empty. attach() must come
 * first, since the commands need its window.
 */
#include "app/ProjectSession.h"

#include "app/Application.h"
#include "app/BackgroundWork.h"
#include "app/DatasetFileInUse.h"
#include "core/dataset/RegularFile.h"
#include "core/project/ProjectFile.h"
#include "documents/record/ProjectRecord.h"
#include "gui/ChartsModule.h"
#include "gui/Prompts.h"
#include "gui/main/DocumentLauncher.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RecentProjectsMenu.h"
#include "model/ProjectModel.h"
#include "model/ProjectRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace vitrana {
namespace {

const QString RecentKey = QStringLiteral("Projects/recent");
// Length limit of the recent list; remember() drops the oldest entries beyond it.
constexpr qsizetype RecentCount = 5;
const QString ProjectFilter = QStringLiteral("Vitrana projects (*.vitrana);;All files (*)");

QString fromStd(const std::string& text) { return QString::fromStdString(text); }
// Gives the name in the bytes QFile uses for it, for the functions that take file names as
// std::string.
std::string fileNameText(const QString& path) { return QFile::encodeName(path).toStdString(); }

// "8, 12 and 30"
QString optionList(const std::vector<int>& options)
{
    QStringList numbers;
    for (int option : options)
        numbers << QString::number(option);
    // `options` must not be empty, as the last number is taken off first. {8, 12, 30} leaves "8,
    // 12" to be joined before " and 30"; {8} leaves nothing and gives "8" alone.
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

ProjectSession::ProjectSession(Application& application, ProjectModel& model, QObject* parent)
    : QObject(parent), m_application(application), m_model(model)
{
    // The title depends on the project's content, its path and its modified state, so a change of
    // any of them redraws it. Before attach() sets a window, showState() returns at once.
    connect(&m_model, &ProjectModel::changed, this, &ProjectSession::showState);
    connect(&m_model, &ProjectModel::pathChanged, this, &ProjectSession::showState);
    connect(&m_model, &ProjectModel::modifiedChanged, this, &ProjectSession::showState);
}

void ProjectSession::attach(MainWindow* window)
{
    m_window = window;
    // With m_started false, the empty project set next does not count as one, and the window gets
    // no project name.
    m_started = false;
    m_model.startProject(Project(), QString());
    connect(window, &MainWindow::newProjectRequested, this, &ProjectSession::newProject);
    connect(window, &MainWindow::openProjectRequested, this, [this] {
        const QString path =
            OpenFileDialog::ask(m_window, QStringLiteral("Open Project"), ProjectFilter, m_model.folder());
        if (!path.isEmpty())
            openProject(path);
    });
    connect(window, &MainWindow::saveProjectRequested, this, &ProjectSession::saveProject);
    connect(window, &MainWindow::saveProjectAsRequested, this, &ProjectSession::saveProjectAs);
    connect(window, &MainWindow::decisionRecordRequested, this, &ProjectSession::exportDecisionRecord);
    connect(window->recentProjectsMenu(), &RecentProjectsMenu::projectChosen, this, &ProjectSession::openProject);
    // Closing the window asks the same question as New and Open do, so unsaved changes are offered
    // for saving on each of these ways out.
    window->setCloseGuard([this] { return mayCloseProject(); });
    window->recentProjectsMenu()->setPaths(recentProjects());
    showState();
}

void ProjectSession::keepRecoveryCopies(ProjectRecovery& recovery)
{
    // The address is kept without ownership, so `recovery` must last as long as the session uses
    // it. The callback holds `this` in turn, so the session must be there whenever the recovery
    // calls it.
    m_recovery = &recovery;
    recovery.setWanted([this] { return hasProject(); });
}

Project ProjectSession::currentProject() const { return m_model.projectToSave(m_model.path()); }

bool ProjectSession::hasProject() const
{
    const Project& project = m_model.project();
    // New, open and save set m_started. Without it, content decides: one shortlisted option, a
    // weight, a building or a note is enough to make a project that is worth asking about before
    // it is dropped.
    return m_started || project.shortlist.size() > 0 || !project.weights.empty() || !project.ownWeights.empty()
           || project.building || !project.notes.empty();
}

void ProjectSession::showState()
{
    if (!m_window)
        return;
    const bool shown = hasProject();
    m_window->setProjectName(shown ? displayName() : QString());
    // Without a project the modified mark stays off, whatever the model says.
    m_window->setWindowModified(shown && m_model.isModified());
}

QString ProjectSession::displayName() const
{
    const std::string& name = m_model.project().name;
    if (!name.empty())
        return fromStd(name);
    // A project without a name of its own goes by its file. completeBaseName cuts only the last
    // suffix: "tower.v2.vitrana" gives "tower.v2".
    const QString path = m_model.path();
    return path.isEmpty() ? QStringLiteral("Untitled project") : QFileInfo(path).completeBaseName();
}

bool ProjectSession::mayCloseProject()
{
    if (!hasProject() || !m_model.isModified())
        return true;
    // The answer is the index of the button: 0 saves, 1 discards, and any other value counts as
    // Cancel.
    const int choice = ChoiceBox::ask(
        m_window,
        QStringLiteral("The project \"%1\" has changes that are not saved.\nSave them first?").arg(displayName()),
        {QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("Cancel")});
    // A cancelled Save As or a failed write returns false here, so the project stays open with its
    // changes.
    if (choice == 0)
        return saveProject();
    // Discarding the changes also removes the recovery copy; otherwise it would still hold what
    // the user chose to drop.
    if (choice == 1 && m_recovery)
        m_recovery->removeOwnCopy();
    return choice == 1;
}

void ProjectSession::newProject()
{
    if (!m_window || !mayCloseProject())
        return;
    // Set before the model starts the project, so that a showState() set off by the model's
    // signals already sees a project and names it "Untitled project".
    m_started = true;
    m_model.startProject(Project(), QString());
    m_window->showQuestion();
    showState();
}

bool ProjectSession::exportDecisionRecord()
{
    if (!m_window)
        return false;
    // The record is made from the file on disk, not from the model, so a project with no file or
    // with unsaved changes must be saved first. A save that fails or is cancelled ends the export.
    if (m_model.path().isEmpty() || m_model.isModified()) {
        const int choice =
            ChoiceBox::ask(m_window,
                           QStringLiteral("The decision record is made from the project as saved, so that the "
                                          "command lines in it give its lists.\nSave the project first?"),
                           {QStringLiteral("&Save"), QStringLiteral("Cancel")});
        if (choice != 0 || !saveProject())
            return false;
    }
    // A nameless project at /work/tower.vitrana suggests "/work/tower decision record.pdf".
    const QString suggested =
        QDir(QFileInfo(m_model.path()).absolutePath()).filePath(displayName() + QStringLiteral(" decision record.pdf"));
    const QString path = SaveFileDialog::ask(m_window, QStringLiteral("Export Decision Record"),
                                             QStringLiteral("PDF documents (*.pdf)"), suggested);
    if (path.isEmpty())
        return false;
    // Read after the save above, which may have given the project its first path. The worker uses
    // this copy and stays away from the model.
    const QString projectPath = m_model.path();
    // Loaded here, on the interface thread, before the record is written.
    const BuildingChanceSolver chance = m_application.charts().buildingChance(m_window);
    // The locals captured by reference last long enough, as this call returns only when the
    // writing has ended. `chance` is null when the charts module did not load, and is passed on as
    // it is.
    const DocumentWork work = writeInBackground(m_window, QStringLiteral("Writing the decision record"), [&] {
        return documents::writeProjectFileRecord(projectPath, path, chance);
    });
    if (!work.failure.isEmpty())
        showErrorMessage(m_window, QStringLiteral("The decision record was not written: %1").arg(work.failure));
    // A failure has shown its cause and a cancelled export ends quietly; only a written record
    // leads to the question below. The return value does not depend on whether the user then opens
    // it.
    const bool written = work.failure.isEmpty() && !work.cancelled;
    if (written
        && ChoiceBox::ask(
               m_window,
               QStringLiteral("The decision record is written to:\n%1\n\nOpen it?").arg(QDir::toNativeSeparators(path)),
               {QStringLiteral("&Open"), QStringLiteral("Close")})
               == 0)
        openFile(m_window, path);
    return written;
}

bool ProjectSession::saveProject() { return m_model.path().isEmpty() ? saveProjectAs() : writeProject(m_model.path()); }

bool ProjectSession::saveProjectAs()
{
    if (!m_window)
        return false;
    const QString suggested = QDir(m_model.folder()).filePath(displayName() + QStringLiteral(".vitrana"));
    QString chosen = SaveFileDialog::ask(m_window, QStringLiteral("Save Project"), ProjectFilter, suggested);
    if (chosen.isEmpty())
        return false;
    // "tower" becomes "tower.vitrana", while "tower.v2" already has a suffix and stays as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".vitrana");
    // An absolute path keeps its meaning if the working directory changes, and lets remember()
    // recognise the same file again.
    return writeProject(QFileInfo(chosen).absoluteFilePath());
}

// Taken by value, so that markSaved() changing the model's path cannot alter the one remember()
// then uses.
bool ProjectSession::writeProject(QString path)
{
    // The project is rendered for the target path while the model still has its earlier one. The
    // model and the recent list change only after the write has succeeded, so a failure leaves the
    // project modified and at its old path.
    const std::string failure = replaceRegularFile(fileNameText(path), projectText(m_model.projectToSave(path)));
    if (!failure.empty()) {
        showErrorMessage(m_window,
                         QStringLiteral("The project was not saved: %1: %2\nThe file there, if any, is as it was.")
                             .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure)));
        return false;
    }
    m_started = true;
    m_model.markSaved(path);
    remember(path);
    showState();
    return true;
}

bool ProjectSession::openProject(const QString& path)
{
    // Asked before the file is read, so a refusal leaves everything as it was.
    if (!m_window || !mayCloseProject())
        return false;
    // The lambda owns its file name, because a cancelled read may outlive this function.
    std::optional<ProjectReading> reading =
        readInBackground(m_window, QStringLiteral("Opening %1").arg(QFileInfo(path).fileName()),
                         [file = fileNameText(path)](const CancelFlag&) { return readProjectFile(file); });
    // The window is tested again because the wait ran an event loop, in which it may have gone.
    if (!reading || !m_window)
        return false;  // cancelled: the project in use stays
    if (!reading->project) {
        // Only a file that no longer exists leaves the recent list; one that is there but cannot
        // be read stays listed.
        if (!QFileInfo::exists(path))
            forget(path);
        showErrorMessage(m_window, QStringLiteral("The project was not opened:\n") + fromStd(reading->error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!showProject(std::move(*reading->project), absolute, false))
        return false;
    // Reached only when the project is in use, so cancelling a question about its dataset does not
    // move it up the recent list.
    remember(absolute);
    return true;
}

bool ProjectSession::openRecovered(const QByteArray& bytes, const QString& projectPath)
{
    if (!m_window || !mayCloseProject())
        return false;
    // The substitute name serves the reading alone. showProject() still gets the empty path, so
    // saving the recovered project asks where to put it.
    const QString shownPath = projectPath.isEmpty() ? QStringLiteral("recovered project") : projectPath;
    ProjectReading reading = readProjectText(bytes.toStdString(), fileNameText(shownPath));
    if (!reading.project) {
        showErrorMessage(m_window, QStringLiteral("The project was not recovered:\n") + fromStd(reading.error));
        return false;
    }
    return showProject(std::move(*reading.project), projectPath, true);
}

// Puts a project read from `path` in use: its dataset, then its question
// filtered once.
bool ProjectSession::showProject(Project project, const QString& path, bool recovered)
{
    // A copy of a project never saved names its dataset by an absolute path.
    if (!useProjectDataset(project, path.isEmpty() ? QDir::currentPath() + QStringLiteral("/.") : path) || !m_window)
        return false;
    // Up to here the model holds the earlier project, so a Cancel in the dataset questions leaves
    // that project in place.
    m_started = true;
    m_model.startProject(std::move(project), path, recovered);
    m_window->showQuestion();
    showState();
    // Comes last, since it compares the project now in the model with the dataset now in use.
    tellWhatTheDatasetLacks();
    return true;
}

// What the project holds that the dataset in use does not list stays in
// it, and is saved again; the user is told once, as it opens.
void ProjectSession::tellWhatTheDatasetLacks()
{
    QStringList notices;
    const Project& project = m_model.project();
    // An empty glazing type means none was chosen and needs no notice; a negative index for a
    // named type means that the dataset does not list it.
    if (!project.glazingType.empty() && m_model.question().glazingIndex < 0)
        notices << QStringLiteral("The dataset lists no glazing type \"%1\"; none is selected, and the project keeps "
                                  "it.")
                       .arg(fromStd(project.glazingType));
    // The test for an empty list also guards optionList(), which needs at least one number.
    // Missing options 8 and 12 read "no option 8 and 12; the shortlist keeps them".
    if (const std::vector<int> missing = m_model.missingOptions(); !missing.empty())
        notices << QStringLiteral("The dataset holds no option %1; the shortlist keeps %2, shown as not in this "
                                  "dataset.")
                       .arg(optionList(missing), missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    if (!notices.isEmpty())
        showErrorMessage(m_window, notices.join(u'\n'));
}

// True lets showProject() go on; false stops the opening. Unlike openProject(), this settles only
// which dataset is in use and leaves the model's project alone.
bool ProjectSession::useProjectDataset(const Project& project, const QString& projectPath)
{
    if (project.dataset.builtIn) {
        // Switches back only when a dataset file is in use; otherwise the built-in dataset is
        // already there.
        if (m_application.datasetFile())
            m_application.useBuiltInDataset();
        return true;
    }
    const QString path = fromStd(projectDatasetPath(fileNameText(projectPath), project.dataset.path));
    if (!QFileInfo::exists(path)) {
        const int choice = ChoiceBox::ask(
            m_window,
            QStringLiteral(
                "The project's dataset is missing:\n%1\n\nLocate the file, or continue with the dataset in use?")
                .arg(QDir::toNativeSeparators(path)),
            {QStringLiteral("&Locate…"), QStringLiteral("&Continue"), QStringLiteral("Cancel")});
        // Continue keeps the dataset in use although the project names another; Locate succeeds
        // only if the chosen file opens.
        return choice == 1 || (choice == 0 && locateDataset());
    }
    auto read = readDatasetFileInBackground(m_window, path);
    if (!read)
        return false;  // cancelled: neither the project nor the dataset in use changes
    if (const auto* problems = std::get_if<QStringList>(&*read)) {
        showErrorMessage(m_window, QStringLiteral("The project's dataset could not be read, and the project was not "
                                                  "opened:\n")
                                       + problems->join(u'\n'));
        return false;
    }
    auto file = std::make_shared<const DatasetFileInUse>(std::get<DatasetFileInUse>(std::move(*read)));
    // Equal hashes mean the same bytes as when the project was saved, so the file is used without
    // asking. Any changed byte leads to the question, even though the path is the same.
    if (file->sha256 != fromStd(project.dataset.sha256))
        return useChangedDatasetFile(std::move(file), path);
    m_application.useDatasetFile(std::move(file));
    return true;
}

bool ProjectSession::useChangedDatasetFile(std::shared_ptr<const DatasetFileInUse> file, const QString& path)
{
    const int choice = ChoiceBox::ask(
        m_window,
        QStringLiteral("The project's dataset has changed since the project was saved (its SHA-256 differs):\n%1\n\n"
                       "Continue with the file as it is now, or locate the one the project was made with?")
            .arg(QDir::toNativeSeparators(path)),
        {QStringLiteral("&Continue"), QStringLiteral("&Locate…"), QStringLiteral("Cancel")});
    // The buttons stand in another order than in the question about a missing dataset: here 0 is
    // Continue and 1 is Locate.
    if (choice == 0)
        m_application.useDatasetFile(std::move(file));
    return choice == 0 || (choice == 1 && locateDataset());
}

bool ProjectSession::locateDataset()
{
    const QString path =
        OpenFileDialog::ask(m_window, QStringLiteral("Locate Dataset"),
                            QStringLiteral("Datasets (*.csv *.json);;All files (*)"), m_model.folder());
    // An empty path means the file dialog was cancelled; openDataset() is then not called, and the
    // opening stops.
    return !path.isEmpty() && m_application.openDataset(path);
}

QStringList ProjectSession::recentProjects() { return QSettings().value(RecentKey).toStringList(); }

void ProjectSession::remember(const QString& path)
{
    QStringList paths = recentProjects();
    // Removing the path before putting it in front moves a known project up instead of listing it
    // twice: A, B, C becomes C, A, B when C is opened. A sixth path pushes the oldest out.
    paths.removeAll(path);
    paths.prepend(path);
    QSettings().setValue(RecentKey, paths.mid(0, RecentCount));
    if (m_window)
        m_window->recentProjectsMenu()->setPaths(recentProjects());
}

void ProjectSession::forget(const QString& path)
{
    QStringList paths = recentProjects();
    paths.removeAll(path);
    // remember() is given absolute paths, while the caller may pass a relative one, so both forms
    // are removed.
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    QSettings().setValue(RecentKey, paths);
    if (m_window)
        m_window->recentProjectsMenu()->setPaths(paths);
}

}  // namespace vitrana
