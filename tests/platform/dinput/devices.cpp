/*
 * Creates the DirectInput object and devices for the tests. Each step is checked with nonfatal
 * expectations, so a failure is recorded but the caller still gets a pointer, which may be null.
 */
#include "tests/platform/dinput/devices.h"

IDirectInput8A* MakeDirectInput() {
    void* di = nullptr;
    EXPECT_EQ(DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                 &di, nullptr),
              DI_OK);
    return static_cast<IDirectInput8A*>(di);
}

IDirectInputDevice8A* MakeDevice(IDirectInput8A* di, REFGUID guid, const DIDATAFORMAT& format) {
    IDirectInputDevice8A* device = nullptr;
    EXPECT_EQ(di->CreateDevice(guid, &device, nullptr), DI_OK);
    // A refused creation leaves device null; setup is then skipped and null returned.
    if (device) {
        EXPECT_EQ(device->SetDataFormat(&format), DI_OK);
        // Background and nonexclusive is the only level the cooperative-level test accepts without
        // a window.
        EXPECT_EQ(device->SetCooperativeLevel(nullptr, DISCL_BACKGROUND | DISCL_NONEXCLUSIVE),
                  DI_OK);
    }
    return device;
}
