#include "platform/seam.h"
#include "platform/win32/internal.h"

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd) {
    if (seam::Enter("ChoosePixelFormat") || !dc || !pfd)
        return 0;
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if ((pfd->dwFlags & needed) != needed || pfd->iPixelType != PFD_TYPE_RGBA)
        return 0;
    return 1; // the one double-buffered RGBA format with a depth buffer
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    if (seam::Enter("SetPixelFormat") || !dc || format != 1 || dc->pixelFormat != 0)
        return FALSE;
    dc->pixelFormat = format;
    return TRUE;
}

HGLRC wglCreateContext(HDC dc) {
    if (seam::Enter("wglCreateContext") || !dc || !dc->window || dc->pixelFormat == 0)
        return nullptr;
    // A compatibility context: the game draws with GL 1.1 immediate mode and GLU.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GLContext sdl = SDL_GL_CreateContext(dc->window->sdl);
    if (!sdl)
        return nullptr;
    // Creating makes it current; the caller makes it current itself.
    SDL_GL_MakeCurrent(dc->window->sdl, nullptr);
    auto* context = new PlatformGLContext;
    context->sdl = sdl;
    context->window = dc->window;
    return context;
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    if (seam::Enter("wglMakeCurrent"))
        return FALSE;
    if (!context) {
        PlatformWindow* window = dc ? dc->window : win32::CurrentWindow();
        if (window) {
            SDL_GL_MakeCurrent(window->sdl, nullptr);
            window->current = nullptr;
        }
        return TRUE;
    }
    PlatformWindow* window = dc ? dc->window : nullptr;
    if (!window || window != context->window)
        return FALSE;
    if (SDL_GL_MakeCurrent(window->sdl, context->sdl) != 0)
        return FALSE;
    window->current = context;
    // The game paces its own frames; the swap must not wait for the display.
    SDL_GL_SetSwapInterval(0);
    // The game draws its frame at the size it asked for; a context that
    // cannot draw offscreen draws into the window, which then keeps that size.
    if (!win32::CreateFrameTarget(context, window->clientW, window->clientH) && !window->fullscreen)
        SDL_SetWindowSize(window->sdl, window->clientW, window->clientH);
    return TRUE;
}

BOOL wglDeleteContext(HGLRC context) {
    if (seam::Enter("wglDeleteContext") || !context)
        return FALSE;
    // Its offscreen target goes with it.
    SDL_GL_DeleteContext(context->sdl);
    if (context->window->current == context)
        context->window->current = nullptr;
    delete context;
    return TRUE;
}

BOOL SwapBuffers(HDC dc) {
    if (seam::Enter("SwapBuffers") || !dc || !dc->window)
        return FALSE;
    seam::RunFrameHook();
    // A minimised window shows nothing, so neither the scaling nor the copy
    // to the screen is worth its cost there.
    if (dc->window->minimized)
        return TRUE;
    PlatformGLContext* context = dc->window->current;
    if (context && !context->target.presented)
        win32::PresentFrame(context);
    SDL_GL_SwapWindow(dc->window->sdl);
    // The next frame begins after the swap: it goes straight into the window
    // or into the target by the window's size now.
    if (context)
        win32::SelectTarget(context);
    return TRUE;
}

void FinishFrame(HDC dc) {
    if (seam::Enter("FinishFrame") || !dc || !dc->window)
        return; // the swap scales the frame as it always can
    PlatformGLContext* context = dc->window->current;
    if (context && !dc->window->minimized) {
        win32::PresentFrame(context);
        context->target.presented = true;
    }
    glFinish();
}
