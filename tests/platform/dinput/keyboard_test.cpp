// The keyboard device: quick taps between two reads.
#include "platform/dinput/dinput.h"
#include "tests/platform/dinput/devices.h"

#include <gtest/gtest.h>

namespace {

// Pushes only a key-down with just the scancode set. No key-up ever follows, so the test below
// depends on the device counting a down event for a single read.
void PushKey(SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
}

TEST_F(DirectInputEvents, AKeyTappedBetweenTwoReadsReadsDownOnce) {
    IDirectInputDevice8A* keyboard = MakeDevice(di_, GUID_SysKeyboard, c_dfDIKeyboard);
    uint8_t keys[256];
    PushKey(SDL_SCANCODE_RETURN); // before the acquisition: does not count
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    // The first read after Acquire shows Return up, so the event queued before Acquire was
    // dropped.
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RETURN], 0);

    PushKey(SDL_SCANCODE_RCTRL);
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    // 0x80 is the pressed bit in a DirectInput key byte.
    EXPECT_EQ(keys[DIK_RCONTROL], 0x80);
    // Right Ctrl lands on its own extended code, not on its left twin's.
    EXPECT_EQ(keys[DIK_LCONTROL], 0);
    // A second read with nothing new queued shows the key up again: the tap counts for one read
    // only.
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RCONTROL], 0);
    keyboard->Release();
}

} // namespace
