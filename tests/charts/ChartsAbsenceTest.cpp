// The comparison charts of a dataset without peak loads or simulated
// demands: those charts say in their place that the dataset lacks them,
// and the charts of the figures it has are drawn as ever. A criterion of
// the dataset's own has a chart after the five, with its Analysis item.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

class ChartsAbsenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { closeAllWindows(); }

    void chartsOfAbsentFiguresSaySoInTheirPlace()
    {
        FakeHost host;
        QVERIFY(host.useDatasetFile(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv", "South"));
        showComparisonCharts(host);
        ChartsWindow* window = chartsWindow();
        QVERIFY(window);
        window->showChart(PeakChartIndex);
        auto* peaks = window->findChild<QLabel*>(u"ChartAbsent0"_s);
        QVERIFY(peaks && peaks->isVisible());
        QCOMPARE(peaks->text(), u"Peak loads: not in this dataset"_s);
        QVERIFY(!window->PeakChart->isVisible());
        window->showChart(AnnualChartIndex);
        QCOMPARE(window->findChild<QLabel*>(u"ChartAbsent2"_s)->text(), u"Annual demand: not in this dataset"_s);
        QVERIFY(window->findChild<QLabel*>(u"ChartAbsent2"_s)->isVisible());
        QVERIFY(!peaks->isVisible());
        window->showChart(CostChartIndex);
        QVERIFY(window->CostChart->isVisible());
        for (const QLabel* absence : window->findChildren<QLabel*>(QRegularExpression(u"^ChartAbsent"_s)))
            QVERIFY2(!absence->isVisible(), qPrintable(absence->objectName()));
    }

    // The catalogue's three own criteria follow the five items, Ctrl+6 to
    // Ctrl+8. Its embodied carbon runs 32.5 (option 1) to 71 (option 12)
    // in steps of 3.5, at every orientation.
    void eachOwnCriterionHasAChartAfterTheFive()
    {
        FakeHost host;
        QVERIFY(host.useDatasetFile(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv", "South"));
        showComparisonCharts(host);
        ChartsWindow* window = chartsWindow();
        QVERIFY(window);
        QCOMPARE(analysisItems(window),
                 (QStringList{u"Peak Loads"_s, u"Peak Solar"_s, u"Annual Demand"_s, u"Daylight Factors"_s, u"Costs"_s,
                              u"Embodied carbon"_s, u"U value"_s, u"G value"_s}));
        auto* item = window->findChild<QAction*>(u"OwnChart_embodied-carbon"_s);
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+6"_s));
        item->trigger();
        auto* carbon = window->findChild<ChartControl*>(u"OwnChart_embodied-carbon"_s);
        QVERIFY(carbon && carbon->isVisible());
        QVERIFY(item->isChecked());
        QCOMPARE(carbon->chartTitle(), u"Embodied carbon Comparison Chart (South)"_s);
        QCOMPARE(carbon->valueAxis()->titleText(), u"Embodied carbon (kgCO2e/m² façade area)"_s);
        QCOMPARE(carbon->columnLabel(0), u"Embodied carbon"_s);
        QCOMPARE(carbon->rowCount(), 12);
        QCOMPARE(carbon->value(0, 0), 32.5);
        QCOMPARE(carbon->value(1, 0), 36.0);
        QCOMPARE(carbon->value(11, 0), 71.0);
        QCOMPARE(carbon->geometry(), window->PeakChart->geometry());
        for (ChartControl* other : window->findChildren<ChartControl*>()) {
            if (other != carbon)
                QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
        }
        // The main window lists fewer options: the chart follows.
        host.inputs.threshold(CriterionId::Cost) = {true, "500"};
        host.runFilter();
        QCOMPARE(carbon->rowLabels(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    }

    // A study of only its own two criteria: the charts window opens on the
    // first of them, and the five say the dataset lacks them.
    void aDatasetOfOnlyItsOwnCriteriaOpensOnTheirCharts()
    {
        FakeHost host;
        QVERIFY(host.useDatasetFile(VITRANA_EXAMPLES_DIR "/daylight-study.csv", "North"));
        showComparisonCharts(host);
        ChartsWindow* window = chartsWindow();
        QVERIFY(window);
        QCOMPARE(analysisItems(window).mid(5), (QStringList{u"Sda"_s, u"Glare"_s}));
        auto* sda = window->findChild<ChartControl*>(u"OwnChart_sda"_s);
        QVERIFY(sda && sda->isVisible());
        QCOMPARE(sda->value(0, 0), 31.0);  // option 1 at North
        QCOMPARE(sda->value(1, 0), 37.0);
        window->findChild<QAction*>(u"Peak_Solar"_s)->trigger();
        QVERIFY(window->findChild<QLabel*>(u"ChartAbsent1"_s)->isVisible());
        QVERIFY(!sda->isVisible());
        window->findChild<QAction*>(u"OwnChart_glare"_s)->trigger();
        QCOMPARE(window->findChild<ChartControl*>(u"OwnChart_glare"_s)->value(0, 0), 11.5);
        QVERIFY(!window->findChild<QLabel*>(u"ChartAbsent1"_s)->isVisible());
    }

    // A file with the peak heating and annual cooling but neither's
    // partner: those charts draw the one series the file has, never a
    // series of zeros for the other.
    void aChartOfTwoFiguresDrawsTheOneTheDatasetHas()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"half.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("option,name,orientation,peak_heating,annual_cooling\n");
        for (const char* o :
             {"North", "North East", "East", "South East", "South", "South West", "West", "North West"}) {
            file.write("1,One,\"" + QByteArray(o) + "\",40,20\n");
            file.write("2,Two,\"" + QByteArray(o) + "\",55,35\n");
        }
        file.close();
        FakeHost host;
        QVERIFY(host.useDatasetFile(path.toStdString(), "East"));
        showComparisonCharts(host);
        ChartsWindow* window = chartsWindow();
        QVERIFY(window);
        window->showChart(PeakChartIndex);
        QVERIFY(window->PeakChart->isVisible());
        QCOMPARE(window->PeakChart->columnCount(), 1);
        QCOMPARE(window->PeakChart->columnLabel(0), u"Peak Heating"_s);
        QCOMPARE(window->PeakChart->value(1, 0), 55.0);
        QCOMPARE(window->AnnualChart->content().columnLabels, QStringList{u"Annual Cooling"_s});
        QCOMPARE(window->AnnualChart->content().grid, (QList<QList<float>>{{20.0f}, {35.0f}}));
    }

    // The built-in dataset has no criterion of its own: the five items only.
    void theBuiltInDatasetKeepsItsFiveCharts()
    {
        FakeHost host;
        host.inputs.orientationText = "North";
        host.runFilter();
        showComparisonCharts(host);
        ChartsWindow* window = chartsWindow();
        QVERIFY(window);
        QCOMPARE(analysisItems(window).size(), 5);
        QVERIFY(window->ownCharts().isEmpty());
        QVERIFY(window->PeakChart->isVisible());
    }

private:
    static QStringList analysisItems(ChartsWindow* window)
    {
        QStringList items;
        for (const QAction* action : window->findChild<QMenu*>(u"Analysis"_s)->actions())
            items << action->text();
        return items;
    }
};

QTEST_MAIN(ChartsAbsenceTest)
#include "ChartsAbsenceTest.moc"
