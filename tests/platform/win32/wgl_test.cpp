// The rendering context draws the game's own 640 x 480 frame offscreen, with
// the window's formats, or straight into a 640 x 480 window without a target.
#include "platform/seam.h"
#include "platform/win32/internal.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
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
