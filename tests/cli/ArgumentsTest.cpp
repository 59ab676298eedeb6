/*
 * Checks how command-line text becomes criteria by calling the parsing functions directly, without
 * starting the program. The strict number reader is tried on bare texts; the threshold table then
 * sends similar texts through parseArguments, where a refusal shows as a missing invocation plus
 * an error message. A last test reads a mixed command line and looks at the fields it fills and
 * those it leaves alone.
 */
#include "cli/Arguments.h"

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
    for (const char* text :
         {"", "+", "++5", "nan", "inf", "-inf", "12abc", " 12", "12 ", "1,5", "0x10", "1E400", "+-5", "-+5", "--5"})
        EXPECT_EQ(parseStrictNumber(text), std::nullopt) << '"' << text << '"';
}

struct ThresholdText {
    const char* name;
    const char* text;
    std::optional<double> value;  // none when the text is refused
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of its raw bytes.
void PrintTo(const ThresholdText& row, std::ostream* out) { *out << row.name; }

class Thresholds : public testing::TestWithParam<ThresholdText> {};

// The threshold flags read their values as --daylight does: one sign at
// most, underflow rounds to the nearest double, overflow is refused.
TEST_P(Thresholds, ReadAtTheArgumentParser)
{
    const ParsedArguments parsed = parseArguments({"options", "--daylight", GetParam().text});
    // An empty value selects the refusal branch, so one table covers both outcomes; the early
    // return keeps the accepted checks from dereferencing an empty invocation.
    if (!GetParam().value) {
        EXPECT_FALSE(parsed.invocation);
        EXPECT_NE(parsed.error.find(std::string("--daylight \"") + GetParam().text + '"'), std::string::npos)
            << parsed.error;
        return;
    }
    ASSERT_TRUE(parsed.invocation) << parsed.error;
    // Compared with ==, for which -0.0 equals 0.0, so the negative underflow row does not pin the
    // sign of zero.
    EXPECT_EQ(parsed.invocation->criteria.threshold(CriterionId::DaylightFactor), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Thresholds,
    testing::Values(
        ThresholdText{"PlusThenMinus", "+-5", std::nullopt}, ThresholdText{"MinusThenPlus", "-+5", std::nullopt},
        ThresholdText{"TwoPlus", "++5", std::nullopt}, ThresholdText{"Plus", "+5", 5.0},
        ThresholdText{"Minus", "-5", -5.0}, ThresholdText{"UnderflowToZero", "1e-400", 0.0},
        ThresholdText{"NegativeUnderflowToZero", "-1e-400", -0.0}, ThresholdText{"Subnormal", "1e-310", 1e-310},
        ThresholdText{"SmallestSubnormal", "3e-324", 4.9406564584124654e-324},
        ThresholdText{"Overflow", "1e400", std::nullopt}, ThresholdText{"NegativeOverflow", "-1e400", std::nullopt},
        ThresholdText{"NoLeadingDigit", ".5", 0.5}, ThresholdText{"NoTrailingDigit", "5.", 5.0},
        ThresholdText{"PointAlone", ".", std::nullopt}, ThresholdText{"SignAlone", "-", std::nullopt}),
    [](const testing::TestParamInfo<ThresholdText>& info) { return std::string(info.param.name); });

TEST(Arguments, FlagsFillTheCriteria)
{
    const ParsedArguments parsed = parseArguments({"options", "--orientation=South West", "--peak-heating", "80",
                                                   "--daylight", "2", "--glazing-type", "2", "--without-shading"});
    ASSERT_TRUE(parsed.invocation) << parsed.error;
    const Invocation& inv = *parsed.invocation;
    // Orientations count from 1 at North in steps of 45 degrees clockwise: N, NE, E, SE, S, SW
    // makes South West 6.
    EXPECT_EQ(inv.orientationCode, 6);
    EXPECT_EQ(inv.criteria.threshold(CriterionId::PeakHeating), 80.0);
    EXPECT_EQ(inv.criteria.threshold(CriterionId::DaylightFactor), 2.0);
    EXPECT_EQ(inv.criteria.glazingType, 2);
    EXPECT_TRUE(inv.criteria.withoutShading);
    // No --cost was given: a missing flag leaves its threshold empty rather than 0.
    EXPECT_FALSE(inv.criteria.threshold(CriterionId::Cost));
    EXPECT_EQ(inv.format, Format::Text);
}

}  // namespace
}  // namespace vitrana::cli
