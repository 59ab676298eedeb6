// Start-up through the splash, the secondary windows, and how the program ends.
#include "GuiTestSupport.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/WindowStyle.h"
#include "gui/main/AboutWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// The windows that keep the program running while open.
QStringList windowsKeepingProgramAlive()
{
    // Names come from objectName, so the expected lists hold names such as Form1 and Options, not
    // window titles.
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Qt ends the event loop once the last visible window with WA_QuitOnClose is closed. A
        // hidden window, or one without the attribute, does not count.
        if (w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose))
            names << w->objectName();
    }
    // topLevelWidgets promises no order. Sorting lets the tests compare with fixed lists, which
    // must be written sorted too: About_Vitrana before Form3.
    names.sort();
    return names;
}

}  // namespace

class ProgramFlowTest : public QObject {
    Q_OBJECT

private:
    // Declared before app, which is built from it. Members are made in this order and destroyed in
    // reverse, so the charts outlive the application.
    ChartsCommands charts;
    // One application serves all the tests of this class, unlike the fixture of the project tests,
    // which makes a new one each time.
    Application app{charts};

private slots:
    void initTestCase() { look::installFonts(); }
    // Runs after each test and each data row, even a failed one. A window left open would spoil
    // the window counts of the next test.
    void cleanup() { closeAllWindows(); }

    void enterKeyOnTheSplashOpensTheMainWindow()
    {
        SplashWindow* splash = app.showSplash();
        // Keyboard focus is settled only once the window is on screen, so the focus check has to
        // wait for this.
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QVERIFY(splash->Enter->hasFocus());
        QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblWarning"))->text(), QStringLiteral("Important: "));
        // The key is sent to the splash itself, not to its button, so the window has to act on
        // Return.
        QTest::keyClick(splash, Qt::Key_Return);
        QVERIFY(visibleWindow(QStringLiteral("Form1")));
        QVERIFY(visibleWindow(QStringLiteral("Options")));
        QVERIFY(!visibleWindow(QStringLiteral("frmSplash")));
        QCOMPARE(windowsKeepingProgramAlive(), QStringList({u"Form1"_s, u"Options"_s}));
    }

    void spaceOnTheSplashButtonEntersToo()
    {
        SplashWindow* splash = app.showSplash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        // Here the button gets the key directly. A push button clicks when Space is released, and
        // keyClick sends both press and release.
        QTest::keyClick(splash->Enter, Qt::Key_Space);
        QVERIFY(visibleWindow(QStringLiteral("Form1")));
    }

    void optionsListShowsEveryOptionOnce()
    {
        MainWindow* form = app.showMainWindow();
        QWidget* options = visibleWindow(QStringLiteral("Options"));
        QVERIFY(options);
        QCOMPARE(options->windowTitle(), QStringLiteral("Façade Options"));
        QCOMPARE(options->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("Option 5: Hard Coat Low-E 3200mm Height DGU (Benchmark)"));
        QCOMPARE(options->findChild<QLabel*>(QStringLiteral("Label18"))->text(),
                 QStringLiteral("Option 18: Hard Coat Low-E 3200mm Height DGU; 15° Louvres"));
        // findChildren searches at every depth, so any label added to this window changes the
        // count.
        QCOMPARE(options->findChildren<QLabel*>().size(), 37);

        triggerMenuItem(form, QStringLiteral("OptionList"));
        QCOMPARE(visibleWindowCount(QStringLiteral("Options")), 1);
        // The same pointer shows that the command kept the open window and did not replace it with
        // a new one.
        QCOMPARE(visibleWindow(QStringLiteral("Options")), options);

        options->close();
        QVERIFY(!visibleWindow(QStringLiteral("Options")));
        triggerMenuItem(form, QStringLiteral("OptionList"));
        // The reopened window may be another object, so its contents are counted again and the old
        // pointer is not used.
        QWidget* reopened = visibleWindow(QStringLiteral("Options"));
        QVERIFY(reopened);
        QCOMPARE(reopened->findChildren<QLabel*>().size(), 37);
        QCOMPARE(visibleWindowCount(QStringLiteral("Options")), 1);
    }

    void helpWindowsOpenOnceEach()
    {
        MainWindow* form = app.showMainWindow();
        // The second round triggers both commands while their windows are already open; the counts
        // below must still be 1.
        for (int i = 0; i < 2; ++i) {
            triggerMenuItem(form, QStringLiteral("Definitions"));
            triggerMenuItem(form, QStringLiteral("About_Vitrana_Item"));
        }
        QCOMPARE(visibleWindowCount(QStringLiteral("Form3")), 1);
        QCOMPARE(visibleWindowCount(QStringLiteral("About_Vitrana")), 1);
        auto* sheet = visibleWindow(QStringLiteral("Form3"))->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(sheet->text().contains(QStringLiteral("Ratio of the minimum localised daylight factor")));
        QCOMPARE(visibleWindow(QStringLiteral("About_Vitrana"))->windowTitle(), QStringLiteral("About Vitrana"));
    }

    void aboutClosesOnEnterAndOnEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void aboutClosesOnEnterAndOnEscape()
    {
        QFETCH(int, key);
        QWidget* about = app.showAboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // The key goes where a user's key press would, to the widget with the focus, or to the
        // window when nothing has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key(key));
        QVERIFY(!visibleWindow(QStringLiteral("About_Vitrana")));
    }

    void exitClosesMainAndOptionsOnly()
    {
        MainWindow* form = app.showMainWindow();
        triggerMenuItem(form, QStringLiteral("Definitions"));
        triggerMenuItem(form, QStringLiteral("About_Vitrana_Item"));
        triggerMenuItem(form, QStringLiteral("Exit"));
        QVERIFY(!visibleWindow(QStringLiteral("Form1")));
        QVERIFY(!visibleWindow(QStringLiteral("Options")));
        // The two help windows outlive Exit and still count, so the program would run on until
        // both are closed.
        QCOMPARE(windowsKeepingProgramAlive(), QStringList({u"About_Vitrana"_s, u"Form3"_s}));
    }

    void closingTheMainWindowLeavesTheOptionsList()
    {
        MainWindow* form = app.showMainWindow();
        form->close();
        QCOMPARE(windowsKeepingProgramAlive(), QStringList({u"Options"_s}));
        visibleWindow(QStringLiteral("Options"))->close();
        QVERIFY(windowsKeepingProgramAlive().isEmpty());
    }
};

// The macro makes the QApplication before the test object, which lets the class hold the
// application as a plain member.
QTEST_MAIN(ProgramFlowTest)
#include "ProgramFlowTest.moc"
