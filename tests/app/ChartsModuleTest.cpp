// "Show Comparison Charts" through the charts module, loaded from where the
// program looks for it. The same executable runs in the build tree, beside
// the program, and installed, beside the installed program.
#include "AppWindows.h"
#include "ChartsModuleLoader.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// The file, program or library, whose code holds the address.
QString fileHolding(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

// The candidate the program loads the module from: the first that exists.
QString firstModuleCandidate()
{
    for (const QString& path : chartsModuleCandidates()) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString expectedModulePath() { return QFileInfo(firstModuleCandidate()).canonicalFilePath(); }

}  // namespace

class ChartsModuleTest : public QObject {
    Q_OBJECT

private:
    MainWindow* form = nullptr;

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // Lists every option and opens the charts through the module.
    QWidget* showAllOptionsInCharts()
    {
        click(form->Button1);
        click(form->Button3);
        return visibleWindow(u"Form2"_s);
    }

private slots:
    void initTestCase()
    {
        windows::onMainWindowCreated(&attachChartsModule);
        QVERIFY2(!expectedModulePath().isEmpty(), qPrintable(chartsModuleCandidates().join(u", "_s)));
    }
    void init() { form = windows::showMainWindow(); }
    void cleanup() { closeAllWindows(); }

    // Runs first, while the module is not loaded yet.
    void aModuleThatLoadsNowhereIsReportedWithEveryPlaceTried()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(u"no-such-module.so"_s);
        const QString broken = folder.filePath(u"broken-module.so"_s);
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a shared object");
        file.close();
        useChartsModuleFrom({missing, broken});

        click(form->Button1);
        const ShownMessage message = captureMessage([&] { click(form->Button3); });
        useChartsModuleFrom({});
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.icon, QMessageBox::Warning);
        const QStringList lines = message.text.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"The charts module could not be loaded from any of these places:"_s);
        QCOMPARE(lines[1], missing + u": no such file"_s);
        QVERIFY2(lines[2].startsWith(broken + u": Cannot load library"_s), qPrintable(lines[2]));
        QVERIFY(!visibleWindow(u"Form2"_s));
    }

    void theModuleIsLoadedFromWhereTheProgramLooks()
    {
        QWidget* charts = showAllOptionsInCharts();
        QVERIFY(charts);
        QCOMPARE(charts->windowTitle(), u"Comparison Charts"_s);
        QCOMPARE(fileHolding(charts->metaObject()), expectedModulePath());
        // A second press reuses the loaded module and the open window.
        click(form->Button3);
        QCOMPARE(visibleWindowCount(u"Form2"_s), 1);
    }

    // With its own copy of the windows library, the module would answer
    // from a second, empty registry and open a second main window.
    void theModuleSharesTheProgramsWindowRegistry()
    {
        QVERIFY(showAllOptionsInCharts());
        QLibrary module(expectedModulePath());
        QVERIFY(module.load());
        // vitrana::windows::showMainWindow(), as the module's own code would find it
        using ShowMainWindow = MainWindow* (*)();
        const auto showMainWindow =
            reinterpret_cast<ShowMainWindow>(module.resolve("_ZN7vitrana7windows14showMainWindowEv"));
        QVERIFY(showMainWindow);
        QCOMPARE(showMainWindow(), form);
        QCOMPARE(visibleWindowCount(u"Form1"_s), 1);
        // The registry is in the windows library of the program's own layout.
        const QString windowsLibrary = fileHolding(reinterpret_cast<const void*>(showMainWindow));
        QCOMPARE(QFileInfo(windowsLibrary).fileName(), u"libvitrana_windows.so"_s);
        QCOMPARE(QFileInfo(windowsLibrary).absolutePath(), QFileInfo(expectedModulePath()).absolutePath());
    }

    void refusalsComeFromTheModule_data()
    {
        QTest::addColumn<bool>("listFirst");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << false << u"North"_s << u"No facade option listed, please retry."_s;
        QTest::newRow("typed orientation") << true << u"Nowhere"_s << u"Please pick an orientation from the list."_s;
    }

    void refusalsComeFromTheModule()
    {
        QFETCH(bool, listFirst);
        QFETCH(QString, orientation);
        QFETCH(QString, message);
        if (listFirst)
            click(form->Button1);
        typeInto(form->Combo_Orientation, orientation);
        const ShownMessage shown = captureMessage([&] { click(form->Button3); });
        QCOMPARE(shown.text, message);
        QVERIFY(!visibleWindow(u"Form2"_s));
    }

    // The module reads the list, the flags and the orientation through the
    // main window's interface: its peak-load chart names the listed options.
    void theChartsShowTheMainWindowsLastRun()
    {
        QVERIFY(showAllOptionsInCharts());
        pickFromList(form->Combo_Orientation, u"South West"_s);
        click(form->ChkBox_PeakCooling);
        click(form->ChkBox_Shading);
        click(form->Button1);
        click(form->Button3);
        QCOMPARE(visibleWindowCount(u"Form2"_s), 1);
        auto* peak = visibleWindow(u"Form2"_s)->findChild<QChartView*>(u"PeakChart"_s);
        QVERIFY(peak);
        QCOMPARE(peak->chart()->title(), u"Peak Loads Comparison Chart (South West)"_s);
        auto* options = qobject_cast<QBarCategoryAxis*>(peak->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(options);
        QCOMPARE(options->categories(), QStringList({u"8"_s, u"9"_s, u"12"_s, u"30"_s, u"33"_s, u"37"_s}));
    }

    // View > Trade-offs opens the window from the module; it reads the main
    // window's inputs and follows each "Show Façade Options".
    void theTradeOffsWindowFollowsTheMainWindow()
    {
        pickFromList(form->Combo_Orientation, u"South West"_s);
        click(form->ChkBox_PeakCooling);
        typeInto(form->TxtBox_PeakCoolingLoad, u"100"_s);
        click(form->Button1);
        triggerMenuItem(form, u"Trade_Offs"_s);
        QWidget* window = visibleWindow(u"TradeOffs"_s);
        QVERIFY(window);
        QCOMPARE(fileHolding(window->metaObject()), expectedModulePath());
        const auto* table = window->findChild<QTableView*>(u"TradeOffs_Table"_s);
        const auto status = [table](int option) { return table->model()->index(option - 1, 1).data().toString(); };
        QCOMPARE(status(15), u"near miss"_s);
        QCOMPARE(status(16), u"passes"_s);
        click(form->ChkBox_Shading);
        QCOMPARE(status(16), u"passes"_s);
        click(form->Button1);
        QCOMPARE(status(16), u"fails"_s);
        QCOMPARE(window->findChild<QLabel*>(u"TradeOffs_Impact"_s)->text(),
                 u"Peak cooling excludes 21 options, the only failure of 15\n"
                 "Shading excludes 16 options, the only failure of 10"_s);
        triggerMenuItem(form, u"Trade_Offs"_s);
        QCOMPARE(visibleWindowCount(u"TradeOffs"_s), 1);
        // The View menu keeps its items, the new one last.
        const QList<QAction*> items = form->findChild<QMenu*>(u"Documentation"_s)->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.last()->text(), u"Trade-offs"_s);
    }

    // A module without the entry asked for, such as one from an older
    // installation, says so instead of doing nothing.
    void aMissingEntryPointIsReported()
    {
        QVERIFY(showAllOptionsInCharts());
        const ShownMessage message = captureMessage([&] { showFromChartsModule(*form, "vitranaShowNoSuchWindow"); });
        QCOMPARE(message.title, u"Error Message"_s);
        QCOMPARE(message.text,
                 u"The charts module %1 has no entry point vitranaShowNoSuchWindow."_s.arg(firstModuleCandidate()));
    }

    void candidatesLieBesideAndBelowTheProgram()
    {
        const QStringList candidates = chartsModuleCandidates();
        QCOMPARE(candidates.size(), 2);
        QCOMPARE(QFileInfo(candidates[0]).absolutePath(), QCoreApplication::applicationDirPath());
        QVERIFY(candidates[1].endsWith(u"/vitrana/modules/vitrana-charts-module.so"_s));
    }
};

QTEST_MAIN(ChartsModuleTest)
#include "ChartsModuleTest.moc"
