// The game's frame and how it reaches the screen. Where the window is exactly
// the size the game asked for, the game draws straight into it. Otherwise a
// rendering context draws into an offscreen target of that size, and the
// buffer swap scales the frame into the real window: shape kept, centred,
// black bars, nearest-neighbour to a whole multiple and one linear step down:
// in one pass by a small program where the context has one, else in two blits.
#pragma once

#include "platform/win32/sharp.h"

#include <GL/gl.h>

struct PlatformGLContext;

namespace win32 {

struct Rect {
    int x, y, w, h;
};

// The largest rectangle of the frame's shape that fits the output, centred
// (sizes rounded to the nearest pixel); empty when the output is.
Rect FitRect(int frameW, int frameH, int outW, int outH);

// The whole multiple of the frame that the sharp step scales to: the
// smallest at or above the fitted rectangle, at least 1.
int ScaleStep(int frameW, int frameH, const Rect& fit);

// The largest whole multiple of a client area that fits an area, at least 1.
int WholeMultiple(int clientW, int clientH, int areaW, int areaH);

// GL entry points of the offscreen target (GL 3.0 or ARB_framebuffer_object).
struct FramebufferCalls {
    void(APIENTRY* genFramebuffers)(GLsizei, GLuint*);
    void(APIENTRY* deleteFramebuffers)(GLsizei, const GLuint*);
    void(APIENTRY* bindFramebuffer)(GLenum, GLuint);
    void(APIENTRY* genRenderbuffers)(GLsizei, GLuint*);
    void(APIENTRY* deleteRenderbuffers)(GLsizei, const GLuint*);
    void(APIENTRY* bindRenderbuffer)(GLenum, GLuint);
    void(APIENTRY* renderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei);
    void(APIENTRY* framebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint);
    void(APIENTRY* framebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint);
    GLenum(APIENTRY* checkFramebufferStatus)(GLenum);
    void(APIENTRY* blitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint,
                                    GLbitfield, GLenum);
};

// A framebuffer with one colour renderbuffer or texture (and maybe one depth
// renderbuffer).
struct Surface {
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint texture = 0; // instead of colour, for the one-pass program to sample
    GLuint depth = 0;
    int w = 0, h = 0;
};

struct FrameTarget {
    bool tried = false;
    bool ready = false;     // false: the game always draws straight into the window
    bool direct = false;    // this frame is drawn straight into the window
    bool presented = false; // this frame is scaled into the window already
    FramebufferCalls gl{};
    Surface frame;  // what the game draws on
    Surface scaled; // the whole-multiple step, made when first needed
    SharpProgram sharp;
};

// Makes the context's target the size of the frame, with the colour and depth
// formats of the window's own buffers, and binds what the first frame is
// drawn on; needs the context current. False (and the window drawn on
// directly) when the context cannot.
bool CreateFrameTarget(PlatformGLContext* context, int frameW, int frameH);

// Binds what the next frame is drawn on: the window itself while its drawable
// is the frame's size, else the offscreen target; the frame is not presented.
void SelectTarget(PlatformGLContext* context);

// Scales the frame into the window's back buffer. Does nothing without a
// target, with an empty window, or when the frame was drawn straight into a
// window of its size; a frame drawn straight into a window that changed size
// meanwhile is copied into the target and scaled from there. What holds the
// frame is bound again after.
void PresentFrame(PlatformGLContext* context);

} // namespace win32
