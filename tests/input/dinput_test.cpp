// The DirectInput layer over SDL: scan codes, acquisition rules, the
// keyboard's quick taps, mouse motion and game controllers.
#include "platform/dinput/dinput.h"
#include "platform/dinput/internal.h"
#include "platform/seam.h"
#include "tests/input/virtual_pad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Creates the DirectInput object for the running module with no outer object. A failure is
// recorded as a test failure rather than stopping the test. The pointer the call wrote is
// returned, which is null when creation is refused (see the creation test). Each caller releases
// what it gets.
IDirectInput8A* MakeDirectInput() {
    void* di = nullptr;
    EXPECT_EQ(DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                 &di, nullptr),
              DI_OK);
    return static_cast<IDirectInput8A*>(di);
}

// A device set up to be read without a window.
IDirectInputDevice8A* MakeDevice(IDirectInput8A* di, REFGUID guid, const DIDATAFORMAT& format) {
    IDirectInputDevice8A* device = nullptr;
    EXPECT_EQ(di->CreateDevice(guid, &device, nullptr), DI_OK);
    // A refused creation leaves the pointer null. The format and level steps are then skipped, and
    // the caller gets null back.
    if (device) {
        EXPECT_EQ(device->SetDataFormat(&format), DI_OK);
        // A background level may take a null window, while a foreground one may not. This is what
        // lets these devices be acquired and read without any window existing.
        EXPECT_EQ(device->SetCooperativeLevel(nullptr, DISCL_BACKGROUND | DISCL_NONEXCLUSIVE),
                  DI_OK);
    }
    return device;
}

// Looks up the SDL scancode by SDL's own key name and converts it to its DirectInput code. A name
// SDL does not know fails the expectation and still returns a value: ScanCodeOf of the unknown
// scancode, which reads 0.
uint8_t CodeOfName(const std::string& name) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    EXPECT_NE(key, SDL_SCANCODE_UNKNOWN) << name;
    return dinput::ScanCodeOf(key);
}

// Set-1 codes run along the rows of the board, so every key that types one
// character has the code of its place in its row.
TEST(DirectInputKeys, EveryPrintableKeyHasTheCodeOfItsPlaceOnTheBoard) {
    // Each string lists keys whose codes run consecutively from the paired first code. For
    // example, 'E' sits at index 2 of the second row, so it must read 0x10 + 2 = 0x12. The "#" row
    // lands on 0x2B, the same code as the backslash, which is why backslash appears among the
    // shared codes below.
    const std::pair<std::string, uint8_t> rows[] = {
        {"1234567890-=", 0x02},
        {"QWERTYUIOP[]", 0x10},
        {"ASDFGHJKL;'`", 0x1E},
        {"\\ZXCVBNM,./", 0x2B},
        {"#", 0x2B}, // the ISO key beside Enter sits where the US backslash is
    };
    size_t placed = 0;
    for (const auto& [row, first] : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(CodeOfName(row.substr(i, 1)), first + i) << row[i];
        // Counts every single-character key checked above, "#" and "\\" included, so the total can
        // be compared with SDL's count.
        placed += row.size();
    }
    // Counts the SDL scancodes whose name is exactly one character long. If that count exceeds the
    // number placed in the rows, some printable key was left out of the table.
    size_t printable = 0;
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
        printable += std::strlen(SDL_GetScancodeName(static_cast<SDL_Scancode>(key))) == 1;
    EXPECT_EQ(placed, printable) << "a printable key missing from the rows";
    // Space is checked on its own because its SDL name is not one character and so falls outside
    // the rows.
    EXPECT_EQ(CodeOfName("Space"), 0x39);
}

