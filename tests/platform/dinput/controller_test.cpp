// Game controllers: description, ranges, reads, unplugging and the order of attachment.
#include "platform/dinput/dinput.h"
#include "tests/input/virtual_pad.h"
#include "tests/platform/dinput/devices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Game controllers, read without a window (background level).
class DirectInputController : public ::testing::Test {
  protected:
    // pad_ is a member, so a virtual pad is already attached when SetUp runs; if it could not be
    // made, the test stops with SDL's error.
    void SetUp() override {
        ASSERT_TRUE(pad_.Ok()) << SDL_GetError();
        di_ = MakeDirectInput();
    }
    // device_ is set only by Open. It is released before the DirectInput object that created it.
    void TearDown() override {
        if (device_)
            device_->Release();
        di_->Release();
    }

    // Lists attached game controllers in enumeration order, which the last test checks is
    // attachment order. The captureless lambda serves as the callback, ref points at found, and
    // returning DIENUM_CONTINUE visits every device.
    std::vector<DIDEVICEINSTANCEA> Controllers() {
        std::vector<DIDEVICEINSTANCEA> found;
        EXPECT_EQ(di_->EnumDevices(
                      DI8DEVCLASS_GAMECTRL,
                      [](const DIDEVICEINSTANCEA* d, void* ref) {
                          static_cast<std::vector<DIDEVICEINSTANCEA>*>(ref)->push_back(*d);
                          return DIENUM_CONTINUE;
                      },
                      &found, DIEDFL_ATTACHEDONLY),
                  DI_OK);
        return found;
    }

    void Open() {
        const auto found = Controllers();
        ASSERT_FALSE(found.empty());
        // The last listed controller is the newest attached. MakeDevice gives it the joystick
        // format and the background level.
        device_ = MakeDevice(di_, found.back().guidInstance, c_dfDIJoystick2);
        ASSERT_NE(device_, nullptr);
    }

    // Collects the device's objects that match flags, such as DIDFT_AXIS, DIDFT_BUTTON or
    // DIDFT_ALL, in enumeration order.
    std::vector<DIDEVICEOBJECTINSTANCEA> Objects(DWORD flags) {
        std::vector<DIDEVICEOBJECTINSTANCEA> found;
        EXPECT_EQ(device_->EnumObjects(
                      [](const DIDEVICEOBJECTINSTANCEA* o, void* ref) {
                          static_cast<std::vector<DIDEVICEOBJECTINSTANCEA>*>(ref)->push_back(*o);
                          return DIENUM_CONTINUE;
                      },
                      &found, flags),
                  DI_OK);
        return found;
    }

    HRESULT SetRange(DWORD how, DWORD object, LONG min, LONG max) {
        // The header's dwSize covers the whole DIPROPRANGE and dwHeaderSize just the header;
        // object and how choose the target. SetRange(DIPH_BYID, lY, -1000, 1000), for example,
        // sets the range of one axis by its id.
        DIPROPRANGE range{{sizeof(DIPROPRANGE), sizeof(DIPROPHEADER), object, how}, min, max};
        return device_->SetProperty(DIPROP_RANGE, &range.diph);
    }

    DIJOYSTATE2 Read() {
        // Zero-initialised: a failed read leaves the buffer untouched, so the caller then sees
        // zeros.
        DIJOYSTATE2 state{};
        EXPECT_EQ(device_->Poll(), DI_OK);
        EXPECT_EQ(device_->GetDeviceState(sizeof state, &state), DI_OK);
        return state;
    }

    VirtualPad pad_;
    IDirectInput8A* di_ = nullptr;
    IDirectInputDevice8A* device_ = nullptr;
};

TEST_F(DirectInputController, DescribesItsFourAxesAndItsButtons) {
    Open();
    DIDEVCAPS caps{};
    EXPECT_EQ(device_->GetCapabilities(&caps), DIERR_INVALIDPARAM); // size not set
    caps.dwSize = sizeof caps;
    ASSERT_EQ(device_->GetCapabilities(&caps), DI_OK);
    // The default virtual pad has four axes and fifteen buttons.
    EXPECT_EQ(caps.dwAxes, 4u);
    EXPECT_EQ(caps.dwButtons, 15u);
    EXPECT_TRUE(caps.dwFlags & DIDC_ATTACHED);
    // The device type is kept in the low byte of dwDevType.
    EXPECT_EQ(caps.dwDevType & 0xFF, DI8DEVTYPE_GAMEPAD);

    const auto axes = Objects(DIDFT_AXIS);
    // Axes must enumerate as lX, lY, lZ, lRz, with these offsets and with instance numbers 0 to 3.
    const DWORD offsets[] = {offsetof(DIJOYSTATE2, lX), offsetof(DIJOYSTATE2, lY),
                             offsetof(DIJOYSTATE2, lZ), offsetof(DIJOYSTATE2, lRz)};
    ASSERT_EQ(axes.size(), 4u);
    for (size_t i = 0; i < axes.size(); ++i) {
        EXPECT_EQ(axes[i].dwOfs, offsets[i]);
        EXPECT_TRUE(axes[i].dwType & DIDFT_AXIS);
        EXPECT_EQ(DIDFT_GETINSTANCE(axes[i].dwType), i);
    }
    EXPECT_EQ(Objects(DIDFT_BUTTON).size(), 15u);
    // Four axes plus fifteen buttons: DIDFT_ALL lists no other objects.
    EXPECT_EQ(Objects(DIDFT_ALL).size(), 19u);
}

