#include "input/CGamepad.h"

#include "camera/CCameraMgr.h"
#include "camera/camera.h"
#include "input/GamepadSticks.h"
#include "shell/main.h"

constexpr DWORD GAMEPAD_LEVEL = DISCL_EXCLUSIVE | DISCL_FOREGROUND;
constexpr LONG AXIS_MIN = -1000;
constexpr LONG AXIS_MAX = 1000;
// A controller that keeps answering DIERR_INPUTLOST is tried this often per
// frame, so it cannot hold up the loop.
constexpr int ACQUIRE_ATTEMPTS = 5;

CGamepad::CGamepad() : DI(nullptr), Device(nullptr), Caps{}, State{} {}

CGamepad::~CGamepad() {
    ReleaseDevice();
    if (DI)
        DI->Release();
}

void CGamepad::ReleaseDevice() {
    if (!Device)
        return;
    Device->Unacquire();
    Device->Release();
    Device = nullptr;
}

BOOL CALLBACK EnumJoysticksCallback(const DIDEVICEINSTANCEA* instance, void*) {
    if (FAILED(Gamepad->DI->CreateDevice(instance->guidInstance, &Gamepad->Device, nullptr)))
        return DIENUM_CONTINUE;
    return DIENUM_STOP;
}

BOOL CALLBACK EnumAxesCallback(const DIDEVICEOBJECTINSTANCEA* object, void*) {
    if (object->dwType & DIDFT_AXIS) {
        DIPROPRANGE range{};
        range.diph.dwSize = sizeof(DIPROPRANGE);
        range.diph.dwHeaderSize = sizeof(DIPROPHEADER);
        range.diph.dwObj = object->dwType;
        range.diph.dwHow = DIPH_BYID;
        range.lMin = AXIS_MIN;
        range.lMax = AXIS_MAX;
        if (FAILED(Gamepad->Device->SetProperty(DIPROP_RANGE, &range.diph)))
            return DIENUM_STOP;
    }
    return DIENUM_CONTINUE;
}

// Runs again for every later look: the DirectInput object is kept, and a
// device left by a set-up that failed is let go first.
bool CGamepad::Initialize() {
    ReleaseDevice();
    if (!DI &&
        FAILED(DirectInput8Create(Main.InstanceHandle, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                  reinterpret_cast<void**>(&DI), nullptr)))
        return false;
    DI->EnumDevices(DI8DEVCLASS_GAMECTRL, EnumJoysticksCallback, nullptr, DIEDFL_ATTACHEDONLY);
    Caps.dwSize = sizeof(DIDEVCAPS);
    if (!Device)
        return false;
    if (FAILED(Device->SetDataFormat(&c_dfDIJoystick2)))
        return false;
    if (FAILED(Device->SetCooperativeLevel(Main.WindowHandle, GAMEPAD_LEVEL)))
        return false;
    if (FAILED(Device->GetCapabilities(&Caps)))
        return false;
    return SUCCEEDED(Device->EnumObjects(EnumAxesCallback, Main.WindowHandle, DIDFT_AXIS));
}

bool CGamepad::Acquire() {
    return Device && SUCCEEDED(Device->Acquire());
}

bool CGamepad::Unacquire() {
    return Device && SUCCEEDED(Device->Unacquire());
}

// Departure: controllers are looked for on every frame while none is in use,
// not only at start-up, and one that is unplugged is let go (ReadState), so a
// controller plugged in at any time is used and the next one takes over.
void CGamepad::FindController() {
    if (Main.GamepadPresent)
        return;
    Main.GamepadPresent = Initialize();
    if (Main.GamepadPresent)
        Acquire();
}

// DI_OK when State was read. A lost or unacquired controller is acquired
// again now and read from the next frame on (DI_NOEFFECT); a failed read
// answers its failure.
HRESULT CGamepad::ReadState() {
    if (FAILED(Device->Poll())) {
        HRESULT acquired = DIERR_INPUTLOST;
        for (int i = 0; i < ACQUIRE_ATTEMPTS && acquired == DIERR_INPUTLOST; ++i)
            acquired = Device->Acquire();
        if (acquired == DIERR_UNPLUGGED) {
            ReleaseDevice();
            Main.GamepadPresent = 0;
        }
        return DI_NOEFFECT;
    }
    return Device->GetDeviceState(sizeof State, &State);
}

HRESULT CGamepad::UpdateInputState(HWND) {
    if (!Device)
        return DI_OK;
    const HRESULT read = ReadState();
    if (read != DI_OK)
        return FAILED(read) ? read : DI_OK;
    if (State.rgbButtons[0] & 0x80)
        CameraMgr->MoveDirection(DIR_ZOOM_IN);
    else if (State.rgbButtons[1] & 0x80)
        CameraMgr->MoveDirection(DIR_ZOOM_OUT);
    SteerBySticks(State);
    return DI_OK;
}

// Departure: in the title the controller's Start button starts play as Enter
// does, for a player with only a controller.
bool CGamepad::StartDown() {
    return Main.GamepadPresent && ReadState() == DI_OK &&
           (State.rgbButtons[DIJOY_BUTTON_START] & 0x80);
}
