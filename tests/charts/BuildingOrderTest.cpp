// What the Building window orders its systems by and how it shows them
// with a dataset of other criteria: its own totals and peaks, its currency,
// and the totals over the building's life.
#include "BuildingFixture.h"

#include <QChartView>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>

using namespace building_test;

class BuildingOrderTest : public BuildingFixture {
    Q_OBJECT

private slots:
    // The order list offers every total of the dataset that adds up: the
    // five of the built-in figures, then with an appraisal the two life
    // totals. Ordered by whole-life carbon, option 34 comes before 33: over
    // 60 years at 0.210 and 0.136 kgCO2e/kWh, 60 × (530 × 0.210 + 15,980 ×
    // 0.136) = 137,075 kgCO2e against 60 × (450 × 0.210 + 17,600 × 0.136) =
    // 149,286, though 33 costs less.
    void ordersOverTheLifeOnceAppraised()
    {
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* by = find<QComboBox>(window, u"Building_OrderBy"_s);
        const QStringList builtIn = {u"Façade cost"_s, u"Annual heating"_s, u"Annual cooling"_s, u"Annual total"_s,
                                     u"Daylight factor"_s};
        QCOMPARE(listedItems(by), builtIn);
        host->editProject([](Project& p) { p.appraisal = AppraisalInputs{}; });
        QCOMPARE(listedItems(by), builtIn + QStringList({u"Whole-life carbon"_s, u"Life-cycle cost"_s}));

        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(column(systems, 0), QStringList({u"Option 33"_s, u"Option 34"_s}));
        pickFromList(by, u"Whole-life carbon"_s);
        QCOMPARE(host->project().building->byLife, std::optional(LifeMeasure::WholeLifeCarbon));
        QCOMPARE(host->project().building->by, CriterionId::Cost);
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s, u"Option 33"_s}));
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)->text().endsWith(u"best first by whole-life carbon."_s));
        // Each elevation's best by it too: 34 uses less facing North and South.
        QCOMPARE(column(find<QTableWidget>(window, u"Building_Choices"_s), 2),
                 QStringList({u"Option 34"_s, u"Option 34"_s}));

        pickFromList(by, u"Annual cooling"_s);
        QVERIFY(!host->project().building->byLife);
        QCOMPARE(host->project().building->by, CriterionId::AnnualCooling);
        QCOMPARE(column(systems, 0), QStringList({u"Option 34"_s, u"Option 33"_s}));
    }

    // A project ordered over the life, without appraisal inputs of its own,
    // opens so ordered, by the appraisal's defaults, as the command line
    // reads it.
    void aProjectOrderedOverTheLifeShowsThatOrder()
    {
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}};
            p.building->byLife = LifeMeasure::WholeLifeCarbon;
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        QCOMPARE(find<QComboBox>(window, u"Building_OrderBy"_s)->currentText(), u"Whole-life carbon"_s);
        QCOMPARE(column(find<QTableView>(window, u"Building_SingleSystems"_s), 0),
                 QStringList({u"Option 34"_s, u"Option 33"_s}));
    }

    // A catalogue in euros with criteria of its own: the order list offers
    // its totals that add up (the cost, the daylight factor and its three
    // own), the money reads in €, and ordered by embodied carbon the systems
    // come lowest total first.
    void ordersByTheDatasetsOwnTotalsInItsCurrency()
    {
        QTemporaryDir dir;
        QFile source(QStringLiteral(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString path = dir.filePath(u"euros.csv"_s);
        QFile euros(path);
        QVERIFY(euros.open(QIODevice::WriteOnly));
        euros.write(source.readAll().replace("# currency: £", "# currency: €"));
        euros.close();
        QVERIFY(host->useDatasetFile(path.toStdString(), "South"));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 5, 620, 1500}}, CriterionId::Cost, EnergyPrices{0.07, 0.9, 0.25, 3}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* by = find<QComboBox>(window, u"Building_OrderBy"_s);
        QCOMPARE(listedItems(by), QStringList({u"Façade cost"_s, u"Daylight factor"_s, u"Embodied carbon"_s,
                                               u"U value"_s, u"G value"_s}));
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(headers(systems).mid(2, 1), QStringList({u"Façade cost (€)"_s}));
        auto* heatPrice = find<QDoubleSpinBox>(window, u"Building_HeatPrice"_s);
        QCOMPARE(heatPrice->accessibleName(), u"Heating price, € per kWh"_s);
        QStringList captions;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() == heatPrice || label->buddy() == find<QDoubleSpinBox>(window, u"Building_CoolPrice"_s))
                captions << label->text();
        }
        QCOMPARE(captions, QStringList({u"Heating &price €/kWh"_s, u"Cooling pr&ice €/kWh"_s}));
        auto* view = find<QChartView>(window, u"Building_Chart"_s);
        QCOMPARE(view->chart()->axes(Qt::Horizontal).first()->titleText(), u"Façade cost (€)"_s);

        pickFromList(by, u"Embodied carbon"_s);
        // Kept by its key, the built-in total as it was.
        QCOMPARE(host->project().building->byOwn, "embodied_carbon");
        QCOMPARE(host->project().building->by, CriterionId::Cost);
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)->text().endsWith(u"best first by embodied carbon."_s));
        QCOMPARE(headers(systems)[4], u"Embodied carbon (kgCO2e)"_s);
        std::vector<double> carbon;
        for (int r = 0; r < rowCount(systems); ++r)
            carbon.push_back(systems->model()->index(r, 4).data(Qt::UserRole).toDouble());
        QCOMPARE(carbon.size(), std::size_t(12));
        QVERIFY(std::is_sorted(carbon.begin(), carbon.end()));
        QVERIFY(carbon.front() < carbon.back());

        // The built-in figures lack it: ordered by the façade cost, the
        // order kept in the project for a dataset that has it.
        host->projectModel().useDataset(FacadeDataset::loaded(), {});
        host->inputs = FilterInputs{};
        host->runFilter();
        QCOMPARE(by->currentText(), u"Façade cost"_s);
        QCOMPARE(headers(systems).mid(2, 1), QStringList({u"Façade cost (£)"_s}));
        QVERIFY(find<QLabel>(window, u"Building_Summary"_s)->text().endsWith(u"best first by façade cost."_s));
        std::vector<double> cost;
        for (int r = 0; r < rowCount(systems); ++r)
            cost.push_back(systems->model()->index(r, 2).data(Qt::UserRole).toDouble());
        QVERIFY(std::is_sorted(cost.begin(), cost.end()));
        QCOMPARE(host->project().building->byOwn, "embodied_carbon");
    }

    // A daylight study's own peak, glare, is shown per elevation and never
    // ordered by nor added up; its spatial daylight autonomy orders. Option
    // 1 has 0 % glare facing South and 11.5 % facing North.
    void aDatasetsOwnPeakStaysPerElevation()
    {
        QVERIFY(host->useDatasetFile(VITRANA_EXAMPLES_DIR "/daylight-study.csv", "South"));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 5, 100, 400}, {"Back", 1, 100, 400}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        QCOMPARE(listedItems(find<QComboBox>(window, u"Building_OrderBy"_s)), QStringList({u"Sda"_s}));
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QVERIFY(!headers(systems).join(u' ').contains(u"lare"_s));
        const int first = int(column(systems, 0).indexOf(u"Option 1"_s));
        QVERIFY(first >= 0);
        systems->selectRow(first);
        auto* peaks = find<QTableWidget>(window, u"Building_Peaks"_s);
        QCOMPARE(headers(peaks), QStringList({u"Elevation"_s, u"Orientation"_s, u"Glare (% occupied hours)"_s}));
        QCOMPARE(column(peaks, 2), QStringList({u"0.00"_s, u"11.50 (largest)"_s}));
    }

    // The practice's catalogue has costs, daylight factors and criteria of
    // its own, no simulated figures: the totals are its own, the embodied
    // carbon of option 1 being 32.5 kgCO2e/m² × 620 m² = 20150 kgCO2e and its
    // cost £420 × 620 = £260400; the U value is a mean, as its unit says.
    void totalsTheDatasetsOwnCriteriaAndNotThoseItLacks()
    {
        QVERIFY(host->useDatasetFile(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv", "South"));
        host->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 5, 620, 1500}}, CriterionId::Cost, {}};
        });
        BuildingWindow* window = open();
        QVERIFY(window);
        auto* systems = find<QTableView>(window, u"Building_SingleSystems"_s);
        QCOMPARE(headers(systems),
                 QStringList({u"Option"_s, u"Name"_s, u"Façade cost (£)"_s, u"Daylight factor (%)"_s,
                              u"Embodied carbon (kgCO2e)"_s, u"U value (W/m²K)"_s, u"G value (-)"_s}));
        QCOMPARE(rowCount(systems), 12);
        QCOMPARE(rowOf(systems, 0), QStringList({u"Option 1"_s, u"Clear DGU 2750"_s, u"260,400"_s, u"8.40"_s,
                                                 u"20,150"_s, u"1.40"_s, u"0.62"_s}));
    }
};

QTEST_MAIN(BuildingOrderTest)
#include "BuildingOrderTest.moc"
