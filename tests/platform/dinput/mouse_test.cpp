// The mouse device: motion and wheel since the previous read.
#include "platform/dinput/dinput.h"
#include "tests/platform/dinput/devices.h"

#include <gtest/gtest.h>

namespace {

TEST_F(DirectInputEvents, MouseMotionAndWheelAreRelativeToThePreviousRead) {
    IDirectInputDevice8A* mouse = MakeDevice(di_, GUID_SysMouse, c_dfDIMouse);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Each motion event carries this relative offset. The two pushed after Acquire add up to 14
    // and -6.
    motion.motion.xrel = 7;
    motion.motion.yrel = -3;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // One wheel notch. The read below expects it as 120 in lZ.
    wheel.wheel.y = 1;
    SDL_PushEvent(&motion); // before the acquisition: lost
    ASSERT_EQ(mouse->Acquire(), DI_OK);
    SDL_PushEvent(&motion);
    SDL_PushEvent(&motion);
    SDL_PushEvent(&wheel);
    DIMOUSESTATE state;
    ASSERT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.lX, 14);
    EXPECT_EQ(state.lY, -6);
    EXPECT_EQ(state.lZ, 120);
    for (BYTE button : state.rgbButtons)
        EXPECT_EQ(button, 0);
    // Motion and wheel totals start again from zero after each read, so a read with no new events
    // gives 0 on every axis.
    ASSERT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.lX, 0);
    EXPECT_EQ(state.lY, 0);
    EXPECT_EQ(state.lZ, 0);
    mouse->Release();
}

} // namespace