TEST_F(DirectInputController, RangesAreSetByIdOffsetOrForTheWholeDevice) {
    Open();
    // The dwType of the second axis is lY's id.
    const DWORD lY = Objects(DIDFT_AXIS)[1].dwType;
    EXPECT_EQ(SetRange(DIPH_BYID, lY, -1000, 1000), DI_OK);
    EXPECT_EQ(SetRange(DIPH_BYOFFSET, offsetof(DIJOYSTATE2, lZ), -10, 10), DI_OK);
    // Instance 9 names no axis on this pad.
    EXPECT_EQ(SetRange(DIPH_BYID, DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(9), -1, 1),
              DIERR_OBJECTNOTFOUND);
    // A range whose minimum equals its maximum is refused.
    EXPECT_EQ(SetRange(DIPH_BYID, lY, 5, 5), DIERR_INVALIDPARAM);
    // dwSize covers only the header, too small for a range property.
    DIPROPHEADER shortHeader{sizeof(DIPROPHEADER), sizeof(DIPROPHEADER), lY, DIPH_BYID};
    EXPECT_EQ(device_->SetProperty(DIPROP_RANGE, &shortHeader), DIERR_INVALIDPARAM);
    // GUID_SysMouse names no property, so it is unsupported rather than invalid.
    EXPECT_EQ(device_->SetProperty(GUID_SysMouse, &shortHeader), DIERR_UNSUPPORTED);

    ASSERT_EQ(device_->Acquire(), DI_OK);
    // The second stick's value feeds lZ: -1000 reads -10, the low end of lZ's range, just as 1000
    // reads 1000 on lY's -1000..1000.
    pad_.Sticks(0, 1000, -1000, 0);
    DIJOYSTATE2 state = Read();
    EXPECT_EQ(state.lY, 1000);
    EXPECT_EQ(state.lZ, -10);
    EXPECT_EQ(state.lX, 32768) << "an axis keeps the range of 0..65535 until one is set";

    // The range is changed while the device is unacquired, and the device is then acquired again.
    device_->Unacquire();
    // DIPH_DEVICE with object 0 sets every axis, replacing lZ's -10..10, so lZ's 0 now reads 0 and
    // lRz's 1000 reads 1000.
    EXPECT_EQ(SetRange(DIPH_DEVICE, 0, -1000, 1000), DI_OK);
    device_->Acquire();
    pad_.Sticks(-1000, 0, 0, 1000);
    state = Read();
    EXPECT_EQ(state.lX, -1000);
    EXPECT_EQ(state.lZ, 0);
    EXPECT_EQ(state.lRz, 1000);
}

TEST_F(DirectInputController, SticksReadOnTheRangeExactlyAndButtonsBySdlOrder) {
    Open();
    ASSERT_EQ(SetRange(DIPH_DEVICE, 0, -1000, 1000), DI_OK);
    ASSERT_EQ(device_->Acquire(), DI_OK);
    // The ends, the centre and values on and beside ±100 and ±500 must each come back unchanged.
    // The second stick gets the opposite sign, so lZ and lRz reading -units shows they are not
    // taken from the first stick.
    for (int units : {-1000, -501, -500, -101, -100, 0, 100, 101, 500, 501, 1000}) {
        pad_.Sticks(units, units, -units, -units);
        const DIJOYSTATE2 state = Read();
        EXPECT_EQ(state.lX, units);
        EXPECT_EQ(state.lY, units);
        EXPECT_EQ(state.lZ, -units);
        EXPECT_EQ(state.lRz, -units);
    }
    // A pressed button reads 0x80 and a released one 0. Pressing button 1 alone must light index 1
    // and not index 0.
    pad_.Button(1, true);
    DIJOYSTATE2 state = Read();
    EXPECT_EQ(state.rgbButtons[0], 0);
    EXPECT_EQ(state.rgbButtons[1], 0x80);
    pad_.Button(0, true);
    pad_.Button(1, false);
    state = Read();
    EXPECT_EQ(state.rgbButtons[0], 0x80);
    EXPECT_EQ(state.rgbButtons[1], 0);
    // Start has its own pad call and its own slot, DIJOY_BUTTON_START, and stays up until that
    // call.
    EXPECT_EQ(state.rgbButtons[DIJOY_BUTTON_START], 0);
    // All ones is DirectInput's centred POV; the pad has moved no hat.
    EXPECT_EQ(state.rgdwPOV[0], 0xFFFFFFFFu);
    pad_.Start(true);
    EXPECT_EQ(Read().rgbButtons[DIJOY_BUTTON_START], 0x80);
}

