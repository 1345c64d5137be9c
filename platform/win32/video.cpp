#include "platform/seam.h"
#include "platform/win32/internal.h"

#include <cstdio>
#include <string>

namespace win32 {

namespace {

// Every video driver that shows a window to the player. SDL's offscreen and
// dummy drivers would run the game where nobody can see or stop it, so they
// are used only when SDL_VIDEODRIVER asks for them by name.
std::string VisibleDrivers() {
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy")
            continue;
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
}

} // namespace

bool EnsureVideo() {
    static int state = 0; // 0 untried, 1 up, -1 failed
    if (state == 0) {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // A default: the environment's SDL_VIDEODRIVER still wins.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str(), SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            state = 1;
            WatchShortcutKeys();
        } else {
            state = -1;
            std::fprintf(stderr, "Pelegeso Vesldurian: no display could be opened (%s).\n",
                         SDL_GetError());
        }
    }
    return state == 1;
}

bool& FullscreenRequest() {
    static bool wanted = false;
    return wanted;
}

} // namespace win32

// Departure: full screen is a borderless window on the desktop's own mode,
// with the game's frame scaled into it, not a switch to a 640 x 480 mode that
// today's displays rarely offer; so the request succeeds whenever the desktop
// can be read.
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD) {
    if (seam::Enter("ChangeDisplaySettingsA"))
        return DISP_CHANGE_FAILED;
    bool& wanted = win32::FullscreenRequest();
    PlatformWindow* window = win32::CurrentWindow();
    if (!mode) {
        // Back to the desktop mode, that is back to a window.
        wanted = false;
        if (window)
            win32::SetFullscreen(window, false);
        return DISP_CHANGE_SUCCESSFUL;
    }
    SDL_DisplayMode desktop;
    if (!win32::EnsureVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 ||
        desktop.h <= 0)
        return DISP_CHANGE_FAILED;
    wanted = true;
    if (window && !win32::SetFullscreen(window, true))
        return DISP_CHANGE_FAILED;
    return DISP_CHANGE_SUCCESSFUL;
}
