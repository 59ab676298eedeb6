// A dataset file in every window: opened from the Project menu or the
// command line, refused whole when it has problems, and the built-in
// dataset put back.
#include "GuiTestSupport.h"
#include "MainWindowReading.h"
#include "OpenedDocuments.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "app/ProgramStart.h"
#include "documents/pdf/CompletePdf.h"
#include "gui/FocusRing.h"
#include "gui/Prompts.h"
#include "gui/main/AboutWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"
#include "gui/main/SplashWindow.h"
#include "model/ProjectModel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// The macro has to expand to a quoted string, as QStringLiteral takes nothing else. The two paths
// below are built from this one when the program loads, so it must stay above them.
const QString Examples = QStringLiteral(VITRANA_EXAMPLES_DIR);
const QString SmallFile = Examples + u"/small-semicolon.csv"_s;
const QString LargeFile = Examples + u"/generated-300.csv"_s;

// The path is captured by value because the answer is used later, when the menu item opens the
// dialog. The caption, filter and folder passed in are ignored here;
// openDialogAsksForADatasetFile() sets an answer of its own to look at them.
void chooseInOpenDialog(const QString& path)
{
    OpenFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
}

}  // namespace

// One Application serves all the test functions, so a dataset left open by one would be seen by
// the next. init() shows the main window anew and cleanup() puts the built-in dataset back, which
// is why the tests can open files without undoing it themselves. The two command line tests build
// a second Application of their own.
class DatasetTest : public QObject {
    Q_OBJECT

private:
    // Shared by all the tests and removed with the test object, so files written here need
    // different names unless one is meant to replace another.
    QTemporaryDir m_folder;
    // Stands in for the desktop: it receives the file URLs the program would otherwise open in a
    // viewer, and the tests read them back in the order they came.
    OpenedDocuments m_opened;
    // Declared before m_app, which is built from it: members are constructed in this order and
    // destroyed in the reverse one, so the commands outlive the application using them.
    ChartsCommands m_charts;
    Application m_app{m_charts};
    MainWindow* form = nullptr;

    // Opens the file through Project > Open Dataset, answering the warning
    // box if one comes.
    ShownMessage openThroughMenu(const QString& path)
    {
        // The answer has to be waiting before the menu item is triggered, as the dialog asks for
        // it during that call. A result with shown false means that no warning came, which the
        // tests take as the file having been accepted.
        chooseInOpenDialog(path);
        return captureMessage([this] { triggerMenuItem(form, u"OpenDataset"_s); });
    }

