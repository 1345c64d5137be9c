// The main loop run for real: one pass draws the frame, tests Escape, swaps,
// reads the input and runs the step of its state.
#include "platform/dinput/dikeys.h"
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/input/own_display.h"
#include "tests/kit/kit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// One pass of the loop draws the frame, tests Escape as the previous pass
// read it and swaps only without it, then reads the input and runs the step
// of its state (in the title: Enter starts play) in any case.
TEST(Shell, AnEscapeFrameIsNotSwappedWhileInputAndTheStateStepStillRun) {
    // The keyboard is read only while the window has the focus: no other
    // test's window may take it.
    const OwnDisplay display;
    ASSERT_EQ(display.Error(), "");
    constexpr int ESCAPE_FRAME = 3;
    uint32_t now = 1000;
    bool pressEnter = false;
    // The clock is read as the next pass draws its frame: Enter goes down
    // then, after that pass's Escape test has its keys but before its input read.
    seam::SetTickSource([&] {
        if (pressEnter && kit::Calls("PeekMessageA") > 0) {
            kit::FeedKeys({DIK_ESCAPE, DIK_RETURN});
            pressEnter = false;
        }
        return now++;
    });
    uint32_t lastSwappedStart = 0;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        EXPECT_EQ(Main.GameState, GAME_STATE_TITLE);
        if (frame < ESCAPE_FRAME)
            return true;
        // Read by the input update after this swap; Escape ends the next pass.
        kit::FeedKeys({DIK_ESCAPE});
        pressEnter = true;
        lastSwappedStart = Main.FrameStartTick;
        seam::SetCallLogging(true);
        return frame < 50;
    };
    EXPECT_EQ(run.Run(), 0);
    seam::SetCallLogging(false);
    seam::SetTickSource(nullptr);
    seam::SetKeyFeed(false);

    EXPECT_EQ(run.frames, ESCAPE_FRAME) << "the frame after Escape was read is not swapped";
    EXPECT_GT(Main.FrameStartTick, lastSwappedStart) << "that frame was drawn";
    EXPECT_EQ(Main.GameState, GAME_STATE_PLAYING) << "the title's step ran after the input read";
    const auto& log = seam::CallLog();
    const size_t escapePass =
        static_cast<size_t>(std::find(log.begin(), log.end(), "PeekMessageA") - log.begin());
    const size_t teardown =
        static_cast<size_t>(std::find(log.begin(), log.end(), "wglMakeCurrent") - log.begin());
    ASSERT_LT(escapePass, teardown);
    const long readsPerUpdate = kit::Calls("IDirectInputDevice8A::GetDeviceState", 0) -
                                kit::Calls("IDirectInputDevice8A::GetDeviceState", escapePass);
    EXPECT_GT(readsPerUpdate, 0);
    EXPECT_EQ(kit::Calls("IDirectInputDevice8A::GetDeviceState", escapePass), readsPerUpdate)
        << "one input update in the Escape pass";
    EXPECT_EQ(kit::Calls("SwapBuffers", escapePass), 0);
}

} // namespace
