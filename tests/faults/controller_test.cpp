// Game controllers coming and going: unplugged and plugged in again a
// hundred times in play, while the game starts and in the title, and with
// mapping files that are garbage. The game runs on, nothing moves while no
// controller is attached, and a controller steers once it stays.
#include "camera/camera.h"
#include "input/CGamepad.h"
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/faults/fault_run.h"
#include "tests/input/own_display.h"
#include "tests/input/virtual_pad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int CYCLES = 100;
constexpr int STEERING_FRAMES = 30;

long AcquireCalls() {
    return kit::Calls("IDirectInputDevice8A::Acquire");
}

TEST(UnpluggedController, AHundredTimesInPlayAndItSteersOnceItIsBack) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Ok());
    int cycles = 0, steering = 0;
    long acquiresBefore = 0, acquiresAfter = 0;
    float headingBefore = 0.0f, headingUnplugged = 0.0f;
    const FaultRun run = RunTitleAndPlay(5, 1000, [&](int) {
        if (Main.GameState != GAME_STATE_PLAYING)
            return true;
        kit::FeedKeys({}); // only the controller steers
        if (cycles < CYCLES) {
            // Out on one pass, in on the next: each pass reads the controller.
            if (steering++ % 2 == 0) {
                if (cycles == 0) {
                    seam::SetCallLogging(true);
                    acquiresBefore = AcquireCalls();
                }
                pad.Unplug();
                headingUnplugged = TheCamera.RotX;
                return true;
            }
            EXPECT_FALSE(Main.GamepadPresent);
            EXPECT_FLOAT_EQ(TheCamera.RotX, headingUnplugged) << "turned with none attached";
            pad.PlugIn();
            pad.Sticks(0, -1000, 1000, 0); // the tracks opposed: turn right
            if (++cycles == CYCLES) {
                steering = 0;
                headingBefore = TheCamera.RotX;
            }
            return true;
        }
        if (steering == 1) {
            acquiresAfter = AcquireCalls();
            seam::SetCallLogging(false);
        }
        return ++steering < STEERING_FRAMES;
    });
    seam::SetCallLogging(false);
    EXPECT_EQ(run.exitValue, 0);
    EXPECT_EQ(cycles, CYCLES);
    EXPECT_TRUE(Main.GamepadPresent);
    EXPECT_EQ(run.boxes.size(), 1u);
    EXPECT_GE(acquiresAfter - acquiresBefore, CYCLES) << "a return went unnoticed";
    // Taken again on the first frame that finds it back, read from the next:
    // two degrees a frame for all but those first frames.
    EXPECT_GE(TheCamera.RotX - headingBefore, 2.0f * (STEERING_FRAMES - 3));
}

TEST(UnpluggedController, WhileTheGameStartsAndAHundredTimesInTheTitle) {
    const OwnDisplay display;
    ASSERT_EQ(display.Error(), "");
    constexpr int TITLE_CYCLES = 100, IDLE_FRAMES = 30;
    auto early = std::make_unique<VirtualPad>();
    std::unique_ptr<VirtualPad> pad;
    ASSERT_TRUE(early->Ok());
    kit::FakeClock clock;
    kit::GameRun run;
    run.answer = [&](const kit::Box&) {
        // Answering the start question: the one there goes, another comes.
        early.reset();
        pad = std::make_unique<VirtualPad>();
        pad->Sticks(0, -1000, 1000, 0);
        return IDNO;
    };
    int titleFrames = 0, playFrames = 0;
    bool presentAtStart = false;
    float heading = 0, turned = 0;
    run.onFrame = [&](int frame) {
        if (frame == 1)
            presentAtStart = Main.GamepadPresent;
        if (Main.GameState == GAME_STATE_TITLE) {
            // Out before the first read, then in and out on every frame.
            ++titleFrames;
            kit::FeedKeys({});
            if (titleFrames % 2 || titleFrames > 2 * TITLE_CYCLES)
                pad->Unplug();
            else
                pad->PlugIn();
            pad->Sticks(0, -1000, 1000, 0);
            // Enter once a title frame has found it gone.
            if (titleFrames > 2 * TITLE_CYCLES + 2)
                kit::FeedKeys({DIK_RETURN});
            return titleFrames < 2 * TITLE_CYCLES + 500;
        }
        kit::FeedKeys({});
        if (++playFrames == 1)
            heading = TheCamera.RotX;
        if (playFrames <= IDLE_FRAMES) {
            EXPECT_FALSE(Main.GamepadPresent);
            EXPECT_FLOAT_EQ(TheCamera.RotX, heading) << "turned with none attached";
            if (playFrames == IDLE_FRAMES)
                pad->PlugIn();
            pad->Sticks(0, -1000, 1000, 0);
            return true;
        }
        turned = TheCamera.RotX - heading;
        return playFrames < IDLE_FRAMES + 10;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_TRUE(presentAtStart) << "the one attached while the game started is taken";
    EXPECT_EQ(titleFrames, 2 * TITLE_CYCLES + 3) << "play began on the first Enter";
    EXPECT_EQ(playFrames, IDLE_FRAMES + 10);
    EXPECT_TRUE(Main.GamepadPresent);
    EXPECT_FLOAT_EQ(turned, 2.0f * 10) << "taken on the frame it came, two degrees a frame";
}

TEST(GarbageMappingFiles, AreIgnoredAndTheControllerSteers) {
    const std::string folder = kit::TempDir();
    std::ofstream(folder + "/file.txt", std::ios::binary) << "\x01\xff,,garbage:\n,start:b99";
    std::ofstream(folder + "/config.txt", std::ios::binary) << "not,a,mapping\n";
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", (folder + "/file.txt").c_str(), 1);
    setenv("SDL_GAMECONTROLLERCONFIG", (folder + "/config.txt").c_str(), 1);
    VirtualPad pad;
    ASSERT_TRUE(pad.Ok());
    pad.Sticks(0, -1000, 1000, 0);
    float heading = 0, turned = 0;
    int playFrames = 0;
    const FaultRun run = RunTitleAndPlay(5, 1000, [&](int) {
        if (Main.GameState != GAME_STATE_PLAYING)
            return true;
        kit::FeedKeys({});
        if (++playFrames == 1)
            heading = TheCamera.RotX;
        turned = TheCamera.RotX - heading;
        return playFrames < 20;
    });
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    EXPECT_EQ(run.exitValue, 0);
    EXPECT_TRUE(Main.GamepadPresent);
    EXPECT_FLOAT_EQ(turned, 2.0f * 19);
}

} // namespace
