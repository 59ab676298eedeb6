// Undo and redo in the program: the Project menu's items name the step and
// answer their keys, a text box with the focus keeps its own undo, undoing
// back to the saved project clears the caption's mark, a dataset changed
// from the menu is one step every window follows back, and opening a
// project runs the filter once.
#include "GuiTestSupport.h"
#include "MainWindowReading.h"
#include "ProgramFixture.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "app/DatasetFileInUse.h"
#include "app/ProjectSession.h"
#include "core/project/ProjectFile.h"
#include "gui/Prompts.h"
#include "gui/main/AboutWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"
#include "model/ProjectModel.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Finds the action by its object name, not its caption, which for Undo and Redo changes with the
// step. An unknown name stops the whole run, so callers use the result without a null check.
QAction* item(QWidget* window, const QString& name)
{
    auto* action = window->findChild<QAction*>(name);
    if (!action)
        qFatal("no menu item %s", qPrintable(name));
    return action;
}

// Shortlists the option in the row of the main window's list, as Ctrl+D does.
void shortlistRow(MainWindow* form, int row)
{
    // The row counts in the list as last filtered, so the filter has to have run first. The focus
    // stays in the list afterwards, where Ctrl+Z is not taken by a text box.
    form->List1->setCurrentRow(row);
    form->List1->setFocus();
    QTest::keyClick(form->List1, Qt::Key_D, Qt::ControlModifier);
}

}  // namespace

// QObject has to be the first base for moc. The fixture supplies the window, the application and
// the folder the tests work with.
class UndoTest : public QObject, private ProgramFixture {
    Q_OBJECT

private:
    QUndoStack& steps() { return m_app->projectModel().undoStack(); }

