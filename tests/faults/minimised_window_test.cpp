// The window minimised and restored, in the title and in play: while it is
// minimised no frame is drawn and held keys do nothing; once it is back the
// game draws and takes keys again, and goes on to the end of the run.
#include "camera/camera.h"
#include "platform/dinput/dikeys.h"
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/faults/fault_run.h"
#include "tests/faults/window_manager.h"
#include "tests/input/own_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MINIMISED_PASSES = 30;
constexpr int PLAY_AFTER = 30; // frames of play and steering once the window is back
// The window events come from the X server in its own time, many frames late
// on a busy machine: only an event that never comes reaches this.
constexpr auto EVENT_LIMIT = std::chrono::seconds(60);

struct When {
    const char* name;
    int gameState;
};

void PrintTo(const When& when, std::ostream* out) {
    *out << when.name;
}

class MinimisedWindow : public testing::TestWithParam<When> {};

TEST_P(MinimisedWindow, DrawsNothingTakesNoKeysAndComesBack) {
    enum Phase { BEFORE, MINIMISING, MINIMISED, RESTORING, DONE } phase = BEFORE;
    Clock::time_point phaseStart;
    int minimisedPasses = 0, doneFrames = 0;
    uint32_t lastFrameTick = 0;
    structCamera camera{};
    bool stillWhileMinimised = true, drewWhileMinimised = false, movedAfter = false;

    const bool inTitle = GetParam().gameState == GAME_STATE_TITLE;
    // Play goes on until the window is back and steered, however long that takes.
    const FaultRun run = RunTitleAndPlay(inTitle ? 120 : 5, 1 << 30, [&](int frame) {
        if ((phase == MINIMISING || phase == RESTORING) && Clock::now() - phaseStart > EVENT_LIMIT)
            return false; // the window event never came
        switch (phase) {
        case BEFORE:
            if (Main.GameState == GetParam().gameState && frame > 3) {
                EXPECT_TRUE(wm::Minimise());
                phase = MINIMISING;
                phaseStart = Clock::now();
            }
            break;
        case MINIMISING:
            if (!Main.Active) {
                lastFrameTick = Main.FrameStartTick;
                camera = TheCamera;
                phase = MINIMISED;
            }
            break;
        case MINIMISED:
            drewWhileMinimised |= Main.FrameStartTick != lastFrameTick;
            stillWhileMinimised &= std::memcmp(&camera, &TheCamera, sizeof camera) == 0;
            if (++minimisedPasses == MINIMISED_PASSES) {
                EXPECT_TRUE(wm::Restore());
                phase = RESTORING;
                phaseStart = Clock::now();
            }
            break;
        case RESTORING:
            if (Main.Active && Main.FrameStartTick != lastFrameTick) {
                camera = TheCamera;
                phase = DONE;
            }
            break;
        case DONE:
            movedAfter |= std::memcmp(&camera, &TheCamera, sizeof camera) != 0;
            return Main.GameState != GAME_STATE_PLAYING || ++doneFrames < PLAY_AFTER;
        }
        return true;
    });
    EXPECT_EQ(phase, DONE);
    EXPECT_EQ(minimisedPasses, MINIMISED_PASSES);
    EXPECT_FALSE(drewWhileMinimised);
    EXPECT_TRUE(stillWhileMinimised) << "a held key moved the ball while minimised";
    EXPECT_EQ(run.exitValue, 0);
    EXPECT_EQ(run.boxes.size(), 1u);
    // The run went on: from the title into play, or on with play.
    EXPECT_EQ(Main.GameState, GAME_STATE_PLAYING);
    if (!inTitle) {
        EXPECT_TRUE(movedAfter) << "keys did nothing after the window came back";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, MinimisedWindow,
                         testing::Values(When{"InTheTitle", GAME_STATE_TITLE},
                                         When{"InPlay", GAME_STATE_PLAYING}),
                         [](const testing::TestParamInfo<When>& info) {
                             return std::string(info.param.name);
                         });

// Under the real clock, while minimised, the loop waits for each message or
// for a frame's length before a pass, so it passes no faster than its pace.
TEST(MinimisedLoop, PassesAtMostOncePerMessageOrFrameLengthAndMovesNothing) {
    using Clock = std::chrono::steady_clock;
    constexpr int MINIMISED_MS = 400;
    const OwnDisplay display;
    ASSERT_EQ(display.Error(), "");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    enum Phase { STARTING, MINIMISING, MINIMISED } phase = STARTING;
    int playFrames = 0, minimisingPasses = 0, passes = 0;
    uint32_t lastFrameTick = 0;
    structCamera camera{};
    bool still = true;
    Clock::time_point since;
    double minimisedMs = 0.0;

    kit::GameRun run;
    int began = 0;
    run.onFrame = kit::UntilPlay(
        [&](int) {
            switch (phase) {
            case STARTING:
                if (++playFrames < 10) {
                    kit::FeedKeys({DIK_W}); // held on while minimised
                } else {
                    EXPECT_TRUE(wm::Minimise());
                    phase = MINIMISING;
                }
                return true;
            case MINIMISING:
                if (Main.Active)
                    return ++minimisingPasses < 5000; // the window event never came
                lastFrameTick = Main.FrameStartTick;
                camera = TheCamera;
                seam::SetCallLogging(true);
                seam::ClearCallLog();
                since = Clock::now();
                phase = MINIMISED;
                return true;
            case MINIMISED:
                ++passes;
                still &= std::memcmp(&camera, &TheCamera, sizeof camera) == 0;
                minimisedMs =
                    std::chrono::duration<double, std::milli>(Clock::now() - since).count();
                return minimisedMs < MINIMISED_MS;
            }
            return false;
        },
        &began);
    EXPECT_EQ(run.Run(), 0);
    ASSERT_GT(began, 0) << "play never began";
    seam::SetCallLogging(false);
    kit::FeedKeys({});
    ASSERT_EQ(phase, MINIMISED);
    const long messages = kit::Calls("DispatchMessageA");
    seam::ClearCallLog();
    EXPECT_EQ(Main.FrameStartTick, lastFrameTick) << "a frame was drawn while minimised";
    EXPECT_TRUE(still) << "a held key moved the ball while minimised";
    // A wait may end a little early by SDL's millisecond clock: count 11 ms.
    EXPECT_LE(passes, messages + static_cast<long>(minimisedMs / 11.0) + 2)
        << passes << " passes and " << messages << " messages in " << minimisedMs << " ms";
    EXPECT_GT(passes, 0);
}

} // namespace
