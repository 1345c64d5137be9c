#include "platform/win32/present.h"

#include "platform/seam.h"
#include "platform/win32/internal.h"

#include <algorithm>

namespace win32 {

Rect FitRect(int frameW, int frameH, int outW, int outH) {
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0)
        return {0, 0, 0, 0};
    const long long fw = frameW, fh = frameH;
    long long w = (outH * fw + fh / 2) / fh, h = outH;
    if (w > outW) {
        w = outW;
        h = (outW * fh + fw / 2) / fw;
    }
    w = std::max(1LL, w);
    h = std::max(1LL, h);
    return {static_cast<int>((outW - w) / 2), static_cast<int>((outH - h) / 2), static_cast<int>(w),
            static_cast<int>(h)};
}

int ScaleStep(int frameW, int frameH, const Rect& fit) {
    if (frameW <= 0 || frameH <= 0)
        return 1;
    const int across = (fit.w + frameW - 1) / frameW, down = (fit.h + frameH - 1) / frameH;
    return std::max(1, std::max(across, down));
}

int WholeMultiple(int clientW, int clientH, int areaW, int areaH) {
    if (clientW <= 0 || clientH <= 0)
        return 1;
    return std::max(1, std::min(areaW / clientW, areaH / clientH));
}

namespace {

template <typename F> bool Load(F& call, const char* name) {
    call = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return call != nullptr;
}

bool LoadCalls(FramebufferCalls& gl) {
    return Load(gl.genFramebuffers, "glGenFramebuffers") &&
           Load(gl.deleteFramebuffers, "glDeleteFramebuffers") &&
           Load(gl.bindFramebuffer, "glBindFramebuffer") &&
           Load(gl.genRenderbuffers, "glGenRenderbuffers") &&
           Load(gl.deleteRenderbuffers, "glDeleteRenderbuffers") &&
           Load(gl.bindRenderbuffer, "glBindRenderbuffer") &&
           Load(gl.renderbufferStorage, "glRenderbufferStorage") &&
           Load(gl.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           Load(gl.framebufferTexture2D, "glFramebufferTexture2D") &&
           Load(gl.checkFramebufferStatus, "glCheckFramebufferStatus") &&
           Load(gl.blitFramebuffer, "glBlitFramebuffer");
}

// The formats of the window's own buffers, so the game's pixels come out as
// they would drawn straight into the window.
struct Formats {
    GLenum colour;
    GLenum depth; // 0: none
};

Formats WindowFormats() {
    GLint red = 0, alpha = 0, depth = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_ALPHA_BITS, &alpha);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    Formats formats{};
    if (red <= 5)
        formats.colour = alpha > 0 ? GL_RGB5_A1 : GL_RGB565;
    else
        formats.colour = alpha > 0 ? GL_RGBA8 : GL_RGB8;
    if (depth > 24)
        formats.depth = GL_DEPTH_COMPONENT32;
    else if (depth > 16)
        formats.depth = GL_DEPTH_COMPONENT24;
    else if (depth > 0)
        formats.depth = GL_DEPTH_COMPONENT16;
    return formats;
}

void Release(const FramebufferCalls& gl, Surface& surface) {
    if (surface.framebuffer)
        gl.deleteFramebuffers(1, &surface.framebuffer);
    if (surface.texture)
        glDeleteTextures(1, &surface.texture);
    for (GLuint buffer : {surface.colour, surface.depth})
        if (buffer)
            gl.deleteRenderbuffers(1, &buffer);
    surface = Surface{};
}

// A colour texture the linear filter samples, clamped at the frame's edges.
void AttachTexture(const FramebufferCalls& gl, Surface& surface, int w, int h, GLenum format) {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &surface.texture);
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture,
                            0);
}

// Makes a complete framebuffer of that size and leaves it bound; false (with
// nothing left behind) when the context cannot.
bool Make(const FramebufferCalls& gl, Surface& surface, int w, int h, const Formats& formats,
          bool texture) {
    gl.genFramebuffers(1, &surface.framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    if (texture) {
        AttachTexture(gl, surface, w, h, formats.colour);
    } else {
        gl.genRenderbuffers(1, &surface.colour);
        gl.bindRenderbuffer(GL_RENDERBUFFER, surface.colour);
        gl.renderbufferStorage(GL_RENDERBUFFER, formats.colour, w, h);
        gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                   surface.colour);
    }
    if (formats.depth) {
        gl.genRenderbuffers(1, &surface.depth);
        gl.bindRenderbuffer(GL_RENDERBUFFER, surface.depth);
        gl.renderbufferStorage(GL_RENDERBUFFER, formats.depth, w, h);
        gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                   surface.depth);
    }
    gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
    surface.w = w;
    surface.h = h;
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    Release(gl, surface);
    return false;
}

