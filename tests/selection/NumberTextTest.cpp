/*
 * Checks how doubles are written as text. numberToText keeps at most fifteen significant digits
 * and takes the decimal separator from the caller, while shortestNumberText writes as few digits
 * as still read back as the same double. roundedFigure returns a double, not a text: it takes the
 * binary noise off a sum, so that shortestNumberText then writes it short.
 */
#include "core/selection/NumberText.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace vitrana {
namespace {

// The unnamed namespace keeps this type apart from the Case in LeadingNumberTest.cpp, which has
// other fields.
struct Case {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class NumberTextCases : public testing::TestWithParam<Case> {};

TEST_P(NumberTextCases, FormatsLikeTheRangeBoxes)
{
    EXPECT_EQ(numberToText(GetParam().value, GetParam().separator), GetParam().expected);
}

// Plain digits are used from 0.0001 up to fifteen digits before the point, and an exponent of at
// least two digits outside that. Rounding comes before this choice: 999999999999999.9 rounds to
// sixteen digits before the point and so becomes 1E+15. Likewise 0.1 + 0.2, in doubles slightly
// above 0.3, is written 0.3. A negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextCases,
                         testing::Values(Case{"Whole", 104, ".", "104"}, Case{"WholeCost", 815, ".", "815"},
                                         Case{"OneDecimal", 104.2, ".", "104.2"}, Case{"BelowOne", 0.83, ".", "0.83"},
                                         Case{"Typical", 37.2, ".", "37.2"}, Case{"CommaSeparator", 37.2, ",", "37,2"},
                                         Case{"FifteenDigits", 123.456789012345, ".", "123.456789012345"},
                                         Case{"RoundedToFifteen", 0.1 + 0.2, ".", "0.3"},
                                         Case{"Third", 1.0 / 3.0, ".", "0.333333333333333"},
                                         Case{"Zero", 0.0, ".", "0"}, Case{"NegativeZero", -0.0, ".", "0"},
                                         Case{"Negative", -5.5, ".", "-5.5"}, Case{"SmallPlain", 0.0001, ".", "0.0001"},
                                         Case{"SmallExponent", 0.00001, ".", "1E-05"},
                                         Case{"LargePlain", 999999999999999.0, ".", "999999999999999"},
                                         Case{"LargeExponent", 1e15, ".", "1E+15"},
                                         Case{"LargeFraction", 1.5e20, ",", "1,5E+20"},
                                         Case{"RoundsUpIntoExponent", 999999999999999.9, ".", "1E+15"},
                                         Case{"Infinity", std::numeric_limits<double>::infinity(), ".", "Infinity"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ShortestNumberText, WritesTheShortestExactText)
{
    EXPECT_EQ(shortestNumberText(104.0), "104");
    EXPECT_EQ(shortestNumberText(99.1), "99.1");
    EXPECT_EQ(shortestNumberText(0.83), "0.83");
    // No infinity or NaN is written where JSON and CSV would take it as a number.
    EXPECT_EQ(shortestNumberText(std::numeric_limits<double>::infinity()), "null");
    // The sign of an infinity is lost, as both become null.
    EXPECT_EQ(shortestNumberText(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(shortestNumberText(std::numeric_limits<double>::quiet_NaN()), "null");
}

// A sum of figures reads as the figures add up; a figure that already
// reads back exactly stays what it is.
TEST(RoundedFigure, SumsLoseTheirBinaryNoiseAndFiguresKeepTheirValue)
{
    // The sum is not the double nearest to 84.8, so the shortest exact text needs sixteen digits.
    // This line shows the noise that the next one expects to be gone.
    EXPECT_EQ(shortestNumberText(15.4 + 69.4), "84.80000000000001");
    EXPECT_EQ(shortestNumberText(roundedFigure(15.4 + 69.4)), "84.8");
    EXPECT_EQ(shortestNumberText(roundedFigure(15.7 + 89.4)), "105.1");
    EXPECT_EQ(shortestNumberText(roundedFigure(0.1 + 0.2)), "0.3");
    // The result must be the very same double, including 1e-310, which lies below the smallest
    // normal double and has fewer exact digits.
    for (double figure : {99.1, 0.83, 1e-310, 123.456789012345, -5.5, 0.0, 1e300})
        EXPECT_EQ(roundedFigure(figure), figure) << figure;
    EXPECT_EQ(roundedFigure(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(roundedFigure(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace vitrana
