#include "platform/seam.h"
#include "platform/win32/internal.h"

#include <vector>

namespace {

// Messages are only added by a pump into an empty queue, so the vector is
// emptied, never shrunk, each time it is read to the end: once it has held
// the largest burst of events, posting allocates nothing more.
struct Queue {
    Queue() { messages.reserve(256); }
    bool Empty() const { return next == messages.size(); }
    void PopFront() {
        if (++next == messages.size()) {
            messages.clear();
            next = 0;
        }
    }
    std::vector<MSG> messages;
    size_t next = 0; // the front of the queue
    bool quitPosted = false;
    int quitCode = 0;
    Uint32 lastPowerAsk = 0;
    bool asked = false;
};

Queue& Q() {
    static Queue queue;
    return queue;
}

void Post(PlatformWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = SDL_GetTicks();
    Q().messages.push_back(msg);
}

// How often the window is asked whether the screen saver and monitor power
// saving may start; the window keeps them off by not passing the request on.
constexpr Uint32 POWER_ASK_INTERVAL = 30000;

void AskAboutPowerSaving(PlatformWindow* window) {
    Queue& q = Q();
    const Uint32 now = SDL_GetTicks();
    if (q.asked && now - q.lastPowerAsk < POWER_ASK_INTERVAL)
        return;
    q.asked = true;
    q.lastPowerAsk = now;
    // Held off until the window lets it run.
    SDL_DisableScreenSaver();
    Post(window, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    Post(window, WM_SYSCOMMAND, SC_MONITORPOWER, 2);
}

void TranslateWindowEvent(PlatformWindow* window, const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Post(window, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        window->minimized = true;
        Post(window, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 1), 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (window->minimized) {
            window->minimized = false;
            Post(window, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), 0);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Post(window, WM_ACTIVATE, MAKELONG(WA_ACTIVE, window->minimized ? 1 : 0), 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Post(window, WM_ACTIVATE, MAKELONG(WA_INACTIVE, window->minimized ? 1 : 0), 0);
        break;
    default:
        break;
    }
}

void Pump() {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    PlatformWindow* window = win32::CurrentWindow();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!window)
            continue;
        switch (e.type) {
        case SDL_QUIT: // also raised by SIGINT and SIGTERM
            Post(window, WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(window, e.window);
            break;
        case SDL_KEYDOWN:
            if (win32::IsFullscreenShortcut(e.key)) {
                if (!e.key.repeat)
                    win32::ToggleFullscreen(window);
                break;
            }
            Post(window, WM_KEYDOWN, static_cast<WPARAM>(e.key.keysym.scancode), 0);
            break;
        case SDL_KEYUP:
            Post(window, WM_KEYUP, static_cast<WPARAM>(e.key.keysym.scancode), 0);
            break;
        default:
            break;
        }
    }
    if (window)
        AskAboutPowerSaving(window);
}

} // namespace

BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT removeMsg) {
    if (seam::Enter("PeekMessageA") || !msg)
        return FALSE;
    Queue& q = Q();
    if (q.Empty())
        Pump();
    if (!q.Empty()) {
        *msg = q.messages[q.next];
        if (removeMsg & PM_REMOVE)
            q.PopFront();
        return TRUE;
    }
    if (q.quitPosted) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        msg->wParam = static_cast<WPARAM>(q.quitCode);
        if (removeMsg & PM_REMOVE)
            q.quitPosted = false;
        return TRUE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG*) {
    seam::Enter("TranslateMessage");
    return FALSE; // the game reads no character messages
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (seam::Enter("DispatchMessageA") || !msg || !msg->hwnd)
        return 0;
    // A message left for a window that no longer exists goes nowhere.
    if (msg->hwnd != win32::CurrentWindow())
        return 0;
    return win32::SendToWindow(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
    seam::Enter("DefWindowProcA");
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER)
            SDL_EnableScreenSaver();
        return 0;
    default:
        return 0;
    }
}

void PostQuitMessage(int exitCode) {
    seam::Enter("PostQuitMessage");
    Q().quitPosted = true;
    Q().quitCode = exitCode;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD) {
    if (seam::Enter("MsgWaitForMultipleObjects") || count != 0)
        return WAIT_FAILED;
    Queue& q = Q();
    if (q.Empty())
        Pump();
    if (!q.Empty() || q.quitPosted)
        return WAIT_OBJECT_0;
    // Scripted time never passes by waiting.
    if (seam::HasTickSource())
        return WAIT_TIMEOUT;
    const int timeout = milliseconds > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(milliseconds);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Delay(static_cast<Uint32>(timeout)); // no window, so no message can come
        return WAIT_TIMEOUT;
    }
    if (!SDL_WaitEventTimeout(nullptr, timeout))
        return WAIT_TIMEOUT;
    // The wait leaves SDL's end-of-poll mark ahead of the new event; without
    // it the next poll reads the event at once instead of a pass later.
    SDL_FlushEvent(SDL_POLLSENTINEL);
    return WAIT_OBJECT_0;
}
