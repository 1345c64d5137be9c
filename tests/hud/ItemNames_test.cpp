// The names the HUD shows for the prop types.
#include "hud/CHud.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Sets each named type in turn and, after each one, every entry of the unnamed list. A name must
// therefore survive any number of GetName calls with types outside 3 to 35, including negatives
// and both int extremes.
TEST(Hud, NamesOfThePropTypes) {
    CHud hud;
    // A fresh CHud starts with no item (-1) and no name, so these checks run before any GetName
    // call.
    EXPECT_EQ(hud.LastItem, -1);
    EXPECT_EQ(hud.LastItemName, nullptr);
    struct Name {
        int type;
        const char* name;
    } const names[] = {
        {3, "Bakery"},      {4, "Drug Store"},  {5, "Hotel"},       {6, "Zoze Variz"},
        {7, "Police HQ"},   {8, "Building 1"},  {9, "Building 2"},  {10, "Arcade"},
        {11, "Side 1"},     {12, "Side 2"},     {13, "Game Side"},  {14, "Bush"},
        {15, "Big Bush"},   {16, "Fence"},      {17, "Garbage"},    {18, "Hotel Sign"},
        {19, "Big Sign"},   {20, "Mayor Sign"}, {21, "Small Sign"}, {22, "Town Name"},
        {23, "Tree"},       {24, "Fence 2"},    {25, "Fence 3"},    {26, "Fence 4"},
        {27, "Side 3"},     {28, "Hospital"},   {29, "Hosp. Back"}, {30, "Hosp. Side"},
        {31, "Side 4"},     {32, "Small Bush"}, {33, "Burger"},     {34, "Burger Back"},
        {35, "Burger Side"}};
    // Ties the table to exactly the 33 types 3 to 35, so adding or dropping a row fails the build.
    static_assert(sizeof names / sizeof names[0] == 33, "every named type 3 to 35");
    const int unnamed[] = {0, 1, 2, 36, 48, -1, 99, INT_MIN, INT_MAX};
    for (const Name& n : names) {
        hud.LastItem = n.type;
        hud.GetName();
        // Stops here on a missing name instead of running the nine unnamed checks against a null
        // pointer.
        ASSERT_NE(hud.LastItemName, nullptr);
        EXPECT_STREQ(hud.LastItemName, n.name) << n.type;
        // A type without a name leaves the one before it.
        for (int type : unnamed) {
            hud.LastItem = type;
            hud.GetName();
            EXPECT_STREQ(hud.LastItemName, n.name) << type << " after " << n.type;
        }
    }
}

} // namespace
