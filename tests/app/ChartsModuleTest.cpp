// The charts through the charts module: found where the program looks for
// it, loaded on first use, refused with every place tried when none loads.
// The same executable runs in the build tree, beside the program, and
// installed, beside the installed program.
#include "GuiTestSupport.h"
#include "app/Application.h"
#include "app/ChartsModuleLoader.h"
#include "gui/main/MainWindow.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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
#include <memory>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

const QString ModuleName = u"vitrana-charts-module.so"_s;

// The file, program or library, whose code holds the address.
QString fileHolding(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// The module of this test's program as built (beside it) or installed (in
// its library folder).
QString programsModule()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(ModuleName);
    return canonical(QFileInfo::exists(beside)
                         ? beside
                         : programFolder.filePath(QStringLiteral(VITRANA_MODULE_RELATIVE_DIR "/") + ModuleName));
}

// A program's folders in a temporary folder: "bin" for the program, and
// the library folder below its parent for the modules.
class ProgramLayout {
public:
    QString programFolder() const { return m_root.filePath(u"bin"_s); }
    QString besideProgram() const { return QDir(programFolder()).filePath(ModuleName); }
    QString inLibraryFolder() const
    {
        return QDir::cleanPath(
            QDir(programFolder()).filePath(QStringLiteral(VITRANA_MODULE_RELATIVE_DIR "/") + ModuleName));
    }

    // Puts a copy of the file at the place, making its folder.
    bool place(const QString& file, const QString& place) const
    {
        return QDir().mkpath(QFileInfo(place).absolutePath()) && QFile::copy(file, place);
    }
    bool placeText(const QByteArray& text, const QString& place) const
    {
        QFile file(place);
        return QDir().mkpath(QFileInfo(place).absolutePath()) && file.open(QIODevice::WriteOnly)
               && file.write(text) == text.size();
    }

private:
    QTemporaryDir m_root;
};

}  // namespace

class ChartsModuleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ChartsModuleLoader> loader;
    std::unique_ptr<Application> app;
    MainWindow* form = nullptr;

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // A main window whose program lives in `programFolder`.
    void startIn(const QString& programFolder)
    {
        closeAllWindows();
        app.reset();
        loader = std::make_unique<ChartsModuleLoader>(programFolder);
        app = std::make_unique<Application>(*loader);
        form = app->showMainWindow();
    }

    // Lists every option and opens the charts through the module.
    QWidget* showAllOptionsInCharts()
    {
        click(form->Button1);
        click(form->Button3);
        return visibleWindow(u"Form2"_s);
    }

    // The lines of the warning box "Show Comparison Charts" gives.
    QStringList refusalOfCharts()
    {
        click(form->Button1);
        const ShownMessage message = captureMessage([&] { click(form->Button3); });
        if (message.title != u"Error Message"_s || message.icon != QMessageBox::Warning)
            return {};
        return message.text.split(u'\n');
    }

