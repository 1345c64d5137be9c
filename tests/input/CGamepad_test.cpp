// The gamepad: its set-up with both callbacks, and in the real loop the
// buttons, the stick rows with the town bounds, the tank turning, Start, and
// controllers plugged in and out while the game runs.
#include "ball/pelegeso.h"
#include "camera/CCameraMgr.h"
#include "camera/camera.h"
#include "hud/CHud.h"
#include "input/CGamepad.h"
#include "platform/seam.h"
#include "props/objects.h"
#include "shell/main.h"
#include "tests/input/own_display.h"
#include "tests/input/play_run.h"
#include "tests/input/virtual_pad.h"
#include "tests/kit/kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using kit::Calls;

// Set-up needs a window handle for the cooperative level, not a window.
class GamepadSetUp : public ::testing::Test {
  protected:
    void SetUp() override {
        Main.WindowHandle = reinterpret_cast<HWND>(&somewhere_);
        Main.InstanceHandle = GetModuleHandleA(nullptr);
    }
    // The gamepad left to Main's destructor must not log: the log is gone by then.
    void TearDown() override {
        seam::SetCallLogging(false);
        Main.WindowHandle = nullptr;
    }

  private:
    int somewhere_ = 0;
};

TEST_F(GamepadSetUp, WithoutAControllerThereIsNoGamepad) {
    seam::SetCallLogging(true);
    EXPECT_FALSE(Gamepad->Initialize());
    EXPECT_EQ(Gamepad->Device, nullptr);
    EXPECT_EQ(Gamepad->Caps.dwSize, 44u);
    EXPECT_EQ(Calls("IDirectInput8A::EnumDevices"), 1);
    seam::ClearCallLog();
    EXPECT_EQ(Gamepad->UpdateInputState(Main.WindowHandle), 0);
    EXPECT_TRUE(seam::CallLog().empty());
}

TEST_F(GamepadSetUp, TakesTheControllerAndGivesEveryAxisTheRange) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Ok());
    seam::SetCallLogging(true);
    ASSERT_TRUE(Gamepad->Initialize());
    ASSERT_NE(Gamepad->Device, nullptr);
    EXPECT_EQ(Gamepad->Caps.dwAxes, 4u);
    EXPECT_EQ(Gamepad->Caps.dwButtons, 15u);
    EXPECT_EQ(Calls("IDirectInputDevice8A::SetProperty"), 4);

    seam::ClearCallLog();
    delete Gamepad;
    Gamepad = nullptr;
    EXPECT_EQ(Calls("IDirectInputDevice8A::Unacquire"), 1);
}

TEST_F(GamepadSetUp, AnyFailingStepMeansNoGamepad) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Ok());
    const struct {
        const char* operation;
        bool deviceHeld; // a device taken before the failing step stays
    } cases[] = {
        {"DirectInput8Create", false},
        {"IDirectInput8A::EnumDevices", false},
        {"IDirectInput8A::CreateDevice", false},
        {"IDirectInputDevice8A::SetDataFormat", true},
        {"IDirectInputDevice8A::SetCooperativeLevel", true},
        {"IDirectInputDevice8A::GetCapabilities", true},
        {"IDirectInputDevice8A::EnumObjects", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        delete Gamepad;
        Gamepad = new CGamepad;
        seam::FailNextCall(c.operation);
        EXPECT_FALSE(Gamepad->Initialize());
        EXPECT_EQ(Gamepad->Device != nullptr, c.deviceHeld);
    }
}

TEST_F(GamepadSetUp, TheFirstControllerThatCanBeOpenedIsTaken) {
    VirtualPad first;        // fifteen buttons
    VirtualPad second(2, 1); // one button
    ASSERT_TRUE(first.Ok() && second.Ok());
    seam::SetCallLogging(true);
    seam::FailNextCall("IDirectInput8A::CreateDevice");
    ASSERT_TRUE(Gamepad->Initialize());
    EXPECT_EQ(Calls("IDirectInput8A::CreateDevice"), 2);
    EXPECT_EQ(Gamepad->Caps.dwButtons, 1u);
}

