// A program killed with unsaved changes loses none of them: a child copy
// of this test opens a project, is edited through its windows, waits for
// the recovery copy and is killed (SIGKILL); the next start offers the copy,
// and "Recover" gives the project the user had, byte for byte when saved,
// the file untouched until then.
#include "GuiTestSupport.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "app/ProjectSession.h"
#include "core/project/ProjectFile.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"
#include "model/ProjectModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Shared by both roles of this executable: the test passes it with the folder as second argument,
// and main() takes the child's path when it finds exactly those two arguments. Other command lines
// go to QTest.
const QString ChildFlag = u"--edit-and-wait"_s;

// A file that cannot be opened reads as empty, just like an empty one, so a caller has to rule out
// the empty result before comparing two contents.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString projectIn(const QString& folder) { return folder + u"/site.vitrana"_s; }
QString recoveryIn(const QString& folder) { return folder + u"/recovery"_s; }
QString expectedIn(const QString& folder) { return folder + u"/expected.vitrana"_s; }

// The child: the program with the project open, edited as a user would,
// until its copy is written; then it says so and waits to be killed.
int editAndWait(const QString& folder)
{
    // initTestCase() runs only in the parent, so the child has to switch its own standard paths to
    // the test locations before the application is made.
    QStandardPaths::setTestModeEnabled(true);
    ChartsCommands charts;
    Application application(charts);
    application.keepRecoveryCopies(recoveryIn(folder));
    MainWindow* form = application.showMainWindow();
    // An early return, here or below, ends the process before "written" is printed; the parent
    // notices that the child is no longer running.
    if (!QTest::qWaitForWindowExposed(form) || !application.projectSession().openProject(projectIn(folder)))
        return 2;
    pickFromList(form->Combo_Orientation, u"South West"_s);
    QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
    typeInto(form->TxtBox_PeakCoolingLoad, u"100 W"_s);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The project file already shortlists option 8. If the first row is that option, the second is
    // taken instead, so that the shortlist grows to the two entries the parent checks.
    form->List1->setCurrentRow(0);
    if (form->List1->selectedOption() == 8)  // on the shortlist already
        form->List1->setCurrentRow(1);
    form->List1->setFocus();
    QTest::keyClick(form->List1, Qt::Key_D, Qt::ControlModifier);
    form->editProject(u"Notes"_s, [](Project& p) { p.notes = "north light, deep reveals"; });
    ProjectModel& model = application.projectModel();
    QFile expected(expectedIn(folder));
    // The expected bytes come from the child's own model after the last edit, as the text a save
    // to the project's path would hold.
    if (!expected.open(QIODevice::WriteOnly)
        || expected.write(QByteArray::fromStdString(projectText(model.projectToSave(model.path())))) < 0)
        return 3;
    // Closing writes out what QFile still buffers; a killed process would lose it.
    expected.close();
    QDeadlineTimer deadline(10000);
    // The wait has to run the event loop: qWait() handles timers and events between looks at the
    // folder, which a plain sleep would hold up.
    while (QDir(recoveryIn(folder)).entryList({u"*.vitrana"_s}, QDir::Files).isEmpty()) {
        if (deadline.hasExpired())
            return 4;
        QTest::qWait(50);
    }
    std::puts("written");
    // Standard output is a pipe here and so buffered. Without the flush the word would stay in the
    // child and the parent would wait in vain.
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace

class RecoveryKillTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyChangeOfAKilledProgramIsRecovered()
    {
        const QString folder = m_folder.path();
        Project start;
        start.shortlist.add({8, Verdict::Keep, "client's favourite"});
        QFile file(projectIn(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(projectText(start)));
        file.close();
        const QByteArray original = contentOf(projectIn(folder));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {ChildFlag, folder});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // The output is added up, since the word may arrive in pieces. A child that gives up ends
        // the wait early, and 30 seconds leaves room for its own limit of 10 seconds on the copy.
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("written")
                                     || child.state() == QProcess::NotRunning,
                                 30000);
        // The wait ends either way, so this tells a child that is ready from one that has exited.
        QCOMPARE(child.state(), QProcess::Running);
        child.kill();  // SIGKILL: no handler, no clean-up
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray expected = contentOf(expectedIn(folder));
        // Without this, a missing file would read as empty and show up only as a confusing
        // mismatch later.
        QVERIFY(!expected.isEmpty());

        ChartsCommands charts;
        Application application(charts);
        application.keepRecoveryCopies(recoveryIn(folder));
        QString asked;
        QStringList choices;
        // The answer has to be in place before showMainWindow(), during which the question is
        // asked. It also records the text and the buttons for the checks below.
        ChoiceBox::setNextAnswer([&](const QString& text, const QStringList& offered) {
            asked = text;
            choices = offered;
            return int(offered.indexOf(u"&Recover"_s));
        });
        MainWindow* form = application.showMainWindow();
        QVERIFY2(asked.contains(QDir::toNativeSeparators(projectIn(folder))), qPrintable(asked));
        QCOMPARE(choices, QStringList({u"&Recover"_s, u"&Discard"_s, u"&Later"_s}));
        QCOMPARE(form->windowTitle(), u"Vitrana — site[*]"_s);
        QVERIFY(form->isWindowModified());
        QCOMPARE(form->Combo_Orientation->currentText(), u"South West"_s);
        QCOMPARE(form->TxtBox_PeakCoolingLoad->text(), u"100 W"_s);
        QVERIFY(form->List1->count() > 0);  // the question filtered
        const ProjectReading had = readProjectText(expected.toStdString(), "expected");
        QVERIFY(had.project);
        QCOMPARE(had.project->shortlist.size(), 2);
        QCOMPARE(had.project->notes, std::string("north light, deep reveals"));
        // Compared as projects first, so a difference in content shows before the saved bytes are
        // compared.
        QVERIFY(application.projectModel().projectToSave(projectIn(folder)) == *had.project);
        QCOMPARE(contentOf(projectIn(folder)), original);  // untouched until saved

        triggerMenuItem(form, u"SaveProject"_s);
        QVERIFY(!form->isWindowModified());
        QCOMPARE(contentOf(projectIn(folder)), expected);
        QVERIFY(QDir(recoveryIn(folder)).entryList({u"*.vitrana"_s}, QDir::Files).isEmpty());
        closeAllWindows();
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == ChildFlag)
        return editAndWait(QString::fromLocal8Bit(argv[2]));
    RecoveryKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecoveryKillTest.moc"
