// The size gate: the weight a ball needs before it can take a prop of a type.
#include "tests/kit/world.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

class CoreCollision : public core::FreshWorld {};

// Types are grouped by their shared threshold. Each one is checked one step below its threshold,
// where it must be refused, and exactly at it, where it must pass.
TEST_F(CoreCollision, SizeGatesFollowTheThresholdTable) {
    struct {
        std::vector<int> types;
        float threshold;
    } gates[] = {
        {{15}, 110},         {{19, 22}, 150},
        {{20}, 200},         {{24, 26}, 220},
        {{23}, 330},         {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 27, 31, 33, 34, 35}, 800},
        {{28, 29, 30}, 2000}};
    for (const auto& gate : gates) {
        for (int type : gate.types) {
            ThePelegeso.Weight = std::nextafter(gate.threshold, 0.0f);
            EXPECT_FALSE(ObjectsMgr->isBigEnough(type)) << type;
            ThePelegeso.Weight = gate.threshold;
            EXPECT_TRUE(ObjectsMgr->isBigEnough(type)) << type;
        }
    }
    // A weight well below the gate, not just one step under it, is also refused: 100 against the
    // 110 of type 15.
    ThePelegeso.Weight = 100;
    EXPECT_FALSE(ObjectsMgr->isBigEnough(15));
    // At weight 0, every type without a gate passes, both inside the table (14, 16, 17...) and
    // outside it.
    ThePelegeso.Weight = 0;
    for (int type : {-1, 0, 1, 2, 14, 16, 17, 18, 21, 25, 32, 36, 48, 1000})
        EXPECT_TRUE(ObjectsMgr->isBigEnough(type)) << type;
}

} // namespace
