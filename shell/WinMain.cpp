#include "shell/main.h"

#include "ball/CPelegesoMgr.h"
#include "camera/CCameraMgr.h"
#include "ground/CTextureMgr.h"
#include "hud/CHud.h"
#include "input/CGamepad.h"
#include "input/CInputSystem.h"
#include "props/CObjectsMgr.h"

void StartPlay() {
    Hud->LastItem = -1;
    Main.TitleStep = 0;
    ObjectsMgr->InitObjects();
    CameraMgr->InitCamera();
    PelegesoMgr->InitPelegeso();
    Main.GameState = GAME_STATE_PLAYING;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    if (MessageBoxA(nullptr, "Would You Like To Run In Fullscreen Mode?", "Start FullScreen?",
                    MB_YESNO | MB_ICONQUESTION) == IDNO)
        Main.Fullscreen = 0;
    // The images decode while the window and its rendering context are made.
    CTextureMgr::DecodeTexturesAhead();
    if (!Main.CreateGLWindow("Pelegeso Vesldurian", Main.WindowWidth, Main.WindowHeight, 16,
                             Main.Fullscreen))
        return 0;

    MSG msg{};
    bool done = false;
    while (!done) {
        // Departure: with no frame to pace it, an inactive loop waits for the
        // next message, at most a frame's length, instead of running flat out.
        if (!Main.Active && !SpinPacing)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, FRAME_TICKS, QS_ALLINPUT);
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                break;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        if (Main.Active && !Main.Render())
            done = true;
        if (!done) {
            if (Input->KeyDown(DIK_ESCAPE))
                done = true;
            else
                SwapBuffers(Main.DeviceContext);
        }
        Input->Update();
        Gamepad->FindController();
        if (Main.GameState == GAME_STATE_PLAYING) {
            Input->ProcessInput();
            if (Main.GamepadPresent)
                Gamepad->UpdateInputState(Main.WindowHandle);
            CameraMgr->MoveCamera();
        } else if (Main.GameState == GAME_STATE_TITLE &&
                   (Input->KeyDown(DIK_RETURN) || Gamepad->StartDown())) {
            StartPlay();
        }
    }

    PelegesoMgr->KillWindow();
    Main.KillGLWindow();
    // The loop's own Escape test leaves no quit message behind: exit with 0 then.
    return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 0;
}
