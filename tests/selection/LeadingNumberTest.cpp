/*
 * Checks how readLeadingNumber takes a number from the start of a text, whatever follows it. A
 * table pairs short texts with their values, and one test puts a time limit on texts of about a
 * million characters. Blanks, tabs and line feeds are skipped even between digits, reading stops
 * at the first character that cannot continue the number, and a text without a number gives 0.
 */
#include "core/selection/LeadingNumber.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace vitrana {
namespace {

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits only.
struct Case {
    const char* name;
    std::string text;
    double expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class LeadingNumberCases : public testing::TestWithParam<Case> {};

// Doubles are compared exactly, so a text must give the nearest double: 500 threes after the point
// have to equal 1.0 / 3.0. As -0.0 equals 0.0, the sign of a zero is not checked.
TEST_P(LeadingNumberCases, ReadsTheLeadingNumber)
{
    EXPECT_EQ(readLeadingNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

const double inf = std::numeric_limits<double>::infinity();

// An exponent counts only if digits follow: "7E+x" falls back to 7. Too large a number becomes
// infinity with its sign, too small a one 0. Hexadecimal digits beyond 64 bits stay at the largest
// 64-bit value.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberCases,
    testing::Values(Case{"Whole", "120", 120}, Case{"BlankThenUnit", " 85.5 W", 85.5}, Case{"CommaStops", "1,5", 1},
                    Case{"Letters", "abc", 0}, Case{"Empty", "", 0}, Case{"OnlyBlanks", "  \t\n", 0},
                    Case{"Hex", "&HFF", 255}, Case{"HexLowerCase", "&hff", 255}, Case{"Octal", "&O17", 15},
                    Case{"AmpersandAlone", "&", 0}, Case{"AmpersandOther", "&X1", 0}, Case{"Exponent", "1E3", 1000},
                    Case{"ExponentLower", "2.5e-1", 0.25}, Case{"ExponentWithoutDigits", "7E", 7},
                    Case{"ExponentSignWithoutDigits", "7E+x", 7}, Case{"Negative", "-5", -5}, Case{"Plus", "+5", 5},
                    Case{"BlanksInside", "8 5.5", 85.5}, Case{"TabsAndLineFeeds", "\t1\n2 .\t5", 12.5},
                    Case{"BlanksInExponent", "1 E 2", 100}, Case{"LeadingPoint", ".5", 0.5},
                    Case{"TrailingPoint", "5.", 5}, Case{"SecondPointStops", "1.2.3", 1.2}, Case{"SignAlone", "-", 0},
                    Case{"PointAlone", ".", 0}, Case{"DoubleSign", "--5", 0}, Case{"LeadingZeros", "000099.1", 99.1},
                    Case{"SmallFraction", "0.000000099", 9.9e-8}, Case{"CarriageReturnStops", "4\r5", 4},
                    Case{"NegativeZero", "-0", 0}, Case{"TooLarge", "1E400", inf},
                    Case{"TooLargeNegative", "-1E400", -inf}, Case{"TooSmall", "1E-400", 0},
                    Case{"HugeExponent", "1E99999999999999999999", inf},
                    Case{"HexBeyond64Bits", "&H1FFFFFFFFFFFFFFFFF", 18446744073709551615.0},
                    Case{"ManyDigits", std::string(400, '9'), inf},
                    Case{"ManyFractionDigits", "0." + std::string(500, '3'), 1.0 / 3.0},
                    Case{"Unicode", "\xc2\xbd", 0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LeadingNumber, MegabyteTextsAreReadQuickly)
{
    // 1 << 20 is 1048576 characters. That many sevens overflow to infinity, while the 1 behind as
    // many zeros is too small for a double and reads as 0.
    const std::string digits(1 << 20, '7');
    const std::string blanks = std::string(1 << 20, ' ') + "42";
    const std::string zeros = "0." + std::string(1 << 20, '0') + "1";
    // The steady clock is not affected when the system time is set during the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readLeadingNumber(digits), inf);
    EXPECT_EQ(readLeadingNumber(blanks), 42);
    EXPECT_EQ(readLeadingNumber(zeros), 0);
    EXPECT_EQ(readLeadingNumber(std::string(1 << 20, 'x')), 0);
    // Generous bound: only a quadratic reading would come near it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace vitrana
