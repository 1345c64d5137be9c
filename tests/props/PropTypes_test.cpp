// The table of prop types read through the three operations that use it: the
// size gate, the ball's growth and the HUD's name.
#include "tests/kit/world.h"

#include "hud/CHud.h"
#include "props/PropTypes.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One expected row of the table: a prop type, the name the HUD shows for it, the weight the ball
// needs before it can take it, and the weight taking it adds.
struct Row {
    int type;
    const char* name;
    float needed;
    float added;
};

// Each type from 3 to 35 appears once; a needed weight of 0 stands for a type with no size gate.
const Row ROWS[] = {
    {3, "Bakery", 800, 26.6f},       {4, "Drug Store", 800, 26.6f},
    {5, "Hotel", 800, 26.6f},        {6, "Zoze Variz", 800, 26.6f},
    {7, "Police HQ", 800, 26.6f},    {8, "Building 1", 800, 26.6f},
    {9, "Building 2", 800, 26.6f},   {10, "Arcade", 800, 22.0f},
    {11, "Side 1", 800, 21.6f},      {12, "Side 2", 800, 21.6f},
    {13, "Game Side", 800, 21.6f},   {14, "Bush", 0, 2.1f},
    {15, "Big Bush", 110, 6.6f},     {16, "Fence", 0, 0.4f},
    {17, "Garbage", 0, 1.2f},        {18, "Hotel Sign", 0, 5.2f},
    {19, "Big Sign", 150, 5.7f},     {20, "Mayor Sign", 200, 9.2f},
    {21, "Small Sign", 0, 2.2f},     {22, "Town Name", 150, 12.2f},
    {23, "Tree", 330, 17.2f},        {24, "Fence 2", 220, 7.7f},
    {25, "Fence 3", 0, 0.4f},        {26, "Fence 4", 220, 8.0f},
    {27, "Side 3", 800, 26.6f},      {28, "Hospital", 2000, 42.1f},
    {29, "Hosp. Back", 2000, 42.1f}, {30, "Hosp. Side", 2000, 31.0f},
    {31, "Side 4", 800, 26.6f},      {32, "Small Bush", 0, 1.4f},
    {33, "Burger", 800, 22.3f},      {34, "Burger Back", 800, 22.3f},
    {35, "Burger Side", 800, 19.2f},
};

// Google Test builds a new fixture object for each test, so each test starts from a freshly
// constructed CHud.
class PropTypes : public core::FreshWorld {
  protected:
    CHud hud;
};

TEST_F(PropTypes, EveryRowGatesGrowsAndNames) {
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.name);
        // nextafter toward 0 gives the largest float below the threshold, so an 800 gate must
        // refuse. For a needed weight of 0 it returns 0 itself, so that type must be accepted.
        ThePelegeso.Weight = std::nextafter(row.needed, 0.0f);
        EXPECT_EQ(ObjectsMgr->isBigEnough(row.type), row.needed == 0.0f);
        ThePelegeso.Weight = row.needed;
        EXPECT_TRUE(ObjectsMgr->isBigEnough(row.type));

        // A nonzero starting weight shows that AddWeight adds to the weight rather than setting
        // it. Both sides compute 10 plus the row's value in float, so the exact comparison holds.
        ThePelegeso.Weight = 10.0f;
        PelegesoMgr->AddWeight(row.type);
        EXPECT_EQ(ThePelegeso.Weight, 10.0f + row.added);

        hud.LastItem = row.type;
        // The name is cleared first so that a name left over from the previous row cannot pass.
        hud.LastItemName = nullptr;
        hud.GetName();
        EXPECT_STREQ(hud.LastItemName, row.name);
    }
}

TEST_F(PropTypes, TypesOutsideTheTableAreFreeAddNothingAndHaveNoName) {
    // The values lie just outside both ends of the table (2 and 36) and at the extremes of int.
    for (int type : {INT_MIN, -1, 0, 1, 2, 36, 48, 63, INT_MAX}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(FindPropType(type), nullptr);
        // With a weight of 0, the gate passes only if no threshold applies to the type.
        ThePelegeso.Weight = 0.0f;
        EXPECT_TRUE(ObjectsMgr->isBigEnough(type));
        PelegesoMgr->AddWeight(type);
        EXPECT_EQ(ThePelegeso.Weight, 0.0f);
        hud.LastItem = type;
        // The "before" sentinel shows that GetName leaves the name untouched for a type it does
        // not know.
        hud.LastItemName = "before";
        hud.GetName();
        EXPECT_STREQ(hud.LastItemName, "before");
    }
}

} // namespace
