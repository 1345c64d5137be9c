// No heap allocation per frame: the whole title script and 150 frames of its
// overlay, then 150 frames of play with the ball rolling through the town,
// after start-up, allocate nothing on the game's thread from the game's own
// code (allocations Mesa, Xlib or SDL make for their own ends inside a GL call
// or a buffer swap are theirs, see alloc_counter.h).
#include "tests/perf/alloc_counter.h"

#include "platform/dinput/dikeys.h"
#include "shell/main.h"
#include "tests/kit/kit.h"
#include "tools/bench/scenes.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int WARM_UP = 10;
constexpr int COUNTED = 150;
// The title script takes 590 frames; it must end well before this.
constexpr int MAX_PHASE_FRAMES = 1000;

struct Phase {
    const char* name;
    void (*set)();
    // Keys held through the phase: forward and a right turn roll the ball in
    // a circle, through pickups and push-backs.
    std::initializer_list<uint8_t> keys;
    // True on the frames that count towards the COUNTED that end the phase.
    bool (*counts)();
};

bool OverlayShown() {
    return Main.TitleStep == 7;
}

bool Always() {
    return true;
}

const Phase PHASES[] = {{"title, its script and then the overlay", scenes::Title, {}, OverlayShown},
                        {"play, rolling", scenes::PlayStart, {DIK_W, DIK_D}, Always}};
constexpr int PHASE_COUNT = sizeof PHASES / sizeof PHASES[0];

TEST(PerfAllocations, NoneAcrossTitleAndPlayFrames) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    long allocations[PHASE_COUNT] = {};
    int countedFrames[PHASE_COUNT] = {};
    int phase = 0, step = 0;
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [&](int) {
        const Phase& now = PHASES[phase];
        if (step == 0) {
            now.set();
            kit::FeedKeys(now.keys);
        } else if (step == WARM_UP) {
            perf::StartCountingAllocations();
        } else if (step > WARM_UP && now.counts()) {
            ++countedFrames[phase];
        }
        ++step;
        if (countedFrames[phase] < COUNTED && step < MAX_PHASE_FRAMES)
            return true;
        allocations[phase] = perf::StopCountingAllocations();
        if (allocations[phase] > 0)
            perf::PrintFirstAllocation();
        step = 0;
        return ++phase < PHASE_COUNT;
    };
    run.Run();
    ASSERT_EQ(phase, PHASE_COUNT);
    for (int i = 0; i < PHASE_COUNT; ++i) {
        EXPECT_EQ(countedFrames[i], COUNTED) << PHASES[i].name;
        EXPECT_EQ(allocations[i], 0) << PHASES[i].name << ": heap allocations (the first one's "
                                     << "stack is above)";
    }
}

} // namespace