private slots:
    void initTestCase() { QVERIFY2(!programsModule().isEmpty(), qPrintable(QCoreApplication::applicationDirPath())); }
    void init() { startIn(QCoreApplication::applicationDirPath()); }
    void cleanup()
    {
        closeAllWindows();
        app.reset();
    }

    void aModuleThatLoadsNowhereIsReportedWithEveryPlaceTried()
    {
        const ProgramLayout layout;
        QVERIFY(layout.placeText("not a shared object", layout.inLibraryFolder()));
        startIn(layout.programFolder());

        const QStringList lines = refusalOfCharts();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"The charts module could not be loaded from any of these places:"_s);
        QCOMPARE(lines[1], layout.besideProgram() + u": no such file"_s);
        QVERIFY2(lines[2].startsWith(layout.inLibraryFolder() + u": "_s), qPrintable(lines[2]));
        QVERIFY2(lines[2].endsWith(u" is not a valid ELF object (file too small)"_s), qPrintable(lines[2]));
        QVERIFY(!visibleWindow(u"Form2"_s));
        // The next press looks again.
        QCOMPARE(refusalOfCharts(), lines);
    }

    // A module built for another version of the program's interface with
    // the charts, as an older installation may hold, is refused, not called.
    void aModuleOfAnotherVersionIsRefused()
    {
        const ProgramLayout layout;
        QVERIFY(layout.place(QStringLiteral(OTHER_VERSION_MODULE), layout.besideProgram()));
        startIn(layout.programFolder());
        QCOMPARE(refusalOfCharts(),
                 QStringList({u"The charts module could not be loaded from any of these places:"_s,
                              layout.besideProgram()
                                  + u": it provides org.vitrana.ChartsModule/0, not org.vitrana.ChartsModule/5"_s,
                              layout.inLibraryFolder() + u": no such file"_s}));
        QVERIFY(!visibleWindow(u"Form2"_s));
    }

    // The View menu's analysis items come from the module's metadata: the
    // module is not loaded to list them, and without a module of this
    // version there are none.
    void theViewMenuListsTheModulesWindowsWithoutLoadingIt_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("items");
        const QStringList all = {u"Trade_Offs T&rade-offs"_s, u"Compare &Compare"_s, u"Ranking Ra&nking"_s,
                                 u"Building &Building"_s};
        QTest::newRow("this version's module") << programsModule() << all;
        QTest::newRow("another version's") << QStringLiteral(OTHER_VERSION_MODULE) << QStringList();
        QTest::newRow("none") << QString() << QStringList();
    }

    void theViewMenuListsTheModulesWindowsWithoutLoadingIt()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, items);
        const ProgramLayout layout;
        if (!module.isEmpty())
            QVERIFY(layout.place(module, layout.inLibraryFolder()));
        startIn(layout.programFolder());

        const QList<QAction*> view = form->findChild<QMenu*>(u"Documentation"_s)->actions();
        const qsizetype own = view.indexOf(form->findChild<QAction*>(u"OptionList"_s)) + 1;
        QStringList shown;
        for (QAction* action : view.mid(own))
            shown << action->objectName() + u' ' + action->text();
        QCOMPARE(shown, items);
        QFile maps(u"/proc/self/maps"_s);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains(layout.inLibraryFolder().toLocal8Bit()));
    }

    // The module is looked for beside the program, then in its library
    // folder; copies of it placed there are loaded from there.
    void aModuleIsFoundBesideTheProgramThenInItsLibraryFolder_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("inLibraryFolder");
        QTest::newRow("in the library folder") << false << true;
        QTest::newRow("in both places") << true << true;
    }

    void aModuleIsFoundBesideTheProgramThenInItsLibraryFolder()
    {
        QFETCH(bool, beside);
        QFETCH(bool, inLibraryFolder);
        const ProgramLayout layout;
        if (beside)
            QVERIFY(layout.place(programsModule(), layout.besideProgram()));
        if (inLibraryFolder)
            QVERIFY(layout.place(programsModule(), layout.inLibraryFolder()));
        startIn(layout.programFolder());

        QWidget* charts = showAllOptionsInCharts();
        QVERIFY(charts);
        QCOMPARE(charts->windowTitle(), u"Comparison Charts"_s);
        QCOMPARE(fileHolding(charts->metaObject()),
                 canonical(beside ? layout.besideProgram() : layout.inLibraryFolder()));
    }

    void theModuleIsLoadedFromWhereTheProgramLooks()
    {
        QWidget* charts = showAllOptionsInCharts();
        QVERIFY(charts);
        QCOMPARE(charts->windowTitle(), u"Comparison Charts"_s);
        QCOMPARE(fileHolding(charts->metaObject()), programsModule());
        // A second press reuses the loaded module and the open window.
        click(form->Button3);
        QCOMPARE(visibleWindowCount(u"Form2"_s), 1);
    }

    // With its own copy of the windows library, the module would take its
    // warning box's answer from a second, empty set of prompt seams and
    // wait for a user.
    void theModuleSharesTheProgramsWindowsLibrary()
    {
        QVERIFY(showAllOptionsInCharts());
        QLibrary module(programsModule());
        QVERIFY(module.load());
        // vitrana::showErrorMessage(QWidget*, const QString&), as the module's own code would find it
        using ShowErrorMessage = void (*)(QWidget*, const QString&);
        const auto showErrorMessage =
            reinterpret_cast<ShowErrorMessage>(module.resolve("_ZN7vitrana16showErrorMessageEP7QWidgetRK7QString"));
        QVERIFY(showErrorMessage);
        const ShownMessage message = captureMessage([&] { showErrorMessage(form, u"from the module"_s); });
        QCOMPARE(message.text, u"from the module"_s);
        // The seams are in the windows library of the program's own layout.
        const QString windowsLibrary = fileHolding(reinterpret_cast<const void*>(showErrorMessage));
        QCOMPARE(QFileInfo(windowsLibrary).fileName(), u"libvitrana_windows.so"_s);
        QCOMPARE(QFileInfo(windowsLibrary).absolutePath(), QFileInfo(programsModule()).absolutePath());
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

    // The PDF viewer for a desktop without one comes from the module too,
    // loaded on first use: the program itself does not link Qt PDF.
    void theModuleShowsPdfDocuments()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"help.pdf"_s);
        QVERIFY(writePdf(path, 3));
        const ShownMessage message = captureMessage([&] { loader->showPdf(path, form); });
        QVERIFY2(!message.shown, qPrintable(message.text));
        QWidget* viewer = visibleWindow(u"PdfViewer"_s);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), u"help.pdf"_s);
        QCOMPARE(viewer->findChild<QLabel*>(u"PdfViewer_PageCount"_s)->text(), u"of 3"_s);
        QCOMPARE(fileHolding(viewer->metaObject()), programsModule());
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
        QCOMPARE(fileHolding(window->metaObject()), programsModule());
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
        // The View menu keeps its items, the charts' windows after them.
        const QList<QAction*> items = form->findChild<QMenu*>(u"Documentation"_s)->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items.at(3)->text(), u"T&rade-offs"_s);
        QCOMPARE(items.at(4)->text(), u"&Compare"_s);
        QCOMPARE(items.at(5)->text(), u"Ra&nking"_s);
        QCOMPARE(items.last()->text(), u"&Building"_s);
        // The compare window comes from the same module.
        triggerMenuItem(form, u"Compare"_s);
        QWidget* compare = visibleWindow(u"Compare"_s);
        QVERIFY(compare);
        QCOMPARE(fileHolding(compare->metaObject()), programsModule());
    }

    // View > Building opens the building window from the module.
    void theBuildingWindowComesFromTheModule()
    {
        triggerMenuItem(form, u"Building"_s);
        QWidget* window = visibleWindow(u"Building"_s);
        QVERIFY(window);
        QCOMPARE(fileHolding(window->metaObject()), programsModule());
        triggerMenuItem(form, u"Building"_s);
        QCOMPARE(visibleWindowCount(u"Building"_s), 1);
    }
};

QTEST_MAIN(ChartsModuleTest)
#include "ChartsModuleTest.moc"
