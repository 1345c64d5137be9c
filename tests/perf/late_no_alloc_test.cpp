// No heap allocation per frame in the late game either: the ball rolling on
// from weight 800, weight 2000 and the end of the checker's route, carrying
// up to every prop of the town.
#include "tests/perf/alloc_phases.h"
#include "tests/perf/late_route.h"

#include "platform/dinput/dikeys.h"
#include "tools/bench/late_scenes.h"

#include <gtest/gtest.h>

namespace {

const perf::Phase PHASES[] = {
    {"weight 800, rolling", scenes::Weight800, {DIK_W, DIK_D}, perf::Always},
    {"weight 2000, rolling", scenes::Weight2000, {DIK_W, DIK_D}, perf::Always},
    {"route's end, rolling", scenes::RouteEnd, {DIK_W, DIK_D}, perf::Always}};

TEST(PerfAllocations, NoneInTheLateGame) {
    ASSERT_TRUE(perf::LoadLateRoute());
    perf::ExpectNoAllocations(PHASES, sizeof PHASES / sizeof PHASES[0]);
}

} // namespace