    // Returns the full path, or an empty string when the file can't be opened or is written short.
    // Empty content is no failure: write() returns 0, which equals the size. The file is flushed
    // and closed as it goes out of scope, so the program can read it once this returns.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return file.fileName();
    }

    // Works from any state of the tick: a click toggles it, so it is clicked only when off, and a
    // second call with another threshold leaves it on. The list is filled by the click on Button1,
    // not by the typing.
    void listPeakCoolingAtMost(const QString& threshold)
    {
        if (!form->ChkBox_PeakCooling->isChecked())
            QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
        typeInto(form->TxtBox_PeakCoolingLoad, threshold);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Moves the standard writable locations to ones kept for tests, so the reports made below
        // don't land in the user's own cache.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
        // From here on QDesktopServices calls the slot named "open" on m_opened for file URLs,
        // instead of starting the desktop's PDF viewer.
        QDesktopServices::setUrlHandler(u"file"_s, &m_opened, "open");
    }

    // Qt keeps a pointer to the handler object, so it is taken off while m_opened still exists.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }

    void init()
    {
        // The report test counts the opened documents exactly, 1 and later 3, so those of earlier
        // tests must not be left in the list.
        m_opened.urls.clear();
        form = m_app.showMainWindow();
    }

    void cleanup()
    {
        // Qt Test runs this after a failed test too, so one failure while a file is open doesn't
        // carry its dataset into the tests that follow.
        m_app.useBuiltInDataset();
        closeAllWindows();
    }

    void projectMenuComesBetweenViewAndHelp()
    {
        QStringList menus;
        // Each menu is written as object name, equals sign and text, so one comparison checks the
        // names other tests look up, the labels with their & shortcuts, and the order.
        for (QAction* action : form->menuBar()->actions())
            menus << action->menu()->objectName() + u'=' + action->text();
        QCOMPARE(menus,
                 QStringList({u"File=&File"_s, u"Documentation=&View"_s, u"Project=&Project"_s, u"Help=&Help"_s}));
        auto* project = form->findChild<QMenu*>(u"Project"_s);
        QStringList items;
        // A separator has neither name nor text and comes out as a bare "=", while an item without
        // an object name starts with "=", as "=Recent Projects (off)" does. Use Built-in Dataset
        // is off because that dataset is already in use.
        for (QAction* action : project->actions())
            items << action->objectName() + u'=' + action->text() + (action->isEnabled() ? u""_s : u" (off)"_s);
        QCOMPARE(items, QStringList({u"NewProject=&New Project"_s, u"OpenProject=&Open Project…"_s,
                                     u"SaveProject=&Save Project"_s, u"SaveProjectAs=Save Project &As…"_s,
                                     u"=Recent Projects (off)"_s, u"="_s, u"Undo=&Undo (off)"_s, u"Redo=&Redo (off)"_s,
                                     u"="_s, u"OpenDataset=Open &Dataset…"_s, u"ImportStudy=&Import Study…"_s,
                                     u"UseBuiltInDataset=Use &Built-in Dataset (off)"_s, u"="_s,
                                     u"ExportDecisionRecord=Export Decision &Record…"_s, u"="_s, u"=Edi&t Brief"_s}));
    }

    void openDialogAsksForADatasetFile()
    {
        QString caption;
        QString filter;
        QString folder;
        // Capturing by reference is sound here because the dialog asks during triggerMenuItem()
        // below, while these locals are alive. The empty string returned stands for a cancelled
        // dialog, after which the window must show just what it showed before.
        OpenFileDialog::setNextAnswer([&](const QString& c, const QString& f, const QString& in) {
            caption = c;
            filter = f;
            folder = in;
            return QString();  // Cancel
        });
        const QStringList before = whatTheMainWindowShows(form);
        triggerMenuItem(form, u"OpenDataset"_s);
        QCOMPARE(caption, u"Open Dataset"_s);
        // No project: the user's documents, not the folder the program runs in.
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY2(filter.contains(u"*.csv"_s) && filter.contains(u"*.json"_s), qPrintable(filter));
        QCOMPARE(whatTheMainWindowShows(form), before);
    }

    void openedDatasetIsUsedInTheMainWindow()
    {
        QVERIFY(!openThroughMenu(SmallFile).shown);
        QCOMPARE(form->windowTitle(), u"Vitrana — small-semicolon.csv"_s);
        // The names are compared to the letter, including the space that ends "Double Glazed ".
        QCOMPARE(glazingTypes(form), QStringList({u"Double Glazed "_s, u"Triple Glazed"_s, u"Timber Curtain Wall"_s}));
        QCOMPARE(form->Select_Glz_Type->currentText(), u"Glazing Type"_s);
        // The ranges at North, as the file gives them.
        QCOMPARE(form->TxtBox_MinPeakCooling->text(), u"54.8"_s);
        QCOMPARE(form->TxtBox_MaxPeakCooling->text(), u"101.2"_s);
        QCOMPARE(form->TxtBox_MinCost->text(), u"415.5"_s);
        QCOMPARE(form->TxtBox_MaxCost->text(), u"700.5"_s);
        // Opening a dataset lists nothing by itself; options appear once a question is asked with
        // Button1.
        QCOMPARE(form->List1->count(), 0);

        // The highest peak cooling at North is 101.2, so a limit of 100 leaves out the option that
        // has it. Options 2 and 3 remain, which makes option 1 the one at 101.2.
        listPeakCoolingAtMost(u"100"_s);
        QCOMPARE(optionsListed(form), QStringList({u"Option 2"_s, u"Option 3"_s}));
        // The ranges belong to the chosen orientation: the maximum goes from 101.2 at North to
        // 201.2 at East without the file being opened again.
        pickFromList(form->Combo_Orientation, u"East"_s);
        QCOMPARE(form->TxtBox_MaxPeakCooling->text(), u"201.2"_s);
        QVERIFY(form->findChild<QAction*>(u"UseBuiltInDataset"_s)->isEnabled());
    }

    void openedDatasetIsUsedInTheOtherWindows()
    {
        // Shown before the file is opened, so the labels below prove that an open window follows
        // the change. The count of 1 proves that it was not answered with a second window.
        m_app.showOptionsWindow();
        QVERIFY(!openThroughMenu(SmallFile).shown);
        QCOMPARE(optionsWindowLabels(), QStringList({u"Option 1: Clear double glazed unit; 2750 mm"_s,
                                                     u"Option 2: Solar control triple glazed"_s,
                                                     u"Option 3: Timber curtain wall with louvres"_s}));
        QCOMPARE(visibleWindowCount(u"Options"_s), 1);

        auto* about = qobject_cast<AboutWindow*>(m_app.showAboutWindow());
        QCOMPARE(about->findChild<QLabel*>(u"lblDataset"_s)->text(), u"Dataset in use: small-semicolon.csv"_s);

        listPeakCoolingAtMost(u"100"_s);
        triggerMenuItem(form, u"Trade_Offs"_s);
        QWidget* tradeOffs = visibleWindow(u"TradeOffs"_s);
        QVERIFY(tradeOffs);
        auto* table = tradeOffs->findChild<QTableView*>(u"TradeOffs_Table"_s);
        // The trade-offs table holds all three options of the file, although the limit of 100
        // lists two. The charts further down show just those two, 2 and 3.
        QCOMPARE(table->model()->rowCount(), 3);

        QTest::mouseClick(form->Button3, Qt::LeftButton);
        auto* charts = qobject_cast<ChartsWindow*>(visibleWindow(u"Form2"_s));
        QVERIFY(charts);
        QCOMPARE(charts->PeakChart->rowLabels(), QStringList({u"2"_s, u"3"_s}));

        // The open trade-offs window follows the change back; the charts,
        // of options no longer in use, close.
        triggerMenuItem(form, u"UseBuiltInDataset"_s);
        // The table pointer was taken before the change, so this also relies on the window keeping
        // its table and refilling it, where a rebuilt window would leave the pointer dangling.
        QCOMPARE(table->model()->rowCount(), 37);
        QVERIFY(!visibleWindow(u"Form2"_s));
        // The label naming the dataset exists in the About window only while an opened file is in
        // use; with the built-in one it is absent, not empty.
        QVERIFY(!m_app.showAboutWindow()->findChild<QLabel*>(u"lblDataset"_s));
    }

    // Another dataset through the menus while the Compare window shows
    // shortlisted options it lacks: the window compares those the dataset
    // holds and lists the others apart, and the program goes on.
    void compareFollowsADatasetThatLacksAShortlistedOption()
    {
        // Options 1 and 2 are in both datasets. Option 30 is among the 37 built-in ones but not in
        // the small file, which ends at 3.
        form->editProject([](Project& p) {
            p.shortlist.add(1);
            p.shortlist.add(2);
            p.shortlist.add(30);
        });
        triggerMenuItem(form, u"Compare"_s);
        QWidget* compare = visibleWindow(u"Compare"_s);
        QVERIFY(compare);
        // The same model is read after both dataset changes, so the window has to update it in
        // place. It has one column for each option compared: 3, then 2 without option 30, then 3
        // again.
        const QAbstractItemModel* table = compare->findChild<QTableView*>(u"Compare_Table"_s)->model();
        QCOMPARE(table->columnCount(), 3);
        QVERIFY(!openThroughMenu(SmallFile).shown);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->headerData(1, Qt::Horizontal).toString(), u"Option 2"_s);
        QCOMPARE(compare->findChild<QLabel*>(u"Compare_NotInDataset"_s)->text(), u"Option 30: not in this dataset"_s);
        // The third column returns because the shortlist itself was never cut down to what the
        // file holds; only the view of it was.
        triggerMenuItem(form, u"UseBuiltInDataset"_s);
        QCOMPARE(table->columnCount(), 3);
    }

    void summaryReportOfAnOpenedDatasetIsMadeForIt()
    {
        QVERIFY(!openThroughMenu(SmallFile).shown);
        listPeakCoolingAtMost(u"100"_s);
        // The list shows options 2 and 3, so the item at index 1 is option 3. Row numbers and
        // option numbers differ as soon as something is filtered out.
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {},
                          form->List1->visualItemRect(form->List1->item(1)).center());
        QCOMPARE(form->List1->selectedOption(), 3);
        QVERIFY(!captureMessage([this] { QTest::mouseClick(form->Button2, Qt::LeftButton); }).shown);
        QCOMPARE(m_opened.urls.size(), 1);
        const QString report = m_opened.urls.front().toLocalFile();
        QCOMPARE(QFileInfo(report).fileName(), u"Option 3.pdf"_s);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Reports of an opened file go to a folder of their own under the cache, named with 64
        // hexadecimal digits, so the Option 3.pdf of one dataset can't be taken for that of
        // another.
        QVERIFY2(report.startsWith(cache + u"/datasets/"_s), qPrintable(report));
        QVERIFY2(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(QFileInfo(report).dir().dirName()).hasMatch(),
                 qPrintable(report));
        QCOMPARE(pdfIncompleteness(report), QString());

        // The same file again: the same folder, the report not made again.
        const QDateTime made = QFileInfo(report).lastModified();
        m_app.useBuiltInDataset();
        QVERIFY(!openThroughMenu(SmallFile).shown);
        listPeakCoolingAtMost(u"100"_s);
        // Putting back the built-in dataset and opening the file again loses the selection, so
        // option 3 is picked once more before its report is asked for.
        form->List1->setCurrentRow(1);
        triggerMenuItem(form, u"Matrix"_s);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        // The count goes on from the first report: index 0 is that one, 1 the matrix and 2 the
        // report asked for again.
        QCOMPARE(m_opened.urls.size(), 3);
        QCOMPARE(m_opened.urls[1].toLocalFile(), QFileInfo(report).dir().filePath(u"matrix.pdf"_s));
        QCOMPARE(pdfIncompleteness(m_opened.urls[1].toLocalFile()), QString());
        QCOMPARE(m_opened.urls[2].toLocalFile(), report);
        QCOMPARE(QFileInfo(report).lastModified(), made);

        // The user guide is the program's, whatever the dataset.
        const ShownMessage missing = captureMessage([this] { triggerMenuItem(form, u"Using_Vitrana"_s); });
        // The guide is looked for in Data under the current folder and not in the dataset's cache
        // folder, which the path in the message shows.
        QCOMPARE(missing.text, u"Document not found: "_s + QDir::current().absoluteFilePath(u"Data/help.pdf"_s));
    }

    void datasetWithProblemsChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstProblem");
        QFile small(SmallFile);
        QVERIFY(small.open(QIODevice::ReadOnly));
        const QByteArray good = small.readAll();
        // Option 3 without its North West row, the file's last.
        const QByteArray missing = good.left(good.lastIndexOf('\n', good.size() - 2) + 1);
        QTest::addRow("missing orientation")
            << missing << u"FILE:18:1: option 3 lacks North West (8 rows per option, one per orientation)"_s;
        QTest::addRow("unknown column") << QByteArray("option;name;colour\n1;a;red\n")
                                        << u"FILE:1:1: the header lacks orientation "_s;
    }

    void datasetWithProblemsChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, firstProblem);
        // A good file is opened and a list made first, so that "nothing changes" means this
        // dataset and its results stay, and not merely that the program falls back to the built-in
        // one.
        QVERIFY(!openThroughMenu(SmallFile).shown);
        listPeakCoolingAtMost(u"100"_s);
        const QStringList before = whatTheMainWindowShows(form);
        m_app.showOptionsWindow();
        const QStringList optionsBefore = optionsWindowLabels();

        const QString path = writeFile(u"bad.csv"_s, content);
        const ShownMessage message = openThroughMenu(path);
        QVERIFY(message.shown);
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.icon, QMessageBox::Warning);
        const QStringList lines = message.text.split(u'\n');
        QCOMPARE(lines.front(), u"The dataset was not opened:"_s);
        // value(1) gives an empty string when there is no second line, so a message that is too
        // short fails the check instead of reading past the list. Only the start is compared, as
        // the rest of the problem text may go on.
        QVERIFY2(lines.value(1).startsWith(firstProblem.replace(u"FILE"_s, path)), qPrintable(message.text));
        QCOMPARE(whatTheMainWindowShows(form), before);
        QCOMPARE(optionsWindowLabels(), optionsBefore);
    }

    // With an orientation it cannot read, the trade-offs window keeps the
    // figures of the dataset before; its chart exported then labels only
    // the options both hold (it ended the program: "no explanation of
    // option 38").
    void tradeOffsOfTheDatasetBeforeExportAfterAnother()
    {
        listPeakCoolingAtMost(u"200"_s);
        triggerMenuItem(form, u"Trade_Offs"_s);
        QWidget* tradeOffs = visibleWindow(u"TradeOffs"_s);
        QVERIFY(tradeOffs);
        typeInto(form->Combo_Orientation, u"Sideways"_s);
        QVERIFY(!openThroughMenu(LargeFile).shown);
        const QString svg = m_folder.filePath(u"trade-offs.svg"_s);
        // Set before the export button is clicked, since the save dialog asks for its answer
        // during that click.
        SaveFileDialog::setNextAnswer([svg](const QString&, const QString&, const QString&) { return svg; });
        const ShownMessage message = captureMessage(
            [&] { QTest::mouseClick(tradeOffs->findChild<QPushButton*>(u"TradeOffs_ExportSvg"_s), Qt::LeftButton); });
        QVERIFY2(!message.shown, qPrintable(message.text));
        QFile written(svg);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("<svg"));
    }

    // An option of the dataset before chosen in the Trade-offs table is
    // not looked up in the dataset after (it ended the program: option 145
    // of a generated file asked of the built-in dataset).
    void tradeOffsChosenOptionOfTheDatasetBefore()
    {
        QVERIFY(!openThroughMenu(LargeFile).shown);
        listPeakCoolingAtMost(u"200"_s);
        triggerMenuItem(form, u"Trade_Offs"_s);
        QWidget* tradeOffs = visibleWindow(u"TradeOffs"_s);
        QVERIFY(tradeOffs);
        auto* table = tradeOffs->findChild<QTableView*>(u"TradeOffs_Table"_s);
        // Looks for the first option the built-in dataset doesn't have. mid(7) drops "Option ", so
        // "Option 145" gives 145, which is over 37 and ends the search. A text without a number
        // gives 0 and is passed over.
        int row = 0;
        while (row < table->model()->rowCount() && table->model()->index(row, 0).data().toString().mid(7).toInt() <= 37)
            ++row;
        // Without such a row the test would select nothing and pass without having tried the case.
        QVERIFY(row < table->model()->rowCount());
        table->selectRow(row);
        triggerMenuItem(form, u"UseBuiltInDataset"_s);
        QCOMPARE(table->model()->rowCount(), 37);
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
    }

    void manyProblemsScrollInTheWarningBox()
    {
        // Every row of the large file made negative in its peak heating.
        QFile large(LargeFile);
        QVERIFY(large.open(QIODevice::ReadOnly));
        QByteArray content = large.readAll();
        // Matches the rows for North alone, as ",North West," has no comma straight after North.
        // That is one row for each of the 300 options, and so 300 problems.
        content.replace(",North,", ",North,-");
        const QString path = writeFile(u"negative.csv"_s, content);

        QString text;
        int scrollRange = 0;
        QSize boxSize;
        // The box is shown here and waited for because the scroll bar has no real range until the
        // field is laid out on screen. The values are copied out before the box closes. A failed
        // QVERIFY leaves only this lambda, but then the text stays empty and the line count below
        // fails.
        MessageBox::setNextAnswer([&](QMessageBox& box) {
            auto* field = box.findChild<QPlainTextEdit*>(u"ErrorMessageText"_s);
            QVERIFY(field);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            text = field->toPlainText();
            scrollRange = field->verticalScrollBar()->maximum();
            boxSize = box.frameGeometry().size();
            box.close();
        });
        chooseInOpenDialog(path);
        triggerMenuItem(form, u"OpenDataset"_s);
        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.size(), 22);  // the opening, 20 problems and how many more
        QCOMPARE(lines[1], path + u":2:9: peak_heating \"-89.2\" is out of range (0 or more)"_s);
        // The box names 20 of the 300 problems, which leaves 280.
        QCOMPARE(lines.back(), path + u": 280 more problems"_s);
        QVERIFY(scrollRange > 0);
        QVERIFY(boxSize.height() < 600);
        QCOMPARE(form->windowTitle(), u"Vitrana"_s);
    }

    void builtInDatasetPutsBackTheStart()
    {
        // A window on a model of its own, which never had a file opened in it, serves as the
        // measure of what the start looks like.
        ProjectModel freshModel;
        MainWindow fresh(freshModel);
        const QStringList atStart = whatTheMainWindowShows(&fresh);
        m_app.showOptionsWindow();
        const QStringList optionsAtStart = optionsWindowLabels();
        QCOMPARE(optionsAtStart.size(), 37);

        QVERIFY(!openThroughMenu(LargeFile).shown);
        QCOMPARE(optionsWindowLabels().size(), 300);
        listPeakCoolingAtMost(u"100"_s);
        QVERIFY(form->List1->count() > 0);

        triggerMenuItem(form, u"UseBuiltInDataset"_s);
        QCOMPARE(form->windowTitle(), u"Vitrana"_s);
        // The thresholds typed stay, as a change of orientation leaves them.
        QCOMPARE(form->TxtBox_PeakCoolingLoad->text(), u"100"_s);
        // Since the threshold and the tick outlast the change of dataset, both are set back by
        // hand; otherwise the comparison with the start would fail on them alone. The click
        // unticks, as listPeakCoolingAtMost() had ticked the box.
        typeInto(form->TxtBox_PeakCoolingLoad, fresh.TxtBox_PeakCoolingLoad->text());
        QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
        QCOMPARE(whatTheMainWindowShows(form), atStart);
        QCOMPARE(optionsWindowLabels(), optionsAtStart);
        QVERIFY(!form->findChild<QAction*>(u"UseBuiltInDataset"_s)->isEnabled());
    }

    void commandLineDatasetIsInUseFromTheStart()
    {
        // The window shown by init() has to go first, or visibleWindow() could find it instead of
        // the one belonging to the Application made here.
        closeAllWindows();
        Application app(m_charts);
        SplashWindow* splash = startProgram(app, {u"vitrana"_s, u"--dataset"_s, SmallFile});
        // Its notices speak of the file: three options and no cost basis.
        QVERIFY(splash->findChild<QLabel*>(u"Label2"_s)->text().contains(u"based on 3 glazed"_s));
        QCOMPARE(splash->findChild<QLabel*>(u"Label1"_s)->text(), u"2. Cost basis: not stated"_s);
        // Return dismisses the splash window, and the main window is looked for only after that.
        QTest::keyClick(splash, Qt::Key_Return);
        auto* main = qobject_cast<MainWindow*>(visibleWindow(u"Form1"_s));
        QVERIFY(main);
        QCOMPARE(main->windowTitle(), u"Vitrana — small-semicolon.csv"_s);
        QCOMPARE(optionsWindowLabels().size(), 3);
        // Closes this program's windows while its Application, a local of this function, still
        // exists.
        closeAllWindows();
    }

    void commandLineDatasetWithProblemsLeavesTheBuiltIn()
    {
        closeAllWindows();
        Application app(m_charts);
        const QString path = writeFile(u"empty.csv"_s, QByteArray());
        SplashWindow* splash = nullptr;
        // The warning comes up inside startProgram(), so the whole start runs within the capture
        // and hands the splash window out through the variable. The path is joined with "=" here,
        // while the test above passes it as a separate argument, so both spellings are covered.
        const ShownMessage message = captureMessage([&] {
            splash = startProgram(app, {u"vitrana"_s, u"--dataset="_s + path});
        });
        QVERIFY(message.shown);
        QVERIFY2(message.text.contains(path + u":1:1: "_s), qPrintable(message.text));
        QTest::keyClick(splash, Qt::Key_Return);
        QWidget* main = visibleWindow(u"Form1"_s);
        QVERIFY(main);
        QCOMPARE(main->windowTitle(), u"Vitrana"_s);
        QCOMPARE(optionsWindowLabels().size(), 37);
        closeAllWindows();
    }

    // A daylight study of only its own two criteria: every built-in
    // criterion's tick is unticked and greyed, says why, and its range
    // reads "–"; nothing moves; the built-in dataset gives them back.
    void criteriaTheDatasetLacksAreGreyedInPlace()
    {
        QList<QRect> before;
        // The focus ring follows the focus, which leaves a tick the dataset
        // disables; the controls stay where they were.
        QList<QWidget*> controls = form->findChildren<QWidget*>();
        // The list is filtered before the positions are taken, because the loop at the end pairs
        // controls[i] with before[i].
        controls.removeIf([](const QWidget* w) { return qobject_cast<const FocusRing*>(w) != nullptr; });
        for (const QWidget* w : controls)
            before << w->geometry();
        QVERIFY(!form->ChkBox_Cost->isChecked());
        // Cost is ticked beforehand so that opening the file has a tick to remove; one that was
        // never set would prove nothing.
        QTest::mouseClick(form->ChkBox_Cost, Qt::LeftButton);
        QVERIFY(form->ChkBox_Cost->isChecked());
        QVERIFY(!openThroughMenu(Examples + u"/daylight-study.csv"_s).shown);
        for (QAbstractButton* tick : std::initializer_list<QAbstractButton*>{
                 form->Chkbox_PeakHeating, form->ChkBox_PeakCooling, form->ChkBox_PeakSolar, form->ChkBox_DF,
                 form->ChkBox_Cost, form->ChkBox_Glz_Type, form->ChkBox_Shading}) {
            QVERIFY2(!tick->isEnabled() && !tick->isChecked(), qPrintable(tick->objectName()));
            QCOMPARE(tick->toolTip(), u"not in this dataset"_s);
            QCOMPARE(tick->accessibleDescription(), u"not in this dataset"_s);
        }
        QVERIFY(!form->TxtBox_Cost->isEnabled());
        QCOMPARE(form->TxtBox_Cost->accessibleDescription(), u"not in this dataset"_s);
        QCOMPARE(form->Select_Glz_Type->toolTip(), u"not in this dataset"_s);
        QCOMPARE(form->TxtBox_MinCost->text(), u"–"_s);
        QCOMPARE(form->TxtBox_MaxPeakSolar->text(), u"–"_s);
        // A click on the greyed tick must have no effect, so the criterion can't come back into
        // the question while the dataset lacks it.
        QTest::mouseClick(form->ChkBox_Cost, Qt::LeftButton);
        QVERIFY(!form->ChkBox_Cost->isChecked());
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);

        m_app.useBuiltInDataset();
        QVERIFY(form->ChkBox_Cost->isEnabled());
        QCOMPARE(form->ChkBox_Cost->toolTip(), QString());
        QCOMPARE(form->ChkBox_Cost->accessibleDescription(), QString());
        QVERIFY(form->TxtBox_MinCost->text() != u"–"_s);
    }
};

// Creates the QApplication before the test object, which matters because the Application held as a
// member is constructed along with that object.
QTEST_MAIN(DatasetTest)
#include "DatasetTest.moc"