// The keys that send an 0xE0 prefix read at their unprefixed code plus 0x80:
// the arrow and editing block shares its codes with the keypad's digits.
TEST(DirectInputKeys, TheKeypadRunsInOrderAndItsExtendedTwinsAre0x80Above) {
    // The thirteen keypad keys in this order read 0x47 through 0x53. For example, "Keypad -" at
    // index 3 reads 0x4A, and "Keypad ." at index 12 reads 0x47 + 12 = 0x53.
    const char* keypad[] = {"Keypad 7", "Keypad 8", "Keypad 9", "Keypad -", "Keypad 4",
                            "Keypad 5", "Keypad 6", "Keypad +", "Keypad 1", "Keypad 2",
                            "Keypad 3", "Keypad 0", "Keypad ."};
    for (size_t i = 0; i < std::size(keypad); ++i)
        EXPECT_EQ(CodeOfName(keypad[i]), 0x47 + i) << keypad[i];
    // Keypad * lies outside that run and has its own code.
    EXPECT_EQ(CodeOfName("Keypad *"), 0x37);

    // Each pair is checked as extended = plain | 0x80, which equals plain + 0x80 because every
    // plain code is below 0x80. For example, Up twins Keypad 8: 0x48 | 0x80 = 0xC8. Keypad Enter
    // twins Return: 0x1C | 0x80 = 0x9C.
    const std::pair<const char*, const char*> twins[] = {
        {"Home", "Keypad 7"},        {"Up", "Keypad 8"},         {"PageUp", "Keypad 9"},
        {"Left", "Keypad 4"},        {"Right", "Keypad 6"},      {"End", "Keypad 1"},
        {"Down", "Keypad 2"},        {"PageDown", "Keypad 3"},   {"Insert", "Keypad 0"},
        {"Delete", "Keypad ."},      {"Keypad Enter", "Return"}, {"Keypad /", "/"},
        {"Right Ctrl", "Left Ctrl"}, {"Right Alt", "Left Alt"},  {"PrintScreen", "Keypad *"},
    };
    for (const auto& [extended, plain] : twins)
        EXPECT_EQ(CodeOfName(extended), CodeOfName(plain) | 0x80) << extended;
}

TEST(DirectInputKeys, FunctionKeysToF15AndTheKeysAroundThem) {
    for (int n = 1; n <= 24; ++n) {
        // F1 to F10 read 0x3B to 0x44 (0x3A + n). F11 and F12 read 0x57 and 0x58 (0x4C + n). F13
        // to F15 read 0x64 to 0x66 (0x57 + n). F16 to F24 must read 0, meaning no code.
        const int expected = n <= 10 ? 0x3A + n : n <= 12 ? 0x4C + n : n <= 15 ? 0x57 + n : 0;
        EXPECT_EQ(CodeOfName("F" + std::to_string(n)), expected) << "F" << n;
    }
    // Fixed codes for the keys around the letters, including the left GUI key at 0xDB.
    const std::pair<const char*, uint8_t> keys[] = {
        {"Escape", 0x01},    {"Backspace", 0x0E},  {"Tab", 0x0F},         {"Return", 0x1C},
        {"Left Ctrl", 0x1D}, {"Left Shift", 0x2A}, {"Right Shift", 0x36}, {"Left Alt", 0x38},
        {"CapsLock", 0x3A},  {"Numlock", 0x45},    {"ScrollLock", 0x46},  {"Left GUI", 0xDB},
    };
    for (const auto& [name, code] : keys)
        EXPECT_EQ(CodeOfName(name), code) << name;
}

