// The five charts' content, assembled without any window.
#include "core/figures/ChartData.h"

#include <QTest>

using namespace vitrana;
using namespace Qt::StringLiterals;

namespace {

// Checks the charts that assembleCharts() builds from a dataset, the flags of the passing options,
// the number of options listed, and an orientation given as number and name. The result is indexed
// by constants such as PeakChartIndex, and each chart has one grid row per charted option and one
// column per measure. The helpers make flags for the built-in dataset; tests with records of their
// own make theirs from that dataset's option numbers, since flags and dataset have to agree.
const FacadeDataset& builtIn()
{
    // Loaded on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const FacadeDataset dataset = FacadeDataset::loaded();
    return dataset;
}

// Options not named here do not pass. The order of the list has no effect on the rows, as
// rowsFollowOptionOrderWithTheBenchmarkIndex() shows.
PassFlags flagsFor(std::initializer_list<int> options)
{
    PassFlags flags(builtIn().optionNumbers());
    for (int option : options)
        flags.set(option, true);
    return flags;
}

PassFlags allFlags()
{
    PassFlags flags(builtIn().optionNumbers());
    for (int option : builtIn().optionNumbers())
        flags.set(option, true);
    return flags;
}

}  // namespace

class ChartDataTest : public QObject {
    Q_OBJECT

private:
    // Loaded apart from the one behind builtIn(), yet the flags made there fit it, because both
    // come from FacadeDataset::loaded() and have the same option numbers.
    const FacadeDataset dataset = FacadeDataset::loaded();

private slots:
    void oneOptionGivesOneRowPerChart()
    {
        const ChartSet charts = assembleCharts(dataset, flagsFor({12}), 1, 1, u"North"_s);
        // Peak loads and annual demand have two columns, heating beside cooling; the other charts
        // have one.
        const int columns[ChartCount] = {2, 1, 2, 1, 1};
        for (int i = 0; i < ChartCount; ++i) {
            QCOMPARE(charts[i].grid.size(), 1);
            QCOMPARE(charts[i].grid[0].size(), columns[i]);
            QCOMPARE(charts[i].rowLabels, QStringList({u"12"_s}));
            QCOMPARE(charts[i].categoryAxisTitle, u"Options"_s);
        }
        QCOMPARE(charts[PeakChartIndex].grid[0], QList<float>({45.8f, 55.1f}));
        QCOMPARE(charts[CostChartIndex].grid[0], QList<float>({100.0f}));
    }

    void rowsFollowOptionOrderWithTheBenchmarkIndex()
    {
        // The options are given out of order on purpose: the rows must come out as 3, 5, 17.
        const ChartSet charts = assembleCharts(dataset, flagsFor({17, 3, 5}), 3, 6, u"South West"_s);
        QCOMPARE(charts[CostChartIndex].rowLabels, QStringList({u"3"_s, u"5"_s, u"17"_s}));
        // The bars show the cost index, not the price, so option 5 reads 100.
        QCOMPARE(charts[CostChartIndex].grid,
                 QList<QList<float>>({QList<float>{99.0f}, QList<float>{100.0f}, QList<float>{196.0f}}));
        QCOMPARE(charts[DFChartIndex].grid,
                 QList<QList<float>>({QList<float>{6.64f}, QList<float>{8.16f}, QList<float>{3.2f}}));
        QCOMPARE(charts[PeakChartIndex].title, u"Peak Loads Comparison Chart (South West)"_s);
    }

    void allOptionsInAscendingOrder()
    {
        const ChartSet charts = assembleCharts(dataset, allFlags(), 37, 1, u"North"_s);
        QStringList labels;
        for (int option = 1; option <= 37; ++option)
            labels << QString::number(option);
        for (const ChartContent& chart : charts)
            QCOMPARE(chart.rowLabels, labels);
        // Rows count from 0, so row 36 is option 37, the last one.
        QCOMPARE(charts[AnnualChartIndex].grid[36], QList<float>({0.4f, 68.9f}));
    }

