// No heap allocation per frame: the whole title script and 150 frames of its
// overlay, then 150 frames of play with the ball rolling through the town,
// after start-up, allocate nothing on the game's thread from the game's own
// code (allocations Mesa, Xlib or SDL make for their own ends inside a GL call
// or a buffer swap are theirs, see alloc_counter.h).
#include "tests/perf/alloc_phases.h"

#include "platform/dinput/dikeys.h"
#include "shell/main.h"
#include "tests/kit/kit.h"
#include "tests/perf/alloc_counter.h"
#include "tools/bench/scenes.h"

#include <SDL.h>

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

// Bursts of window events, far more than fit in one block of a queue that
// grows and shrinks as it is read, pass through the message queue without
// a heap allocation once it has held the first burst.
TEST(PerfAllocations, NoneForBurstsOfWindowMessages) {
    constexpr int BURST = 64, WARM_UP = 5, COUNTED = 100;
    kit::FakeClock clock;
    kit::GameRun run;
    long allocations = -1;
    run.onFrame = [&](int frame) {
        if (frame == WARM_UP)
            perf::StartCountingAllocations();
        if (frame == WARM_UP + COUNTED) {
            allocations = perf::StopCountingAllocations();
            if (allocations > 0)
                perf::PrintFirstAllocation();
            return false;
        }
        // F13 is bound to nothing; its messages reach the window procedure.
        for (int i = 0; i < BURST; ++i) {
            SDL_Event e{};
            e.type = i % 2 ? SDL_KEYUP : SDL_KEYDOWN;
            e.key.keysym.scancode = SDL_SCANCODE_F13;
            SDL_PushEvent(&e);
        }
        return true;
    };
    run.Run();
    EXPECT_EQ(allocations, 0) << "heap allocations (the first one's stack is above)";
}

} // namespace
