// The analysis windows over datasets of other criteria: a daylight study
// of only option, name, orientation and its own two criteria (sDA, higher
// is better; glare, lower is better), and a practice's catalogue with an
// embodied carbon and no simulated figures. Each window shows the criteria
// the dataset has, its own included, and nothing of those it lacks: no
// row, column, axis or chart of zeros.
//
// The study at South, nothing ticked (all six pass):
//   option   1    2    3    4    5    6
//   sDA     61   67   73   79   85   91
//   glare    0    1  2.5    4  5.5    7
// Each more sDA costs more glare, so all six make the front of the two.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "analysis/compare/CompareWindow.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/ranking/RankingTable.h"
#include "analysis/ranking/RankingWindow.h"
#include "analysis/tradeoffs/TradeOffsChart.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QPolarChart>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

const char* const Study = VITRANA_EXAMPLES_DIR "/daylight-study.csv";
const char* const Catalogue = VITRANA_EXAMPLES_DIR "/practice-catalogue.csv";

QStringList rowHeadings(const QAbstractItemModel* table)
{
    QStringList headings;
    for (int row = 0; row < table->rowCount(); ++row)
        headings << table->headerData(row, Qt::Vertical).toString();
    return headings;
}

QStringList rowTexts(const QAbstractItemModel* table, const QString& heading)
{
    const int row = int(rowHeadings(table).indexOf(heading));
    if (row < 0)
        return {u"(no row "_s + heading + u')'};
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->index(row, column).data().toString();
    return texts;
}

QStringList columnHeadings(const QAbstractItemModel* model)
{
    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    return headings;
}

QCategoryAxis* radarAround(QChart* radar)
{
    for (QAbstractAxis* axis : radar->axes()) {
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
            return categories;
    }
    return nullptr;
}

// Where an option's line crosses the radar's axis of that label.
double onRadarAxis(QChart* radar, int option, const QString& label)
{
    const double at = radarAround(radar)->endValue(label);
    for (QAbstractSeries* series : radar->series()) {
        if (series->name() != u"Option "_s + QString::number(option))
            continue;
        for (const QPointF& point : qobject_cast<QLineSeries*>(series)->points()) {
            if (point.x() == at)
                return point.y();
        }
    }
    return -1.0;
}

}  // namespace

class OwnCriteriaWindowsTest : public QObject {
    Q_OBJECT

