// The session's files: the generated dataset it opens, through the program's
// open dialog or a stand-in for it, and the projects it saves and reads back;
// and its answers to the program's questions and dialogs.
#include "MonkeySession.h"
#include "core/project/ProjectFile.h"
#include "core/selection/OrientationLookup.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "model/ProjectModel.h"
#include "model/ProjectRecovery.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>

#include <optional>

namespace vitrana {
namespace {

const QString OpenDatasetCaption = QStringLiteral("Open Dataset");
const QString OpenProjectCaption = QStringLiteral("Open Project");
const QString SaveProjectCaption = QStringLiteral("Save Project");

// Answers the program's own file dialog, once it is open, with the path.
class RealDialogAnswer {
public:
    explicit RealDialogAnswer(const QString& path)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_timer.stop();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, which checks the name
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

}  // namespace

void MonkeySession::writeGeneratedDataset()
{
    m_datasetPath = m_folder.filePath(QStringLiteral("generated.csv"));
    QFile file(m_datasetPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(datasetCsv(m_generated)));
}

// The generated options share no number with the compiled-in ones.
const PlainOptions& MonkeySession::optionsInUse() const
{
    const MainWindow* shown = form();
    return shown && shown->dataset().hasOption(m_generated.front().number) ? m_generated : m_builtIn;
}

// Another dataset empties the list; the ranges follow it where the
// orientation box names an orientation.
void MonkeySession::changeDataset(QAction* item)
{
    QPointer<MainWindow> shown = form();
    if (!shown)
        return item->trigger();
    const QSignalSpy changed(shown.data(), &MainWindow::filterRan);
    const bool realDialog = item->objectName() == QStringLiteral("OpenDataset") && chance(50);
    std::optional<RealDialogAnswer> answer;
    if (realDialog) {
        OpenFileDialog::setNextAnswer(nullptr);
        answer.emplace(m_datasetPath);
    }
    item->trigger();
    if (realDialog)
        answerOpenDialogs();
    m_expectationsSet = true;
    if (!form() || changed.isEmpty())
        return;
    if (optionsInUse().front().number == m_generated.front().number)
        ++m_counts[realDialog ? QStringLiteral("(the dataset file opened through the open dialog)")
                              : QStringLiteral("(the dataset file opened)")];
    m_expectedList.clear();
    followFilterRun();
}

void MonkeySession::showsRangesOfDatasetInUse()
{
    if (!orientationCode(form()->Combo_Orientation->currentText().toStdString()))
        return;
    rangesShownAt(form()->Combo_Orientation->currentText());
}

// The main window works out its ranges from the dataset in use whenever it
// shows an orientation.
void MonkeySession::rangesShownAt(const QString& orientation)
{
    m_lastPicked = orientation;
    m_rangesDataset = form()->dataset();
}

// Saved under a new name and opened again, the project shows the same
// question (whatever the answers to the questions on the way: a project
// not saved is not read back). It opens on its question, also when an
// elevation's brief was shown.
void MonkeySession::saveAndReopenProject()
{
    const QString path = m_folder.filePath(QStringLiteral("project-%1.vitrana").arg(m_savedProjects.size() + 1));
    const FilterInputs asked = m_application.projectModel().question();
    SaveFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
    form()->findChild<QAction*>(QStringLiteral("SaveProjectAs"))->trigger();
    answerSaveDialogs();
    if (!QFile::exists(path))
        return;
    m_savedProjects << path;
    ++m_counts[QStringLiteral("(a saved project read back)")];
    OpenFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
    for (QAction* item : form()->findChildren<QAction*>(QStringLiteral("OpenProject")))
        item->trigger();
    answerOpenDialogs();
    // The same question: the ranges stay; a filter run is followed as after
    // any action.
    if (form()->filterInputs() != asked)
        m_readBackFault = QStringLiteral("%1 read back shows another question").arg(path);
}

// Every warning box is dismissed with OK, the way the next one will be.
void MonkeySession::answerWarningBoxes()
{
    MessageBox::setNextAnswer([this](QMessageBox&) {
        ++m_warnings;
        answerWarningBoxes();
    });
}

// A save dialog picks a file of the session's folder or is cancelled; a
// project saved is one the session may open again.
void MonkeySession::answerSaveDialogs()
{
    SaveFileDialog::setNextAnswer([this](const QString& caption, const QString&, const QString&) {
        answerSaveDialogs();
        if (chance(50))
            return QString();
        if (caption != SaveProjectCaption)
            return m_folder.filePath(QStringLiteral("export"));
        const QString path = m_folder.filePath(QStringLiteral("saved-%1.vitrana").arg(pick(3)));
        if (!m_savedProjects.contains(path))
            m_savedProjects << path;
        return path;
    });
}

// Every question is answered with any of its choices (save, discard or
// cancel).
void MonkeySession::answerChoiceBoxes()
{
    ChoiceBox::setNextAnswer([this](const QString&, const QStringList& choices) {
        answerChoiceBoxes();
        return pick(int(choices.size()));
    });
}

// An open dialog picks the generated dataset or a project the session
// saved, or is cancelled.
void MonkeySession::answerOpenDialogs()
{
    OpenFileDialog::setNextAnswer([this](const QString& caption, const QString&, const QString&) {
        answerOpenDialogs();
        if (chance(30))
            return QString();
        if (caption == OpenDatasetCaption)
            return m_datasetPath;
        if (caption == OpenProjectCaption && !m_savedProjects.isEmpty())
            return m_savedProjects[pick(int(m_savedProjects.size()))];
        return QString();
    });
}

}  // namespace vitrana

namespace vitrana {

void MonkeySession::settle()
{
    const bool idle = QTest::qWaitFor(
        [] { return QThreadPool::globalInstance()->activeThreadCount() == 0 && !QApplication::overrideCursor(); },
        30000);
    if (!idle)
        m_readBackFault = QStringLiteral("the program was still at work 30 s after the action");
}

// Project > Save Project: a project saved is in its file as the model would
// write it, and keeps no recovery copy; one never saved asks where first.
void MonkeySession::saveProject()
{
    form()->findChild<QAction*>(QStringLiteral("SaveProject"))->trigger();
    answerSaveDialogs();
    const ProjectModel& model = m_application.projectModel();
    if (model.isModified() || model.path().isEmpty())
        return;
    ++m_counts[QStringLiteral("(a project saved)")];
    const ProjectReading read = readProjectFile(QFile::encodeName(model.path()).toStdString());
    if (!read.project || projectText(*read.project) != projectText(model.projectToSave(model.path())))
        m_readBackFault = QStringLiteral("%1 does not hold the project as saved %2")
                              .arg(model.path(), QString::fromStdString(read.error));
    else if (QFile::exists(m_application.recovery()->ownCopyPath()))
        m_readBackFault = QStringLiteral("a recovery copy stays after the project was saved");
}

// Project > Open Project…, answered in the program's own file dialog with
// one of the session's saved projects: the model holds what the file holds,
// unchanged, unless the question whether to save first was cancelled.
void MonkeySession::openSavedProject()
{
    if (m_savedProjects.isEmpty())
        return;
    const QString path = m_savedProjects[pick(int(m_savedProjects.size()))];
    OpenFileDialog::setNextAnswer(nullptr);
    std::optional<RealDialogAnswer> answer;
    answer.emplace(path);
    triggerShown(form()->findChild<QAction*>(QStringLiteral("OpenProject")));
    answer.reset();
    answerOpenDialogs();
    const ProjectModel& model = m_application.projectModel();
    if (model.path() != path || !model.undoStack().isClean())
        return;
    // Read once it is open: saving first, when asked, may have written it.
    const ProjectReading read = readProjectFile(QFile::encodeName(path).toStdString());
    if (!read.project)
        return;
    ++m_counts[QStringLiteral("(a saved project opened through the open dialog)")];
    if (model.project() != *read.project)
        m_readBackFault = QStringLiteral("%1 opened shows another project than the file holds").arg(path);
}

void MonkeySession::undoOrRedo(const QString& item)
{
    QAction* action = form()->findChild<QAction*>(item);
    if (action->isEnabled())
        triggerShown(action);
}

// A step undone and redone through the menu leaves the project and its
// dataset as they were.
void MonkeySession::undoAndRedo()
{
    const ProjectModel& model = m_application.projectModel();
    if (!model.undoStack().canUndo())
        return;
    const Project before = model.project();
    const DatasetSource dataset = model.datasetSource();
    const bool modified = model.isModified();
    undoOrRedo(QStringLiteral("Undo"));
    undoOrRedo(QStringLiteral("Redo"));
    if (model.project() != before || model.datasetSource() != dataset || model.isModified() != modified)
        m_readBackFault = QStringLiteral("a step undone and redone leaves another project");
}

// The recovery copy written (as the 2 s timer does), then the program as
// started again after a crash: the copy is offered and, recovered, saves
// the bytes saving before the crash would have written. The restarted
// program is a model and recovery of its own over a copy of the folder
// without the running program's lock, as a killed program leaves it.
void MonkeySession::recoverAfterRestart()
{
    ProjectModel& model = m_application.projectModel();
    ProjectRecovery* recovery = m_application.recovery();
    if (!model.isModified() || !recovery->writeNow())
        return;
    // No copy is kept of a project the program does not show as one.
    const QString own = recovery->ownCopyPath();
    if (!QFile::exists(own))
        return;
    const QString afterCrash = m_folder.filePath(QStringLiteral("restarted"));
    QDir(afterCrash).removeRecursively();
    QDir().mkpath(afterCrash);
    const QString base = QFileInfo(own).completeBaseName();
    for (const QString& suffix : {QStringLiteral(".vitrana"), QStringLiteral(".origin")})
        QFile::copy(QFileInfo(own).dir().filePath(base + suffix), QDir(afterCrash).filePath(base + suffix));
    ProjectModel restarted;
    restarted.useDataset(model.dataset(), model.datasetSource());
    ProjectRecovery offer(restarted, afterCrash);
    const std::vector<ProjectRecovery::Copy> copies = offer.leftBehind();
    if (copies.size() != 1) {
        m_readBackFault = QStringLiteral("a restart offers %1 recovery copies, not 1").arg(copies.size());
        return;
    }
    const ProjectReading read = readProjectText(offer.contents(copies.front()).toStdString(), "recovery copy");
    if (!read.project || copies.front().projectPath != model.path()) {
        m_readBackFault =
            QStringLiteral("the recovery copy does not read back: %1").arg(QString::fromStdString(read.error));
        return;
    }
    restarted.startProject(*read.project, copies.front().projectPath, true);
    ++m_counts[QStringLiteral("(a project recovered after a restart)")];
    if (!restarted.isModified()
        || projectText(restarted.projectToSave(model.path())) != projectText(model.projectToSave(model.path())))
        m_readBackFault = QStringLiteral("the recovered project saves other bytes than the project did");
    offer.remove(copies.front());
}

}  // namespace vitrana