    void orientationPicksTheColumnAndTitles()
    {
        // Orientation 3 is East. The number and the name are separate arguments, and a caller has
        // to keep them matched, as the name appears in the titles.
        const ChartSet charts = assembleCharts(dataset, flagsFor({1, 37}), 2, 3, u"East"_s);
        QCOMPARE(charts[PeakChartIndex].grid,
                 QList<QList<float>>({QList<float>{98.7f, 156.2f}, QList<float>{36.4f, 108.4f}}));
        QCOMPARE(charts[SolarChartIndex].grid, QList<QList<float>>({QList<float>{222.6f}, QList<float>{106.7f}}));
        QCOMPARE(charts[AnnualChartIndex].grid,
                 QList<QList<float>>({QList<float>{15.4f, 69.4f}, QList<float>{0.4f, 88.3f}}));
        QCOMPARE(charts[PeakChartIndex].title, u"Peak Loads Comparison Chart (East)"_s);
        QCOMPARE(charts[SolarChartIndex].title, u"Peak Solar Gains Comparison Chart (East)"_s);
        QCOMPARE(charts[AnnualChartIndex].title, u"Annual Demand Comparison Chart (East)"_s);
        // Daylight factor and cost belong to the option as a whole, so their titles name no
        // orientation.
        QCOMPARE(charts[DFChartIndex].title, u"Daylight Factor Comparison Chart"_s);
        QCOMPARE(charts[CostChartIndex].title, u"Cost Comparison Chart"_s);
        // Per-option charts do not change with orientation.
        const ChartSet north = assembleCharts(dataset, flagsFor({1, 37}), 2, 1, u"North"_s);
        QCOMPARE(charts[DFChartIndex].grid, north[DFChartIndex].grid);
        QCOMPARE(charts[CostChartIndex].grid, north[CostChartIndex].grid);
    }

    void cellsAreSinglePrecision()
    {
        const ChartSet charts = assembleCharts(dataset, flagsFor({1}), 1, 1, u"North"_s);
        const float cell = charts[PeakChartIndex].grid[0][0];
        // 99.1 has no exact single-precision form, and to nine digits the nearest one prints as
        // 99.0999985. A cell kept in double precision would print 99.1.
        QCOMPARE(QString::number(static_cast<double>(cell), 'g', 9), u"99.0999985"_s);
    }

    void labelsAndAxisTitles()
    {
        const ChartSet charts = assembleCharts(dataset, flagsFor({5}), 1, 1, u"North"_s);
        QCOMPARE(charts[PeakChartIndex].columnLabels, QStringList({u"Peak Heating"_s, u"Peak Cooling"_s}));
        QCOMPARE(charts[SolarChartIndex].columnLabels, QStringList({u"Peak Solar"_s}));
        QCOMPARE(charts[AnnualChartIndex].columnLabels, QStringList({u"Annual Heating"_s, u"Annual Cooling"_s}));
        QCOMPARE(charts[DFChartIndex].columnLabels, QStringList({u"Daylight Factors"_s}));
        QCOMPARE(charts[CostChartIndex].columnLabels, QStringList({u"Costs"_s}));
        QCOMPARE(charts[PeakChartIndex].valueAxisTitle, u"Peak Loads (W/m2 floor area)"_s);
        QCOMPARE(charts[SolarChartIndex].valueAxisTitle, u"Peak Solar Gains (W/m2 floor area)"_s);
        QCOMPARE(charts[AnnualChartIndex].valueAxisTitle, u"Annual Demand (kWh/m2 floor area)"_s);
        QCOMPARE(charts[DFChartIndex].valueAxisTitle, u"Daylight Factors"_s);
        QCOMPARE(charts[CostChartIndex].valueAxisTitle, u"Cost Indices (Base 100)"_s);
        // An empty scale means the chart sets no fixed range of its own.
        QVERIFY(!charts[PeakChartIndex].valueScale);
        QVERIFY(!charts[PeakChartIndex].secondaryAxis);
        // From 0 to 200 in 10 divisions makes 20 index points each, with the base of 100 at the
        // middle.
        const AxisScale index = *charts[CostChartIndex].valueScale;
        QCOMPARE(index.minimum, 0.0);
        QCOMPARE(index.maximum, 200.0);
        QCOMPARE(index.divisions, 10);
        const SecondaryAxis cost = *charts[CostChartIndex].secondaryAxis;
        QCOMPARE(cost.title, u"Costs (£/m2 façade area)"_s);
        // The right-hand axis covers the same height in pounds: index 200 stands level with £830,
        // so 100 is £415. With 10 divisions on both sides the lines of the two axes meet, £83 to
        // every 20 points.
        QCOMPARE(cost.scale.maximum, 830.0);
        QCOMPARE(cost.scale.divisions, 10);
    }

