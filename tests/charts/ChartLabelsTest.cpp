// The option numbers under the bars of a dataset of the user's own: every
// one of up to 100 charted options reads in full, under its own bar, and a
// list the axis can number side by side looks as it always has.
#include "GuiTestSupport.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "core/dataset/DatasetFile.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

const FacadeDataset& generated()
{
    static const FacadeDataset dataset = *readDatasetFile(VITRANA_EXAMPLES_DIR "/generated-300.csv").dataset;
    return dataset;
}

// The charts of the first `listed` options of the generated dataset, all passing.
ChartSet chartsOfFirst(int listed)
{
    PassFlags flags(generated().optionNumbers());
    for (int option : generated().optionNumbers())
        flags.set(option, true);
    return assembleCharts(generated(), flags, listed, 1, u"North"_s);
}

QStringList firstOptionNumbers(int count)
{
    QStringList numbers;
    for (int option : generated().optionNumbers().first(static_cast<std::size_t>(count)))
        numbers << QString::number(option);
    return numbers;
}

bool isInk(const QColor& pixel) { return pixel.lightness() < 200; }

// Whether any pixel of the rectangle (in chart coordinates) of the grab is ink.
bool hasInk(const QImage& image, const QRectF& rect)
{
    if (rect.isEmpty())
        return false;
    const QRect pixels = QRectF(rect.topLeft() * image.devicePixelRatio(), rect.size() * image.devicePixelRatio())
                             .toAlignedRect()
                             .intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (isInk(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

}  // namespace

class ChartLabelsTest : public QObject {
    Q_OBJECT

private:
    ChartsWindow* window = nullptr;

    void open(int listed)
    {
        window = new ChartsWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->load(chartsOfFirst(listed));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Shows one chart and waits until its axis has been laid out.
    ChartControl* shown(int index)
    {
        QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_1 + index), Qt::ControlModifier);
        ChartControl* chart = std::array{window->PeakChart, window->SolarChart, window->AnnualChart, window->DFChart,
                                         window->CostChart}[static_cast<std::size_t>(index)];
        QCoreApplication::processEvents();
        chart->grab();  // lays the chart out
        QCoreApplication::processEvents();
        chart->grab();
        return chart;
    }

private slots:
    void cleanup() { closeAllWindows(); }

    void aHundredNumbersReadUnderTheirBars_data()
    {
        QTest::addColumn<int>("index");
        QTest::addRow("peak loads") << int(PeakChartIndex);
        QTest::addRow("peak solar") << int(SolarChartIndex);
        QTest::addRow("annual demand") << int(AnnualChartIndex);
        QTest::addRow("daylight") << int(DFChartIndex);
        QTest::addRow("costs, with an axis on the right") << int(CostChartIndex);
    }

    void aHundredNumbersReadUnderTheirBars()
    {
        QFETCH(int, index);
        open(150);
        ChartControl* chart = shown(index);
        const QList<QGraphicsSimpleTextItem*>& labels = chart->staggeredLabels();
        QCOMPARE(labels.size(), 100);

        const QRectF plot = chart->chart()->plotArea();
        const double legendTop = chart->chart()->legend()->geometry().top();
        auto* series = qobject_cast<QBarSeries*>(chart->chart()->series().constFirst());
        const QStringList expected = firstOptionNumbers(100);
        for (int row = 0; row < labels.size(); ++row) {
            const QGraphicsSimpleTextItem* label = labels[row];
            QCOMPARE(label->text(), expected[row]);
            QVERIFY(label->isVisible());
            QVERIFY(label->font().pointSizeF() >= 7.0);
            const QRectF area = label->sceneBoundingRect();
            // Upright, the whole number runs up the page.
            QVERIFY(area.height() >= QFontMetricsF(label->font()).horizontalAdvance(label->text()) - 0.5);
            const double barCentre = chart->chart()->mapToPosition(QPointF(row, 0.0), series).x();
            QVERIFY2(std::abs(area.center().x() - barCentre) < 1.0, qPrintable(expected[row]));
            QVERIFY2(area.top() > plot.bottom() && area.bottom() < legendTop, qPrintable(expected[row]));
            for (int other = row + 1; other < labels.size(); ++other)
                QVERIFY2(!area.intersects(labels[other]->sceneBoundingRect()),
                         qPrintable(expected[row] + u" touches "_s + expected[other]));
        }
    }

    // The drawn numbers are the only ink under the bars: the axis' own,
    // elided labels stay out of sight.
    void nothingElseIsDrawnBetweenTheNumbers()
    {
        open(100);
        ChartControl* chart = shown(PeakChartIndex);
        const QList<QGraphicsSimpleTextItem*>& labels = chart->staggeredLabels();
        QCOMPARE(labels.size(), 100);
        const QImage image = chart->grab().toImage();
        const QRectF plot = chart->chart()->plotArea();
        auto* series = qobject_cast<QBarSeries*>(chart->chart()->series().constFirst());
        const double slot = chart->chart()->mapToPosition(QPointF(1.0, 0.0), series).x()
                            - chart->chart()->mapToPosition(QPointF(0.0, 0.0), series).x();
        double deepest = plot.bottom();
        for (const QGraphicsSimpleTextItem* label : labels) {
            QVERIFY2(hasInk(image, label->sceneBoundingRect()), qPrintable(label->text()));
            deepest = std::max(deepest, label->sceneBoundingRect().bottom());
        }
        // In the middle of each bar's column, from below the axis' ticks to
        // the lowest number, only its number is ink.
        const double ticks = 6.0;
        for (const QGraphicsSimpleTextItem* label : labels) {
            const QRectF area = label->sceneBoundingRect();
            const double width = slot / 2.0;
            const double left = area.center().x() - width / 2.0;
            const QRectF above(left, plot.bottom() + ticks, width, area.top() - plot.bottom() - ticks - 1.0);
            const QRectF below(left, area.bottom() + 1.0, width, deepest - area.bottom() - 1.0);
            QVERIFY2(!hasInk(image, above) && !hasInk(image, below), qPrintable(label->text()));
        }
    }

    // A list the axis numbers itself looks after a long one as it does in a
    // window that never showed one.
    void aShortListAfterALongOneLooksAsBefore_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addRow("as many as the built-in options") << 37;
        QTest::addRow("few") << 6;
    }

    void aShortListAfterALongOneLooksAsBefore()
    {
        QFETCH(int, listed);
        open(listed);
        const QImage fresh = shown(PeakChartIndex)->grab().toImage();
        QVERIFY(window->PeakChart->staggeredLabels().isEmpty());
        closeAllWindows();

        open(100);
        QCOMPARE(shown(PeakChartIndex)->staggeredLabels().size(), 100);
        window->load(chartsOfFirst(listed));
        ChartControl* chart = shown(PeakChartIndex);
        QVERIFY(chart->staggeredLabels().isEmpty());
        QCOMPARE(chart->categoryAxis()->categories(), firstOptionNumbers(listed));
        QCOMPARE(chart->grab().toImage(), fresh);
    }
};

QTEST_MAIN(ChartLabelsTest)
#include "ChartLabelsTest.moc"
