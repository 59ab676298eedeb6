/*
 * Checks the built-in dataset against known figures, and its derived values against the rules that
 * tie them together. Most tests read one shared dataset that is loaded on first use and stays
 * constant; the loader test fills an object of its own, because it needs empty tables to start
 * from. Options and orientations both count from 1, up to 37 and 8. Names come from the catalogue
 * by the same option number, so the two sources have to stay in step.
 */
#include "core/dataset/FacadeDataset.h"
#include "core/dataset/BuiltInCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace vitrana {
namespace {

// The static local is built once, at the first call, and handed out as const, so no test can
// change what the next one reads.
const FacadeDataset& dataset()
{
    static const FacadeDataset loaded = FacadeDataset::loaded();
    return loaded;
}

// The two corners, (1, 1) and (37, 8), would reveal a table shifted by one. The pair 104.0 and
// 104.2 within option 2 tells its orientations apart.
TEST(FacadeDataset, FirstAndLastFiguresSitAtTheirOptionAndOrientation)
{
    EXPECT_EQ(dataset().PeakHeating(1, 1), 99.1);
    EXPECT_EQ(dataset().PeakHeating(37, 8), 37.2);
    EXPECT_EQ(dataset().PeakHeating(2, 7), 104.0);
    EXPECT_EQ(dataset().PeakHeating(2, 1), 104.2);
    EXPECT_EQ(dataset().PeakCooling(3, 2), 100.0);
    EXPECT_EQ(dataset().PeakSolar(31, 1), 18.0);
    EXPECT_EQ(dataset().AnnualHeating(35, 3), 1.0);
    EXPECT_EQ(dataset().AnnualCooling(36, 4), 107.0);
    EXPECT_EQ(dataset().AnnualCooling(6, 4), 156.9);
}

TEST(FacadeDataset, BenchmarkOptionHoldsIndexHundred)
{
    EXPECT_EQ(dataset().FacCost(dataset().benchmarkOption()), 415);
    EXPECT_EQ(dataset().CostIndex(dataset().benchmarkOption()), 100);
    EXPECT_EQ(dataset().DaylightFactors(dataset().benchmarkOption()), 8.16);
    EXPECT_EQ(dataset().GlzTypes(dataset().benchmarkOption()), 1);
    EXPECT_EQ(dataset().GlzShding(dataset().benchmarkOption()), WithoutShading);
    EXPECT_EQ(catalogueEntry(dataset().benchmarkOption()).name, "Hard Coat Low-E 3200mm Height DGU (Benchmark)");
    // These options cost 415 as well and so have index 100 too. The index alone does not identify
    // the benchmark: option 11 has it under another name.
    for (int option : {4, 6, 11, 12}) {
        EXPECT_EQ(dataset().FacCost(option), 415) << "option " << option;
        EXPECT_EQ(dataset().CostIndex(option), 100) << "option " << option;
    }
}

TEST(FacadeDataset, EveryCostIndexIsTheRoundedShareOfTheBenchmarkCost)
{
    for (int option = 1; option <= dataset().optionCount(); ++option) {
        // Starting with 100.0 makes the division a floating-point one. Option 27 costs 765, and
        // 100 × 765 / 415 = 184.3, which rounds to 184.
        const double share = 100.0 * dataset().FacCost(option) / dataset().FacCost(dataset().benchmarkOption());
        EXPECT_EQ(dataset().CostIndex(option), std::lround(share)) << "option " << option;
    }
}

TEST(FacadeDataset, GlazingAndShadingCodesBelongToTheirOptions)
{
    std::set<int> shaded;
    // Type codes start at 1, so the array has one extra element and element 0 stays unused.
    std::set<int> byType[GlazingTypeEntries.size() + 1];
    for (int option = 1; option <= dataset().optionCount(); ++option) {
        if (dataset().GlzShding(option) == WithShading)
            shaded.insert(option);
        else
            EXPECT_EQ(dataset().GlzShding(option), WithoutShading) << "option " << option;
        byType[dataset().GlzTypes(option)].insert(option);
    }
    EXPECT_EQ(shaded, (std::set<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 31, 32, 34, 36}));
    EXPECT_EQ(byType[2], (std::set<int>{27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(byType[3], (std::set<int>{33, 34, 35, 36}));
    EXPECT_EQ(byType[4], (std::set<int>{37}));
    // Types 2, 3 and 4 take the 11 options from 27 to 37, which leaves 26 for type 1.
    EXPECT_EQ(byType[1].size(), 26u);
}

// Equal loads are correct for this pair, so neither is a duplicate to remove. Their costs of 765
// and 790 give the indexes 184 and 190.
TEST(FacadeDataset, OptionsTwentySevenAndTwentyNineDifferOnlyInNameAndCost)
{
    const FacadeDataset& d = dataset();
    for (int o = 1; o <= OrientationCount; ++o) {
        EXPECT_EQ(d.PeakHeating(27, o), d.PeakHeating(29, o));
        EXPECT_EQ(d.PeakCooling(27, o), d.PeakCooling(29, o));
        EXPECT_EQ(d.PeakSolar(27, o), d.PeakSolar(29, o));
        EXPECT_EQ(d.AnnualHeating(27, o), d.AnnualHeating(29, o));
        EXPECT_EQ(d.AnnualCooling(27, o), d.AnnualCooling(29, o));
    }
    EXPECT_EQ(d.DaylightFactors(27), 6.8);
    EXPECT_EQ(d.DaylightFactors(29), 6.8);
    EXPECT_EQ(d.FacCost(27), 765);
    EXPECT_EQ(d.FacCost(29), 790);
    EXPECT_EQ(d.CostIndex(27), 184);
    EXPECT_EQ(d.CostIndex(29), 190);
}

// A new dataset holds zeros. Loading the costs leaves the cost index at 0, as that is a separate
// table, and loading them twice replaces the figures and does not add to them.
TEST(FacadeDataset, EachLoaderFillsOnlyItsOwnTable)
{
    FacadeDataset d;
    EXPECT_EQ(d.PeakSolar(6, 4), 0.0);
    d.Load_PeakSolar();
    EXPECT_EQ(d.PeakSolar(6, 4), 328.1);
    EXPECT_EQ(d.PeakHeating(6, 4), 0.0);
    EXPECT_EQ(d.FacCost(17), 0);
    d.Load_FacCost();
    EXPECT_EQ(d.FacCost(17), 815);
    EXPECT_EQ(d.CostIndex(17), 0);
    d.Load_FacCost();
    EXPECT_EQ(d.FacCost(17), 815);
}

TEST(FacadeDataset, CatalogueNamesKeepTheirPunctuation)
{
    EXPECT_EQ(catalogueEntry(1).name, "Historic 2750mm Height DGU");
    EXPECT_EQ(catalogueEntry(18).name, "Hard Coat Low-E 3200mm Height DGU; 15° Louvres");
    EXPECT_EQ(catalogueEntry(11).name, "Hard Coat Low-E 2/3 Height DGU");
    EXPECT_EQ(catalogueEntry(37).name, "High Performance Structural Triple Glazed 3850mm Height TGU");
}

#ifndef NDEBUG
// Built only without NDEBUG, the macro that also removes assert. Each call runs in a child
// process, and the empty pattern accepts whatever message it dies with.
TEST(FacadeDatasetDeathTest, OutOfRangeIndexIsCaught)
{
    EXPECT_DEATH((void)dataset().PeakHeating(38, 1), "");
    EXPECT_DEATH((void)dataset().PeakHeating(1, 0), "");
    EXPECT_DEATH((void)dataset().FacCost(0), "");
}
#endif

}  // namespace
}  // namespace vitrana
