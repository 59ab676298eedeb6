// The session's files: the generated dataset it opens, through the program's
// open dialog or a stand-in for it, and the projects it saves and reads back;
// and its answers to the program's questions and dialogs.
#include "MonkeySession.h"
#include "core/selection/OrientationLookup.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTimer>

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
// not saved is not read back).
void MonkeySession::saveAndReopenProject()
{
    const QString path = m_folder.filePath(QStringLiteral("project-%1.vitrana").arg(m_savedProjects.size() + 1));
    const FilterInputs asked = form()->filterInputs();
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
