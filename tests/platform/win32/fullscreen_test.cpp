// Alt+Enter and windows resized and switched to full screen on every frame.
#include "platform/win32/internal.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Alt+Enter as SDL reads it from the keyboard.
void PressAltEnter() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.windowID = SDL_GetWindowID(Main.WindowHandle->sdl);
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&e);
    e.type = e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST(Frame, AltEnterSwitchesFullScreenAndTheCursorWithTheGameGoingOn) {
    kit::GameRun run;
    std::vector<bool> fullscreen, cursorShown;
    run.onFrame = [&](int frame) {
        if (frame % 10 == 5)
            PressAltEnter();
        if (frame % 10 == 0) {
            const Uint32 flags = SDL_GetWindowFlags(Main.WindowHandle->sdl);
            fullscreen.push_back((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
            cursorShown.push_back(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE);
        }
        return frame < 40;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(fullscreen, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(cursorShown, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Main.GameState, GAME_STATE_TITLE) << "Alt+Enter is not Enter";
    EXPECT_EQ(run.boxes.size(), 1u);
}

// Resized to anything from 1 x 1 up, and switched in and out of full screen,
// on every frame for ten seconds: no GL error, the frames keep coming, the
// title goes on, and the game's frame stays 640 x 480 and bound.
TEST(Frame, ResizingAndSwitchingEveryFrameForTenSecondsLeavesNothingStuck) {
    const int sizes[][2] = {{1, 1}, {1000, 500}, {320, 240}, {1920, 1080}, {2, 700}, {800, 3}};
    kit::GameRun run;
    Uint32 start = 0;
    int errors = 0;
    GLint binding = -1, viewport[4] = {};
    run.onFrame = [&](int frame) {
        if (frame == 1)
            start = SDL_GetTicks();
        errors += glGetError() != GL_NO_ERROR;
        const int* size = sizes[frame % 6];
        SDL_SetWindowSize(Main.WindowHandle->sdl, size[0], size[1]);
        PressAltEnter();
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        glGetIntegerv(GL_VIEWPORT, viewport);
        return SDL_GetTicks() - start < 10000;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(errors, 0);
    EXPECT_GT(run.frames, 10);
    EXPECT_GT(Main.TitleStep + (Main.TitleWaiting ? 0 : 1), 0) << "the title went on";
    EXPECT_NE(binding, 0);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_EQ(run.boxes.size(), 1u);
}

} // namespace
