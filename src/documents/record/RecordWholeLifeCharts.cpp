/*
 * Draws the charts of the whole-life section: bars of carbon and cost for the systems, and below
 * them cumulative curves for a few. writeWholeLifeCharts builds an appraiser from the same
 * dataset, building and inputs as Record::life, because the curves are asked of it while the bars
 * come from the finished appraisal. chartedSystems sorts the systems into those two sets, and the
 * result is painted as one block whose room is reserved together with its lead-in.
 */
#include "documents/record/RecordSections.h"

#include "documents/pdf/LifeChartSet.h"
#include "resources/Palette.h"

namespace vitrana::documents::record {
namespace {

// The bars of at most so many systems fit the page with the curves below.
constexpr qsizetype MostBars = 24;
// The curves of the first single systems and the best per elevation.
constexpr std::size_t MostSingleCurves = 3;
constexpr double CurvesHeight = 190;
constexpr double LabelRoom = 110;

LifeChartSystem chartSystem(const QString& name, const LifeAppraisal& a)
{
    return documents::barsOf(name, a.totals.carbonByModule(), a.totals.costByPart(), a.paybacks.carbon,
                             a.paybacks.discounted);
}

LifeChartColours printColours()
{
    LifeChartColours colours;
    // Four line colours and styles are enough for the curves: at most MostSingleCurves single
    // systems, which is three, and the best per elevation.
    for (int i = 0; i < 4; ++i) {
        colours.modules << lifeCarbonColour(i);
        colours.lines << optionColour(i);
        colours.styles << optionLine(i);
    }
    for (int i = 0; i < 3; ++i)
        colours.costParts << lifeCostColour(i);
    colours.benchmark = QColor(90, 90, 90);
    return colours;
}

// Each system of the section's table with its bars; the first singles and
// the best per elevation with their curves too.
struct ChartedSystems {
    std::vector<LifeChartSystem> bars;
    std::vector<LifeChartSystem> curves;
};

ChartedSystems chartedSystems(const Record& r, const BuildingAppraiser& appraiser)
{
    const AppraisedBuilding& life = *r.life;
    ChartedSystems charted;
    // Takes the system by value, so the entry already in bars stays as it is and the copy gains
    // the curves. options holds one option per elevation, in the building's order.
    const auto withCurves = [&appraiser](LifeChartSystem system, const std::vector<int>& options) {
        CumulativeCurves curves = appraiser.curves(options);
        system.carbonCurve = std::move(curves.carbon);
        system.costCurve = std::move(curves.cost);
        return system;
    };
    for (std::size_t i = 0; i < life.singleSystems.size(); ++i) {
        const int option = life.assessment.singleSystems[i].option;
        charted.bars.push_back(chartSystem(entryText(option), life.singleSystems[i].building));
        // A single system has the same option on every elevation: option 12 on a building of three
        // elevations is passed as 12, 12, 12.
        if (i < MostSingleCurves)
            charted.curves.push_back(
                withCurves(charted.bars.back(), std::vector<int>(r.in.project.building->elevations.size(), option)));
    }
    if (life.perElevation) {
        std::vector<int> options;
        // Each choice is dereferenced unchecked, which relies on perElevation being there only
        // when every elevation has a choice.
        for (const std::optional<int>& choice : life.assessment.perElevation.choices)
            options.push_back(*choice);
        charted.bars.push_back(chartSystem(QStringLiteral("Best per elevation"), life.perElevation->building));
        charted.curves.push_back(withCurves(charted.bars.back(), options));
    }
    return charted;
}

}  // namespace

void writeWholeLifeCharts(PdfCanvas& canvas, const Record& r)
{
    // The second test matches the one writeWholeLife makes for its table: without single systems
    // there is neither table nor chart.
    if (!r.life || r.life->singleSystems.empty())
        return;
    const BuildingAppraiser appraiser(r.d, *r.in.project.building, *r.in.project.appraisal);
    const ChartedSystems charted = chartedSystems(r, appraiser);
    CumulativeCurves benchmark = appraiser.benchmarkCurves();
    const LifeChartSet charts =
        lifeChartSet(charted.bars, charted.curves, benchmark.carbon, benchmark.cost, printColours());
    const ChartInk ink{Qt::black, QColor(215, 215, 215), documentFont(7), canvas.painter().device()};
    // The bars are cut to what a page can hold, and the lead-in says so: with 30 systems, 24 rows
    // are drawn and the text reads "the first 24 of the 30 systems".
    const qsizetype rows = std::min<qsizetype>(charts.carbon.rows.size(), MostBars);
    const double height = lifeBarsHeight(ink, rows) + CurvesHeight;
    QString leadIn = QStringLiteral("Each system's carbon by module and life-cycle cost by part; below, the "
                                    "cumulative carbon and discounted cost of the first systems and the best per "
                                    "elevation against the benchmark's, each circled where it pays back.");
    if (rows < charts.carbon.rows.size())
        leadIn += QStringLiteral(" The bars show the first %1 of the %2 systems, in the table's order.")
                      .arg(rows)
                      .arg(charts.carbon.rows.size());
    // Measured once the lead-in is complete, since the added sentence can make it taller. Text and
    // charts are reserved as one, so that no page break falls between them.
    canvas.ensureRoom(canvas.paragraphHeight(leadIn, 9) + height);
    canvas.paragraph(leadIn, 9);
    // canvas.y() is read after the paragraph has moved it, and the skip afterwards covers the
    // painted height, which the painter does not report to the canvas.
    paintLifeCharts(canvas.painter(), QRectF(0, canvas.y(), canvas.width(), height), charts, ink, 0, rows, LabelRoom);
    canvas.skip(height + 6);
}

}  // namespace vitrana::documents::record
