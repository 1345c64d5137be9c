// Records behind the window-layer handles; shared by the layer's own files only.
#pragma once

#include "platform/win32/present.h"
#include "platform/win32/win32.h"

#include <SDL.h>
#include <string>

struct PlatformGdiObject {
    enum Kind { ICON, CURSOR, FONT } kind;
    explicit PlatformGdiObject(Kind k) : kind(k) {}
};

struct PlatformDC {
    PlatformWindow* window = nullptr;
    HGDIOBJ selected = nullptr; // the font wglUseFontBitmapsA reads
    int pixelFormat = 0;
};

struct PlatformWindow {
    SDL_Window* sdl = nullptr;
    WNDPROC proc = nullptr;
    PlatformDC dc;
    // The client area the game asked for: the size of its frame, whatever
    // the size of the window that shows it.
    int clientW = 0, clientH = 0;
    bool fullscreen = false;
    bool minimized = false;
    PlatformGLContext* current = nullptr; // the context current on it
};

struct PlatformGLContext {
    SDL_GLContext sdl = nullptr;
    PlatformWindow* window = nullptr;
    win32::FrameTarget target;
};

namespace win32 {

// video.cpp

// Brings up SDL's video once; false (with one message on standard error) when
// there is no display to open.
bool EnsureVideo();

// Whether ChangeDisplaySettingsA asked for full screen: applied to the next
// window created with the pop-up style.
bool& FullscreenRequest();

// classes.cpp

// The window procedure registered for a class name, or null.
WNDPROC ClassProcedure(LPCSTR className);

// Adds `change` to the cursor's show count and shows or hides the cursor by
// it (shown while 0 or more); returns the new count.
int CountCursor(int change);

// window.cpp

// The window the layer currently owns, or null; the game opens one at a time.
PlatformWindow* CurrentWindow();
void SetCurrentWindow(PlatformWindow* window);

// Delivers a message straight to the window procedure, as the system does
// for messages it sends rather than posts.
LRESULT SendToWindow(PlatformWindow* window, UINT message, WPARAM wParam, LPARAM lParam);

// Frame width added around the client area of an overlapped window.
constexpr int FRAME_SIDE = 8;
constexpr int FRAME_TOP = 31;
constexpr int FRAME_BOTTOM = 8;

// fullscreen.cpp

// Puts a window in or out of full screen on the desktop's own mode; the
// cursor hides over a full-screen window. False when the system refuses.
bool SetFullscreen(PlatformWindow* window, bool on);

// Alt+Enter: switches the window between full screen and its frame. The
// Enter key that did it belongs to the layer until it is released, so the
// game never reads it.
bool IsFullscreenShortcut(const SDL_KeyboardEvent& key);
void ToggleFullscreen(PlatformWindow* window);
bool KeyHeldForShortcut(SDL_Scancode key);
// Starts following the keys Alt+Enter holds; called once video is up.
void WatchShortcutKeys();

} // namespace win32