    FakeHost* host = nullptr;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QSettings().clear();
        host = new FakeHost;
    }

    void cleanup()
    {
        closeAllWindows();
        delete host;
    }

    void compareShowsTheStudysTwoCriteriaAndNothingElse()
    {
        QVERIFY(host->useDatasetFile(Study, "South"));
        auto* window = openFollowing<CompareWindow>(*host, u"Compare"_s);
        QVERIFY(window);
        host->shortlist({1, 2});
        const QAbstractItemModel* table = window->findChild<QTableView*>(u"Compare_Table"_s)->model();
        const QStringList headings = rowHeadings(table);
        QCOMPARE(headings.filter(u"Sda ("_s), (QStringList{u"Sda (% floor area)"_s}));
        QCOMPARE(headings.filter(u"Glare ("_s), (QStringList{u"Glare (% occupied hours)"_s}));
        for (const QString& lacked : {u"cost"_s, u"Peak"_s, u"Annual"_s, u"Daylight factor"_s})
            QVERIFY2(headings.filter(lacked, Qt::CaseInsensitive).isEmpty(), qPrintable(lacked));
        QCOMPARE(rowTexts(table, u"Sda (% floor area)"_s), (QStringList{u"61.00"_s, u"★ 67.00"_s}));
        QCOMPARE(rowTexts(table, u"Glare (% occupied hours)"_s), (QStringList{u"★ 0.00"_s, u"1.00"_s}));
        QCOMPARE(rowTexts(table, u"Glazing type"_s), (QStringList{u"not in this dataset"_s, u"not in this dataset"_s}));

        // The radar: one axis per criterion, each from the dataset's worst
        // at South to its best. Option 2: sDA (67 − 61) / (91 − 61) = 0.2,
        // glare (7 − 1) / (7 − 0) = 6/7.
        QChart* radar = window->findChild<QChartView*>(u"Compare_Radar"_s)->chart();
        QStringList axes = radarAround(radar)->categoriesLabels();
        axes.sort();
        QCOMPARE(axes, (QStringList{u"Glare"_s, u"Sda"_s}));
        QCOMPARE(onRadarAxis(radar, 1, u"Sda"_s), 0.0);
        QCOMPARE(onRadarAxis(radar, 1, u"Glare"_s), 1.0);
        QCOMPARE(onRadarAxis(radar, 2, u"Sda"_s), 0.2);
        QCOMPARE(onRadarAxis(radar, 2, u"Glare"_s), 6.0 / 7.0);

        // A small chart per criterion across the orientations, and no other.
        QStringList charts;
        for (const QChartView* view :
             window->findChildren<QChartView*>(QRegularExpression(u"^Compare_Orientations_"_s)))
            charts << view->objectName();
        charts.sort();
        QCOMPARE(charts, (QStringList{u"Compare_Orientations_glare"_s, u"Compare_Orientations_sda"_s}));
    }

    // The catalogue's radar has its embodied carbon, U value and g value
    // among the cost and daylight factor, and no peak load or demand.
    void compareRadarHasAnAxisForEachOwnCriterion()
    {
        QVERIFY(host->useDatasetFile(Catalogue, "South"));
        auto* window = openFollowing<CompareWindow>(*host, u"Compare"_s);
        QVERIFY(window);
        host->shortlist({1, 12});
        QChart* radar = window->findChild<QChartView*>(u"Compare_Radar"_s)->chart();
        QStringList axes = radarAround(radar)->categoriesLabels();
        axes.sort();
        QCOMPARE(axes, (QStringList{u"Daylight factor"_s, u"Embodied carbon"_s, u"Façade cost"_s, u"G value"_s,
                                    u"U value"_s}));
        // Embodied carbon 32.5 (option 1, the best) to 71 (option 12).
        QCOMPARE(onRadarAxis(radar, 1, u"Embodied carbon"_s), 1.0);
        QCOMPARE(onRadarAxis(radar, 12, u"Embodied carbon"_s), 0.0);

        // The U values (about 1 W/m²K) across the orientations: the ticks
        // up the side read apart, not "1" each.
        auto* uValues = window->findChild<QChartView*>(u"Compare_Orientations_u-value"_s);
        QVERIFY(uValues);
        auto* up = qobject_cast<QValueAxis*>(uValues->chart()->axes(Qt::Vertical).first());
        QVERIFY(up);
        QStringList ticks;
        for (int tick = 0; tick < up->tickCount(); ++tick) {
            const double value = up->min() + (up->max() - up->min()) * tick / (up->tickCount() - 1);
            ticks << QString::asprintf(up->labelFormat().toLatin1().constData(), value);
        }
        QCOMPARE(QSet<QString>(ticks.begin(), ticks.end()).size(), ticks.size());
    }

    void tradeOffsChartsTheStudysCriteriaAgainstEachOther()
    {
        QVERIFY(host->useDatasetFile(Study, "South"));
        auto* window = openFollowing<TradeOffsWindow>(*host, u"TradeOffs"_s);
        QVERIFY(window);
        auto* up = window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s);
        QCOMPARE(up->count(), 1);
        QCOMPARE(up->currentText(), u"Glare"_s);
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        QCOMPARE(chart->chart()->axes(Qt::Horizontal).first()->titleText(), u"Sda (% floor area)"_s);
        QCOMPARE(chart->chart()->axes(Qt::Vertical).first()->titleText(), u"Glare (% occupied hours)"_s);
        const QAbstractItemModel* model = window->findChild<QTableView*>(u"TradeOffs_Table"_s)->model();
        QCOMPARE(columnHeadings(model),
                 (QStringList{u"Option"_s, u"Status"_s, u"Failures"_s, u"Front of sda and glare"_s, u"Sda (%)"_s,
                              u"Glare (%)"_s, u"Name"_s}));
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->index(row, 3).data().toString(), u"on the front"_s);
        QVERIFY(window->findChild<QLabel*>(u"TradeOffs_Summary"_s)
                    ->text()
                    .endsWith(u"6 on the front of sda and glare among the 6 that pass."_s));
    }

    // Trade-offs open over the built-in dataset follows the user to the
    // study: its axis choices and columns become the study's.
    void tradeOffsFollowsADatasetOfOtherCriteria()
    {
        host->inputs.orientationText = "South";
        host->runFilter();
        auto* window = openFollowing<TradeOffsWindow>(*host, u"TradeOffs"_s);
        QVERIFY(window);
        auto* up = window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s);
        QCOMPARE(up->currentText(), u"Annual total"_s);
        QVERIFY(host->useDatasetFile(Study, "South"));
        QCOMPARE(up->count(), 1);
        QCOMPARE(up->currentText(), u"Glare"_s);
        auto* sortBy = window->findChild<QComboBox*>(u"TradeOffs_SortBy"_s);
        QCOMPARE(sortBy->count(), 7);
        QCOMPARE(sortBy->itemText(4), u"Sda (%)"_s);
    }

    // Ranking by glare alone at South: option 1 (0) first, option 6 (7)
    // last; the window offers the study's two weights and no others.
    void rankingWeighsTheStudysCriteria()
    {
        QVERIFY(host->useDatasetFile(Study, "South"));
        auto* window = openFollowing<RankingWindow>(*host, u"Ranking"_s);
        QVERIFY(window);
        QStringList boxes;
        for (const QDoubleSpinBox* box :
             window->findChildren<QDoubleSpinBox*>(QRegularExpression(u"^Ranking_WeightBox_"_s)))
            boxes << box->objectName();
        boxes.sort();
        QCOMPARE(boxes, (QStringList{u"Ranking_WeightBox_glare"_s, u"Ranking_WeightBox_sda"_s}));
        window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_sda"_s)->setValue(0);
        window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_glare"_s)->setValue(1);
        const QAbstractItemModel* ranked = window->findChild<QTableView*>(u"Ranking_Table"_s)->model();
        QCOMPARE(ranked->rowCount(), 6);
        QCOMPARE(ranked->index(0, RankingTableModel::OptionColumn).data().toString(), u"Option 1"_s);
        QCOMPARE(ranked->index(5, RankingTableModel::OptionColumn).data().toString(), u"Option 6"_s);
        QCOMPARE(host->project().ownWeights, (std::vector<OwnCriterionWeight>{{"glare", 1}}));
    }
};

QTEST_MAIN(OwnCriteriaWindowsTest)
#include "OwnCriteriaWindowsTest.moc"
