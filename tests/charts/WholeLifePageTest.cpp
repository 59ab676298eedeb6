// The Building window's Whole life page over a stand-in for the main
// window, driven by the names of its controls: the figures it shows equal
// those worked by hand in tests/appraisal/AppraisalFixtureTest.cpp, each
// input typed is one undo step of the project, and the exports hold the
// same figures.
#include "analysis/building/BuildingWindow.h"
#include "analysis/building/wholelife/LifeCharts.h"

#include "../appraisal/AppraisalFixtures.h"
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "gui/Prompts.h"
#include "resources/Palette.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

QString cellText(QTableView* table, int r, int c) { return table->model()->index(r, c).data().toString(); }

QStringList rowOf(QTableView* table, int r)
{
    QStringList cells;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        cells << cellText(table, r, c);
    return cells;
}

void typeAndEnter(QWidget* box, const QString& text)
{
    typeInto(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Whether a picture holds a pixel of the colour.
bool holdsColour(const QImage& picture, const QColor& colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == colour.rgb())
                return true;
        }
    }
    return false;
}

}  // namespace

class WholeLifePageTest : public QObject {
    Q_OBJECT

private:
    FakeHost* host = nullptr;

    // The Building window on its Whole life page, reached by its shortcut.
    QWidget* openPage()
    {
        auto* window = openFollowing<BuildingWindow>(*host, u"Building"_s);
        if (!window)
            return nullptr;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
        QWidget* page = window->findChild<QWidget*>(u"WholeLife"_s);
        return page && page->isVisible() ? page : nullptr;
    }
    template <typename T> T* find(QWidget* page, const QString& name) { return page->findChild<T*>(name); }

    // The fixture's inputs typed in: one rate of 0, heating 0.2 and cooling
    // 0.1 kgCO2e/kWh (the period keeps its default of 60).
    void typeTheFixturesInputs(QWidget* page)
    {
        pickFromList(find<QComboBox>(page, u"WholeLife_DiscountKind"_s), u"One rate"_s);
        typeAndEnter(find<QDoubleSpinBox>(page, u"WholeLife_DiscountRate"_s), u"0"_s);
        typeAndEnter(find<QDoubleSpinBox>(page, u"WholeLife_HeatCarbon"_s), u"0.2"_s);
        typeAndEnter(find<QDoubleSpinBox>(page, u"WholeLife_CoolCarbon"_s), u"0.1"_s);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        QSettings().clear();
        host = new FakeHost;
        host->projectModel().useDataset(
            testing::lifeDataset({testing::Benchmark, testing::Better}, testing::AllLifeFigures), {});
        host->inputs = FilterInputs{};
        host->inputs.orientationText = "North";
        host->runFilter();
        host->editProject([](Project& p) { p.building = testing::twoElevations(); });
    }
    void cleanup()
    {
        closeAllWindows();
        delete host;
    }

    // Before any input is set the page shows the defaults with their
    // sources, and the project keeps no appraisal.
    void showsTheDefaultsAndTheirSources()
    {
        QWidget* page = openPage();
        QVERIFY(page);
        QCOMPARE(find<QSpinBox>(page, u"WholeLife_Period"_s)->value(), 60);
        QCOMPARE(find<QComboBox>(page, u"WholeLife_DiscountKind"_s)->currentText(), u"Green Book rates"_s);
        QCOMPARE(find<QDoubleSpinBox>(page, u"WholeLife_HeatCarbon"_s)->value(), 0.21);
        QCOMPARE(find<QDoubleSpinBox>(page, u"WholeLife_CoolCarbon"_s)->value(), 0.136);
        QCOMPARE(find<QLabel>(page, u"WholeLife_DiscountSource"_s)->text(),
                 u"default: HM Treasury's Green Book, 3.5 % a year to year 30, 3.0 % to 75, 2.5 % after"_s);
        QCOMPARE(find<QLabel>(page, u"WholeLife_HeatSource"_s)->text(), u"default 0.21, natural gas, UK SAP 10.2"_s);
        QCOMPARE(find<QLabel>(page, u"WholeLife_CoolSource"_s)->text(),
                 u"default 0.136, grid electricity, UK SAP 10.2"_s);
        QVERIFY(!host->project().appraisal);
    }

