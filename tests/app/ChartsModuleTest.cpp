// "Show Comparison Charts" through the charts module the program loads on
// first use, as the installed program does.
#include "AppWindows.h"
#include "ChartsModuleLoader.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

class ChartsModuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::onMainWindowCreated(&attachChartsModule); }
    void cleanup() { closeAllWindows(); }

    void aMissingModuleIsReported()
    {
        useChartsModuleFrom(QDir::temp().filePath(u"no-such-module.so"_s));
        MainWindow* form = windows::showMainWindow();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        const ShownMessage message = captureMessage([&] { QTest::mouseClick(form->Button3, Qt::LeftButton); });
        QCOMPARE(message.title, u"Error Message"_s);
        QVERIFY2(message.text.startsWith(u"The comparison charts could not be loaded: "_s), qPrintable(message.text));
        QVERIFY(!visibleWindow(u"Form2"_s));
    }

    void theModuleShowsTheCharts()
    {
        useChartsModuleFrom(QStringLiteral(CHARTS_MODULE));
        MainWindow* form = windows::showMainWindow();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QWidget* charts = visibleWindow(u"Form2"_s);
        QVERIFY(charts);
        QCOMPARE(charts->windowTitle(), u"Comparison Charts"_s);
        // A second press reuses the loaded module and the open window.
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCOMPARE(visibleWindowCount(u"Form2"_s), 1);
        // The empty-list refusal comes from the module's code too.
        form->close();
        MainWindow* fresh = windows::showMainWindow();
        const ShownMessage message = captureMessage([&] { QTest::mouseClick(fresh->Button3, Qt::LeftButton); });
        QCOMPARE(message.text, u"No facade option listed, please retry."_s);
    }

    // View > Trade-offs opens the window from the module; it reads the main
    // window's inputs and follows each "Show Façade Options".
    void theTradeOffsWindowFollowsTheMainWindow()
    {
        useChartsModuleFrom(QStringLiteral(CHARTS_MODULE));
        MainWindow* form = windows::showMainWindow();
        pickFromList(form->Combo_Orientation, u"South West"_s);
        QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
        typeInto(form->TxtBox_PeakCoolingLoad, u"100"_s);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        triggerMenuItem(form, u"Trade_Offs"_s);
        QWidget* window = visibleWindow(u"TradeOffs"_s);
        QVERIFY(window);
        const auto* table = window->findChild<QTableView*>(u"TradeOffs_Table"_s);
        const auto status = [table](int option) { return table->model()->index(option - 1, 1).data().toString(); };
        QCOMPARE(status(15), u"near miss"_s);
        QCOMPARE(status(16), u"passes"_s);
        QTest::mouseClick(form->ChkBox_Shading, Qt::LeftButton);
        QCOMPARE(status(16), u"passes"_s);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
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

    void candidatesLieBesideAndBelowTheProgram()
    {
        const QStringList candidates = chartsModuleCandidates();
        QCOMPARE(candidates.size(), 2);
        QCOMPARE(QFileInfo(candidates[0]).absolutePath(), QCoreApplication::applicationDirPath());
        QVERIFY(candidates[1].endsWith(u"/vitrana/vitrana-charts-module.so"_s));
    }
};

QTEST_MAIN(ChartsModuleTest)
#include "ChartsModuleTest.moc"
