// The window run for real: start question, window and context set-up with
// every failure path, tear-down and message handling.
#include "platform/seam.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// True when kit::Calls counts at least one call of op.
bool Logged(const std::string& op) {
    return kit::Calls(op) > 0;
}

// Position of the last entry named op in the call log, or -1.
long LastIndex(const std::string& op) {
    const auto& log = seam::CallLog();
    // The count runs down with a signed long, so an empty log returns -1 instead of wrapping
    // around.
    for (long i = static_cast<long>(log.size()) - 1; i >= 0; --i)
        if (log[static_cast<size_t>(i)] == op)
            return i;
    return -1;
}

// Only the start question is shown, and its default answer leaves the window mode. Because onFrame
// returns false, exactly one frame runs.
TEST(Shell, AsksTheStartQuestionAndOpensA640x480Window) {
    kit::GameRun run;
    GLint viewport[4] = {};
    // The viewport is read inside the frame, while the GL context is current.
    run.onFrame = [&](int) {
        glGetIntegerv(GL_VIEWPORT, viewport);
        return false;
    };
    EXPECT_EQ(run.Run(), 0);
    ASSERT_GE(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "Would You Like To Run In Fullscreen Mode?");
    EXPECT_EQ(run.boxes[0].caption, "Start FullScreen?");
    EXPECT_EQ(run.boxes[0].style, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(Main.Fullscreen, 0);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_EQ(run.frames, 1);
}

TEST(Shell, StartUpLeavesTheTitleStateAndTheLight) {
    kit::GameRun run;
    GLfloat light[4] = {};
    run.onFrame = [&](int) {
        // Reading the light back from GL checks that the position reached the driver, not only
        // Main.LightPosition. A w of 0 makes it a directional light.
        glGetLightfv(GL_LIGHT1, GL_POSITION, light);
        return false;
    };
    run.Run();
    EXPECT_EQ(Main.GameState, GAME_STATE_TITLE);
    EXPECT_EQ(Main.ShowHud, 1);
    EXPECT_EQ(Main.WindowWidth, 640);
    EXPECT_EQ(Main.WindowHeight, 480);
    const float expected[4] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Main.LightPosition[i], expected[i]);
        EXPECT_EQ(light[i], expected[i]);
    }
}

// answer is the reply to the "OpenGL" fallback question; windowOpens is whether play then starts.
struct RefusedCase {
    int answer;
    bool windowOpens;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << (c.answer == IDYES ? "answered yes" : "answered no");
}