TEST_F(GamepadSetUp, ARefusedRangeEndsTheAxisListButNotTheSetUp) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Ok());
    seam::SetCallLogging(true);
    seam::FailNextCall("IDirectInputDevice8A::SetProperty");
    EXPECT_TRUE(Gamepad->Initialize());
    EXPECT_EQ(Calls("IDirectInputDevice8A::SetProperty"), 1);
}

// Frames in play for the controller to be acquired and read once.
constexpr int WARM_UP = 3;

// The real game on a display of its own, with a virtual controller attached
// before start-up.
class GamepadInPlay : public ::testing::Test {
  protected:
    explicit GamepadInPlay(int axes = 6, int buttons = 15) : pad_(axes, buttons) {}

    void SetUp() override {
        ASSERT_EQ(display_.Error(), "");
        ASSERT_TRUE(pad_.Ok()) << SDL_GetError();
    }

    OwnDisplay display_;
    VirtualPad pad_;
};

// A controller with the left stick and the south button only.
class SmallGamepadInPlay : public GamepadInPlay {
  protected:
    SmallGamepadInPlay() : GamepadInPlay(2, 1) {}
};

// Nothing in the town, so no collision pushes the ball back.
void EmptyTown() {
    for (structObjects& object : TheObjects)
        object.InWorld = 0;
}

struct PadCase {
    const char* what;
    int lX, lY, lZ, lRz;
    bool button0, button1;
    float startX, startZ;
    int direction;      // the last code issued, -1 for none
    float moveX, moveZ; // how far that frame moved the camera
    float rotX, viewZ;
};

constexpr float MID = 300.0f;      // well inside the town
constexpr float SIDE = 349.5f;     // one step short of the town's side edges
constexpr float FAR = 729.5f;      // one step short of its far edge
constexpr float NEAR = 0.5f;       // one step short of its near edge
constexpr float DIAG = 0.7071068f; // a diagonal step along either axis

