// Project > Import Study…: what the study holds is shown before anything is
// written; Import writes the dataset beside the study, asking before it
// replaces a file, and opens it; Cancel and a faulty study write nothing.
#include "GuiTestSupport.h"
#include "RunFileWriter.h"
#include "StudyFixture.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "model/ProjectModel.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// What the import dialog showed, read as a user reads it.
struct ShownDialog {
    QString title;
    QString summary;
    // One entry per table row, its three columns joined by " | ".
    QStringList criteria;
    QString sources;
    QString target;
};

// A missing file and an empty one both give an empty string, so tests compare with text that must
// be there.
QString contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One option, with 0.4 for WWR, at eight orientations 45 apart from 0 to 315. EUI rises from 100
// to 107 and sDA from 50 to 57, one step per row.
const QString DesignExplorerTable = u"in:WWR,in:Orientation,out:EUI [kWh/m2],out:sDA [%]\n"
                                    "0.4,0,100,50\n0.4,45,101,51\n0.4,90,102,52\n0.4,135,103,53\n"
                                    "0.4,180,104,54\n0.4,225,105,55\n0.4,270,106,56\n0.4,315,107,57\n"_s;

}  // namespace

// Drives the import from the menu to the dataset opened in the main window. All tests share one
// folder and one application object, so each uses file names or a subfolder of its own, and
// cleanup returns the application to its built-in data.
class ImportStudyTest : public QObject {
    Q_OBJECT

private:
    fixtures::TemporaryFolder m_folder;
    ChartsCommands m_charts;
    Application m_app{m_charts};
    MainWindow* form = nullptr;

    QString folderPath(const QString& name) const
    {
        return QString::fromStdString((m_folder.path() / name.toStdString()).string());
    }