    // Option 2 over 60 years undiscounted (worked in AppraisalFixtureTest):
    // A1–A3 15,000, B4 33,000, B6 177,000, C 1,500: WLC 226,500, 755 per m²
    // of floor; LCC 277,500, £4,500 and 96,000 kgCO2e against the benchmark,
    // paid back in years 8 and 3. The benchmark: 322,500 and 273,000.
    void showsTheFiguresWorkedByHand()
    {
        QWidget* page = openPage();
        QVERIFY(page);
        typeTheFixturesInputs(page);
        auto* systems = find<QTableView>(page, u"WholeLife_Systems"_s);
        // By cost, the benchmark first; then the best per elevation.
        QCOMPARE(systems->model()->rowCount(), 3);
        QCOMPARE(rowOf(systems, 1),
                 QStringList({u"Option 2"_s, u"15,000"_s, u"33,000"_s, u"177,000"_s, u"1,500"_s, u"226,500"_s, u"755"_s,
                              u"277,500"_s, u"+4,500"_s, u"-96,000"_s, u"8"_s, u"3"_s, u""_s}));
        QCOMPARE(rowOf(systems, 0).mid(0, 11),
                 QStringList({u"Option 1"_s, u"9,000"_s, u"9,750"_s, u"303,000"_s, u"750"_s, u"322,500"_s, u"1,075"_s,
                              u"273,000"_s, u"0"_s, u"0"_s, u"0"_s}));
        QCOMPARE(cellText(systems, 2, 0), u"Best per elevation (1, 1)"_s);
        systems->selectRow(1);
        QCOMPARE(find<QLabel>(page, u"WholeLife_Paybacks"_s)->text(),
                 u"Option 2: whole-life carbon 226,500 kgCO2e (-96,000 against the benchmark), pays it back in "
                 "year 3; life-cycle cost £277,500 (+4,500), paid back in year 8."_s);
        QCOMPARE(*host->project().appraisal, testing::plainInputs());
    }

    // The charts drawn are the table's: each system's bar by module, the
    // selected system's curves with the benchmark's, marked where they
    // cross, and each module's colour on screen.
    void chartsTheSelectedSystemsAgainstTheBenchmark()
    {
        QWidget* page = openPage();
        QVERIFY(page);
        typeTheFixturesInputs(page);
        auto* systems = find<QTableView>(page, u"WholeLife_Systems"_s);
        systems->selectRow(1);
        auto* view = find<LifeChartsView>(page, u"WholeLife_Charts"_s);
        const documents::LifeChartSet& charts = view->charts();
        QCOMPARE(charts.carbon.rows, QStringList({u"Option 1"_s, u"Option 2"_s, u"Best per elevation (1, 1)"_s}));
        QCOMPARE(charts.carbon.values[1], QList<double>({15000, 33000, 177000, 1500}));
        QCOMPARE(charts.carbonCurves.names, QStringList({u"Benchmark"_s, u"Option 2"_s}));
        QCOMPARE(charts.carbonCurves.marks[1], std::optional<int>(3));
        QCOMPARE(charts.costCurves.marks[1], std::optional<int>(8));
        // Year 3: 15,000 + 3 × 2,950 against 9,000 + 3 × 5,050.
        QCOMPARE(charts.carbonCurves.lines[1][3], 23850.0);
        QCOMPARE(charts.carbonCurves.lines[0][3], 24150.0);
        const QImage shown = view->grab().toImage();
        for (int module = 0; module < 4; ++module)
            QVERIFY2(holdsColour(shown, lifeCarbonColour(module)), qPrintable(QString::number(module)));
        QVERIFY(holdsColour(shown, optionColour(0)));
    }

