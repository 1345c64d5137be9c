/*
 * Drives one GameRun through a list of phases with a single frame callback. On a phase's first
 * frame, its set function runs and its keys are fed. Allocation counting starts WARM_UP frames
 * later. The phase ends after COUNTED frames that counts() accepts, or at MAX_PHASE_FRAMES frames,
 * whichever comes first. Returning false after the last phase quits the game.
 */
#include "tests/perf/alloc_phases.h"

#include "tests/kit/kit.h"
#include "tests/perf/alloc_counter.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace perf {
namespace {

constexpr int WARM_UP = 10;
constexpr int COUNTED = 150;
// The title script takes 590 frames; it must end well before this.
constexpr int MAX_PHASE_FRAMES = 1000;

} // namespace

bool Always() {
    return true;
}

void ExpectNoAllocations(const Phase* phases, int count) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    std::vector<long> allocations(static_cast<size_t>(count));
    std::vector<int> countedFrames(static_cast<size_t>(count));
    int phase = 0, step = 0;
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [&](int) {
        const Phase& now = phases[phase];
        if (step == 0) {
            now.set();
            kit::FeedKeys(now.keys);
        } else if (step == WARM_UP) {
            StartCountingAllocations();
        } else if (step > WARM_UP && now.counts()) {
            ++countedFrames[phase];
        }
        ++step;
        // With counts always true, counting starts on step 10 and the 150th counted frame is step
        // 160, which ends the phase.
        if (countedFrames[phase] < COUNTED && step < MAX_PHASE_FRAMES)
            return true;
        // Counting stops even when the frame cap ended the phase, so the shortfall shows in
        // countedFrames.
        allocations[phase] = StopCountingAllocations();
        if (allocations[phase] > 0)
            PrintFirstAllocation();
        step = 0;
        return ++phase < count;
    };
    run.Run();
    // A run that returned before the last phase ended leaves phase below count.
    ASSERT_EQ(phase, count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(countedFrames[i], COUNTED) << phases[i].name;
        EXPECT_EQ(allocations[i], 0) << phases[i].name << ": heap allocations (the first one's "
                                     << "stack is above)";
    }
}

} // namespace perf
