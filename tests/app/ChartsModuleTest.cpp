// "Show Comparison Charts" through the charts module the program loads on
// first use, as the installed program does.
#include "AppWindows.h"
#include "ChartsModuleLoader.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"

#include <QDir>
#include <QPushButton>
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
