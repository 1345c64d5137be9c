// No heap allocation per frame: the whole title script and 150 frames of its
// overlay, then 150 frames of play with the ball rolling through the town,
// after start-up, allocate nothing on the game's thread from the game's own
// code (allocations Mesa, Xlib or SDL make for their own ends inside a GL call
// or a buffer swap are theirs, see alloc_counter.h).
#include "tests/perf/alloc_phases.h"

#include "platform/dinput/dikeys.h"
#include "shell/main.h"
#include "tools/bench/scenes.h"

#include <gtest/gtest.h>

namespace {

bool OverlayShown() {
    return Main.TitleStep == 7;
}

// Forward and a right turn roll the ball in a circle, through pickups and push-backs.
const perf::Phase PHASES[] = {
    {"title, its script and then the overlay", scenes::Title, {}, OverlayShown},
    {"play, rolling", scenes::PlayStart, {DIK_W, DIK_D}, perf::Always}};

TEST(PerfAllocations, NoneAcrossTitleAndPlayFrames) {
    perf::ExpectNoAllocations(PHASES, sizeof PHASES / sizeof PHASES[0]);
}

} // namespace
