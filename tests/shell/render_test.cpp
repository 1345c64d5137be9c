// The frame's pacing under a scripted clock: every frame lasts at least 12 ms
// by the tick count, even across a wrap of the tick count, and is finished
// before its wait.
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct PacingCase {
    const char* name;
    uint32_t start;
};

void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.name;
}

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, FramesLastAtLeast12MillisecondsEvenAcrossATickWrap) {
    kit::FakeClock clock(GetParam().start, 1);
    std::vector<uint32_t> starts;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        starts.push_back(Main.FrameStartTick);
        return frame < 8;
    };
    run.Run();
    ASSERT_EQ(starts.size(), 8u);
    for (size_t i = 1; i < starts.size(); ++i) {
        const uint32_t gap = starts[i] - starts[i - 1];
        EXPECT_GE(gap, 12u) << "frame " << i;
        EXPECT_LT(gap, 40u) << "frame " << i << " stalled";
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, Pacing,
                         ::testing::Values(PacingCase{"Plain", 1000},
                                           PacingCase{"Wrapping", 0xFFFFFFC0u}),
                         [](const ::testing::TestParamInfo<PacingCase>& info) {
                             return info.param.name;
                         });

// The frame is handed over whole before the wait, so the wait, not the swap,
// holds the renderer's work; the swap comes after the wait.
TEST(Pacing, EachFrameIsFinishedBeforeItsWaitAndSwappedAfterIt) {
    kit::FakeClock clock(1000, 1);
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        seam::SetCallLogging(true); // from inside the first frame's swap
        return frame < 4;
    };
    run.Run();
    seam::SetCallLogging(false);
    std::vector<std::string> order;
    for (const std::string& op : seam::CallLog())
        if (op == "FinishFrame" || op == "SleepTicksSince" || op == "SwapBuffers")
            order.push_back(op);
    std::vector<std::string> expected;
    for (int frame = 2; frame <= 4; ++frame)
        expected.insert(expected.end(), {"FinishFrame", "SleepTicksSince", "SwapBuffers"});
    EXPECT_EQ(order, expected);
}

} // namespace
