// The frame wait and the inactive loop's wait: they sleep under the real
// clock, never under a scripted one, and a frame still lasts at least 12 ms
// by the tick count.
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Far longer than any wait that returns at once takes, even on a busy machine.
constexpr DWORD LONG_WAIT = 10000;
constexpr double AT_ONCE_MS = LONG_WAIT / 2.0;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

TEST(Pacing, AScriptedClockNeverSleepsForRealNorReadsTheClockToWait) {
    kit::FakeClock clock(1000, 1);
    kit::GameRun run;
    double frameWaitMs = -1.0, messageWaitMs = -1.0;
    uint32_t ticksRead = 1;
    run.onFrame = [&](int) {
        // Nothing pending, so the message wait would block for its whole time.
        MSG msg{};
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        const uint32_t before = clock.Now();
        auto start = std::chrono::steady_clock::now();
        SleepTicksSince(before, LONG_WAIT);
        frameWaitMs = MsSince(start);
        start = std::chrono::steady_clock::now();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, LONG_WAIT, QS_ALLINPUT);
        messageWaitMs = MsSince(start);
        ticksRead = clock.Now() - before;
        return false;
    };
    run.Run();
    EXPECT_LT(frameWaitMs, AT_ONCE_MS);
    EXPECT_LT(messageWaitMs, AT_ONCE_MS);
    EXPECT_EQ(ticksRead, 0u) << "each read of a scripted clock moves it on";
}

struct FrameWaitCase {
    const char* name;
    int32_t startFromNow; // the frame's start tick, relative to the clock now
    DWORD ms;
    bool sleeps;
};

void PrintTo(const FrameWaitCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameWait : public testing::TestWithParam<FrameWaitCase> {};

// Under the real clock the wait sleeps until shortly before the frame's end,
// never past a frame that is over, and never through the tick's wrap as if
// the frame had 2^32 ms still to go.
TEST_P(FrameWait, SleepsOnlyWhatIsLeftOfTheFrame) {
    const FrameWaitCase& c = GetParam();
    const DWORD start = GetTickCount() + static_cast<DWORD>(c.startFromNow);
    const auto begun = std::chrono::steady_clock::now();
    SleepTicksSince(start, c.ms);
    const double ms = MsSince(begun);
    if (c.sleeps) {
        // It ends at most a millisecond before the tick that ends the frame.
        EXPECT_GE(GetTickCount() - start, c.ms - 1);
    } else {
        EXPECT_LT(ms, AT_ONCE_MS);
    }
}

// The benchmark's watch on the clock sees every look the game takes at it,
// the wait's included, and leaves the clock and the sleep real.
TEST(Pacing, AClockWatchSeesEachLookAndTheWaitStillSleeps) {
    int looks = 0;
    seam::SetClockWatch([&] { ++looks; });
    const DWORD start = GetTickCount();
    SleepTicksSince(start, 12);
    const DWORD end = GetTickCount();
    seam::SetClockWatch(nullptr);
    EXPECT_EQ(looks, 3);
    EXPECT_GE(end - start, 11u) << "it slept as it does unwatched";
}

INSTANTIATE_TEST_SUITE_P(
    RealClock, FrameWait,
    testing::Values(FrameWaitCase{"JustBegun", 0, 12, true},
                    FrameWaitCase{"HalfOver", -6, 12, true},
                    FrameWaitCase{"Over", -20000, LONG_WAIT, false},
                    FrameWaitCase{"StartAheadOfTheClock", 1, LONG_WAIT, false}),
    [](const testing::TestParamInfo<FrameWaitCase>& info) { return info.param.name; });

TEST(Pacing, UnderTheRealClockFramesLastAtLeast12MillisecondsAndTheWaitSleeps) {
    std::vector<uint32_t> starts;
    int swapInterval = -1;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        if (frame == 2) {
            seam::SetCallLogging(true);
            swapInterval = SDL_GL_GetSwapInterval();
        }
        starts.push_back(Main.FrameStartTick);
        return frame < 12;
    };
    run.Run();
    seam::SetCallLogging(false);
    ASSERT_EQ(starts.size(), 12u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], FRAME_TICKS) << "frame " << i;
    EXPECT_GE(kit::Calls("SleepTicksSince"), 10) << "every frame asks the layer to sleep";
    EXPECT_EQ(kit::Calls("MsgWaitForMultipleObjects"), 0) << "an active loop waits for no message";
    EXPECT_EQ(swapInterval, 0) << "a swap that waits for the display slows the game";
    seam::ClearCallLog();
}

} // namespace