class RefusedFullscreen : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFullscreen, AsksForWindowedModeInstead) {
    // The display-mode change fails once, so answering yes to full screen leads to the fallback
    // question.
    seam::FailNextCall("ChangeDisplaySettingsA");
    kit::GameRun run;
    // Replies go by caption: yes to full screen, the case's answer to the fallback, and OK to
    // anything else.
    run.answer = [&](const kit::Box& box) -> int {
        if (box.caption == "Start FullScreen?")
            return IDYES;
        if (box.caption == "OpenGL")
            return GetParam().answer;
        return IDOK;
    };
    run.onFrame = [](int) { return false; };
    EXPECT_EQ(run.Run(), 0);
    ASSERT_GE(run.boxes.size(), 2u);
    EXPECT_EQ(run.boxes[1].text, "The Requested Fullscreen Mode Is Not Supported By\nYour Video "
                                 "Card. Use Windowed Mode Instead?");
    EXPECT_EQ(run.boxes[1].style, unsigned(MB_YESNO | MB_ICONEXCLAMATION));
    if (GetParam().windowOpens) {
        EXPECT_EQ(run.boxes.size(), 2u);
        EXPECT_EQ(run.frames, 1);
        EXPECT_EQ(Main.Fullscreen, 0);
    } else {
        ASSERT_EQ(run.boxes.size(), 3u);
        EXPECT_EQ(run.boxes[2].text, "Program Will Now Close.");
        EXPECT_EQ(run.boxes[2].caption, "ERROR");
        EXPECT_EQ(run.boxes[2].style, unsigned(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(run.frames, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedFullscreen,
                         ::testing::Values(RefusedCase{IDYES, true}, RefusedCase{IDNO, false}));

// operation is the step made to fail and text is its error box. windowMade and contextMade say
// whether a window and a context existed before that step and so must be released.
struct SetupFailure {
    const char* operation;
    const char* text;
    bool windowMade;
    bool contextMade;
};

void PrintTo(const SetupFailure& c, std::ostream* out) {
    *out << c.operation;
}

class SetupFails : public ::testing::TestWithParam<SetupFailure> {};

TEST_P(SetupFails, ShowsItsBoxAfterReleasingWhatWasMade) {
    const SetupFailure& c = GetParam();
    // Logging starts before Run so that the start-up calls are recorded.
    seam::SetCallLogging(true);
    seam::FailNextCall(c.operation);
    kit::GameRun run;
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.frames, 0);
    ASSERT_EQ(run.boxes.size(), 2u) << "start question and one error box";
    EXPECT_EQ(run.boxes[1].text, c.text);
    EXPECT_EQ(run.boxes[1].caption, "ERROR");
    EXPECT_EQ(run.boxes[1].style, unsigned(MB_OK | MB_ICONEXCLAMATION));

    // The last box is the error box, because the start question comes earlier.
    const long box = LastIndex("MessageBoxA");
    // Registering the class is the first step, so when it fails there is nothing to release.
    if (std::string(c.operation) == "RegisterClassA") {
        EXPECT_FALSE(Logged("UnregisterClassA")) << "nothing to release yet";
        return;
    }
    // Released before the box is shown.
    const long unregister = LastIndex("UnregisterClassA");
    ASSERT_GE(unregister, 0);
    EXPECT_LT(unregister, box);
    // For example, when GetDC fails the window already exists but no context does; when
    // wglMakeCurrent fails both exist.
    EXPECT_EQ(Logged("DestroyWindow"), c.windowMade);
    EXPECT_EQ(Logged("wglDeleteContext"), c.contextMade);
    if (c.windowMade) {
        EXPECT_LT(LastIndex("DestroyWindow"), box);
    }
    seam::SetCallLogging(false);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, SetupFails,
    ::testing::Values(
        SetupFailure{"RegisterClassA", "Failed To Register The Window Class.", false, false},
        SetupFailure{"CreateWindowExA", "Window Creation Error.", false, false},
        SetupFailure{"GetDC", "Can't Create A GL Device Context.", true, false},
        SetupFailure{"ChoosePixelFormat", "Can't Find A Suitable PixelFormat.", true, false},
        SetupFailure{"SetPixelFormat", "Can't Set The PixelFormat.", true, false},
        SetupFailure{"wglCreateContext", "Can't Create A GL Rendering Context.", true, false},
        SetupFailure{"wglMakeCurrent", "Can't Activate The GL Rendering Context.", true, true}),
    [](const ::testing::TestParamInfo<SetupFailure>& info) { return info.param.operation; });

// The calls that release what start-up made, in the order they were made.
std::vector<std::string> TeardownSteps() {
    // MessageBoxA is kept so that failure reports appear at their place in the sequence.
    static const std::set<std::string> steps = {
        "ChangeDisplaySettingsA", "ShowCursor",  "wglMakeCurrent",
        "wglDeleteContext",       "ReleaseDC",   "DestroyWindow",
        "UnregisterClassA",       "MessageBoxA", "IDirectInputDevice8A::Unacquire"};
    std::vector<std::string> seen;
    for (const std::string& op : seam::CallLog())
        if (steps.count(op))
            seen.push_back(op);
    return seen;
}

// KillGLWindow's order: the desktop's display mode and the cursor back (full
// screen only), the context released and deleted, the device context, the
// window and its class released, each failure reported right after its step,
// and then the input devices let go (keyboard and mouse, each unacquired and
// then released, which unacquires it again).
std::vector<std::string> ExpectedTeardown(bool fullScreen, const std::string& failing = "") {
    // Example: full screen with ReleaseDC failing gives ChangeDisplaySettingsA, ShowCursor,
    // wglMakeCurrent, wglDeleteContext, ReleaseDC, MessageBoxA, DestroyWindow, UnregisterClassA,
    // then four Unacquire calls.
    std::vector<std::string> steps;
    if (fullScreen)
        steps = {"ChangeDisplaySettingsA", "ShowCursor"};
    for (const char* op :
         {"wglMakeCurrent", "wglDeleteContext", "ReleaseDC", "DestroyWindow", "UnregisterClassA"}) {
        steps.emplace_back(op);
        if (failing == op)
            steps.emplace_back("MessageBoxA");
    }
    steps.insert(steps.end(), 4, "IDirectInputDevice8A::Unacquire");
    return steps;
}

// The cursor's show count, read without changing it.
int CursorCount() {
    // ShowCursor returns the new count, so showing and then hiding leaves the count unchanged, and
    // subtracting 1 gives the count it had.
    const int count = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    return count;
}

class Teardown : public ::testing::TestWithParam<bool> {};

TEST_P(Teardown, ReleasesEverythingInOrder) {
    const bool fullScreen = GetParam();
    int cursorBefore = 0;
    kit::GameRun run;
    // Because logging starts in the only frame, the log holds the teardown and not the start-up.
    run.onFrame = [&](int) {
        // What KillGLWindow reads to tell a full-screen window.
        Main.Fullscreen = fullScreen;
        cursorBefore = CursorCount();
        seam::SetCallLogging(true);
        return false;
    };
    EXPECT_EQ(run.Run(), 0);
    seam::SetCallLogging(false);
    EXPECT_EQ(TeardownSteps(), ExpectedTeardown(fullScreen));
    // The full-screen teardown calls ShowCursor(TRUE) once, which raises the count by exactly 1.
    EXPECT_EQ(CursorCount(), cursorBefore + (fullScreen ? 1 : 0)) << "ShowCursor(TRUE)";
    EXPECT_EQ(run.boxes.size(), 1u) << "only the start question";
}

INSTANTIATE_TEST_SUITE_P(Windows, Teardown, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FullScreen" : "Windowed");
                         });

struct TeardownFailure {
    const char* operation;
    const char* text;
};

void PrintTo(const TeardownFailure& c, std::ostream* out) {
    *out << c.operation;
}

class TeardownFails : public ::testing::TestWithParam<TeardownFailure> {};

// Given by the leak checker of a sanitizer build, absent otherwise.
extern "C" void __lsan_ignore_object(const void* p) __attribute__((weak));

TEST_P(TeardownFails, ReportsAndGoesOn) {
    const TeardownFailure& c = GetParam();
    kit::GameRun run;
    run.onFrame = [&](int) {
        // Full screen makes the expected sequence include the display-mode and cursor steps.
        Main.Fullscreen = 1;
        seam::SetCallLogging(true);
        // Only the next call of that operation fails; the steps after it run normally.
        seam::FailNextCall(c.operation);
        // A context whose deletion failed stays allocated for good, as it
        // would on the platform the layer stands for.
        if (__lsan_ignore_object && std::string(c.operation) == "wglDeleteContext")
            __lsan_ignore_object(Main.RenderContext);
        return false;
    };
    EXPECT_EQ(run.Run(), 0);
    ASSERT_EQ(run.boxes.size(), 2u);
    EXPECT_EQ(run.boxes[1].text, c.text);
    EXPECT_EQ(run.boxes[1].caption, "SHUTDOWN ERROR");
    // A failing teardown reports with the information icon, while a failing start-up uses the
    // exclamation icon.
    EXPECT_EQ(run.boxes[1].style, unsigned(MB_OK | MB_ICONINFORMATION));
    // The steps after the failed one still run, in their order.
    EXPECT_EQ(TeardownSteps(), ExpectedTeardown(true, c.operation));
    seam::SetCallLogging(false);
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, TeardownFails,
    ::testing::Values(TeardownFailure{"wglMakeCurrent", "Release Of DC And RC Failed."},
                      TeardownFailure{"wglDeleteContext", "Release Rendering Context Failed."},
                      TeardownFailure{"ReleaseDC", "Release Device Context Failed."},
                      TeardownFailure{"DestroyWindow", "Could Not Release hWnd."},
                      TeardownFailure{"UnregisterClassA", "Could Not Unregister Class."}),
    [](const ::testing::TestParamInfo<TeardownFailure>& info) { return info.param.operation; });

TEST(Shell, MinimisingStopsDrawingAndRestoringResumesIt) {
    kit::FakeClock clock;
    // The guard lets only the WM_ACTIVATE messages the test sends change Main.Active.
    const kit::WindowSystemEventsIgnored onlyTheTestActivates;
    std::vector<uint32_t> starts;
    std::vector<int> active;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        starts.push_back(Main.FrameStartTick);
        if (frame == 2)
            WndProc(Main.WindowHandle, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 1), 0);
        if (frame == 5)
            WndProc(Main.WindowHandle, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), 0);
        active.push_back(Main.Active);
        return frame < 7;
    };
    run.Run();
    ASSERT_EQ(starts.size(), 7u);
    // active[1] is frame 2, read right after the deactivation; active[4] is frame 5, read after
    // the reactivation.
    EXPECT_EQ(active[1], 0);
    EXPECT_EQ(active[4], 1);
    // Frames 3 to 5 were swapped without being drawn: no new frame start.
    EXPECT_EQ(starts[2], starts[1]);
    EXPECT_EQ(starts[4], starts[1]);
    EXPECT_NE(starts[5], starts[4]);
}