    // Two options numbered 10 and 30, the benchmark costing 600 at index 120:
    // the rows, their names and the cost scale follow the dataset.
    void anyDatasetChartsItsOwnOptionsAndBenchmark()
    {
        OptionRecord cheap;
        cheap.number = 10;
        cheap.name = "Cheap";
        cheap.cost = 300;
        cheap.costIndex = 60;
        // The same figure for every orientation, so the test does not depend on which one is
        // picked. The benchmark is copied from this record and has it too.
        cheap.peakSolar.fill(12.5);
        OptionRecord benchmark = cheap;
        benchmark.number = 30;
        benchmark.name = "Benchmark";
        benchmark.cost = 600;
        benchmark.costIndex = 120;
        // The benchmark goes in first although its number is higher; the rows below still come in
        // order of number, 10 and then 30.
        const FacadeDataset two = FacadeDataset::fromRecords({benchmark, cheap}, {"Only"}, 30);
        // Made from this dataset's numbers, as flagsFor() knows only the built-in ones.
        PassFlags flags(two.optionNumbers());
        flags.set(10, true);
        flags.set(30, true);
        const ChartSet charts = assembleCharts(two, flags, 2, 4, u"South East"_s);
        QCOMPARE(charts[SolarChartIndex].rowLabels, QStringList({u"10"_s, u"30"_s}));
        QCOMPARE(charts[SolarChartIndex].rowNames, QStringList({u"Cheap"_s, u"Benchmark"_s}));
        QCOMPARE(charts[SolarChartIndex].grid[0], QList<float>({12.5f}));
        // Row 1 is option 30. Its index of 120 is taken as it stands, not brought back to 100 for
        // being the benchmark.
        QCOMPARE(charts[CostChartIndex].grid[1], QList<float>({120.0f}));
        // Twice the benchmark's cost per index point: 200 × 600 / 120.
        QCOMPARE(charts[CostChartIndex].secondaryAxis->scale.maximum, 1000.0);
    }

    void rowCountNeverExceedsTheListedEntries()
    {
        // Three options pass but two are listed, so option 6, the highest, is the one left out.
        const ChartSet charts = assembleCharts(dataset, flagsFor({2, 4, 6}), 2, 1, u"North"_s);
        QCOMPARE(charts[PeakChartIndex].rowLabels, QStringList({u"2"_s, u"4"_s}));
    }

    // Up to 100 listed options are all charted; of a longer list the first
    // 100, and the axis of options says so.
    void longListsChartTheirFirstHundred_data()
    {
        // Qt Test calls this slot before the test of the same name and runs that test once per
        // row. Names and types here have to match its QFETCH lines.
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("charted");
        QTest::addColumn<QString>("axisTitle");
        QTest::addRow("99") << 99 << 99 << u"Options"_s;
        QTest::addRow("100") << 100 << 100 << u"Options"_s;
        // The first length over the limit: one option is dropped and the axis title changes, while
        // at 100 both stay as they were.
        QTest::addRow("101") << 101 << 100
                             << u"Options (the first 100 of 101 listed; narrow the list to chart the others)"_s;
        QTest::addRow("250") << 250 << 100
                             << u"Options (the first 100 of 250 listed; narrow the list to chart the others)"_s;
    }

    void longListsChartTheirFirstHundred()
    {
        QFETCH(int, listed);
        QFETCH(int, charted);
        QFETCH(QString, axisTitle);
        // Options 2, 4, 6, … all passing.
        std::vector<OptionRecord> records(250);
        // Even numbers from 2 to 500, so that a row's position cannot pass for its option number.
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].number = 2 * int(i + 1);
        const FacadeDataset many = FacadeDataset::fromRecords(records, {"Only"}, 2);
        PassFlags flags(many.optionNumbers());
        // All 250 pass in every run; only the listed count changes, so it alone decides how many
        // rows there are.
        for (int option : many.optionNumbers())
            flags.set(option, true);
        const ChartSet charts = assembleCharts(many, flags, listed, 1, u"North"_s);
        for (const ChartContent& chart : charts) {
            QCOMPARE(chart.grid.size(), charted);
            QCOMPARE(chart.rowLabels.front(), u"2"_s);
            // The last row shows that the first options are kept: with 101 listed, row 100 is
            // option 200, and 202 is left out.
            QCOMPARE(chart.rowLabels.back(), QString::number(2 * charted));
            QCOMPARE(chart.categoryAxisTitle, axisTitle);
        }
    }
};

// Supplies main(), which runs the private slots as tests; the include below brings in the moc
// output that lists them.
QTEST_MAIN(ChartDataTest)
#include "ChartDataTest.moc"