// Every key of a full PC board, its US and ISO keys together, reads
// somewhere; SDL's unknown key and a code past SDL's range read nowhere.
TEST(DirectInputKeys, EveryKeyOfAPcBoardHasACode) {
    // The board is the SDL scancode range from A through the application key, plus the eight
    // modifiers from left Ctrl through right GUI. Every one of these must map to a nonzero code.
    std::vector<SDL_Scancode> board;
    for (int key = SDL_SCANCODE_A; key <= SDL_SCANCODE_APPLICATION; ++key)
        board.push_back(static_cast<SDL_Scancode>(key));
    for (int key = SDL_SCANCODE_LCTRL; key <= SDL_SCANCODE_RGUI; ++key)
        board.push_back(static_cast<SDL_Scancode>(key));
    for (SDL_Scancode key : board)
        EXPECT_NE(dinput::ScanCodeOf(key), 0) << SDL_GetScancodeName(key);
    // A code of 0 means the key reads nowhere. Both SDL's unknown key and an index one past SDL's
    // range must give it.
    EXPECT_EQ(dinput::ScanCodeOf(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(dinput::ScanCodeOf(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
}

TEST(DirectInputKeys, NoTwoKeysShareACodeExceptTheKnownPairs) {
    // These four codes are each expected to be reached by exactly two SDL scancodes. Every other
    // nonzero code must have exactly one.
    const std::map<uint8_t, int> shared = {
        {DIK_BACKSLASH, 2}, {DIK_SYSRQ, 2}, {DIK_MUTE, 2}, {DIK_WEBSTOP, 2}};
    std::map<uint8_t, int> users;
    // A zero result is the falsy condition of the if-initialiser, so keys with no code are left
    // out of the tally.
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
        if (const uint8_t code = dinput::ScanCodeOf(static_cast<SDL_Scancode>(key)))
            ++users[code];
    for (const auto& [code, count] : users) {
        const auto expected = shared.find(code);
        EXPECT_EQ(count, expected == shared.end() ? 1 : expected->second) << int(code);
    }
}

TEST(DirectInputObject, CreationChecksItsArguments) {
    // Each case gives the version, the interface asked for, whether an outer object is passed, a
    // seam call to fail first, and the expected result. Only DI_OK may hand back an object.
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
        SCOPED_TRACE(c.result);
        if (c.failing)
            seam::FailNextCall(c.failing);
        // The out pointer starts non-null so that each refusal is seen to write null over it.
        void* di = &outer;
        EXPECT_EQ(DirectInput8Create(nullptr, c.version, *c.iid, &di, c.outer ? &outer : nullptr),
                  c.result);
        EXPECT_EQ(di != nullptr, c.result == DI_OK);
        // Only a created object is released, and that is exactly the DI_OK case.
        if (di)
            static_cast<IDirectInput8A*>(di)->Release();
    }
    // A null out pointer is itself refused with an invalid-parameter result.
    EXPECT_EQ(
        DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, nullptr, nullptr),
        DIERR_INVALIDPARAM);
}

TEST(DirectInputObject, UnknownDevicesAndClassesAreRefused) {
    IDirectInput8A* di = MakeDirectInput();
    // Any value: a refused creation must leave null behind.
    IDirectInputDevice8A* device = reinterpret_cast<IDirectInputDevice8A*>(di);
    EXPECT_EQ(di->CreateDevice(IID_IDirectInput8A, &device, nullptr), DIERR_DEVICENOTREG);
    EXPECT_EQ(device, nullptr);
    // Enumerating with device class 0 is refused as unsupported.
    EXPECT_EQ(di->EnumDevices(
                  0, [](const DIDEVICEINSTANCEA*, void*) { return DIENUM_CONTINUE; }, nullptr,
                  DIEDFL_ATTACHEDONLY),
              DIERR_UNSUPPORTED);
    di->Release();
}

TEST(DirectInputDevice, CooperativeLevelsNeedOneOfEachPairAndAWindowInTheForeground) {
    IDirectInput8A* di = MakeDirectInput();
    IDirectInputDevice8A* keyboard = nullptr;
    ASSERT_EQ(di->CreateDevice(GUID_SysKeyboard, &keyboard, nullptr), DI_OK);
    int somewhere = 0;
    // A non-null handle that is not a real window. The first case shows that SetCooperativeLevel
    // accepts it for a foreground level.
    HWND window = reinterpret_cast<HWND>(&somewhere);
    // Each valid level names exactly one of foreground or background and exactly one of exclusive
    // or nonexclusive. A foreground level also needs a window, and NOWINKEY may join an exclusive
    // foreground level. Every case that misses a pair, doubles one, or asks for foreground without
    // a window gets DIERR_INVALIDPARAM.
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
    // Acquire fails until a data format has been set. A keyboard also rejects the mouse format.
    EXPECT_EQ(keyboard->Acquire(), DIERR_INVALIDPARAM); // no format yet
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);

    // A window that is not the game's has no focus.
    int somewhere = 0;
    // A foreground level on a window that is not the game's is accepted, but acquisition then
    // reports that another application has priority, and reads fail as not acquired.
    ASSERT_EQ(keyboard->SetCooperativeLevel(reinterpret_cast<HWND>(&somewhere),
                                            DISCL_FOREGROUND | DISCL_NONEXCLUSIVE),
              DI_OK);
    EXPECT_EQ(keyboard->Acquire(), DIERR_OTHERAPPHASPRIO);
    EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);

    // The level can be changed while the device is unacquired.
    ASSERT_EQ(keyboard->SetCooperativeLevel(nullptr, DISCL_BACKGROUND | DISCL_NONEXCLUSIVE), DI_OK);
    EXPECT_EQ(keyboard->Acquire(), DI_OK);
    // Acquiring twice, or unacquiring twice, reports DI_NOEFFECT rather than an error. The format
    // cannot be replaced while the device is acquired.
    EXPECT_EQ(keyboard->Acquire(), DI_NOEFFECT);
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DIERR_ACQUIRED);
    // A keyboard read must pass the full 256-byte buffer; a 16-byte size is refused.
    EXPECT_EQ(keyboard->GetDeviceState(16, keys), DIERR_INVALIDPARAM);
    EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keyboard->Poll(), DI_NOEFFECT); // nothing to poll
    EXPECT_EQ(keyboard->Unacquire(), DI_OK);
    EXPECT_EQ(keyboard->Unacquire(), DI_NOEFFECT);
    // The buffer is marked beforehand so the test can prove that a refused read writes nothing
    // into it.
    keys[DIK_W] = 0x80;
    EXPECT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
    EXPECT_EQ(keys[DIK_W], 0x80) << "a failed read must leave the buffer alone";
    keyboard->Release();
    di->Release();
}