    // A period of 30: option 2 is replaced once, at 25: B4 16,500, B6 30 ×
    // 2,950 = 88,500, WLC 121,500; LCC 2 × 52,500 + 30 × 2,000 = 165,000.
    // The benchmark, never replaced: 161,250 and 136,500. Undo puts 60 back.
    void eachInputTypedIsOneUndoStep()
    {
        QWidget* page = openPage();
        QVERIFY(page);
        typeTheFixturesInputs(page);
        QUndoStack& undo = host->projectModel().undoStack();
        const int steps = undo.count();
        auto* period = find<QSpinBox>(page, u"WholeLife_Period"_s);
        typeAndEnter(period, u"30"_s);
        QCOMPARE(undo.count(), steps + 1);
        QCOMPARE(undo.undoText(), u"Study Period"_s);
        auto* systems = find<QTableView>(page, u"WholeLife_Systems"_s);
        QCOMPARE(rowOf(systems, 1).mid(1, 11),
                 QStringList({u"15,000"_s, u"16,500"_s, u"88,500"_s, u"1,500"_s, u"121,500"_s, u"405"_s, u"165,000"_s,
                              u"+28,500"_s, u"-39,750"_s, u"8"_s, u"3"_s}));
        undo.undo();
        QCOMPARE(period->value(), 60);
        QCOMPARE(cellText(systems, 1, 5), u"226,500"_s);
        undo.redo();
        QCOMPARE(period->value(), 30);
        QCOMPARE(host->project().appraisal->period, 30);
    }

    // The page keeps the systems that pass while only the appraisal changes;
    // a change of the building or the criteria assesses them again. South
    // at 100 m² of façade: option 2's A1–A3 is 100 × 200 = 20,000.
    void aChangeOfTheBuildingOrCriteriaIsShownToo()
    {
        QWidget* page = openPage();
        QVERIFY(page);
        typeTheFixturesInputs(page);
        auto* systems = find<QTableView>(page, u"WholeLife_Systems"_s);
        host->editProject([](Project& p) { p.building->elevations[1].facadeArea = 100; });
        QCOMPARE(cellText(systems, 1, 1), u"20,000"_s);
        // Option 2 costs more than the £320/m² the criteria now allow.
        host->inputs.threshold(CriterionId::Cost) = {true, "320"};
        host->runFilter();
        QCOMPARE(systems->model()->rowCount(), 2);
        QCOMPARE(cellText(systems, 0, 0), u"Option 1"_s);
    }

    // A path kept in the project is shown as such and can be made a
    // constant again, its first factor.
    void aFactorPathIsShownAndCanBeMadeConstant()
    {
        host->editProject([](Project& p) {
            p.appraisal = testing::plainInputs();
            p.appraisal->heatCarbon.path = {{1, 0.2}, {11, 0.1}};
        });
        QWidget* page = openPage();
        QVERIFY(page);
        QCOMPARE(find<QLabel>(page, u"WholeLife_HeatPath"_s)->text(), u"a path of 1: 0.2, 11: 0.1 kgCO2e/kWh"_s);
        QVERIFY(!find<QDoubleSpinBox>(page, u"WholeLife_HeatCarbon"_s)->isEnabled());
        QTest::mouseClick(find<QPushButton>(page, u"WholeLife_HeatConstant"_s), Qt::LeftButton);
        QCOMPARE(host->project().appraisal->heatCarbon, CarbonFactor::fixed(0.2));
        QVERIFY(find<QDoubleSpinBox>(page, u"WholeLife_HeatCarbon"_s)->isEnabled());
    }

    void exportsTheTableAndTheCharts()
    {
        QWidget* page = openPage();
        QVERIFY(page);
        typeTheFixturesInputs(page);
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"whole-life.csv"_s);
        const QString svg = dir.filePath(u"whole-life.svg"_s);
        const QString png = dir.filePath(u"whole-life.png"_s);
        for (const auto& [button, path] :
             {std::pair{u"WholeLife_ExportTable"_s, csv}, std::pair{u"WholeLife_ExportSvg"_s, svg},
              std::pair{u"WholeLife_ExportPng"_s, png}}) {
            SaveFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
            QTest::mouseClick(find<QPushButton>(page, button), Qt::LeftButton);
        }
        SaveFileDialog::setNextAnswer(nullptr);
        QFile table(csv);
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n');
        QCOMPARE(lines.value(0), u"system,a1_a3,b4,b6,c,whole_life_carbon,whole_life_carbon_per_floor_m2,"
                                 "life_cycle_cost,delta_life_cycle_cost,delta_whole_life_carbon,"
                                 "discounted_payback_years,carbon_payback_years,not_stated"_s);
        QCOMPARE(lines.value(2), u"Option 2,15000,33000,177000,1500,226500,755,277500,4500,-96000,8,3,"_s);
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        QVERIFY(drawing.readAll().contains("Over the building's life: North North, South South"));
        QVERIFY(!QImage(png).isNull());
    }
};

QTEST_MAIN(WholeLifePageTest)
#include "WholeLifePageTest.moc"
