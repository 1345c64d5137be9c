// Makers of the DirectInput object and of devices read without a window,
// shared by the device tests.
#pragma once

#include "platform/dinput/dinput.h"

#include <SDL.h>
#include <gtest/gtest.h>

IDirectInput8A* MakeDirectInput();

// A device set up to be read without a window.
IDirectInputDevice8A* MakeDevice(IDirectInput8A* di, REFGUID guid, const DIDATAFORMAT& format);

// The keyboard and mouse, fed by events pushed into SDL's queue.
class DirectInputEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        di_ = MakeDirectInput();
    }
    void TearDown() override { di_->Release(); }

    IDirectInput8A* di_ = nullptr;
};