// Heading 0: forward is +z, and a step to the left is +x in camera terms.
const PadCase PAD_CASES[] = {
    {"centred", 0, 0, 0, 0, false, false, 0, MID, -1, 0, 0, 0, -50},
    {"both forward at exactly -100 is centred", 0, -100, -100, 0, false, false, 0, MID, -1, 0, 0, 0,
     -50},
    {"both back at exactly 100 is centred", 0, 100, 100, 0, false, false, 0, MID, -1, 0, 0, 0, -50},
    {"both forward", 0, -1000, -1000, 0, false, false, 0, MID, DIR_FORWARD, 0, 1, 0, -50},
    {"both forward just past -100", 0, -101, -101, 0, false, false, 0, MID, DIR_FORWARD, 0, 1, 0,
     -50},
    {"both back", 0, 1000, 1000, 0, false, false, 0, MID, DIR_BACKWARD, 0, -1, 0, -50},
    {"back from the near edge: refused", 0, 1000, 1000, 0, false, false, 0, NEAR, -1, 0, 0, 0, -50},
    {"forward at the far edge: refused, no turn", 0, -1000, -1000, 0, false, false, 0, FAR, -1, 0,
     0, 0, -50},
    {"a refused diagonal takes no straight step", -1000, -1000, -1000, -1000, false, false, SIDE,
     MID, -1, 0, 0, 0, -50},
    {"forward and right at the side edge: refused", 1000, -1000, -1000, 1000, false, false, -SIDE,
     MID, -1, 0, 0, 0, -50},
    {"back and left at the near edge: refused", -1000, 1000, 1000, -1000, false, false, 0, NEAR, -1,
     0, 0, 0, -50},
    {"left at the side edge with the left track back: refused, no turn", -600, 1000, 0, -600, false,
     false, SIDE, MID, -1, 0, 0, 0, -50},
    {"right at the side edge with the right track forward: refused, no turn", 600, 0, -1000, 600,
     false, false, -SIDE, MID, -1, 0, 0, 0, -50},
    {"sideways at 400 does nothing", -400, 0, 0, -400, false, false, 0, MID, -1, 0, 0, 0, -50},
    {"sideways at exactly 500 does nothing", 500, 0, 0, 500, false, false, 0, MID, -1, 0, 0, 0,
     -50},
    {"left at 600", -600, 0, 0, -600, false, false, 0, MID, DIR_LEFT, 1, 0, 0, -50},
    {"right at 600", 600, 0, 0, 600, false, false, 0, MID, DIR_RIGHT, -1, 0, 0, -50},
    {"left wins over the left track's turn", -600, -1000, 0, -600, false, false, 0, MID, DIR_LEFT,
     1, 0, 0, -50},
    {"right wins over both tracks' turn", 600, 1000, -1000, 600, false, false, 0, MID, DIR_RIGHT,
     -1, 0, 0, -50},
    {"one sideways axis is not enough", -600, 0, 0, 0, false, false, 0, MID, -1, 0, 0, 0, -50},
    {"forward and left", -600, -600, -600, -600, false, false, 0, MID, DIR_FORWARD_LEFT, DIAG, DIAG,
     0, -50},
    {"forward and right", 600, -600, -600, 600, false, false, 0, MID, DIR_FORWARD_RIGHT, -DIAG,
     DIAG, 0, -50},
    {"back and left", -600, 600, 600, -600, false, false, 0, MID, DIR_BACKWARD_LEFT, DIAG, -DIAG, 0,
     -50},
    {"back and right", 600, 600, 600, 600, false, false, 0, MID, DIR_BACKWARD_RIGHT, -DIAG, -DIAG,
     0, -50},
    {"a diagonal needs both sideways axes", -600, -600, -600, 50, false, false, 0, MID, DIR_FORWARD,
     0, 1, 0, -50},
    {"left track forward turns right", 0, -1000, 0, 0, false, false, 0, MID, DIR_TURN_RIGHT, 0, 0,
     1, -50},
    {"tracks opposed turn right twice", 0, -1000, 1000, 0, false, false, 0, MID, DIR_TURN_RIGHT, 0,
     0, 2, -50},
    {"right track back turns right", 0, 0, 1000, 0, false, false, 0, MID, DIR_TURN_RIGHT, 0, 0, 1,
     -50},
    {"right track forward turns left", 0, 0, -1000, 0, false, false, 0, MID, DIR_TURN_LEFT, 0, 0,
     359, -50},
    {"tracks opposed turn left twice", 0, 1000, -1000, 0, false, false, 0, MID, DIR_TURN_LEFT, 0, 0,
     358, -50},
    {"left track back turns left", 0, 1000, 0, 0, false, false, 0, MID, DIR_TURN_LEFT, 0, 0, 359,
     -50},
    {"a track at exactly -100 does not turn", 0, -100, 0, 0, false, false, 0, MID, -1, 0, 0, 0,
     -50},
    {"button 0 zooms in", 0, 0, 0, 0, true, false, 0, MID, DIR_ZOOM_IN, 0, 0, 0, -49},
    {"button 1 zooms out", 0, 0, 0, 0, false, true, 0, MID, DIR_ZOOM_OUT, 0, 0, 0, -51},
    {"both buttons zoom in only", 0, 0, 0, 0, true, true, 0, MID, DIR_ZOOM_IN, 0, 0, 0, -49},
    {"a zoom and a turn on one frame", 0, -1000, 0, 0, true, false, 0, MID, DIR_TURN_RIGHT, 0, 0, 1,
     -49},
};