class DirectInputEvents : public ::testing::Test {
  protected:
    // Starts SDL's event subsystem so SDL_PushEvent has a queue that the devices read from. A
    // fresh DirectInput object is made for each test and released in TearDown. Devices are
    // released by the tests themselves.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        di_ = MakeDirectInput();
    }
    void TearDown() override { di_->Release(); }

    IDirectInput8A* di_ = nullptr;
};

// Pushes only a key-down event, with no matching key-up.
void PushKey(SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
}

TEST_F(DirectInputEvents, AKeyTappedBetweenTwoReadsReadsDownOnce) {
    IDirectInputDevice8A* keyboard = MakeDevice(di_, GUID_SysKeyboard, c_dfDIKeyboard);
    uint8_t keys[256];
    // An event queued before Acquire is not counted, so the first read shows Return up.
    PushKey(SDL_SCANCODE_RETURN); // before the acquisition: does not count
    ASSERT_EQ(keyboard->Acquire(), DI_OK);
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RETURN], 0);

    // Right Ctrl maps to DIK_RCONTROL and leaves left Ctrl untouched.
    PushKey(SDL_SCANCODE_RCTRL);
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RCONTROL], 0x80);
    EXPECT_EQ(keys[DIK_LCONTROL], 0);
    // With no new event, the next read shows the key up again. A single key-down is therefore seen
    // as down for exactly one read.
    ASSERT_EQ(keyboard->GetDeviceState(sizeof keys, keys), DI_OK);
    EXPECT_EQ(keys[DIK_RCONTROL], 0);
    keyboard->Release();
}

