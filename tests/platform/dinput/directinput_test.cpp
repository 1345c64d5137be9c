// The DirectInput object: creation and the devices it makes.
#include "platform/dinput/dinput.h"
#include "platform/seam.h"
#include "tests/platform/dinput/devices.h"

#include <gtest/gtest.h>

namespace {

// The cases test each argument alone: an old version, an interface that is not DirectInput8, an
// outer object for aggregation, and an injected failure of the named call.
TEST(DirectInputObject, CreationChecksItsArguments) {
    const struct {
        DWORD version;
        const GUID* iid;
        bool outer;
        const char* failing;
        HRESULT result;
    } cases[] = {
        {DIRECTINPUT_VERSION, &IID_IDirectInput8A, false, nullptr, DI_OK},
        {0x0700, &IID_IDirectInput8A, false, nullptr, DIERR_INVALIDPARAM},
        {DIRECTINPUT_VERSION, &GUID_SysMouse, false, nullptr, DIERR_NOINTERFACE},
        {DIRECTINPUT_VERSION, &IID_IDirectInput8A, true, nullptr, DIERR_NOAGGREGATION},
        {DIRECTINPUT_VERSION, &IID_IDirectInput8A, false, "DirectInput8Create", DIERR_GENERIC},
    };
    int outer = 0;
    for (const auto& c : cases) {
        // Labels any failure with the expected result.
        SCOPED_TRACE(c.result);
        // Only the injected-failure case arms seam::FailNextCall, and it expects DIERR_GENERIC.
        if (c.failing)
            seam::FailNextCall(c.failing);
        // di starts non-null, so the next check shows a failed creation writes null instead of
        // leaving the old value.
        void* di = &outer;
        EXPECT_EQ(DirectInput8Create(nullptr, c.version, *c.iid, &di, c.outer ? &outer : nullptr),
                  c.result);
        EXPECT_EQ(di != nullptr, c.result == DI_OK);
        if (di)
            static_cast<IDirectInput8A*>(di)->Release();
    }
    // A null output pointer is refused.
    EXPECT_EQ(
        DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, nullptr, nullptr),
        DIERR_INVALIDPARAM);
}

TEST(DirectInputObject, UnknownDevicesAndClassesAreRefused) {
    IDirectInput8A* di = MakeDirectInput();
    // Any value: a refused creation must leave null behind.
    IDirectInputDevice8A* device = reinterpret_cast<IDirectInputDevice8A*>(di);
    // An interface GUID is not a device GUID. The call must refuse it and write null over the old
    // value.
    EXPECT_EQ(di->CreateDevice(IID_IDirectInput8A, &device, nullptr), DIERR_DEVICENOTREG);
    EXPECT_EQ(device, nullptr);
    // Device class 0 is not one this object enumerates.
    EXPECT_EQ(di->EnumDevices(
                  0, [](const DIDEVICEINSTANCEA*, void*) { return DIENUM_CONTINUE; }, nullptr,
                  DIEDFL_ATTACHEDONLY),
              DIERR_UNSUPPORTED);
    di->Release();
}

} // namespace
