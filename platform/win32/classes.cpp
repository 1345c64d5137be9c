/*
 * Stands in for the Win32 module, icon, cursor, window-class and cursor-count calls. The module,
 * icon and cursor handles are addresses of function-local statics, so every call returns the same
 * handle. Registered classes are kept by name so that ClassProcedure can hand back a class's
 * window procedure.
 */
#include "platform/seam.h"
#include "platform/win32/internal.h"

#include <map>
#include <string>

HINSTANCE GetModuleHandleA(LPCSTR) {
    // The result of Enter is ignored: this call is logged but never made to fail.
    seam::Enter("GetModuleHandleA");
    static char instance;
    return reinterpret_cast<HINSTANCE>(&instance);
}

HICON LoadIconA(HINSTANCE, LPCSTR) {
    seam::Enter("LoadIconA");
    static PlatformGdiObject icon(PlatformGdiObject::ICON);
    return &icon;
}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR) {
    seam::Enter("LoadCursorA");
    static PlatformGdiObject cursor(PlatformGdiObject::CURSOR);
    return &cursor;
}

namespace {
std::map<std::string, WNDCLASSA>& Classes() {
    static std::map<std::string, WNDCLASSA> classes;
    return classes;
}
} // namespace

WORD RegisterClassA(const WNDCLASSA* windowClass) {
    if (seam::Enter("RegisterClassA") || !windowClass || !windowClass->lpszClassName ||
        !windowClass->lpfnWndProc)
        return 0;
    auto inserted = Classes().emplace(windowClass->lpszClassName, *windowClass);
    if (!inserted.second)
        return 0; // already registered
    // The number is 0xC000 plus the map size after insertion: the first class gives 0xC001, the
    // second 0xC002.
    return static_cast<WORD>(0xC000 + Classes().size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    if (seam::Enter("UnregisterClassA") || !className)
        return FALSE;
    return Classes().erase(className) ? TRUE : FALSE;
}

WNDPROC win32::ClassProcedure(LPCSTR className) {
    if (!className)
        return nullptr;
    auto it = Classes().find(className);
    return it == Classes().end() ? nullptr : it->second.lpfnWndProc;
}

int win32::CountCursor(int change) {
    static int counter = 0; // the cursor shows while the counter is 0 or more
    counter += change;
    // Before SDL video is up only the counter moves. Two hides then one show leave -1, so the
    // cursor stays hidden.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(counter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return counter;
}

int ShowCursor(BOOL show) {
    seam::Enter("ShowCursor");
    return win32::CountCursor(show ? 1 : -1);
}