TEST_F(DirectInputController, MissingAxesReadCentredAndMissingButtonsUp) {
    VirtualPad small(2, 1); // left stick and the south button only
    ASSERT_TRUE(small.Ok());
    Open(); // the newest controller: the small one
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(device_->GetCapabilities(&caps), DI_OK);
    // The small pad reports only what it has: two axes and one button.
    EXPECT_EQ(caps.dwAxes, 2u);
    EXPECT_EQ(caps.dwButtons, 1u);

    ASSERT_EQ(device_->Acquire(), DI_OK);
    // Read before any range is set.
    DIJOYSTATE2 state = Read();
    EXPECT_EQ(state.lX, 32768) << "a present axis at rest, on the range it has until one is set";
    EXPECT_EQ(state.lZ, 0) << "a missing axis reads 0 on any range";
    EXPECT_EQ(state.lRz, 0);
    device_->Unacquire();

    // Set up as the game does it: each enumerated axis by its id. The missing
    // ones have no id to name.
    for (const DIDEVICEOBJECTINSTANCEA& axis : Objects(DIDFT_AXIS))
        ASSERT_EQ(SetRange(DIPH_BYID, axis.dwType, -1000, 1000), DI_OK);
    // Instance 2 would be lZ, which the small pad lacks.
    EXPECT_EQ(SetRange(DIPH_BYID, DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(2), -1000, 1000),
              DIERR_OBJECTNOTFOUND);
    // lRz's offset is refused as well.
    EXPECT_EQ(SetRange(DIPH_BYOFFSET, offsetof(DIJOYSTATE2, lRz), -1000, 1000),
              DIERR_OBJECTNOTFOUND);
    ASSERT_EQ(device_->Acquire(), DI_OK);
    state = Read();
    // At rest, both present axes now read 0, the centre of -1000..1000, and the missing ones still
    // read 0.
    EXPECT_EQ(state.lX, 0);
    EXPECT_EQ(state.lY, 0);
    EXPECT_EQ(state.lZ, 0);
    EXPECT_EQ(state.lRz, 0);
    small.Sticks(-1000, 1000, 0, 0);
    small.Button(0, true);
    state = Read();
    EXPECT_EQ(state.lX, -1000);
    EXPECT_EQ(state.lY, 1000);
    EXPECT_EQ(state.lZ, 0);
    EXPECT_EQ(state.lRz, 0);
    EXPECT_EQ(state.rgbButtons[0], 0x80);
    // Button 1 is missing, so it stays up.
    EXPECT_EQ(state.rgbButtons[1], 0);
}

TEST_F(DirectInputController, AnUnpluggedControllerIsGoneAndComesBackAsANewDevice) {
    Open();
    // The instance is saved before unplugging, to compare with what comes back.
    const DIDEVICEINSTANCEA before = Controllers().back();
    ASSERT_EQ(SetRange(DIPH_DEVICE, 0, -1000, 1000), DI_OK);
    ASSERT_EQ(device_->Acquire(), DI_OK);
    pad_.Unplug();
    // The first poll after unplugging reports the loss and leaves the device unacquired; the
    // second poll then reports only that.
    EXPECT_EQ(device_->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(device_->Poll(), DIERR_NOTACQUIRED);
    EXPECT_EQ(device_->Acquire(), DIERR_UNPLUGGED);
    DIJOYSTATE2 state{};
    EXPECT_EQ(device_->GetDeviceState(sizeof state, &state), DIERR_NOTACQUIRED);
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    // Capabilities can still be read from an unplugged device, with DIDC_ATTACHED cleared.
    ASSERT_EQ(device_->GetCapabilities(&caps), DI_OK);
    EXPECT_FALSE(caps.dwFlags & DIDC_ATTACHED);
    // Enumeration with DIEDFL_ATTACHEDONLY lists nothing once the only pad is gone.
    EXPECT_TRUE(Controllers().empty());

    pad_.PlugIn();
    EXPECT_EQ(device_->Acquire(), DIERR_UNPLUGGED) << "the old device stays gone";
    const auto found = Controllers();
    ASSERT_EQ(found.size(), 1u);
    // The replugged pad gets a new instance GUID but keeps its product GUID.
    EXPECT_NE(found[0].guidInstance, before.guidInstance);
    EXPECT_EQ(found[0].guidProduct, before.guidProduct);
}

TEST_F(DirectInputController, ControllersAreListedInTheOrderTheyWereAttached) {
    // other is attached after the fixture's pad_, so it is listed second.
    VirtualPad other(OTHER_PAD);
    ASSERT_TRUE(other.Ok());
    // Product names of the attached controllers, in enumeration order.
    auto names = [this] {
        std::vector<std::string> found;
        for (const DIDEVICEINSTANCEA& device : Controllers())
            found.push_back(device.tszProductName);
        return found;
    };
    const std::vector<std::string> first = names();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], "Other Pad");
    // The two pads differ in product GUID as well as in name.
    EXPECT_NE(Controllers()[0].guidProduct, Controllers()[1].guidProduct);
    // Unplugging and replugging makes pad_ the newest, so the two swap places.
    pad_.Unplug();
    pad_.PlugIn();
    EXPECT_EQ(names(), (std::vector<std::string>{first[1], first[0]}));
}

} // namespace