TEST(Shell, ASizeOfZeroHeightIsTreatedAsOne) {
    kit::GameRun run;
    GLint viewport[4] = {};
    run.onFrame = [&](int) {
        // The low word carries a width of 300 and the high word a height of 0.
        WndProc(Main.WindowHandle, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(300, 0)));
        glGetIntegerv(GL_VIEWPORT, viewport);
        return false;
    };
    run.Run();
    EXPECT_EQ(viewport[2], 300);
    EXPECT_EQ(viewport[3], 1);
}

TEST(Shell, ScreenSaverAndMonitorPowerRequestsAreSwallowed) {
    kit::GameRun run;
    std::vector<bool> defaulted;
    std::vector<LRESULT> results;
    run.onFrame = [&](int) {
        seam::SetCallLogging(true);
        // The third command is neither of the two power requests and serves as the control case.
        for (WPARAM command : {WPARAM(SC_SCREENSAVE), WPARAM(SC_MONITORPOWER), WPARAM(0xF020)}) {
            // The log is cleared for each command so that Logged sees only this one call.
            seam::ClearCallLog();
            results.push_back(WndProc(Main.WindowHandle, WM_SYSCOMMAND, command, 0));
            defaulted.push_back(Logged("DefWindowProcA"));
        }
        seam::SetCallLogging(false);
        return false;
    };
    run.Run();
    ASSERT_EQ(defaulted.size(), 3u);
    EXPECT_FALSE(defaulted[0]);
    EXPECT_FALSE(defaulted[1]);
    EXPECT_TRUE(defaulted[2]) << "other commands get the default handling";
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
}

TEST(Shell, TheCloseBoxEndsTheLoopWithZeroAndTheWindowStaysUntilShutDown) {
    kit::GameRun run;
    bool windowAfterClose = false;
    // onFrame always returns true, so only the WM_CLOSE sent in frame 3 can end the loop, which is
    // why exactly 3 frames run.
    run.onFrame = [&](int frame) {
        if (frame == 3) {
            seam::SetCallLogging(true);
            WndProc(Main.WindowHandle, WM_CLOSE, 0, 0);
            windowAfterClose = Main.WindowHandle != nullptr && !Logged("DestroyWindow");
        }
        return true;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.frames, 3);
    EXPECT_TRUE(windowAfterClose);
    // The window is destroyed later, during the teardown that follows the loop.
    EXPECT_TRUE(Logged("DestroyWindow"));
    seam::SetCallLogging(false);
}

} // namespace
