/*
 * Creates and tears down the Win32 window and its OpenGL context, sets the projection on each
 * resize, runs the one-time GL and game start-up, and answers window messages. CreateGLWindow goes
 * from the window class through the display mode, window, pixel format and rendering context, then
 * makes the context current, shows the window, sets the projection and calls InitGL. Each failure
 * from window creation onwards calls KillGLWindow to undo what exists. WndProc feeds Main.Active,
 * the quit message and new sizes back to the main loop.
 */
#include "shell/main.h"

#include "audio/CMusic.h"
#include "ball/CPelegesoMgr.h"
#include "camera/CCameraMgr.h"
#include "ground/CTextureMgr.h"
#include "ground/ground.h"
#include "hud/CFontsMgr.h"
#include "input/CGamepad.h"
#include "input/CInputSystem.h"
#include "props/CObjectsMgr.h"

#include <GL/gl.h>
#include <GL/glu.h>

// Full white; InitGL hands both to GL_LIGHT1.
float LightAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
float LightDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};

namespace {

// Register, create and unregister must all use this same name.
const char* const CLASS_NAME = "OpenGL";

void SetupError(const char* text) {
    MessageBoxA(nullptr, text, "ERROR", MB_OK | MB_ICONEXCLAMATION);
}

void ShutdownError(const char* text) {
    MessageBoxA(nullptr, text, "SHUTDOWN ERROR", MB_OK | MB_ICONINFORMATION);
}

} // namespace

// The rect starts as the client area; AdjustWindowRectEx below grows it to the outer size, so the
// drawing area is width by height.
BOOL CMain::CreateGLWindow(const char* title, int width, int height, int bits, int Fullscreenflag) {
    RECT rect;
    rect.left = 0;
    rect.top = 0;
    rect.right = width;
    rect.bottom = height;
    // Stored first because KillGLWindow reads it to decide whether to restore the display mode and
    // show the cursor again.
    Fullscreen = Fullscreenflag;
    InstanceHandle = GetModuleHandleA(nullptr);

    WNDCLASSA wc{};
    // CS_OWNDC gives the window a private device context, which the GL context stays bound to for
    // the window's life.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = InstanceHandle;
    wc.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = CLASS_NAME;
    if (!RegisterClassA(&wc)) {
        SetupError("Failed To Register The Window Class.");
        return FALSE;
    }

    if (Fullscreen) {
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = static_cast<DWORD>(width);
        mode.dmPelsHeight = static_cast<DWORD>(height);
        mode.dmBitsPerPel = static_cast<DWORD>(bits);
        // Only the fields named here are read; the rest stay zero from the value-initialisation.
        mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        // CDS_FULLSCREEN makes the mode change temporary, so it is not kept in the system's saved
        // settings.
        if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
            if (MessageBoxA(nullptr,
                            "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. "
                            "Use Windowed Mode Instead?",
                            "OpenGL", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
                // Clearing the flag makes the styles below and KillGLWindow treat the window as
                // ordinary.
                Fullscreen = 0;
            } else {
                MessageBoxA(nullptr, "Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP);
                return FALSE;
            }
        }
    }

    DWORD exStyle, style;
    if (Fullscreen) {
        exStyle = WS_EX_APPWINDOW;
        // A borderless popup fills the screen; the hidden cursor is shown again in KillGLWindow.
        style = WS_POPUP;
        ShowCursor(FALSE);
    } else {
        exStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
        style = WS_OVERLAPPEDWINDOW;
    }
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);

    // Placed at 0, 0 and sized from the adjusted rect. Without WS_VISIBLE, it stays hidden until
    // ShowWindow below.
    WindowHandle = CreateWindowExA(
        exStyle, CLASS_NAME, title, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
        rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, InstanceHandle, nullptr);
    if (!WindowHandle) {
        KillGLWindow();
        SetupError("Window Creation Error.");
        return FALSE;
    }

    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    // Double buffering is needed by the SwapBuffers call in the main loop.
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = static_cast<BYTE>(bits);
    // A 16-bit depth buffer serves the depth test that InitGL enables.
    pfd.cDepthBits = 16;
    pfd.iLayerType = PFD_MAIN_PLANE;

    DeviceContext = GetDC(WindowHandle);
    if (!DeviceContext) {
        KillGLWindow();
        SetupError("Can't Create A GL Device Context.");
        return FALSE;
    }
    // Returns the index of the closest matching format, or 0 when none fits.
    const int format = ChoosePixelFormat(DeviceContext, &pfd);
    if (!format) {
        KillGLWindow();
        SetupError("Can't Find A Suitable PixelFormat.");
        return FALSE;
    }
    if (!SetPixelFormat(DeviceContext, format, &pfd)) {
        KillGLWindow();
        SetupError("Can't Set The PixelFormat.");
        return FALSE;
    }
    RenderContext = wglCreateContext(DeviceContext);
    if (!RenderContext) {
        KillGLWindow();
        SetupError("Can't Create A GL Rendering Context.");
        return FALSE;
    }
    // From here on, GL calls go to this context, which ReSizeGLScene and InitGL both need.
    if (!wglMakeCurrent(DeviceContext, RenderContext)) {
        KillGLWindow();
        SetupError("Can't Activate The GL Rendering Context.");
        return FALSE;
    }

    ShowWindow(WindowHandle, SW_SHOW);
    SetForegroundWindow(WindowHandle);
    SetFocus(WindowHandle);
    ReSizeGLScene(width, height);

    if (!InitGL()) {
        KillGLWindow();
        SetupError("Initialization Failed.");
        return FALSE;
    }
    return TRUE;
}

