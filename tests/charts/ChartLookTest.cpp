// How the charts read: series colours that stand out on white, a tooltip
// naming the bar under the mouse, and the keys that choose, print and
// close.
#include "Contrast.h"
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "VisibleCharts.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "core/dataset/BuiltInCatalogue.h"
#include "gui/Prompts.h"
#include "resources/Palette.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QTest>
#include <QToolTip>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

// Drives a charts window opened under its form name, with no main window test code around it.
// Before a test runs, init opens a window, makes it active and keeps it in charts; cleanup closes
// it again, so nothing chosen in one test carries over. The tests send keys to the window or emit
// a series' hover signal, then read back colours, tooltip text and the names of the visible
// charts.
class ChartLookTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;
    ChartsWindow* charts = nullptr;

private slots:
    void init()
    {
        charts = qobject_cast<ChartsWindow*>(every.open(u"Form2"_s));
        QVERIFY(charts);
        QApplication::setActiveWindow(charts);
        // Qt matches window shortcuts against the active window, so a Ctrl+digit sent before
        // activation could choose nothing.
        QVERIFY(QTest::qWaitForWindowActive(charts));
    }

    void cleanup() { closeAllWindows(); }

    void seriesStandOutOnWhite()
    {
        for (ChartControl* chart :
             {charts->PeakChart, charts->SolarChart, charts->AnnualChart, charts->DFChart, charts->CostChart}) {
            for (int column = 0; column < chart->columnCount(); ++column) {
                const QColor colour = chart->seriesColour(column);
                QVERIFY2(contrastRatio(colour, Qt::white) >= 3.0,
                         qPrintable(chart->objectName() + u" "_s + colour.name()));
            }
        }
        // Both colours could pass the contrast check and still be the same one.
        QVERIFY(charts->PeakChart->seriesColour(0) != charts->PeakChart->seriesColour(1));
    }

    // Each figure has one colour in every chart, the colour the documents give it.
    void seriesHaveTheColoursOfTheirFigures()
    {
        const QList<std::tuple<Qt::Key, ChartControl*, QList<CriterionId>>> shown = {
            {Qt::Key_1, charts->PeakChart, {CriterionId::PeakHeating, CriterionId::PeakCooling}},
            {Qt::Key_2, charts->SolarChart, {CriterionId::PeakSolar}},
            {Qt::Key_3, charts->AnnualChart, {CriterionId::AnnualHeating, CriterionId::AnnualCooling}}};
        for (const auto& [key, chart, figures] : shown) {
            // A chart takes its content when it is shown, so the key comes before its columns are
            // counted.
            QTest::keyClick(charts, key, Qt::ControlModifier);
            // Returns on a mismatch, which keeps figures[column] below within range.
            QCOMPARE(chart->columnCount(), figures.size());
            for (int column = 0; column < chart->columnCount(); ++column)
                QCOMPARE(chart->seriesColour(column), figureColour(figures[column]));
        }
        // The loop compares per criterion and would pass with two different heating colours; this
        // ties peak and annual heating together.
        QCOMPARE(charts->PeakChart->seriesColour(0), charts->AnnualChart->seriesColour(0));
    }

    void hoveringABarNamesIt()
    {
        const QString expected =
            u"Option 8: "_s + QString::fromUtf8(catalogueEntry(8).name) + u"\nPeak Cooling: 87.7"_s;
        QCOMPARE(charts->PeakChart->barToolTip(0, 1), expected);
        auto* series = qobject_cast<QBarSeries*>(charts->PeakChart->chart()->series().constFirst());
        // Emitting the signal spares the test any mouse coordinates: bar 0 of the second set is
        // row 0, column 1, as in barToolTip(0, 1).
        emit series->hovered(true, 0, series->barSets().at(1));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), expected);
    }

    void keysChooseTheCharts()
    {
        QTest::keyClick(charts, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(visibleCharts(charts), QStringList({u"AnnualChart"_s}));
        QTest::keyClick(charts, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(visibleCharts(charts), QStringList({u"CostChart"_s}));
        // Key 1 comes after another chart is shown, so it has to switch back.
        QTest::keyClick(charts, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(visibleCharts(charts), QStringList({u"PeakChart"_s}));
    }

    void ctrlPPrints()
    {
        bool asked = false;
        PrintDialog::setNextAnswer([&asked](QPrinter&) {
            asked = true;
            // False cancels the dialog, so the key is tested without printing.
            return false;
        });
        QTest::keyClick(charts, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(asked);
    }
};

QTEST_MAIN(ChartLookTest)
#include "ChartLookTest.moc"
