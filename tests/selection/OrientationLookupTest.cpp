/*
 * Checks that orientationCode gives the eight compass names the codes 1 to 8, clockwise from
 * North, and gives nullopt for the other texts tried here.
 */
#include "core/selection/OrientationLookup.h"

#include <gtest/gtest.h>

namespace vitrana {
namespace {

TEST(OrientationLookup, EachNameGivesItsCode)
{
    EXPECT_EQ(orientationCode("North"), 1);
    EXPECT_EQ(orientationCode("North East"), 2);
    EXPECT_EQ(orientationCode("East"), 3);
    EXPECT_EQ(orientationCode("South East"), 4);
    EXPECT_EQ(orientationCode("South"), 5);
    EXPECT_EQ(orientationCode("South West"), 6);
    EXPECT_EQ(orientationCode("West"), 7);
    EXPECT_EQ(orientationCode("North West"), 8);
}

TEST(OrientationLookup, OnlyTheExactWholeTextMatches)
{
    // Near misses in case, blanks and length: trimming or case folding in the lookup would fail
    // here.
    for (const char* text : {"north", "North ", " North", "NorthEast", "", "South  West", "Nort", "North\n"})
        EXPECT_EQ(orientationCode(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace vitrana
