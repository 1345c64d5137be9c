#include "platform/seam.h"
#include "platform/win32/internal.h"

namespace win32 {

namespace {
PlatformWindow* g_window = nullptr;
} // namespace

PlatformWindow* CurrentWindow() {
    return g_window;
}
void SetCurrentWindow(PlatformWindow* window) {
    g_window = window;
}

LRESULT SendToWindow(PlatformWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window || !window->proc)
        return 0;
    return window->proc(window, message, wParam, lParam);
}

} // namespace win32

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD) {
    if (seam::Enter("AdjustWindowRectEx") || !rect)
        return FALSE;
    if (!(style & WS_POPUP) && (style & WS_CAPTION)) {
        rect->left -= win32::FRAME_SIDE;
        rect->right += win32::FRAME_SIDE;
        rect->top -= win32::FRAME_TOP;
        rect->bottom += win32::FRAME_BOTTOM;
    }
    return TRUE;
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND, HMENU, HINSTANCE, void*) {
    if (seam::Enter("CreateWindowExA"))
        return nullptr;
    WNDPROC proc = win32::ClassProcedure(className);
    if (!proc || !win32::EnsureVideo())
        return nullptr;

    // SDL sizes windows by their client area: take the frame off again.
    const bool popup = (style & WS_POPUP) != 0;
    int clientW = width, clientH = height;
    if (!popup && (style & WS_CAPTION)) {
        clientW -= 2 * win32::FRAME_SIDE;
        clientH -= win32::FRAME_TOP + win32::FRAME_BOTTOM;
    }
    if (clientW <= 0 || clientH <= 0)
        return nullptr;

    // The visual is chosen when the window is made: ask for what the pixel
    // format will need.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);

    // Departure: a framed window, and a full-screen one for when it leaves
    // full screen, opens at the largest whole multiple of its client area that
    // fits the display with its frame, and can be resized; the frame drawn at
    // the client area's size is scaled to it. A plain pop-up keeps its size.
    const bool fullscreen = popup && win32::FullscreenRequest();
    const bool scaled = !popup || fullscreen;
    int windowW = clientW, windowH = clientH;
    SDL_Rect usable;
    if (scaled && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const int k = win32::WholeMultiple(clientW, clientH, usable.w - 2 * win32::FRAME_SIDE,
                                           usable.h - win32::FRAME_TOP - win32::FRAME_BOTTOM);
        windowW = k * clientW;
        windowH = k * clientH;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (scaled)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Made full screen from the start, it covers the display even where no
    // window manager would resize it.
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdl = SDL_CreateWindow(windowName ? windowName : "", x, y, windowW, windowH, flags);
    if (!sdl)
        return nullptr;
    if (scaled)
        SDL_SetWindowMinimumSize(sdl, 1, 1);
    auto* window = new PlatformWindow;
    window->sdl = sdl;
    window->proc = proc;
    window->dc.window = window;
    window->clientW = clientW;
    window->clientH = clientH;
    window->fullscreen = fullscreen;
    win32::SetCurrentWindow(window);
    // The system sends the first size right away, before any GL context exists.
    win32::SendToWindow(window, WM_SIZE, 0, static_cast<LPARAM>(MAKELONG(clientW, clientH)));
    return window;
}

BOOL DestroyWindow(HWND window) {
    if (seam::Enter("DestroyWindow") || !window)
        return FALSE;
    SDL_DestroyWindow(window->sdl);
    if (win32::CurrentWindow() == window)
        win32::SetCurrentWindow(nullptr);
    delete window;
    return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
    if (seam::Enter("ShowWindow") || !window)
        return FALSE;
    if (command == SW_HIDE) {
        SDL_HideWindow(window->sdl);
        return TRUE;
    }
    SDL_ShowWindow(window->sdl);
    win32::SendToWindow(window, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), 0);
    win32::SendToWindow(window, WM_SIZE, 0,
                        static_cast<LPARAM>(MAKELONG(window->clientW, window->clientH)));
    return TRUE;
}

BOOL SetForegroundWindow(HWND window) {
    if (seam::Enter("SetForegroundWindow") || !window)
        return FALSE;
    SDL_RaiseWindow(window->sdl);
    return TRUE;
}

HWND SetFocus(HWND window) {
    if (seam::Enter("SetFocus") || !window)
        return nullptr;
    SDL_SetWindowInputFocus(window->sdl);
    return window;
}

HDC GetDC(HWND window) {
    if (seam::Enter("GetDC") || !window)
        return nullptr;
    return &window->dc;
}

int ReleaseDC(HWND window, HDC dc) {
    if (seam::Enter("ReleaseDC") || !window || dc != &window->dc)
        return 0;
    return 1;
}
