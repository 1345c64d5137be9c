#include "platform/win32/internal.h"

namespace win32 {

bool SetFullscreen(PlatformWindow* window, bool on) {
    if (window->fullscreen == on)
        return true;
    if (SDL_SetWindowFullscreen(window->sdl, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    window->fullscreen = on;
    return true;
}

bool IsFullscreenShortcut(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    return key.type == SDL_KEYDOWN && (key.keysym.mod & KMOD_ALT) &&
           (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER);
}

// Departure: Alt+Enter switches between full screen and a window at any
// moment, as players expect of a desktop game.
void ToggleFullscreen(PlatformWindow* window) {
    const bool on = !window->fullscreen;
    if (!SetFullscreen(window, on))
        return;
    // Hidden over full screen as the game hides it, shown again over a window.
    const int count = CountCursor(0);
    if (on && count >= 0)
        CountCursor(-1);
    else if (!on && count < 0)
        CountCursor(1);
}

namespace {

bool g_held[SDL_NUM_SCANCODES] = {};

// Runs as SDL reads each event, when it updates the keyboard state too, so
// the key is held back before any read of that state can see it.
int SDLCALL WatchKeys(void*, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && IsFullscreenShortcut(event->key))
        g_held[event->key.keysym.scancode] = true;
    else if (event->type == SDL_KEYUP)
        g_held[event->key.keysym.scancode] = false;
    return 0;
}

} // namespace

bool KeyHeldForShortcut(SDL_Scancode key) {
    return key >= 0 && key < SDL_NUM_SCANCODES && g_held[key];
}

void WatchShortcutKeys() {
    SDL_AddEventWatch(WatchKeys, nullptr);
}

} // namespace win32
