#include "Arguments.h"

#include <gtest/gtest.h>

namespace vitrana::cli {
namespace {

TEST(StrictNumber, AcceptsOnlyWholeFiniteDecimals)
{
    EXPECT_EQ(parseStrictNumber("100"), 100.0);
    EXPECT_EQ(parseStrictNumber("99.1"), 99.1);
    EXPECT_EQ(parseStrictNumber("+5"), 5.0);
    EXPECT_EQ(parseStrictNumber("-5"), -5.0);
    EXPECT_EQ(parseStrictNumber("1e3"), 1000.0);
    EXPECT_EQ(parseStrictNumber(".5"), 0.5);
    for (const char* text : {"", "+", "++5", "nan", "inf", "-inf", "12abc", " 12", "12 ", "1,5", "0x10", "1E400"})
        EXPECT_EQ(parseStrictNumber(text), std::nullopt) << '"' << text << '"';
}

TEST(Arguments, FlagsFillTheCriteria)
{
    const ParsedArguments parsed = parseArguments({"options", "--orientation=South West", "--peak-heating", "80",
                                                   "--daylight", "2", "--glazing-type", "2", "--without-shading"});
    ASSERT_TRUE(parsed.invocation) << parsed.error;
    const Invocation& inv = *parsed.invocation;
    EXPECT_EQ(inv.orientationCode, 6);
    EXPECT_EQ(inv.criteria.maxPeakHeating, 80.0);
    EXPECT_EQ(inv.criteria.minDaylightFactor, 2.0);
    EXPECT_EQ(inv.criteria.glazingType, 2);
    EXPECT_TRUE(inv.criteria.withoutShading);
    EXPECT_FALSE(inv.criteria.maxCost);
    EXPECT_EQ(inv.format, Format::Text);
}

}  // namespace
}  // namespace vitrana::cli
