// The ball's growth: the weight each prop type adds, in single precision.
#include "tests/kit/world.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

class CoreCollision : public core::FreshWorld {};

TEST_F(CoreCollision, WeightGrowsByTheTypesIncrementInSinglePrecision) {
    PelegesoMgr->AddWeight(3);
    EXPECT_EQ(ThePelegeso.Weight, 26.6f);
    for (int type : {16, 25}) {
        ThePelegeso.Weight = 10.0f;
        PelegesoMgr->AddWeight(type);
        EXPECT_EQ(ThePelegeso.Weight, 10.0f + 0.4f) << type;
    }
    for (int type : {2, 36, -1, 0, 48, INT_MAX, INT_MIN}) {
        ThePelegeso.Weight = 10.0f;
        PelegesoMgr->AddWeight(type);
        EXPECT_EQ(ThePelegeso.Weight, 10.0f) << type;
    }
    ThePelegeso.Weight = 0.0f;
    for (int type : {14, 16, 17})
        PelegesoMgr->AddWeight(type);
    EXPECT_EQ(ThePelegeso.Weight, 3.7f);

    // Every type once: catches a wrong entry anywhere in the table.
    ThePelegeso.Weight = 0.0f;
    for (int type = 3; type <= 35; ++type)
        PelegesoMgr->AddWeight(type);
    const double total = 26.6 * 7 + 22.0 + 21.6 * 3 + 2.1 + 6.6 + 0.4 + 1.2 + 5.2 + 5.7 + 9.2 +
                         2.2 + 12.2 + 17.2 + 7.7 + 0.4 + 8.0 + 26.6 + 42.1 * 2 + 31.0 + 26.6 + 1.4 +
                         22.3 * 2 + 19.2;
    EXPECT_NEAR(ThePelegeso.Weight, total, 1e-3);
}

} // namespace