TEST_F(DirectInputEvents, MouseMotionAndWheelAreRelativeToThePreviousRead) {
    IDirectInputDevice8A* mouse = MakeDevice(di_, GUID_SysMouse, c_dfDIMouse);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 7;
    motion.motion.yrel = -3;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // This motion is queued before Acquire and is dropped. The two motions after it sum to (7 + 7,
    // -3 + -3) = (14, -6). One wheel step of 1 reads as 120 on lZ.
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
    // No button events were pushed, so every button reads 0.
    for (BYTE button : state.rgbButtons)
        EXPECT_EQ(button, 0);
    // Motion and wheel are deltas since the previous read, so a second read with no events gives
    // zeros.
    ASSERT_EQ(mouse->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.lX, 0);
    EXPECT_EQ(state.lY, 0);
    EXPECT_EQ(state.lZ, 0);
    mouse->Release();
}

// Game controllers, read without a window (background level).
class DirectInputController : public ::testing::Test {
  protected:
    // pad_, the virtual controller, is a member built before SetUp runs, so it is already attached
    // when the DirectInput object enumerates.
    void SetUp() override {
        ASSERT_TRUE(pad_.Ok()) << SDL_GetError();
        di_ = MakeDirectInput();
    }
    void TearDown() override {
        // device_ is set only by Open, so tests that never open a device release nothing here.
        if (device_)
            device_->Release();
        di_->Release();
    }

    // Collects a copy of every attached game controller in enumeration order. The lambda captures
    // nothing, so it converts to the plain callback, and the vector travels through the reference
    // pointer.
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

    // Opens the last controller listed, which the ordering test shows is the most recently
    // attached one. It uses the extended joystick format at the background level.
    void Open() {
        const auto found = Controllers();
        ASSERT_FALSE(found.empty());
        device_ = MakeDevice(di_, found.back().guidInstance, c_dfDIJoystick2);
        ASSERT_NE(device_, nullptr);
    }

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

    // Builds a range property: the size is the full DIPROPRANGE, the header size is that of the
    // header, and object and how say which object the range applies to.
    HRESULT SetRange(DWORD how, DWORD object, LONG min, LONG max) {
        DIPROPRANGE range{{sizeof(DIPROPRANGE), sizeof(DIPROPHEADER), object, how}, min, max};
        return device_->SetProperty(DIPROP_RANGE, &range.diph);
    }