// The small controller has no right stick: lZ and lRz read centred, so no
// step row can hold, and its one stick only turns by the left track.
const PadCase SMALL_PAD_CASES[] = {
    {"at rest", 0, 0, 0, 0, false, false, 0, MID, -1, 0, 0, 0, -50},
    {"forward turns right: no right track to step with", 0, -1000, 0, 0, false, false, 0, MID,
     DIR_TURN_RIGHT, 0, 0, 1, -50},
    {"back turns left", 0, 1000, 0, 0, false, false, 0, MID, DIR_TURN_LEFT, 0, 0, 359, -50},
    {"fully sideways does nothing", -1000, 0, 0, 0, false, false, 0, MID, -1, 0, 0, 0, -50},
    {"forward and right turns right, no diagonal", 1000, -1000, 0, 0, false, false, 0, MID,
     DIR_TURN_RIGHT, 0, 0, 1, -50},
    {"its one button zooms in", 0, 0, 0, 0, true, false, 0, MID, DIR_ZOOM_IN, 0, 0, 0, -49},
};

// A step moves by well under this much more or less than one step.
constexpr float STEP_TOLERANCE = 1e-3f;

// Runs the real loop in play, one case per frame from a fresh camera, and
// checks on the next frame what the controller read and what that frame did.
template <size_t N> void RunCases(VirtualPad& pad, const PadCase (&cases)[N]) {
    constexpr int CASES = static_cast<int>(N);
    const PlayRun run = RunInPlay([&](int n) {
        if (n == 0) {
            EXPECT_TRUE(Main.GamepadPresent);
            EmptyTown();
        }
        const int index = n - WARM_UP;
        if (index < 0)
            return true;
        if (index > 0) {
            const PadCase& c = cases[index - 1];
            SCOPED_TRACE(c.what);
            EXPECT_EQ(Gamepad->State.lX, c.lX);
            EXPECT_EQ(Gamepad->State.lY, c.lY);
            EXPECT_EQ(Gamepad->State.lZ, c.lZ);
            EXPECT_EQ(Gamepad->State.lRz, c.lRz);
            EXPECT_EQ(ThePelegeso.Direction, c.direction);
            EXPECT_FLOAT_EQ(TheCamera.RotX, c.rotX);
            EXPECT_FLOAT_EQ(TheCamera.ViewZ, c.viewZ);
            EXPECT_NEAR(TheCamera.PosX, c.startX + c.moveX, STEP_TOLERANCE);
            EXPECT_NEAR(TheCamera.PosZ, c.startZ + c.moveZ, STEP_TOLERANCE);
        }
        if (index == CASES)
            return false;
        const PadCase& c = cases[index];
        CameraMgr->InitCamera();
        TheCamera.PosX = c.startX;
        TheCamera.PosZ = c.startZ;
        ThePelegeso.Direction = -1;
        pad.Sticks(c.lX, c.lY, c.lZ, c.lRz);
        pad.Button(0, c.button0);
        pad.Button(1, c.button1);
        return true;
    });
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitValue, 0);
}

TEST_F(GamepadInPlay, ButtonsSticksAndTracksIssueTheirCodesOncePerFrame) {
    RunCases(pad_, PAD_CASES);
}

TEST_F(SmallGamepadInPlay, TheMissingStickReadsCentred) {
    RunCases(pad_, SMALL_PAD_CASES);
}

TEST_F(SmallGamepadInPlay, AtRestNothingMovesFrameAfterFrame) {
    constexpr int FRAMES = 120;
    float rotX = 0, posX = 0, posZ = 0;
    int direction = 0;
    const PlayRun run = RunInPlay([&](int n) {
        if (n < WARM_UP) {
            rotX = TheCamera.RotX;
            posX = TheCamera.PosX;
            posZ = TheCamera.PosZ;
            direction = ThePelegeso.Direction;
            return true;
        }
        EXPECT_EQ(Gamepad->State.lZ, 0);
        EXPECT_EQ(Gamepad->State.lRz, 0);
        EXPECT_FLOAT_EQ(TheCamera.RotX, rotX) << "frame " << n;
        EXPECT_FLOAT_EQ(TheCamera.PosX, posX) << "frame " << n;
        EXPECT_FLOAT_EQ(TheCamera.PosZ, posZ) << "frame " << n;
        EXPECT_EQ(ThePelegeso.Direction, direction) << "frame " << n;
        return n < FRAMES && !HasFailure();
    });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(Main.GamepadPresent);
    EXPECT_EQ(run.exitValue, 0);
}