    // South West, peak cooling at most 100, no shading: six options listed.
    void listTheTypicalQuestion()
    {
        // The box is filled after its criterion is ticked, and Button1 comes last because it runs
        // the filter. In the resulting list row 0 is option 8 and row 1 is option 9, which the
        // step names in the tests rely on. The edits leave steps of their own below anything
        // shortlisted afterwards.
        pickFromList(form->Combo_Orientation, u"South West"_s);
        QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
        typeInto(form->TxtBox_PeakCoolingLoad, u"100"_s);
        QTest::mouseClick(form->ChkBox_Shading, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
    }

    void init()
    {
        startWithoutRecentProjects();
        // The tests send keys and move the focus, which needs a window that is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup() { discardAndClose(); }

    void theProjectMenuNamesTheStepAndItsKeys()
    {
        QAction* undo = item(form, u"Undo"_s);
        QAction* redo = item(form, u"Redo"_s);
        QCOMPARE(undo->shortcuts(), QList<QKeySequence>({QKeySequence(u"Ctrl+Z"_s)}));
        // The whole list is compared, so a missing, added or reordered key fails.
        QCOMPARE(redo->shortcuts(), QList<QKeySequence>({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)}));
        QCOMPARE(item(form, u"SaveProjectAs"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());

        listTheTypicalQuestion();
        shortlistRow(form, 1);
        QCOMPARE(undo->text(), u"&Undo Add Option 9 to Shortlist"_s);
        QVERIFY(form->isWindowModified());

        // The keys, with the focus in the list, not in a text box.
        form->List1->setFocus();
        // Takes back the latest step, the shortlisting, and leaves the question edits below it
        // alone.
        QTest::keyClick(form->List1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_app->projectModel().project().shortlist.size(), 0);
        QCOMPARE(redo->text(), u"&Redo Add Option 9 to Shortlist"_s);
        // Both redo keys are tried: Ctrl+Y here, then another undo so that Ctrl+Shift+Z has
        // something to bring back.
        QTest::keyClick(form->List1, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(m_app->projectModel().project().shortlist.contains(9));
        QTest::keyClick(form->List1, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form->List1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(m_app->projectModel().project().shortlist.contains(9));
    }

    // A tick and the text typed after it are two steps, "Criteria" and then "Threshold". Undo
    // takes the text back first with the tick still set, then the tick, which also closes the box
    // again.
    void aQuestionEditIsUndoneInTheControls()
    {
        const QString start = form->TxtBox_DF->text();
        QTest::mouseClick(form->ChkBox_DF, Qt::LeftButton);
        typeInto(form->TxtBox_DF, u"4.5"_s);
        QCOMPARE(item(form, u"Undo"_s)->text(), u"&Undo Threshold"_s);
        item(form, u"Undo"_s)->trigger();
        QCOMPARE(form->TxtBox_DF->text(), start);
        QVERIFY(form->ChkBox_DF->isChecked());
        QCOMPARE(item(form, u"Undo"_s)->text(), u"&Undo Criteria"_s);
        item(form, u"Undo"_s)->trigger();
        QVERIFY(!form->ChkBox_DF->isChecked());
        QVERIFY(!form->TxtBox_DF->isEnabled());
        // The controls and the model are compared with each other, since an undo that reached only
        // one of them would leave the two apart.
        QCOMPARE(form->filterInputs(), m_app->projectModel().question());
        // Both steps are undone, so the project is again as it started and counts as unchanged.
        QVERIFY(!form->isWindowModified());
        item(form, u"Redo"_s)->trigger();
        item(form, u"Redo"_s)->trigger();
        QVERIFY(form->ChkBox_DF->isChecked() && form->TxtBox_DF->isEnabled());
        QCOMPARE(form->TxtBox_DF->text(), u"4.5"_s);
    }

    void aTextBoxWithTheFocusKeepsItsOwnUndo()
    {
        QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
        QLineEdit* box = form->TxtBox_PeakCoolingLoad;
        const QString before = box->text();
        box->setFocus();
        // Moves the cursor to the end without selecting, so the 5 is added to the text and one
        // undo in the box gives back exactly the text before.
        box->end(false);
        QTest::keyClicks(box, u"5"_s);
        // The spy proves who answered the key: the text alone could also have been put back by the
        // menu's Undo.
        QSignalSpy menuUndo(item(form, u"Undo"_s), &QAction::triggered);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), before);
        QCOMPARE(menuUndo.count(), 0);
        // The tick is a step of the program, so it has to survive an undo meant for the box.
        QVERIFY(form->ChkBox_PeakCooling->isChecked());
        // The model followed the box.
        QCOMPARE(m_app->projectModel().question(), form->filterInputs());
    }

    void undoingBackToTheSavedProjectClearsTheMark()
    {
        listTheTypicalQuestion();
        shortlistRow(form, 0);
        // The project has no file yet, so Save asks for a name; the answer has to be set before
        // the item is triggered.
        SaveFileDialog::setNextAnswer(
            [this](const QString&, const QString&, const QString&) { return pathOf(u"marks.vitrana"_s); });
        triggerMenuItem(form, u"SaveProject"_s);
        QVERIFY(!form->isWindowModified());
        shortlistRow(form, 2);
        QVERIFY(form->isWindowModified());
        item(form, u"Undo"_s)->trigger();
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->windowTitle(), u"Vitrana — marks[*]"_s);
        // This goes back past the saved state. The shortlist no longer holds what the file does,
        // so the mark returns although the change was an undo.
        item(form, u"Undo"_s)->trigger();
        QVERIFY(form->isWindowModified());
    }

    // Open Dataset and Use Built-in Dataset are a step each: undo gives back
    // the dataset before in the main window, the options list, Trade-offs
    // and About, with the shortlist as it was; redo the change.
    void aDatasetChangeFromTheMenuIsOneStepEveryWindowFollows()
    {
        const QString small = QStringLiteral(VITRANA_EXAMPLES_DIR "/small-semicolon.csv");
        listTheTypicalQuestion();
        shortlistRow(form, 0);
        // Taken after the shortlisting and compared after each kind of change: a change of dataset
        // must leave the question and the shortlist as they are.
        const Project project = m_app->projectModel().project();
        const QStringList builtInGlazing = glazingTypes(form);
        m_app->showOptionsWindow();
        triggerMenuItem(form, u"Trade_Offs"_s);
        QWidget* tradeOffs = visibleWindow(u"TradeOffs"_s);
        QVERIFY(tradeOffs);
        // The model is fetched once and read after each change, so the open Trade-offs window has
        // to update this same model rather than put in a new one.
        const QAbstractItemModel* rows = tradeOffs->findChild<QTableView*>(u"TradeOffs_Table"_s)->model();
        // Asks for the About window anew at each reading. No text is what the checks expect with
        // the built-in dataset.
        const auto aboutDataset = [this] {
            const auto* label = m_app->showAboutWindow()->findChild<QLabel*>(u"lblDataset"_s);
            return label ? label->text() : QString();
        };
        // The small file holds three options, so the glazing list, the options list and Trade-offs
        // each have to count three. A failed QCOMPARE returns from the lambda only: the failure is
        // recorded and the steps after it still run.
        const auto showsSmall = [&] {
            QCOMPARE(glazingTypes(form).size(), 3);
            QCOMPARE(optionsWindowLabels().size(), 3);
            QCOMPARE(rows->rowCount(), 3);
            QCOMPARE(aboutDataset(), u"Dataset in use: small-semicolon.csv"_s);
            QCOMPARE(m_app->datasetFile()->path, small);
        };
        // The glazing types are compared with the list read before the change, not just counted,
        // so the old names have to come back as well as the 37 options.
        const auto showsBuiltIn = [&] {
            QCOMPARE(glazingTypes(form), builtInGlazing);
            QCOMPARE(optionsWindowLabels().size(), 37);
            QCOMPARE(rows->rowCount(), 37);
            QCOMPARE(aboutDataset(), QString());
            QVERIFY(!m_app->datasetFile());
        };

        const int stepsBefore = steps().count();
        OpenFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return small; });
        triggerMenuItem(form, u"OpenDataset"_s);
        showsSmall();
        // However many windows follow the change, the stack grows by exactly one.
        QCOMPARE(steps().count(), stepsBefore + 1);
        QCOMPARE(item(form, u"Undo"_s)->text(), u"&Undo Change Dataset"_s);
        QCOMPARE(m_app->projectModel().project(), project);