void CMain::KillGLWindow() {
    // Teardown runs from the display mode through the context and the device context to the window
    // and its class, so nothing is released while something built on it still exists.
    if (Fullscreen) {
        ChangeDisplaySettingsA(nullptr, 0);
        ShowCursor(TRUE);
    }
    if (RenderContext) {
        // The context is made not current before it is deleted.
        if (!wglMakeCurrent(nullptr, nullptr))
            ShutdownError("Release Of DC And RC Failed.");
        if (!wglDeleteContext(RenderContext))
            ShutdownError("Release Rendering Context Failed.");
        RenderContext = nullptr;
    }
    if (DeviceContext && !ReleaseDC(WindowHandle, DeviceContext)) {
        ShutdownError("Release Device Context Failed.");
        DeviceContext = nullptr;
    }
    if (WindowHandle && !DestroyWindow(WindowHandle)) {
        ShutdownError("Could Not Release hWnd.");
        WindowHandle = nullptr;
    }
    if (!UnregisterClassA(CLASS_NAME, InstanceHandle)) {
        ShutdownError("Could Not Unregister Class.");
        InstanceHandle = nullptr;
    }
    // Input is shut down even when the window steps above failed.
    Input->Shutdown();
}

void CMain::ReSizeGLScene(int width, int height) {
    // A zero height, as a minimised window reports, would otherwise divide by zero in the aspect.
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // A 45-degree vertical field from 0.1 to 2000. The near distance is the float nearest 0.1,
    // widened, not the double 0.1.
    gluPerspective(45.0, aspect, static_cast<double>(0.1f), 2000.0);
    // Leaves the modelview current and at identity, which each frame builds its camera on.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int CMain::InitGL() {
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // LEQUAL lets a fragment at exactly the stored depth pass as well.
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    LoadMapGrid(MapGrid, "./Data//Map//MapTex.txt");

    TitleStartTime = -1;
    TitleWaiting = 1;
    FontsMgr->InitFonts();
    TextureMgr->InitTextures();
    Input->Initialize(WindowHandle, InstanceHandle, true, 3);
    CameraMgr->InitCamera();
    PelegesoMgr->InitPelegeso();
    Music->InitSound();
    Music->PlayBGM(-1, 0);
    // The title gets its own props; StartPlay later replaces them with the town's.
    ObjectsMgr->InitIntroObjects();
    TitleStep = 0;
    ShowHud = 1;
    // The game starts in the title; the main loop waits for Enter or Start there.
    GameState = GAME_STATE_TITLE;
    Gamepad->FindController();

    // A w of 0 makes the light directional, shining from +y. It is transformed by the modelview,
    // which is identity at this point.
    LightPosition[0] = 0.0f;
    LightPosition[1] = 1.0f;
    LightPosition[2] = 0.0f;
    LightPosition[3] = 0.0f;
    glLightfv(GL_LIGHT1, GL_AMBIENT, LightAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, LightDiffuse);
    glLightfv(GL_LIGHT1, GL_POSITION, LightPosition);
    return TRUE;
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_ACTIVATE:
        // A high word of 0 means the window is not minimised. So the game counts as active and
        // holds its input devices whenever it is not minimised.
        if (HIWORD(wParam) == 0) {
            Main.Active = 1;
            Input->AcquireAll();
        } else {
            Input->UnacquireAll();
            Main.Active = 0;
        }
        return 0;
    case WM_SYSCOMMAND:
        // Returning 0 refuses the screen saver and monitor power-down while the game runs.
        if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER)
            return 0;
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    case WM_CLOSE:
        // The main loop stops on the WM_QUIT this posts and returns its 0.
        PostQuitMessage(0);
        return 0;
    // Key messages are consumed unused, because the keyboard is read through Input instead.
    case WM_KEYDOWN:
    case WM_KEYUP:
        return 0;
    case WM_SIZE:
        // The low and high words of lParam are the new client width and height.
        Main.ReSizeGLScene(LOWORD(static_cast<uintptr_t>(lParam)),
                           HIWORD(static_cast<uintptr_t>(lParam)));
        return 0;
    default:
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
}