TEST_F(GamepadInPlay, AnUnpluggedControllerIsLetGoAndTakenAfreshWhenItIsBack) {
    enum Phase { TURNING, UNPLUGGED, BACK } phase = TURNING;
    int phaseStep = 0;
    float heading = 0;
    bool pluggedBack = false;
    const PlayRun run = RunInPlay([&](int n) {
        if (n < WARM_UP) {
            pad_.Sticks(0, -1000, 0, 0); // turning right by one degree a frame
            return true;
        }
        ++phaseStep;
        switch (phase) {
        case TURNING:
            pad_.Unplug();
            seam::SetCallLogging(true);
            heading = TheCamera.RotX;
            phase = UNPLUGGED;
            phaseStep = 0;
            return true;
        case UNPLUGGED:
            // The frame that found it gone asked once and let it go; later
            // frames only look for another.
            EXPECT_EQ(Calls("IDirectInputDevice8A::Acquire"), phaseStep == 1 ? 1 : 0);
            EXPECT_EQ(Calls("IDirectInputDevice8A::Poll"), phaseStep == 1 ? 1 : 0);
            EXPECT_EQ(Calls("IDirectInput8A::EnumDevices"), phaseStep == 1 ? 0 : 1);
            EXPECT_FALSE(Main.GamepadPresent);
            EXPECT_EQ(Gamepad->Device, nullptr);
            EXPECT_FLOAT_EQ(TheCamera.RotX, heading);
            seam::ClearCallLog();
            if (phaseStep == 3) {
                pad_.PlugIn();
                pad_.Sticks(0, -1000, 0, 0);
                phase = BACK;
                phaseStep = 0;
            }
            return true;
        case BACK:
            // Set up as at start-up, acquired and read on the frame that found it.
            pluggedBack = true;
            EXPECT_TRUE(Main.GamepadPresent);
            EXPECT_EQ(Calls("IDirectInputDevice8A::SetProperty"), 4);
            EXPECT_EQ(Calls("IDirectInputDevice8A::Acquire"), 1);
            EXPECT_FLOAT_EQ(TheCamera.RotX, heading + 1);
            return false;
        }
        return false;
    });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(pluggedBack);
    EXPECT_EQ(run.exitValue, 0);
}

// At 12 ms a frame, a second is this many frames.
constexpr int SECOND = 83;

// The game on a display of its own with no controller at start-up; tests
// plug controllers in and out while it runs.
class HotPlug : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(display_.Error(), "");
        kit::FeedKeys({});
    }

    OwnDisplay display_;
};

// Watches the camera from frame to frame.
struct CameraWatch {
    float posZ = 0, rotX = 0;
    void Reset() {
        posZ = TheCamera.PosZ;
        rotX = TheCamera.RotX;
    }
    // How far the camera moved forward and turned right since the last look.
    void Look(float& movedZ, float& turned) {
        movedZ = TheCamera.PosZ - posZ;
        turned = TheCamera.RotX - rotX;
        Reset();
    }
};

// An empty town and the camera in its middle, watched from here on.
void FreshStart(CameraWatch& watch) {
    EmptyTown();
    CameraMgr->InitCamera();
    TheCamera.PosZ = MID;
    watch.Reset();
}

