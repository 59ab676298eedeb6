// Projects in the program: saved and opened again after a restart with
// everything in place, the question before unsaved changes are lost, a
// save that fails leaving the earlier file, and a damaged project or a
// dataset gone or changed told to the user.
#include "GuiTestSupport.h"
#include "ProgramFixture.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "app/DatasetFileInUse.h"
#include "app/ProjectSession.h"
#include "core/project/ProjectFile.h"
#include "gui/Prompts.h"
#include "gui/main/DocumentLauncher.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// The tests read or copy this example file and never open it in the program directly, so they can
// delete or alter their copies.
const QString SmallFile = QStringLiteral(VITRANA_EXAMPLES_DIR) + u"/small-semicolon.csv"_s;

QByteArray contentOf(const QString& path)
{
    // A file that can't be opened gives a marker text, so it is not mistaken for an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString& path, const QByteArray& content)
{
    // WriteOnly truncates an existing file. The result is true only if all the bytes were
    // accepted, and the file is closed when the function returns.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList listed(MainWindow* form)
{
    // The entries keep the order on screen, so comparing two of these lists checks the order as
    // well.
    QStringList entries;
    for (int i = 0; i < form->List1->count(); ++i)
        entries << form->List1->item(i)->text();
    return entries;
}

void saveAs(const QString& path)
{
    // This only sets up the answer, so it must come before the command that shows the dialog. The
    // path is captured by value because the lambda is used after this function has returned.
    SaveFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
}

void open(const QString& path)
{
    // Works as saveAs does, for the dialogs that open projects and datasets.
    OpenFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
}

// Answers the next question with the choice of that text, noting what it
// asked.
void answer(const QString& choice, QString* asked = nullptr)
{
    // The text of the choice is copied, but asked is kept as a pointer, so the caller's string
    // must live until the question has been put.
    ChoiceBox::setNextAnswer([choice, asked](const QString& text, const QStringList& choices) {
        if (asked)
            *asked = text;
        // The answer is a position in the list: with the choices &Save, &Discard and Cancel,
        // "Cancel" gives 2. A text that is not among them gives -1.
        return int(choices.indexOf(choice));
    });
}

// The typical question, and three options on the shortlist.
void askAndShortlist(MainWindow* form)
{
    // The question is entered through the widgets, as a user would, so a later check of the
    // widgets covers what the project keeps of them.
    pickFromList(form->Combo_Orientation, u"South West"_s);
    QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
    typeInto(form->TxtBox_PeakCoolingLoad, u"100 W"_s);
    QTest::mouseClick(form->ChkBox_Shading, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The shortlist, weights and building go straight into the project, past the windows. Only
    // option 12 gets a verdict and a note here; the text of that note is looked for in the
    // decision record.
    form->editProject([](Project& p) {
        p.shortlist.add(8);
        p.shortlist.add({12, Verdict::Keep, "Client's favourite"});
        p.shortlist.add(30);
        p.weights = {{CriterionId::Cost, 2}, {CriterionId::AnnualTotal, 1}};
        p.building = BuildingInputs{{{"East", 3, 200, 900}}, CriterionId::Cost, std::nullopt};
    });
}

}  // namespace

// moc needs QObject as the first base. The fixture's folder is made once with this object and
// shared by all the tests, while init builds a new application for each. Files of earlier tests
// are therefore still there, which is why some tests remove a file before they make it.
class ProjectTest : public QObject, private ProgramFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to test locations for settings, data and caches, away from the
        // user's own. It runs before the first init, so before any application exists.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
    }

    // Runs before each test and each data row. With the recent projects removed, the first recent
    // entry can only be one the test itself has made.
    void init() { startWithoutRecentProjects(); }
    // Runs after failed tests too. The fixture answers the question about unsaved changes with
    // discard, so a test may end with a modified project.
    void cleanup() { discardAndClose(); }

    void everythingIsInPlaceAfterARestart()
    {
        QCOMPARE(form->windowTitle(), u"Vitrana"_s);
        askAndShortlist(form);
        // "[*]" is Qt's placeholder for the modified mark, and windowTitle returns it as it
        // stands. The title therefore reads the same before and after a change, and
        // isWindowModified has to be checked separately.
        QCOMPARE(form->windowTitle(), u"Vitrana — Untitled project[*]"_s);
        QVERIFY(form->isWindowModified());
        const QStringList list = listed(form);
        QCOMPARE(list, QStringList({u"Option 8"_s, u"Option 9"_s, u"Option 12"_s, u"Option 30"_s, u"Option 33"_s,
                                    u"Option 37"_s}));

        const QString path = pathOf(u"riverside.vitrana"_s);
        saveAs(path);
        // The project has no file yet, so Save asks for one and takes the path set above. The
        // title then shows the file name without its ending.
        triggerMenuItem(form, u"SaveProject"_s);
        QCOMPARE(form->windowTitle(), u"Vitrana — riverside[*]"_s);
        QVERIFY(!form->isWindowModified());
        // A copy, not a reference: the restart below destroys the window that holds the project.
        const Project saved = form->project();
        const QByteArray bytes = contentOf(path);

        // Replaces the application and sets form to the new main window. Pointers to widgets of
        // the old one are no longer valid.
        restart();
        QCOMPARE(form->windowTitle(), u"Vitrana"_s);
        auto* recent = form->findChild<QAction*>(u"RecentProject1"_s);
        QVERIFY(recent);
        // The entry shows the file name without its folder, after a number that serves as the
        // keyboard shortcut.
        QCOMPARE(recent->text(), u"&1 riverside.vitrana"_s);
        recent->trigger();
        QCOMPARE(form->windowTitle(), u"Vitrana — riverside[*]"_s);
        // Filling the widgets from the file must not count as a change by the user.
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->Combo_Orientation->currentText(), u"South West"_s);
        QVERIFY(form->ChkBox_PeakCooling->isChecked() && form->ChkBox_Shading->isChecked());
        QCOMPARE(form->TxtBox_PeakCoolingLoad->text(), u"100 W"_s);
        // The results are back without another click on Button1, in the same order as before.
        QCOMPARE(listed(form), list);
        QVERIFY(form->project() == saved);

        // Saved again unchanged: the same bytes.
        const ShownMessage none = captureMessage([&] { triggerMenuItem(form, u"SaveProject"_s); });
        // A message here would mean that the save failed, and the comparison of bytes below would
        // then prove nothing.
        QVERIFY2(!none.shown, qPrintable(none.text));
        QCOMPARE(contentOf(path), bytes);
    }

    void unsavedChangesAreAskedAboutBeforeTheyAreLost_data()
    {
        // Each row is a way to lose the project in hand: closing the window, opening another
        // project or starting a new one.
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << u"close"_s;
        QTest::newRow("open") << u"open"_s;
        QTest::newRow("new") << u"new"_s;
    }

    void unsavedChangesAreAskedAboutBeforeTheyAreLost()
    {
        QFETCH(QString, command);
        const QString other = pathOf(u"other.vitrana"_s);
        // The smallest project used here, with no shortlist, so option 3 is gone once it has been
        // opened.
        QVERIFY(writeFile(other, R"({"format": "vitrana-project", "version": "1.0", "name": "Other"})"));
        // The command is part of the name, so each row has a file of its own and the question can
        // be checked for naming it: "asked-close" for the first row.
        const QString path = pathOf(u"asked-"_s + command + u".vitrana"_s);
        saveAs(path);
        triggerMenuItem(form, u"SaveProject"_s);
        // Option 3 marks the unsaved change; the checks below look for it in the window and in the
        // file.
        form->editProject([](Project& p) { p.shortlist.add(3); });
        const QByteArray before = contentOf(path);
        // Run twice, first refused with Cancel and then let through with &Save. The open case
        // calls the session directly, so no file dialog comes up.
        const auto run = [&] {
            if (command == u"close"_s)
                form->close();
            else if (command == u"open"_s)
                m_app->projectSession().openProject(other);
            else
                triggerMenuItem(form, u"NewProject"_s);
        };

        QString asked;
        // Cancel has to stop the whole command: the window stays, the change stays in memory and
        // the file is not written.
        answer(u"Cancel"_s, &asked);
        run();
        QCOMPARE(asked,
                 u"The project \"asked-"_s + command + u"\" has changes that are not saved.\nSave them first?"_s);
        QVERIFY(form->isVisible());
        QVERIFY(form->project().shortlist.contains(3));
        QCOMPARE(contentOf(path), before);

        answer(u"&Save"_s);
        run();
        // The file is read back as a project, which shows that the change was written before the
        // command went on.
        QVERIFY(readProjectText(contentOf(path).toStdString(), "p").project->shortlist.contains(3));
        // Closing only hides the window, so that is what is checked. The other two commands put a
        // project without option 3 in its place.
        if (command == u"close"_s)
            QVERIFY(!form->isVisible());
        else
            QVERIFY(!form->project().shortlist.contains(3));
    }

    void discardingLosesOnlyWhatWasNotSaved()
    {
        const QString path = pathOf(u"discarded.vitrana"_s);
        saveAs(path);
        triggerMenuItem(form, u"SaveProject"_s);
        const QByteArray before = contentOf(path);
        // The note exists in memory only; the file was written before it.
        form->editProject([](Project& p) { p.notes = "never saved"; });
        answer(u"&Discard"_s);
        triggerMenuItem(form, u"NewProject"_s);
        QCOMPARE(form->project().notes, std::string());
        QCOMPARE(contentOf(path), before);
    }

    void aSaveThatFailsKeepsTheEarlierFile()
    {
        const QString path = pathOf(u"kept.vitrana"_s);
        saveAs(path);
        triggerMenuItem(form, u"SaveProject"_s);
        const QByteArray before = contentOf(path);
        // 200,000 characters are far more than the limit of 16,384 bytes set below, so the save
        // must fail while it writes.
        form->editProject([](Project& p) { p.notes = std::string(200'000, 'x'); });

        // A disk that fills up while the file is written.
        std::signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored, a write past the limit fails with an error; by default the
        // signal would end the test process.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // put back without special rights.
        const rlimit full{16'384, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, u"SaveProject"_s); });
        // The limit holds for every file the process writes, so it is lifted right after the save
        // and before the checks, which leave the function when they fail.
        setrlimit(RLIMIT_FSIZE, &limit);
        QVERIFY(message.shown);
        QVERIFY2(message.text.startsWith(u"The project was not saved: "_s + path), qPrintable(message.text));
        // The earlier content is whole, neither cut short nor mixed with the new.
        QCOMPARE(contentOf(path), before);
        // The change still counts as unsaved, so the user is asked again before it is lost.
        QVERIFY(form->isWindowModified());

        // A folder in the way of the file.
        QVERIFY(QDir(m_folder.path()).mkdir(u"in-the-way.vitrana"_s));
        saveAs(pathOf(u"in-the-way.vitrana"_s));
        QVERIFY(captureMessage([&] { triggerMenuItem(form, u"SaveProjectAs"_s); }).shown);
        QVERIFY(QFileInfo(pathOf(u"in-the-way.vitrana"_s)).isDir());
        // A failed Save As does not take over the new name: the project still belongs to its
        // earlier file.
        QCOMPARE(form->windowTitle(), u"Vitrana — kept[*]"_s);
    }

    // Save As over a device node or a pipe is refused, naming the path; over
    // a link it writes the link's file, which keeps its permissions.
    void saveAsWritesThroughLinksAndRefusesNodes()
    {
        const QString node = pathOf(u"node.vitrana"_s);  // as /dev/null: character device 1, 3
        // Making a device node needs special rights on Linux, so this check fails for an ordinary
        // user. encodeName turns the path into the bytes that the system calls expect.
        QCOMPARE(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        const QString fifo = pathOf(u"fifo.vitrana"_s);
        // Opening a pipe for writing normally blocks until someone reads from it, so the save must
        // recognise it before opening it, or the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& path : {node, fifo}) {
            saveAs(path);
            const ShownMessage message = captureMessage([&] { triggerMenuItem(form, u"SaveProjectAs"_s); });
            QCOMPARE(message.text, u"The project was not saved: %1: it is not a regular file (a device, a pipe or a "
                                   "socket)\nThe file there, if any, is as it was."_s.arg(path));
        }
        struct stat status {};
        // lstat describes the path itself and follows no link. Both nodes must still be of their
        // own kind, not replaced by a regular file.
        QCOMPARE(::lstat(QFile::encodeName(node).constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));

        const QString target = pathOf(u"private.vitrana"_s);
        // Not a project yet, so reading one from this path later proves that the save went through
        // the link.
        QVERIFY(writeFile(target, "{}"));
        // Narrower than the permissions new files usually get, so a target that was replaced by a
        // new file would show at the end of the test.
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        const QString link = pathOf(u"link.vitrana"_s);
        QVERIFY(QFile::link(target, link));
        saveAs(link);
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, u"SaveProjectAs"_s); });
        QVERIFY2(!message.shown, qPrintable(message.text));
        // The link must survive; a save that moves a finished file over the given path would put a
        // regular file in its place.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readProjectFile(QFile::encodeName(target).toStdString()).project);
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        // The mask drops the file type from the mode and leaves the permission bits to compare.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }

    void aDamagedProjectOpensNothing()
    {
        // Gives the window a project worth losing, with unsaved changes, so that opening another
        // one raises the question.
        askAndShortlist(form);
        const Project before = form->project();
        const QString path = pathOf(u"damaged.vitrana"_s);
        // The version stands on the second line. After a space, the nine characters of "version"
        // in quotes, a colon and another space, its value starts at column 13, the place the
        // message names.
        QVERIFY(writeFile(path, "{\"format\": \"vitrana-project\",\n \"version\": \"9.0\"}"));
        open(path);
        answer(u"&Discard"_s);
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, u"OpenProject"_s); });
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.text, u"The project was not opened:\n"_s + path
                                   + u": line 2, column 13: the project was saved by a newer Vitrana (format version "
                                     "9.0); this version opens projects of format version 1.x"_s);
        // The user agreed to discard, yet the project is still there: it is given up only once the
        // new one has been read without error.
        QVERIFY(form->project() == before);
        QCOMPARE(form->Combo_Orientation->currentText(), u"South West"_s);
    }

    void aMissingDatasetCanBeLocatedOrLeft()
    {
        const QString dataset = pathOf(u"options.csv"_s);
        // QFile::copy does not overwrite, so a copy left from before would make it fail.
        QFile::remove(dataset);
        QVERIFY(QFile::copy(SmallFile, dataset));
        QVERIFY(m_app->openDataset(dataset));
        form->editProject([](Project& p) { p.shortlist.add(2); });
        const QString path = pathOf(u"with-file.vitrana"_s);
        saveAs(path);
        triggerMenuItem(form, u"SaveProject"_s);
        // The dataset lies beside the project and is stored by its bare name, relative to the
        // project's folder.
        QVERIFY(contentOf(path).contains("\"path\": \"options.csv\""));

        restart();
        // Removed only after the restart, when the new application has not opened it.
        QVERIFY(QFile::remove(dataset));
        QString asked;
        answer(u"Cancel"_s, &asked);
        QVERIFY(!m_app->projectSession().openProject(path));
        // The question gives the full path, although the project file holds only the relative one.
        QVERIFY2(asked.startsWith(u"The project's dataset is missing:\n"_s + dataset), qPrintable(asked));
        // Cancel opens nothing at all, and the title stays that of a program without a project.
        QCOMPARE(form->windowTitle(), u"Vitrana"_s);

        // Located elsewhere: the project now names that file.
        const QString moved = pathOf(u"moved.csv"_s);
        QFile::remove(moved);
        QVERIFY(QFile::copy(SmallFile, moved));
        // Two answers are needed: the question is answered with locating the file, and the file
        // dialog that follows gets the new path.
        answer(u"&Locate…"_s);
        open(moved);
        QVERIFY(m_app->projectSession().openProject(path));
        QCOMPARE(form->windowTitle(), u"Vitrana — with-file[*]"_s);
        // The project in memory names another dataset than its file does, so it counts as changed
        // until it is saved.
        QVERIFY(form->isWindowModified());
        QCOMPARE(m_app->projectSession().currentProject().dataset.path, std::string("moved.csv"));
        QVERIFY(form->project().shortlist.contains(2));
    }

    // A project whose dataset has moved, opened with "Continue" and saved
    // elsewhere, keeps the options the dataset in use lacks, with their
    // verdicts and notes.
    void continuingWithoutItsDatasetLosesNoShortlistedOption()
    {
        const QString path = pathOf(u"moved-away.vitrana"_s);
        // No file gone.csv is ever made here, so the question about the missing dataset comes up.
        // As the message below shows, the dataset in use lacks option 45 but not option 8.
        const QByteArray text = R"({"format": "vitrana-project", "version": "1.0",
            "dataset": {"path": "gone.csv", "sha256": "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"},
            "shortlist": [{"option": 8, "verdict": "keep", "note": "favourite"},
                          {"option": 45, "verdict": "reject", "note": "too dark"}]})";
        QVERIFY(writeFile(path, text));
        answer(u"&Continue"_s);
        // A QVERIFY inside a lambda leaves only the lambda when it fails, but the failure is still
        // recorded for the test.
        const ShownMessage told = captureMessage([&] { QVERIFY(m_app->projectSession().openProject(path)); });
        QCOMPARE(told.text, u"The dataset holds no option 45; the shortlist keeps it, shown as not in this dataset."_s);
        const QString copy = pathOf(u"kept.vitrana"_s);
        saveAs(copy);
        triggerMenuItem(form, u"SaveProjectAs"_s);
        // Read from the new file, not taken from the window, so this checks what was really
        // written.
        const ProjectReading saved = readProjectFile(copy.toStdString());
        QVERIFY(saved.project);
        const std::vector<ShortlistEntry> expected = {{8, Verdict::Keep, "favourite"},
                                                      {45, Verdict::Reject, "too dark"}};
        // Numbers, verdicts, notes and order must all match, for the option the dataset has and
        // for the one it lacks.
        QVERIFY(saved.project->shortlist.entries() == expected);
    }

    // The dialogs start in the project's folder once it has one, else in
    // the user's documents; never where the program runs.
    void fileDialogsStartInTheProjectsFolder()
    {
        QStringList folders;
        // Notes the folder a dialog would start in and chooses no file. The same function serves
        // both projects and datasets.
        const auto note = [&folders](const QString&, const QString&, const QString& folder) {
            folders << folder;
            return QString();
        };
        OpenFileDialog::setNextAnswer(note);
        triggerMenuItem(form, u"OpenProject"_s);
        QString suggested;
        // The save dialog is handed a whole path with a suggested file name, so its folder has to
        // be taken out before the comparison.
        SaveFileDialog::setNextAnswer([&suggested](const QString&, const QString&, const QString& path) {
            suggested = path;
            return QString();
        });
        triggerMenuItem(form, u"SaveProjectAs"_s);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(QFileInfo(suggested).absolutePath(), documents);

        // A folder below the shared one, so the result can't be confused with the test folder
        // itself.
        QDir(m_folder.path()).mkdir(u"site"_s);
        saveAs(pathOf(u"site/tower.vitrana"_s));
        triggerMenuItem(form, u"SaveProjectAs"_s);
        OpenFileDialog::setNextAnswer(note);
        triggerMenuItem(form, u"OpenProject"_s);
        OpenFileDialog::setNextAnswer(note);
        triggerMenuItem(form, u"OpenDataset"_s);
        // The first entry dates from before the project had a file; the other two, for a project
        // and for a dataset, from after the save into "site".
        QCOMPARE(folders, QStringList({documents, pathOf(u"site"_s), pathOf(u"site"_s)}));
    }

    // The program's own question is titled "Vitrana", with the question
    // icon; only warnings say "Error Message".
    void theQuestionWhetherToSaveIsTheProgramsOwn()
    {
        // Without a change there would be nothing to ask about, and no box would come up.
        form->editProject([](Project& p) { p.shortlist.add(3); });
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        // The box blocks triggerMenuItem in an event loop of its own. The timer has to be set
        // beforehand; it fires inside that loop, reads the box and presses a button so that the
        // command can return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->buttons().constLast()->click();  // Cancel
        });
        triggerMenuItem(form, u"NewProject"_s);
        QCOMPARE(title, u"Vitrana"_s);
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QStringList({u"&Save"_s, u"&Discard"_s, u"Cancel"_s}));
        QVERIFY(form->project().shortlist.contains(3));  // Cancel: nothing changed
    }

    void theDecisionRecordIsMadeFromTheSavedProject()
    {
        askAndShortlist(form);
        // Decided on the second of the building's systems: its rivals come
        // with the weights that would make them first, by the charts' solver.
        form->editProject([](Project& p) { p.decision = BuildingDecision{{8}, "Cooler"}; });
        const QString project = pathOf(u"handover.vitrana"_s);
        const QString record = pathOf(u"handover.pdf"_s);
        // A record left from before would spoil the check that a refused save writes none.
        QFile::remove(record);

        // Not saved: no record.
        answer(u"Cancel"_s);
        triggerMenuItem(form, u"ExportDecisionRecord"_s);
        QVERIFY(!QFileInfo::exists(record));

        QString recordCaption;
        QString written;
        QUrl opened;
        answer(u"&Save"_s);
        // The dialogs come one after another, so each answer sets up the next: the first gives the
        // path of the project, the second that of the record, and the second also prepares the
        // reply to the offer to open it.
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) {
            SaveFileDialog::setNextAnswer([&](const QString& caption, const QString&, const QString&) {
                recordCaption = caption;
                // Once written, the box says where and offers to open it.
                answer(u"&Open"_s, &written);
                return record;
            });
            return project;
        });
        // Takes the place of the desktop, so no viewer starts and the address can be compared.
        DesktopOpener::setNextAnswer([&](const QUrl& url) {
            opened = url;
            return true;
        });
        triggerMenuItem(form, u"ExportDecisionRecord"_s);
        // Shows that the second dialog was the one for the record, and so that the project was
        // saved first.
        QCOMPARE(recordCaption, u"Export Decision Record"_s);
        QCOMPARE(written,
                 u"The decision record is written to:\n"_s + QDir::toNativeSeparators(record) + u"\n\nOpen it?"_s);
        QCOMPARE(opened, QUrl::fromLocalFile(record));
        QVERIFY(!form->isWindowModified());
        QProcess text;
        // Needs the pdftotext program. The last argument "-" sends the text to standard output,
        // and -layout keeps the arrangement of the page.
        text.start(u"pdftotext"_s, {u"-layout"_s, record, u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        // These texts come from different parts of the project: its name, the question, a note on
        // the shortlist, the file name and the decision.
        for (const QString& expected :
             {u"handover"_s, u"South West"_s, u"Client's favourite"_s, u"--project "_s + QFileInfo(project).fileName(),
              u"Option 8 on every elevation, a single system"_s, u"What it would need"_s})
            QVERIFY2(shown.contains(expected), qPrintable(expected));
        // The record names the project file without its folder, so the path on the user's computer
        // does not get into the document.
        QVERIFY2(!shown.contains(QFileInfo(project).absolutePath()), qPrintable(shown));
    }

    void aChangedDatasetIsSaidSo()
    {
        const QString dataset = pathOf(u"changing.csv"_s);
        QFile::remove(dataset);
        QVERIFY(QFile::copy(SmallFile, dataset));
        QVERIFY(m_app->openDataset(dataset));
        const QString path = pathOf(u"changing.vitrana"_s);
        saveAs(path);
        triggerMenuItem(form, u"SaveProject"_s);

        restart();
        // QFile::copy also copies the permissions. If the example is read-only, so is its copy,
        // and the write below would fail.
        QFile::setPermissions(dataset, QFile::ReadOwner | QFile::WriteOwner);
        // Changes only the figure 415,5 to 425,5, so the file is still a readable dataset but no
        // longer the one the project was saved with.
        QVERIFY(writeFile(dataset, contentOf(SmallFile).replace("415,5", "425,5")));
        QString asked;
        answer(u"&Continue"_s, &asked);
        QVERIFY(m_app->projectSession().openProject(path));
        QVERIFY2(asked.startsWith(u"The project's dataset has changed since the project was saved"_s),
                 qPrintable(asked));
        // Continuing uses the file as it now is, from the same path.
        QCOMPARE(m_app->datasetFile()->path, dataset);
        QVERIFY(form->isWindowModified());  // it now names the file as it is
    }
};

// The QApplication exists before the test object is made; the program's own application follows in
// init.
QTEST_MAIN(ProjectTest)
#include "ProjectTest.moc"