    // Imports the file through the menu; the dialog, when it comes, is read
    // and answered by the button named.
    ShownDialog importThroughMenu(const QString& path, const QString& button)
    {
        // Stands in for the user choosing a file, so no file dialog waits for input.
        OpenFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
        ShownDialog shown;
        // The study is read on a worker thread first: the dialog comes after.
        QTimer answer;
        // The menu command does not return while the dialog is open, so the dialog has to be read
        // and answered from a timer that fires in its event loop.
        connect(&answer, &QTimer::timeout, this, [&shown, &answer, button] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Until the import dialog is the active modal window, each tick does nothing and the
            // next one looks again.
            if (!dialog || dialog->objectName() != u"ImportStudyDialog"_s)
                return;
            // Stopped before the click, because the click may lead to another question with its
            // own event loop, where the timer would fire again.
            answer.stop();
            shown.title = dialog->windowTitle();
            shown.summary = dialog->findChild<QLabel*>(u"importSummary"_s)->text();
            auto* table = dialog->findChild<QTableWidget*>(u"importCriteria"_s);
            for (int row = 0; row < table->rowCount(); ++row)
                shown.criteria << table->item(row, 0)->text() + u" | "_s + table->item(row, 1)->text() + u" | "_s
                                      + table->item(row, 2)->text();
            shown.sources = dialog->findChild<QPlainTextEdit*>(u"importSources"_s)->toPlainText();
            shown.target = dialog->findChild<QLabel*>(u"importTarget"_s)->text();
            // Comes last: the click closes the dialog, and its widgets can no longer be relied on
            // afterwards.
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        answer.start(10);
        triggerMenuItem(form, u"ImportStudy"_s);
        // When the dialog never came, as with a faulty study, the fields are still empty, and the
        // timer ends with this scope.
        return shown;
    }

private slots:
    // Sends the standard settings and data locations to test folders, so a run leaves the user's
    // own files alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { form = m_app.showMainWindow(); }

    void cleanup()
    {
        // The application object outlives the test, and an imported dataset would otherwise still
        // be open in the next one.
        m_app.useBuiltInDataset();
        closeAllWindows();
    }

    // The hand-worked study: at North, peak heating s = 11, 21 and 31 W/m².
    void importedStudyIsShownWrittenAndOpened()
    {
        const QString study = QString::fromStdString(fixtures::writeHandWorkedStudy(m_folder.path() / "a").string());
        const ShownDialog shown = importThroughMenu(study, u"importOk"_s);
        QCOMPARE(shown.title, u"Import Study"_s);
        QCOMPARE(shown.summary, u"study.csv found 3 options at the orientations North, North East, East, South East, "
                                "South, South West, West, North West."_s);
        // Of the nine criteria three are checked as samples: one taken from the study's own column
        // and two read from the simulation results. For those two only the start of the text is
        // compared.
        QCOMPARE(shown.criteria.size(), 9);
        QCOMPARE(shown.criteria[2], u"cost | £/m² | the study's column"_s);
        QVERIFY2(shown.criteria[4].startsWith(u"peak_heating | W/m² | HVACSizingSummary, Zone Sensible Heating"_s),
                 qPrintable(shown.criteria[4]));
        QVERIFY2(shown.criteria[8].startsWith(u"annual_cooling | kWh/m² | Zone Ideal Loads Supply Air Total Cooling"_s),
                 qPrintable(shown.criteria[8]));
        // 3 options at 8 orientations make 3 x 8 = 24 runs.
        QVERIFY(
            shown.sources.startsWith(u"EnergyPlus study "_s + study + u": 3 options at 8 orientations, 24 runs\n"_s));
        // The dataset's name comes from the study's: study.csv gives study-dataset.csv in the same
        // folder.
        const QString target = folderPath(u"a/study-dataset.csv"_s);
        QCOMPARE(shown.target, u"The dataset will be written to "_s + target + u" and opened."_s);
        QVERIFY(contents(target).startsWith(u"# source: EnergyPlus study "_s));
        QCOMPARE(form->windowTitle(), u"Vitrana — study-dataset.csv"_s);
        // The limits come from the imported figures: of 11, 21 and 31 the least is 11 and the
        // greatest 31.
        QCOMPARE(form->TxtBox_MinPeakHeating->text(), u"11"_s);
        QCOMPARE(form->TxtBox_MaxPeakHeating->text(), u"31"_s);
    }

    void cancelWritesAndOpensNothing()
    {
        const QString study = QString::fromStdString(fixtures::writeHandWorkedStudy(m_folder.path() / "b").string());
        // Taken before the import, because the title names the open dataset and so shows whether
        // it changed.
        const QString title = form->windowTitle();
        const ShownDialog shown = importThroughMenu(study, u"importCancel"_s);
        QCOMPARE(shown.title, u"Import Study"_s);
        QVERIFY(!QFile::exists(folderPath(u"b/study-dataset.csv"_s)));
        QCOMPARE(form->windowTitle(), title);
    }

    void anExistingDatasetIsReplacedOnlyWhenTheUserAgrees()
    {
        vitrana::fixtures::writeText(m_folder.path() / "de.csv", DesignExplorerTable.toStdString());
        const QString target = folderPath(u"de-dataset.csv"_s);
        // The marker text shows later whether the file was left alone or replaced.
        vitrana::fixtures::writeText(target.toStdString(), "earlier\n");
        QString asked;
        ChoiceBox::setNextAnswer([&asked](const QString& text, const QStringList& choices) {
            asked = text + u" ["_s + choices.join(u'/') + u']';
            // The answer is an index into the choices: 1 is Cancel here, as the text compared
            // below shows, and 0 is Replace.
            return 1;
        });
        importThroughMenu(folderPath(u"de.csv"_s), u"importOk"_s);
        QCOMPARE(asked, target + u" already exists. Do you want to replace it? [Replace/Cancel]"_s);
        // Import was pressed in the dialog, yet refusing the replacement leaves the earlier file
        // as it was.
        QCOMPARE(contents(target), u"earlier\n"_s);

        // The same import again, this time agreeing, so the two runs differ in this answer alone.
        ChoiceBox::setNextAnswer([](const QString&, const QStringList&) { return 0; });
        const ShownDialog shown = importThroughMenu(folderPath(u"de.csv"_s), u"importOk"_s);
        // The heading "out:EUI [kWh/m2]" is split into the name eui and the unit kWh/m2. The
        // better direction is added: lower for eui, higher for sda.
        QCOMPARE(shown.criteria, QStringList({u"eui (kWh/m2, lower) | kWh/m2 | out:EUI [kWh/m2], lower is better"_s,
                                              u"sda (%, higher) | % | out:sDA [%], higher is better"_s}));
        QVERIFY(contents(target).startsWith(u"# source: parametric study table "_s));
        QCOMPARE(form->windowTitle(), u"Vitrana — de-dataset.csv"_s);
        // Two figures, one for each "out:" column; the "in:" columns do not count.
        QCOMPARE(m_app.projectModel().dataset().ownFigures().size(), std::size_t{2});
    }

    void aFaultyStudyIsToldAndNothingWritten()
    {
        std::filesystem::create_directories(m_folder.path() / "c");
        // The study table is sound and only the results file it names is faulty, so the error must
        // come from reading that file.
        vitrana::fixtures::writeText(m_folder.path() / "c/run.sql", "not a database\n");
        vitrana::fixtures::writeText(m_folder.path() / "c/study.csv", vitrana::fixtures::sameRunStudy(1, "run.sql"));
        const QString study = folderPath(u"c/study.csv"_s);
        // The study fails before the import dialog appears, so the button named here is not
        // pressed; captureMessage answers the warning box instead.
        const ShownMessage message = captureMessage([&] { importThroughMenu(study, u"importOk"_s); });
        QVERIFY(message.shown);
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.text, u"The study was not imported:\n"_s + study
                                   + u":2:4: results \"run.sql\": the file is not an SQLite database (an EnergyPlus "
                                     "SQLite output, eplusout.sql)"_s);
        QVERIFY(!QFile::exists(folderPath(u"c/study-dataset.csv"_s)));
    }
};

QTEST_MAIN(ImportStudyTest)
#include "ImportStudyTest.moc"
