#include "app/ProjectSession.h"

#include "app/Application.h"
#include "app/BackgroundWork.h"
#include "app/DatasetFileInUse.h"
#include "core/dataset/RegularFile.h"
#include "core/project/ProjectFile.h"
#include "documents/record/ProjectRecord.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RecentProjectsMenu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vitrana {
namespace {

const QString RecentKey = QStringLiteral("Projects/recent");
constexpr qsizetype RecentCount = 5;
const QString ProjectFilter = QStringLiteral("Vitrana projects (*.vitrana);;All files (*)");

QString fromStd(const std::string& text) { return QString::fromStdString(text); }
std::string toStd(const QString& text) { return text.toStdString(); }
std::string fileNameText(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The options of the shortlist that the dataset does not hold, taken off.
QStringList dropMissingOptions(Project& project, const FacadeDataset& dataset)
{
    QStringList dropped;
    for (const ShortlistEntry& entry : project.shortlist.entries()) {
        if (!dataset.hasOption(entry.option))
            dropped << QString::number(entry.option);
    }
    project.shortlist.keepOnly([&dataset](int option) { return dataset.hasOption(option); });
    return dropped;
}

}  // namespace

ProjectSession::ProjectSession(Application& application, QObject* parent) : QObject(parent), m_application(application)
{
}

void ProjectSession::attach(MainWindow* window)
{
    m_window = window;
    m_saved = currentProject();
    connect(window, &MainWindow::newProjectRequested, this, &ProjectSession::newProject);
    connect(window, &MainWindow::openProjectRequested, this, [this] {
        const QString path = OpenFileDialog::ask(m_window, QStringLiteral("Open Project"), ProjectFilter);
        if (!path.isEmpty())
            openProject(path);
    });
    connect(window, &MainWindow::saveProjectRequested, this, &ProjectSession::saveProject);
    connect(window, &MainWindow::saveProjectAsRequested, this, &ProjectSession::saveProjectAs);
    connect(window, &MainWindow::decisionRecordRequested, this, &ProjectSession::exportDecisionRecord);
    connect(window->recentProjectsMenu(), &RecentProjectsMenu::projectChosen, this, &ProjectSession::openProject);
    connect(window, &MainWindow::inputsEdited, this, &ProjectSession::showState);
    connect(window, &MainWindow::projectChanged, this, &ProjectSession::showState);
    window->setCloseGuard([this] { return mayCloseProject(); });
    window->recentProjectsMenu()->setPaths(recentProjects());
    showState();
}

Project ProjectSession::currentProject() const
{
    if (!m_window)
        return m_saved;
    Project project = m_window->project();
    setProjectInputs(project, m_window->filterInputs(), m_window->dataset().glazingTypes());
    const std::shared_ptr<const DatasetFileInUse> file = m_application.datasetFile();
    if (!file) {
        project.dataset = {};
        return project;
    }
    // The file the project names keeps the path as the project gives it.
    const QString named = m_path.isEmpty() || m_saved.dataset.builtIn
                              ? QString()
                              : fromStd(projectDatasetPath(fileNameText(m_path), m_saved.dataset.path));
    const bool same = !named.isEmpty() && QFileInfo(named) == QFileInfo(file->path)
                      && fromStd(m_saved.dataset.sha256) == file->sha256;
    if (same) {
        project.dataset = m_saved.dataset;
        return project;
    }
    const QString folder = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
    const QString path = folder.isEmpty() ? QFileInfo(file->path).absoluteFilePath()
                                          : QDir(folder).relativeFilePath(QFileInfo(file->path).absoluteFilePath());
    project.dataset = {false, toStd(QDir::fromNativeSeparators(path)), toStd(file->sha256)};
    return project;
}

bool ProjectSession::hasProject() const
{
    if (m_started || !m_window)
        return m_started;
    const Project& project = m_window->project();
    return project.shortlist.size() > 0 || !project.weights.empty() || project.building || !project.notes.empty();
}

bool ProjectSession::isModified() const { return currentProject() != m_saved; }

void ProjectSession::showState()
{
    if (!m_window)
        return;
    const bool shown = hasProject();
    m_window->setProjectName(shown ? displayName() : QString());
    m_window->setWindowModified(shown && isModified());
}

QString ProjectSession::displayName() const
{
    const std::string& name = m_window->project().name;
    if (!name.empty())
        return fromStd(name);
    return m_path.isEmpty() ? QStringLiteral("Untitled project") : QFileInfo(m_path).completeBaseName();
}

bool ProjectSession::mayCloseProject()
{
    if (!hasProject() || !isModified())
        return true;
    const int choice = ChoiceBox::ask(
        m_window,
        QStringLiteral("The project \"%1\" has changes that are not saved.\nSave them first?").arg(displayName()),
        {QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("Cancel")});
    if (choice == 0)
        return saveProject();
    return choice == 1;
}

void ProjectSession::newProject()
{
    if (!m_window || !mayCloseProject())
        return;
    m_path.clear();
    m_started = true;
    m_window->setProject(Project());
    m_window->showQuestion(FilterInputs());
    m_saved = currentProject();
    showState();
}

bool ProjectSession::exportDecisionRecord()
{
    if (!m_window)
        return false;
    if (m_path.isEmpty() || isModified()) {
        const int choice =
            ChoiceBox::ask(m_window,
                           QStringLiteral("The decision record is made from the project as saved, so that the "
                                          "command lines in it give its lists.\nSave the project first?"),
                           {QStringLiteral("&Save"), QStringLiteral("Cancel")});
        if (choice != 0 || !saveProject())
            return false;
    }
    const QString suggested =
        QDir(QFileInfo(m_path).absolutePath()).filePath(displayName() + QStringLiteral(" decision record.pdf"));
    const QString path = SaveFileDialog::ask(m_window, QStringLiteral("Export Decision Record"),
                                             QStringLiteral("PDF documents (*.pdf)"), suggested);
    if (path.isEmpty())
        return false;
    const QString projectPath = m_path;
    const DocumentWork work = writeInBackground(m_window, QStringLiteral("Writing the decision record"),
                                                [&] { return documents::writeProjectFileRecord(projectPath, path); });
    if (!work.failure.isEmpty())
        showErrorMessage(m_window, QStringLiteral("The decision record was not written: %1").arg(work.failure));
    return work.failure.isEmpty() && !work.cancelled;
}

bool ProjectSession::saveProject() { return m_path.isEmpty() ? saveProjectAs() : writeProject(m_path); }

bool ProjectSession::saveProjectAs()
{
    if (!m_window)
        return false;
    const QString folder = m_path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                            : QFileInfo(m_path).absolutePath();
    const QString suggested = QDir(folder).filePath(displayName() + QStringLiteral(".vitrana"));
    QString path = SaveFileDialog::ask(m_window, QStringLiteral("Save Project"), ProjectFilter, suggested);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vitrana");
    return writeProject(QFileInfo(path).absoluteFilePath());
}

bool ProjectSession::writeProject(QString path)
{
    const QString previousPath = std::exchange(m_path, path);  // path is a copy: it may be m_path
    Project project = currentProject();
    if (project.name.empty())
        project.name = toStd(QFileInfo(path).completeBaseName());
    const std::string failure = replaceRegularFile(QFile::encodeName(path).toStdString(), projectText(project));
    if (!failure.empty()) {
        m_path = previousPath;
        showErrorMessage(m_window,
                         QStringLiteral("The project was not saved: %1: %2\nThe file there, if any, is as it was.")
                             .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure)));
        return false;
    }
    m_started = true;
    m_saved = project;
    m_window->setProject(project);
    remember(path);
    showState();
    return true;
}