TEST_F(HotPlug, PluggedInDuringPlayUnpluggedAndAnotherModelPluggedIn) {
    enum Phase { NONE, FIRST, FIRST_GONE, OTHER } phase = NONE;
    std::unique_ptr<VirtualPad> pad;
    int phaseStart = 0, firstUsed = -1, otherUsed = -1;
    CameraWatch watch;
    const PlayRun run = RunInPlay([&](int n) {
        float movedZ = 0, turned = 0;
        watch.Look(movedZ, turned);
        if (n == 0)
            FreshStart(watch);
        const int step = n - phaseStart;
        switch (phase) {
        case NONE:
            EXPECT_FALSE(Main.GamepadPresent);
            if (n > 0) {
                EXPECT_FLOAT_EQ(movedZ, 0) << "frame " << n;
            }
            if (step < 10)
                return true;
            pad = std::make_unique<VirtualPad>(STANDARD_PAD);
            pad->Sticks(0, -1000, -1000, 0); // both sticks forward
            phase = FIRST;
            phaseStart = n;
            return true;
        case FIRST:
            if (firstUsed < 0 && movedZ > 0)
                firstUsed = step;
            if (firstUsed >= 0) {
                EXPECT_TRUE(Main.GamepadPresent);
                EXPECT_NEAR(movedZ, 1, STEP_TOLERANCE) << "frame " << n;
            }
            if (step == SECOND || firstUsed + 5 == step) {
                pad.reset();
                phase = FIRST_GONE;
                phaseStart = n;
            }
            return true;
        case FIRST_GONE:
            // The pass that unplugged it found it gone: nothing moves.
            EXPECT_FLOAT_EQ(movedZ, 0) << "frame " << n;
            if (step < 10)
                return true;
            EXPECT_FALSE(Main.GamepadPresent);
            EXPECT_EQ(Gamepad->Device, nullptr);
            pad = std::make_unique<VirtualPad>(OTHER_PAD);
            pad->Sticks(0, -1000, -1000, 0);
            phase = OTHER;
            phaseStart = n;
            return true;
        case OTHER:
            if (otherUsed < 0 && movedZ > 0)
                otherUsed = step;
            if (otherUsed < 0)
                return step < SECOND;
            EXPECT_NEAR(movedZ, 1, STEP_TOLERANCE) << "frame " << n;
            EXPECT_EQ(Gamepad->Caps.dwAxes, 4u);
            EXPECT_EQ(Gamepad->Caps.dwButtons, 11u);
            EXPECT_EQ(Gamepad->State.lY, -1000) << "the same range as at start-up";
            EXPECT_EQ(Gamepad->State.lZ, -1000);
            return step < otherUsed + 5;
        }
        return false;
    });
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitValue, 0);
    EXPECT_GE(firstUsed, 1);
    EXPECT_LE(firstUsed, SECOND) << "used within a second";
    EXPECT_GE(otherUsed, 1);
    EXPECT_LE(otherUsed, SECOND);
}

TEST_F(HotPlug, TheFirstAttachedIsUsedAndTheOtherTakesOverWhenItGoes) {
    VirtualPad first(STANDARD_PAD);
    VirtualPad second(OTHER_PAD);
    ASSERT_TRUE(first.Ok() && second.Ok());
    first.Sticks(0, -1000, -1000, 0); // forward
    second.Sticks(0, -1000, 1000, 0); // the tracks opposed: turn right twice
    enum Phase { BOTH, SECOND_ALONE, FIRST_BACK } phase = BOTH;
    int phaseStart = 0;
    CameraWatch watch;
    const PlayRun run = RunInPlay([&](int n) {
        float movedZ = 0, turned = 0;
        watch.Look(movedZ, turned);
        if (n < WARM_UP) {
            FreshStart(watch);
            return true;
        }
        const int step = n - phaseStart;
        switch (phase) {
        case BOTH:
            EXPECT_NEAR(movedZ, 1, STEP_TOLERANCE) << "frame " << n;
            EXPECT_FLOAT_EQ(turned, 0) << "frame " << n;
            if (step < 10)
                return true;
            first.Unplug();
            phase = SECOND_ALONE;
            phaseStart = n;
            return true;
        case SECOND_ALONE:
            // Let go in the pass that unplugged it, taken over in the next.
            EXPECT_FLOAT_EQ(movedZ, 0) << "frame " << n;
            EXPECT_FLOAT_EQ(turned, step == 1 ? 0 : 2) << "frame " << n;
            EXPECT_EQ(Gamepad->Caps.dwButtons, step == 1 ? 15u : 11u);
            if (step < 10)
                return true;
            first.PlugIn();
            first.Sticks(0, -1000, -1000, 0);
            phase = FIRST_BACK;
            phaseStart = n;
            return true;
        case FIRST_BACK:
            // Now the later one: the other stays in use.
            EXPECT_FLOAT_EQ(movedZ, 0) << "frame " << n;
            EXPECT_FLOAT_EQ(turned, 2) << "frame " << n;
            return step < 10;
        }
        return false;
    });
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitValue, 0);
    EXPECT_EQ(phase, FIRST_BACK);
}

