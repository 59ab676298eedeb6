// The comparison charts of a dataset without peak loads or simulated
// demands: those charts say in their place that the dataset lacks them,
// and the charts of the figures it has are drawn as ever.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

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
};

QTEST_MAIN(ChartsAbsenceTest)
#include "ChartsAbsenceTest.moc"
