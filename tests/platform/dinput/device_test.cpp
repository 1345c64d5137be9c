// Cooperative levels and acquisition, the same for every device.
#include "platform/dinput/dinput.h"
#include "tests/platform/dinput/devices.h"

#include <gtest/gtest.h>

namespace {

// The cases require exactly one of foreground and background and exactly one of exclusive and
// nonexclusive; foreground also needs a non-null window, while background accepts null.
TEST(DirectInputDevice, CooperativeLevelsNeedOneOfEachPairAndAWindowInTheForeground) {
    IDirectInput8A* di = MakeDirectInput();
    IDirectInputDevice8A* keyboard = nullptr;
    ASSERT_EQ(di->CreateDevice(GUID_SysKeyboard, &keyboard, nullptr), DI_OK);
    int somewhere = 0;
    // A non-null handle that is not the game's window.
    HWND window = reinterpret_cast<HWND>(&somewhere);
    const struct {
        HWND window;
        DWORD flags;
        HRESULT result;
    } cases[] = {
        {window, DISCL_FOREGROUND | DISCL_NONEXCLUSIVE, DI_OK},
        {window, DISCL_FOREGROUND | DISCL_EXCLUSIVE | DISCL_NOWINKEY, DI_OK},
        {nullptr, DISCL_BACKGROUND | DISCL_NONEXCLUSIVE, DI_OK},
        {nullptr, DISCL_FOREGROUND | DISCL_NONEXCLUSIVE, DIERR_INVALIDPARAM},
        {window, DISCL_FOREGROUND, DIERR_INVALIDPARAM},
        {window, DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE | DISCL_FOREGROUND, DIERR_INVALIDPARAM},
        {window, DISCL_NONEXCLUSIVE, DIERR_INVALIDPARAM},
        {window, DISCL_FOREGROUND | DISCL_BACKGROUND | DISCL_NONEXCLUSIVE, DIERR_INVALIDPARAM},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyboard->SetCooperativeLevel(c.window, c.flags), c.result) << c.flags;
    keyboard->Release();
    di->Release();
}

TEST(DirectInputDevice, AcquisitionNeedsTheRightFormatAndForTheForegroundTheFocus) {
    IDirectInput8A* di = MakeDirectInput();
    IDirectInputDevice8A* keyboard = nullptr;
    ASSERT_EQ(di->CreateDevice(GUID_SysKeyboard, &keyboard, nullptr), DI_OK);
    uint8_t keys[256] = {};
    // Acquire needs a data format first, and the keyboard refuses the mouse format.
    EXPECT_EQ(keyboard->Acquire(), DIERR_INVALIDPARAM); // no format yet
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);

    // A window that is not the game's has no focus.
    int somewhere = 0;
    ASSERT_EQ(keyboard->SetCooperativeLevel(reinterpret_cast<HWND>(&somewhere),
                                            DISCL_FOREGROUND | DISCL_NONEXCLUSIVE),
              DI_OK);
    // At foreground level, a window without focus cannot acquire, so the read below also fails.
    EXPECT_EQ(keyboard->Acquire(), DIERR_OTHERAPPHASPRIO);
    EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);

    // At background level with no window, acquisition needs no focus.
    ASSERT_EQ(keyboard->SetCooperativeLevel(nullptr, DISCL_BACKGROUND | DISCL_NONEXCLUSIVE), DI_OK);
    EXPECT_EQ(keyboard->Acquire(), DI_OK);
    // Acquiring twice has no effect, and the format cannot change while acquired.
    EXPECT_EQ(keyboard->Acquire(), DI_NOEFFECT);
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DIERR_ACQUIRED);
    // 16 bytes does not match the 256-byte keyboard state.
    EXPECT_EQ(keyboard->GetDeviceState(16, keys), DIERR_INVALIDPARAM);
    EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keyboard->Poll(), DI_NOEFFECT); // nothing to poll
    EXPECT_EQ(keyboard->Unacquire(), DI_OK);
    // A second Unacquire has no effect.
    EXPECT_EQ(keyboard->Unacquire(), DI_NOEFFECT);
    // A marker to show whether the failed read below writes to the buffer.
    keys[DIK_W] = 0x80;
    EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
    EXPECT_EQ(keys[DIK_W], 0x80) << "a failed read must leave the buffer alone";
    keyboard->Release();
    di->Release();
}

} // namespace
