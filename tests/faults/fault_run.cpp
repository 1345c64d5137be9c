/*
 * Runs the game in a display of its own and steers it from a per-frame callback: it waits in the
 * title for `title` counted frames, then holds Return until play begins, then plays a 120-frame
 * cycle of keys for `play` frames. The caller's `during` sees every frame and can end the run by
 * returning false. A run whose Return never leads into play stops START_FRAMES frames later. The
 * result gathers the frame counts, the message boxes shown before play, and the exit value.
 */
#include "tests/faults/fault_run.h"

#include "platform/dinput/dinput.h"
#include "shell/main.h"
#include "tests/input/own_display.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Frames the game may stay in the title once Return is held before the run gives up on reaching
// play.
constexpr int START_FRAMES = 500;

// A few seconds of play, repeated: steering, zoom and tilt keys in turn.
void PlayKeys(int frame) {
    // Each key set lasts 20 frames, and cases 0 and 1 give 40 frames of W. For example, play frame
    // 45 gives 45/20 = 2, so W and A are held.
    switch ((frame / 20) % 6) {
    case 0:
    case 1:
        kit::FeedKeys({DIK_W});
        break;
    case 2:
        kit::FeedKeys({DIK_W, DIK_A});
        break;
    case 3:
        kit::FeedKeys({DIK_Q, DIK_I});
        break;
    case 4:
        kit::FeedKeys({DIK_S, DIK_D});
        break;
    default:
        kit::FeedKeys({DIK_E, DIK_K});
        break;
    }
}

} // namespace

FaultRun RunTitleAndPlay(int title, int play, const std::function<bool(int)>& during) {
    FaultRun result;
    OwnDisplay display;
    if (!display.Error().empty()) {
        ADD_FAILURE() << display.Error();
        return result;
    }
    // Overwrite 0 keeps any driver the caller has already set, as the no-audio test does before
    // calling this.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    kit::FakeClock clock;
    kit::GameRun run;
    int entered = 0;
    run.onFrame = [&](int frame) {
        // Title and play frames are counted from the focus on, however late it came.
        if (frame == 1 && !kit::AwaitInputFocus()) {
            ADD_FAILURE() << "the game window never had the input focus";
            return false;
        }
        if (Main.GameState == GAME_STATE_TITLE) {
            ++result.titleFrames;
            // Reached once, and only when `title` is at least 1; a title of 0 never sends Return.
            // `entered` keeps that frame number, and 0 means not yet.
            if (result.titleFrames == title) {
                entered = frame;
                result.boxesBeforePlay = run.boxes.size();
            }
            if (entered)
                kit::FeedKeys({DIK_RETURN});
            else
                kit::FeedKeys({});
        } else {
            ++result.playFrames;
            PlayKeys(result.playFrames);
        }
        // Checked before the end tests, so `during` also sees the frame that ends the run.
        if (during && !during(frame))
            return false;
        // Only a held Return that has not left the title for more than START_FRAMES frames is
        // given more time.
        if (entered && Main.GameState == GAME_STATE_TITLE && frame - entered > START_FRAMES)
            return false;
        // With play 60, the frame that brings playFrames to 60 returns false, so exactly 60 play
        // frames are counted.
        return result.playFrames < play;
    };
    result.exitValue = run.Run();
    result.boxes = run.boxes;
    // Releases every key so none stays held into the next test.
    kit::FeedKeys({});
    return result;
}
