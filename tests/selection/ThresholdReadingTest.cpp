/*
 * Checks how a typed threshold becomes a number, and what the user is told when that number may
 * not be the one meant. The table of texts goes through readThreshold and then readingNote, so a
 * further text needs only another row. Two smaller tests look at the value itself and at the
 * decimal separator in the note.
 */
#include "core/selection/ThresholdReading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vitrana {
namespace {

struct Case {
    const char* name;
    std::string text;
    // What the user is told; empty when nothing is said.
    std::string note;
};

// GoogleTest finds this through the namespace of Case, so it must stay in the same one. Failing
// rows are then shown by name.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class ThresholdReadingCases : public testing::TestWithParam<Case> {};

TEST_P(ThresholdReadingCases, SaysHowTheTextWasRead)
{
    EXPECT_EQ(readingNote(readThreshold(GetParam().text)), GetParam().note) << '"' << GetParam().text << '"';
}

// The leading part that forms a number counts and the rest draws a note: 7E reads as 7. Blanks at
// the ends pass silently, one inside doesn't. &H counts in sixteens, so FF is 15·16 + 15 = 255; &O
// counts in eights, so 17 is 8 + 7 = 15.
INSTANTIATE_TEST_SUITE_P(
    Texts, ThresholdReadingCases,
    testing::Values(Case{"Whole", "100", ""}, Case{"Fraction", "85.5", ""}, Case{"Signed", "-5", ""},
                    Case{"PlusSign", "+5", ""}, Case{"LeadingPoint", ".5", ""}, Case{"TrailingPoint", "5.", ""},
                    Case{"Exponent", "2.5e3", ""}, Case{"BlanksAround", " 96 ", ""}, Case{"Underflow", "1e-400", ""},
                    Case{"TrailingLetters", "96abc", "Read as 96"}, Case{"DecimalComma", "100,5", "Read as 100"},
                    Case{"BlankInside", "8 5.5", "Read as 85.5"}, Case{"Unit", "85.5 W", "Read as 85.5"},
                    Case{"Hex", "&HFF", "Read as 255"}, Case{"HexBlankInside", "& H 1", "Read as 1"},
                    Case{"Octal", "&O17", "Read as 15"}, Case{"ZeroThenLetters", "0abc", "Read as 0"},
                    Case{"DanglingExponent", "7E", "Read as 7"}, Case{"DoubleSign", "+-5", "No number: read as 0"},
                    Case{"Letters", "abc", "No number: read as 0"}, Case{"Empty", "", "No number: read as 0"},
                    Case{"Blanks", "  ", "No number: read as 0"}, Case{"PointAlone", ".", "No number: read as 0"},
                    Case{"HexWithoutDigits", "&H", "No number: read as 0"},
                    Case{"OctalWithHexDigit", "&OF", "No number: read as 0"},
                    Case{"LettersThenNumber", "abc5", "No number: read as 0"},
                    Case{"Overflow", "1e400", "Too large: read as infinity"},
                    Case{"OverflowThenLetters", "1e400abc", "Too large: read as infinity"},
                    Case{"NegativeOverflow", "-1e400", "Too large: read as minus infinity"}));

TEST(ThresholdReading, GivesTheValueTheFilterReads)
{
    EXPECT_EQ(readThreshold("96abc").value, 96.0);
    EXPECT_EQ(readThreshold(" 8 5.5").value, 85.5);
    EXPECT_EQ(readThreshold("abc").value, 0.0);
}

TEST(ThresholdReading, WritesTheValueWithTheSeparatorGiven)
{
    // The separator affects only the note; the text read still has a point.
    EXPECT_EQ(readingNote(readThreshold("85.5 W"), ","), "Read as 85,5");
}

}  // namespace
}  // namespace vitrana
