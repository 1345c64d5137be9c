#include "props/PropTypes.h"

namespace {

constexpr int FIRST_TYPE = 3;

constexpr PropType PROP_TYPES[] = {
    // type, name, weight needed, weight added
    {3, "Bakery", 800.0f, 26.6f},       // building front
    {4, "Drug Store", 800.0f, 26.6f},   // building front
    {5, "Hotel", 800.0f, 26.6f},        // building front
    {6, "Zoze Variz", 800.0f, 26.6f},   // building front
    {7, "Police HQ", 800.0f, 26.6f},    // building front
    {8, "Building 1", 800.0f, 26.6f},   // building front
    {9, "Building 2", 800.0f, 26.6f},   // building front
    {10, "Arcade", 800.0f, 22.0f},      // arcade front
    {11, "Side 1", 800.0f, 21.6f},      // building side
    {12, "Side 2", 800.0f, 21.6f},      // building side
    {13, "Game Side", 800.0f, 21.6f},   // arcade side
    {14, "Bush", 0.0f, 2.1f},           // bush
    {15, "Big Bush", 110.0f, 6.6f},     // big bush
    {16, "Fence", 0.0f, 0.4f},          // fence
    {17, "Garbage", 0.0f, 1.2f},        // rubbish
    {18, "Hotel Sign", 0.0f, 5.2f},     // sign
    {19, "Big Sign", 150.0f, 5.7f},     // big sign
    {20, "Mayor Sign", 200.0f, 9.2f},   // sign
    {21, "Small Sign", 0.0f, 2.2f},     // small sign
    {22, "Town Name", 150.0f, 12.2f},   // town flag
    {23, "Tree", 330.0f, 17.2f},        // tree
    {24, "Fence 2", 220.0f, 7.7f},      // heavy fence
    {25, "Fence 3", 0.0f, 0.4f},        // fence
    {26, "Fence 4", 220.0f, 8.0f},      // heavy fence
    {27, "Side 3", 800.0f, 26.6f},      // building side
    {28, "Hospital", 2000.0f, 42.1f},   // hospital front
    {29, "Hosp. Back", 2000.0f, 42.1f}, // hospital back
    {30, "Hosp. Side", 2000.0f, 31.0f}, // hospital side
    {31, "Side 4", 800.0f, 26.6f},      // building side
    {32, "Small Bush", 0.0f, 1.4f},     // small bush
    {33, "Burger", 800.0f, 22.3f},      // burger shop front
    {34, "Burger Back", 800.0f, 22.3f}, // burger shop back
    {35, "Burger Side", 800.0f, 19.2f}, // burger shop side
};

constexpr int TYPE_COUNT = static_cast<int>(sizeof PROP_TYPES / sizeof PROP_TYPES[0]);

constexpr bool RowsInOrder() {
    for (int i = 0; i < TYPE_COUNT; ++i)
        if (PROP_TYPES[i].Type != FIRST_TYPE + i)
            return false;
    return true;
}
static_assert(RowsInOrder(), "one row per type, in order from the first");

} // namespace

const PropType* FindPropType(int type) {
    // Compared before subtracting: a type read from the prop file may be any int.
    if (type < FIRST_TYPE || type - FIRST_TYPE >= TYPE_COUNT)
        return nullptr;
    return &PROP_TYPES[type - FIRST_TYPE];
}