    // Polls before reading, and both calls must succeed. The state starts zeroed, so a failed read
    // returns zeros.
    DIJOYSTATE2 Read() {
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
    // GetCapabilities requires dwSize to be filled in before it will answer.
    EXPECT_EQ(device_->GetCapabilities(&caps), DIERR_INVALIDPARAM); // size not set
    caps.dwSize = sizeof caps;
    ASSERT_EQ(device_->GetCapabilities(&caps), DI_OK);
    EXPECT_EQ(caps.dwAxes, 4u);
    EXPECT_EQ(caps.dwButtons, 15u);
    EXPECT_TRUE(caps.dwFlags & DIDC_ATTACHED);
    // The low byte of dwDevType carries the device type, here a gamepad.
    EXPECT_EQ(caps.dwDevType & 0xFF, DI8DEVTYPE_GAMEPAD);

    const auto axes = Objects(DIDFT_AXIS);
    // Axes are enumerated in the order lX, lY, lZ, lRz with instances 0 to 3. Four axes plus
    // fifteen buttons make the nineteen objects listed under DIDFT_ALL.
    const DWORD offsets[] = {offsetof(DIJOYSTATE2, lX), offsetof(DIJOYSTATE2, lY),
                             offsetof(DIJOYSTATE2, lZ), offsetof(DIJOYSTATE2, lRz)};
    ASSERT_EQ(axes.size(), 4u);
    for (size_t i = 0; i < axes.size(); ++i) {
        EXPECT_EQ(axes[i].dwOfs, offsets[i]);
        EXPECT_TRUE(axes[i].dwType & DIDFT_AXIS);
        EXPECT_EQ(DIDFT_GETINSTANCE(axes[i].dwType), i);
    }
    EXPECT_EQ(Objects(DIDFT_BUTTON).size(), 15u);
    EXPECT_EQ(Objects(DIDFT_ALL).size(), 19u);
}

TEST_F(DirectInputController, RangesAreSetByIdOffsetOrForTheWholeDevice) {
    Open();
    // Takes the id of the second enumerated axis, which is lY.
    const DWORD lY = Objects(DIDFT_AXIS)[1].dwType;
    EXPECT_EQ(SetRange(DIPH_BYID, lY, -1000, 1000), DI_OK);
    EXPECT_EQ(SetRange(DIPH_BYOFFSET, offsetof(DIJOYSTATE2, lZ), -10, 10), DI_OK);
    // There is no axis with instance 9. A range whose minimum equals its maximum is refused, as is
    // a header that lacks the range fields. An unknown property GUID is unsupported.
    EXPECT_EQ(SetRange(DIPH_BYID, DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(9), -1, 1),
              DIERR_OBJECTNOTFOUND);
    EXPECT_EQ(SetRange(DIPH_BYID, lY, 5, 5), DIERR_INVALIDPARAM);
    DIPROPHEADER shortHeader{sizeof(DIPROPHEADER), sizeof(DIPROPHEADER), lY, DIPH_BYID};
    EXPECT_EQ(device_->SetProperty(DIPROP_RANGE, &shortHeader), DIERR_INVALIDPARAM);
    EXPECT_EQ(device_->SetProperty(GUID_SysMouse, &shortHeader), DIERR_UNSUPPORTED);

    ASSERT_EQ(device_->Acquire(), DI_OK);
    // The pad's arguments are in the order lX, lY, lZ, lRz. lZ at -1000 reads -10, the bottom of
    // its -10..10 range. lX still has the default 0..65535 range, so at rest it reads its
    // midpoint, 32768.
    pad_.Sticks(0, 1000, -1000, 0);
    DIJOYSTATE2 state = Read();
    EXPECT_EQ(state.lY, 1000);
    EXPECT_EQ(state.lZ, -10);
    EXPECT_EQ(state.lX, 32768) << "an axis keeps the range of 0..65535 until one is set";

    device_->Unacquire();
    // The device is unacquired first; then one DIPH_DEVICE call gives every axis the range
    // -1000..1000.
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
    // The values sit on both sides of 100 and 500 and at the range ends. Each must come back
    // unchanged on the -1000..1000 range.
    for (int units : {-1000, -501, -500, -101, -100, 0, 100, 101, 500, 501, 1000}) {
        pad_.Sticks(units, units, -units, -units);
        const DIJOYSTATE2 state = Read();
        EXPECT_EQ(state.lX, units);
        EXPECT_EQ(state.lY, units);
        EXPECT_EQ(state.lZ, -units);
        EXPECT_EQ(state.lRz, -units);
    }
    // Pad button n reads at rgbButtons[n]. The start button reads at DIJOY_BUTTON_START, and the
    // POV reads 0xFFFFFFFF, its centred value.
    pad_.Button(1, true);
    DIJOYSTATE2 state = Read();
    EXPECT_EQ(state.rgbButtons[0], 0);
    EXPECT_EQ(state.rgbButtons[1], 0x80);
    pad_.Button(0, true);
    pad_.Button(1, false);
    state = Read();
    EXPECT_EQ(state.rgbButtons[0], 0x80);
    EXPECT_EQ(state.rgbButtons[1], 0);
    EXPECT_EQ(state.rgbButtons[DIJOY_BUTTON_START], 0);
    EXPECT_EQ(state.rgdwPOV[0], 0xFFFFFFFFu);
    pad_.Start(true);
    EXPECT_EQ(Read().rgbButtons[DIJOY_BUTTON_START], 0x80);
}

TEST_F(DirectInputController, MissingAxesReadCentredAndMissingButtonsUp) {
    VirtualPad small(2, 1); // left stick and the south button only
    ASSERT_TRUE(small.Ok());
    // Before any range is set, the present lX rests at 32768 and the missing lZ and lRz read 0.
    Open(); // the newest controller: the small one
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(device_->GetCapabilities(&caps), DI_OK);
    EXPECT_EQ(caps.dwAxes, 2u);
    EXPECT_EQ(caps.dwButtons, 1u);

    ASSERT_EQ(device_->Acquire(), DI_OK);
    DIJOYSTATE2 state = Read();
    EXPECT_EQ(state.lX, 32768) << "a present axis at rest, on the range it has until one is set";
    EXPECT_EQ(state.lZ, 0) << "a missing axis reads 0 on any range";
    EXPECT_EQ(state.lRz, 0);
    device_->Unacquire();

    // Set up as the game does it: each enumerated axis by its id. The missing
    // ones have no id to name.
    for (const DIDEVICEOBJECTINSTANCEA& axis : Objects(DIDFT_AXIS))
        ASSERT_EQ(SetRange(DIPH_BYID, axis.dwType, -1000, 1000), DI_OK);
    // The missing axes cannot be named by id or by offset, so they keep reading 0 while the
    // present axes centre at 0 on -1000..1000.
    EXPECT_EQ(SetRange(DIPH_BYID, DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(2), -1000, 1000),
              DIERR_OBJECTNOTFOUND);
    EXPECT_EQ(SetRange(DIPH_BYOFFSET, offsetof(DIJOYSTATE2, lRz), -1000, 1000),
              DIERR_OBJECTNOTFOUND);
    ASSERT_EQ(device_->Acquire(), DI_OK);
    state = Read();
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
    // Only the one present button can read down. The missing button 1 stays at 0.
    EXPECT_EQ(state.rgbButtons[0], 0x80);
    EXPECT_EQ(state.rgbButtons[1], 0);
}

TEST_F(DirectInputController, AnUnpluggedControllerIsGoneAndComesBackAsANewDevice) {
    Open();
    const DIDEVICEINSTANCEA before = Controllers().back();
    ASSERT_EQ(SetRange(DIPH_DEVICE, 0, -1000, 1000), DI_OK);
    ASSERT_EQ(device_->Acquire(), DI_OK);
    pad_.Unplug();
    // The first poll after unplugging reports the input lost and drops the acquisition, so the
    // next poll reports it as not acquired. Acquire then reports the device unplugged.
    EXPECT_EQ(device_->Poll(), DIERR_INPUTLOST);
    EXPECT_EQ(device_->Poll(), DIERR_NOTACQUIRED);
    EXPECT_EQ(device_->Acquire(), DIERR_UNPLUGGED);
    DIJOYSTATE2 state{};
    EXPECT_EQ(device_->GetDeviceState(sizeof state, &state), DIERR_NOTACQUIRED);
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    ASSERT_EQ(device_->GetCapabilities(&caps), DI_OK);
    EXPECT_FALSE(caps.dwFlags & DIDC_ATTACHED);
    // pad_ is the only controller attached, so unplugging it leaves the list empty.
    EXPECT_TRUE(Controllers().empty());

    pad_.PlugIn();
    // A re-plugged pad does not revive the old device. It is listed as a new instance with the
    // same product GUID.
    EXPECT_EQ(device_->Acquire(), DIERR_UNPLUGGED) << "the old device stays gone";
    const auto found = Controllers();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].guidInstance, before.guidInstance);
    EXPECT_EQ(found[0].guidProduct, before.guidProduct);
}

TEST_F(DirectInputController, ControllersAreListedInTheOrderTheyWereAttached) {
    // This pad is attached after the fixture's pad_, so it is listed second. Unplugging and
    // re-plugging pad_ moves it behind this one.
    VirtualPad other(OTHER_PAD);
    ASSERT_TRUE(other.Ok());
    auto names = [this] {
        std::vector<std::string> found;
        for (const DIDEVICEINSTANCEA& device : Controllers())
            found.push_back(device.tszProductName);
        return found;
    };
    const std::vector<std::string> first = names();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], "Other Pad");
    EXPECT_NE(Controllers()[0].guidProduct, Controllers()[1].guidProduct);
    pad_.Unplug();
    pad_.PlugIn();
    EXPECT_EQ(names(), (std::vector<std::string>{first[1], first[0]}));
}

} // namespace