        item(form, u"Undo"_s)->trigger();
        showsBuiltIn();
        QCOMPARE(m_app->projectModel().project(), project);
        QCOMPARE(item(form, u"Redo"_s)->text(), u"&Redo Change Dataset"_s);
        // With the dataset step undone, the step before it is next in line: the first row's
        // option, 8.
        QCOMPARE(item(form, u"Undo"_s)->text(), u"&Undo Add Option 8 to Shortlist"_s);
        // The built-in dataset is in use again, so there is nothing for this item to do.
        QVERIFY(!item(form, u"UseBuiltInDataset"_s)->isEnabled());

        item(form, u"Redo"_s)->trigger();
        showsSmall();
        triggerMenuItem(form, u"UseBuiltInDataset"_s);
        showsBuiltIn();
        QCOMPARE(item(form, u"Undo"_s)->text(), u"&Undo Change Dataset"_s);
        // Going back to the built-in dataset was a step as well, so undoing it returns to the
        // small file, not to the state before both changes.
        item(form, u"Undo"_s)->trigger();
        showsSmall();
        QCOMPARE(m_app->projectModel().project(), project);
    }

    void openingAProjectRunsTheFilterOnceAndStartsWithNoSteps()
    {
        const QString path = pathOf(u"once.vitrana"_s);
        Project project;
        project.orientation = "South West";
        project.thresholds[1] = {true, "100"};
        project.shadingTicked = true;
        project.shortlist.add(8);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(projectText(project)));
        file.close();

        // An unsaved edit gives openProject() something to ask about and puts a step on the stack,
        // without which the empty stack checked at the end would prove nothing.
        QTest::mouseClick(form->ChkBox_Cost, Qt::LeftButton);
        QVERIFY(steps().canUndo());
        // Set up just before the opening, so that only runs of the filter caused by it are
        // counted.
        QSignalSpy ran(form, &MainWindow::filterRan);
        ChoiceBox::setNextAnswer(
            [](const QString&, const QStringList& choices) { return int(choices.indexOf(u"&Discard"_s)); });
        QVERIFY(m_app->projectSession().openProject(path));
        // The file sets an orientation, a threshold and a tick; the filter has to run once after
        // all of them, not once for each. The list then holds six options, as many as the typical
        // question gives.
        QCOMPARE(ran.count(), 1);
        QCOMPARE(form->List1->count(), 6);
        // The steps belonged to the discarded project, and undoing one would edit the opened
        // project instead.
        QVERIFY(!steps().canUndo());
        QVERIFY(!item(form, u"Undo"_s)->isEnabled());
        QVERIFY(!form->isWindowModified());
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