// Clears the window's back buffer black, the bars with it: on llvmpipe one
// whole clear costs less than the bars' scissored clears. Needs the scissor off.
void ClearWindow() {
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

// The frame blitted into the window: once where the scale is whole or below
// one, else nearest-neighbour to the whole multiple first, then linear down.
void BlitFrame(FrameTarget& target, const Rect& fit, int step, bool whole) {
    const FramebufferCalls& gl = target.gl;
    const Surface& frame = target.frame;
    GLuint source = frame.framebuffer;
    int sourceW = frame.w, sourceH = frame.h;
    if (step > 1 && !whole) {
        Surface& scaled = target.scaled;
        if (scaled.w != step * frame.w || scaled.h != step * frame.h) {
            if (scaled.framebuffer)
                Release(gl, scaled);
            Make(gl, scaled, step * frame.w, step * frame.h, {GL_RGBA8, 0}, false);
        }
        if (scaled.framebuffer) {
            gl.bindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
            gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, scaled.framebuffer);
            gl.blitFramebuffer(0, 0, frame.w, frame.h, 0, 0, scaled.w, scaled.h,
                               GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = scaled.framebuffer;
            sourceW = scaled.w;
            sourceH = scaled.h;
        }
    }
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, source);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearWindow();
    const bool exact = fit.w == sourceW && fit.h == sourceH;
    gl.blitFramebuffer(0, 0, sourceW, sourceH, fit.x, fit.y, fit.x + fit.w, fit.y + fit.h,
                       GL_COLOR_BUFFER_BIT, whole || exact ? GL_NEAREST : GL_LINEAR);
}

} // namespace

bool CreateFrameTarget(PlatformGLContext* context, int frameW, int frameH) {
    FrameTarget& target = context->target;
    if (target.tried)
        return target.ready;
    target.tried = true;
    if (seam::Enter("CreateFrameTarget") || frameW <= 0 || frameH <= 0 || !LoadCalls(target.gl))
        return false;
    // A texture lets the one-pass program sample the frame; a renderbuffer
    // where the context cannot render into that texture.
    const Formats formats = WindowFormats();
    target.ready = Make(target.gl, target.frame, frameW, frameH, formats, true) ||
                   Make(target.gl, target.frame, frameW, frameH, formats, false);
    while (glGetError() != GL_NO_ERROR) { // what a refused texture format left
    }
    SelectTarget(context);
    return target.ready;
}

void SelectTarget(PlatformGLContext* context) {
    FrameTarget& target = context->target;
    target.presented = false;
    if (!target.ready)
        return;
    int outW = 0, outH = 0;
    SDL_GL_GetDrawableSize(context->window->sdl, &outW, &outH);
    // At the frame's own size the scaling would be a plain copy: the window's
    // back buffer serves as the frame and the copy is saved.
    target.direct = outW == target.frame.w && outH == target.frame.h;
    target.gl.bindFramebuffer(GL_FRAMEBUFFER, target.direct ? 0 : target.frame.framebuffer);
}

void PresentFrame(PlatformGLContext* context) {
    FrameTarget& target = context->target;
    if (!target.ready)
        return;
    const FramebufferCalls& gl = target.gl;
    const Surface& frame = target.frame;
    int outW = 0, outH = 0;
    SDL_GL_GetDrawableSize(context->window->sdl, &outW, &outH);
    const Rect fit = FitRect(frame.w, frame.h, outW, outH);
    if (fit.w <= 0 || fit.h <= 0)
        return; // minimised or empty: nothing to show
    if (target.direct && outW == frame.w && outH == frame.h)
        return; // the frame is in the window's back buffer already

    // Scissoring limits blits too; the game's own box is put back after.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    if (target.direct) {
        // The window changed size after the frame began: the game's viewport
        // put the frame in the back buffer's lower left corner.
        gl.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer);
        gl.blitFramebuffer(0, 0, frame.w, frame.h, 0, 0, frame.w, frame.h, GL_COLOR_BUFFER_BIT,
                           GL_NEAREST);
    }
    const int step = ScaleStep(frame.w, frame.h, fit);
    const bool whole = fit.w == step * frame.w && fit.h == step * frame.h;
    if (step > 1 && !whole && frame.texture && PrepareSharp(target.sharp)) {
        gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
        ClearWindow();
        DrawSharp(target.sharp, frame.texture, frame.w, frame.h, fit, step);
    } else {
        BlitFrame(target, fit, step, whole);
    }
    // A frame begun in the window was copied into the target: it is read there.
    gl.bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

} // namespace win32