bool ProjectSession::openProject(const QString& path)
{
    if (!m_window || !mayCloseProject())
        return false;
    ProjectReading reading = readProjectFile(fileNameText(path));
    if (!reading.project) {
        if (!QFileInfo::exists(path))
            forget(path);
        showErrorMessage(m_window, QStringLiteral("The project was not opened:\n") + fromStd(reading.error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_openingDataset = true;
    const bool datasetInUse = useProjectDataset(*reading.project, absolute);
    m_openingDataset = false;
    if (!datasetInUse)
        return false;
    m_path = absolute;
    m_started = true;
    m_saved = *reading.project;
    showProject(std::move(*reading.project));
    remember(absolute);
    return true;
}

void ProjectSession::showProject(Project project)
{
    const FacadeDataset& dataset = m_window->dataset();
    const FilterInputs inputs = projectInputs(project, dataset.glazingTypes());
    QStringList notices;
    if (!project.glazingType.empty() && inputs.glazingIndex < 0)
        notices << QStringLiteral("The dataset lists no glazing type \"%1\"; none is selected.")
                       .arg(fromStd(project.glazingType));
    if (const QStringList dropped = dropMissingOptions(project, dataset); !dropped.isEmpty())
        notices << QStringLiteral("The dataset holds no option %1; the shortlist leaves it out.")
                       .arg(dropped.join(QStringLiteral(", ")));
    m_window->setProject(std::move(project));
    m_window->showQuestion(inputs);
    showState();
    if (!notices.isEmpty())
        showErrorMessage(m_window, notices.join(u'\n'));
}

bool ProjectSession::useProjectDataset(const Project& project, const QString& projectPath)
{
    if (project.dataset.builtIn) {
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
        return choice == 1 || (choice == 0 && locateDataset());
    }
    auto read = readDatasetFileInUse(path);
    if (const auto* problems = std::get_if<QStringList>(&read)) {
        showErrorMessage(m_window, QStringLiteral("The project's dataset could not be read, and the project was not "
                                                  "opened:\n")
                                       + problems->join(u'\n'));
        return false;
    }
    auto file = std::make_shared<const DatasetFileInUse>(std::get<DatasetFileInUse>(std::move(read)));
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
    if (choice == 0)
        m_application.useDatasetFile(std::move(file));
    return choice == 0 || (choice == 1 && locateDataset());
}

bool ProjectSession::locateDataset()
{
    const QString path = OpenFileDialog::ask(m_window, QStringLiteral("Locate Dataset"),
                                             QStringLiteral("Datasets (*.csv *.json);;All files (*)"));
    return !path.isEmpty() && m_application.openDataset(path);
}

void ProjectSession::datasetChanged()
{
    if (!m_window || m_openingDataset)
        return;
    Project project = m_window->project();
    if (const QStringList dropped = dropMissingOptions(project, m_window->dataset()); !dropped.isEmpty()) {
        m_window->setProject(std::move(project));
        showErrorMessage(m_window, QStringLiteral("The dataset holds no option %1; the shortlist leaves it out.")
                                       .arg(dropped.join(QStringLiteral(", "))));
    }
    showState();
}

QStringList ProjectSession::recentProjects() { return QSettings().value(RecentKey).toStringList(); }

void ProjectSession::remember(const QString& path)
{
    QStringList paths = recentProjects();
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
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    QSettings().setValue(RecentKey, paths);
    if (m_window)
        m_window->recentProjectsMenu()->setPaths(paths);
}

}  // namespace vitrana