TEST_F(HotPlug, StartInTheTitleBeginsPlayAndTheRestOfThePadWaits) {
    constexpr int PLUG_FRAME = 5, START_FRAME = 40;
    std::unique_ptr<VirtualPad> pad;
    int playFrame = -1;
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        if (frame == PLUG_FRAME) {
            EXPECT_FALSE(Main.GamepadPresent);
            pad = std::make_unique<VirtualPad>(OTHER_PAD);
            pad->Sticks(0, -1000, -1000, 0);
            pad->Button(0, true);
            pad->Button(1, true);
        }
        if (frame < START_FRAME) {
            EXPECT_EQ(Main.GameState, GAME_STATE_TITLE) << "frame " << frame;
            return true;
        }
        if (frame == START_FRAME) {
            EXPECT_TRUE(Main.GamepadPresent);
            Hud->LastItem = 5;
            pad->Button(0, false);
            pad->Button(1, false);
            pad->Sticks(0, 0, 0, 0);
            pad->Start(true);
            return true;
        }
        playFrame = frame;
        return false;
    };
    EXPECT_EQ(run.Run(), 0);
    ASSERT_EQ(playFrame, START_FRAME + 1);
    // What Enter does: play from a fresh start with the town's props.
    EXPECT_EQ(Main.GameState, GAME_STATE_PLAYING);
    EXPECT_EQ(Main.TitleStep, 0);
    EXPECT_EQ(Hud->LastItem, -1);
    EXPECT_TRUE(TheObjects[0].InWorld);
    EXPECT_LT(TheObjects[0].TexID, 36) << "a town prop, not a title letter";
}

TEST_F(GamepadInPlay, StartInPlayDoesNothingAndTheZoomButtonsStillZoom) {
    float viewZ = 0;
    CameraWatch watch;
    const PlayRun run = RunInPlay([&](int n) {
        float movedZ = 0, turned = 0;
        watch.Look(movedZ, turned);
        if (n < WARM_UP) {
            EmptyTown();
            pad_.Start(true);
            viewZ = TheCamera.ViewZ;
            return true;
        }
        EXPECT_EQ(Main.GameState, GAME_STATE_PLAYING);
        EXPECT_EQ(Gamepad->State.rgbButtons[DIJOY_BUTTON_START], 0x80);
        EXPECT_FLOAT_EQ(movedZ, 0);
        EXPECT_FLOAT_EQ(turned, 0);
        if (n < WARM_UP + 10) {
            EXPECT_FLOAT_EQ(TheCamera.ViewZ, viewZ) << "frame " << n;
            if (n == WARM_UP + 9)
                pad_.Button(1, true);
            return true;
        }
        EXPECT_FLOAT_EQ(TheCamera.ViewZ, viewZ - 1) << "button 1 zooms out";
        return false;
    });
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitValue, 0);
}

} // namespace
