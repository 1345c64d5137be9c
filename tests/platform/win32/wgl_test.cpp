// The rendering context draws the game's own 640 x 480 frame straight into a
// window of that size, and offscreen, with the window's formats, into one of
// any other size or when it has no target.
#include "platform/seam.h"
#include "platform/win32/internal.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// The colour and depth bits of the bound framebuffer.
std::vector<GLint> Bits() {
    std::vector<GLint> bits;
    for (GLenum which : {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS, GL_DEPTH_BITS}) {
        GLint n = -1;
        glGetIntegerv(which, &n);
        bits.push_back(n);
    }
    return bits;
}

TEST(Frame, TheGameDrawsItsOwn640x480FrameOffscreenWithTheWindowsFormats) {
    kit::GameRun run;
    GLint binding = -1, viewport[4] = {};
    std::vector<GLint> frameBits, windowBits;
    run.onFrame = [&](int frame) {
        if (frame == 2)
            SDL_SetWindowSize(Main.WindowHandle->sdl, 1000, 500);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        glGetIntegerv(GL_VIEWPORT, viewport);
        frameBits = Bits();
        const win32::FrameTarget& target = Main.RenderContext->target;
        target.gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
        windowBits = Bits();
        target.gl.bindFramebuffer(GL_FRAMEBUFFER, target.frame.framebuffer);
        return frame < 20;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_NE(binding, 0);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_EQ(frameBits, windowBits);
}

// The game in a 640 x 480 window draws straight into it; resized, it draws
// offscreen until the window is 640 x 480 again. Each switch waits for the X
// server in real time, never a fixed number of frames.
TEST(Frame, TheGameDrawsStraightIntoA640x480WindowAndOffscreenWhenItIsResized) {
    kit::GameRun run;
    const int sizes[][2] = {{1000, 500}, {640, 480}, {1280, 960}, {640, 480}};
    std::vector<bool> direct; // at the start and after each resize
    Uint32 asked = 0;
    int errors = 0, viewportW = 0;
    run.onFrame = [&](int) {
        errors += glGetError() != GL_NO_ERROR;
        GLint binding = -1, viewport[4] = {};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        glGetIntegerv(GL_VIEWPORT, viewport);
        viewportW = viewport[2];
        const size_t done = direct.size();
        if (done == 0 || (binding == 0) != direct.back() || SDL_GetTicks() - asked > 10000) {
            direct.push_back(binding == 0);
            if (done == std::size(sizes))
                return false;
            SDL_SetWindowSize(Main.WindowHandle->sdl, sizes[done][0], sizes[done][1]);
            asked = SDL_GetTicks();
        }
        return true;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(direct, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(viewportW, 640);
}

TEST(Frame, WithoutAnOffscreenTargetTheGameDrawsStraightIntoA640x480Window) {
    seam::FailNextCall("CreateFrameTarget");
    kit::GameRun run;
    GLint binding = -1, viewport[4] = {};
    int w = 0, h = 0;
    run.onFrame = [&](int) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        glGetIntegerv(GL_VIEWPORT, viewport);
        SDL_GetWindowSize(Main.WindowHandle->sdl, &w, &h);
        return false;
    };
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.frames, 1);
    EXPECT_EQ(binding, 0);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

} // namespace
