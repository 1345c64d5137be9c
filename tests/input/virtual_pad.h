// A game controller made by SDL for tests: SDL's own mapping gives it the
// standard layout (axes 0..3 = left x, left y, right x, right y; button 0
// south, 1 east).
#pragma once

#include <SDL.h>

// A model of controller: SDL tells models apart by name and vendor and
// product ids.
struct PadModel {
    const char* name;
    Uint16 vendor, product;
    int axes, buttons;
};

// SDL's plain virtual controller with six axes and fifteen buttons.
constexpr PadModel STANDARD_PAD = {nullptr, 0, 0, 6, 15};
// Another model: two sticks, no triggers, eleven buttons.
constexpr PadModel OTHER_PAD = {"Other Pad", 0x1234, 0x5678, 4, 11};

class VirtualPad {
  public:
    VirtualPad(int axes = 6, int buttons = 15);
    explicit VirtualPad(const PadModel& model);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Ok() const { return joystick_ != nullptr; }
    // Sticks in the game's units (-1000..1000, negative up and left); the
    // raw values are chosen so that they read back exactly.
    void Sticks(int lX, int lY, int lZ, int lRz);
    void Button(int button, bool down);
    // The button SDL's mapping names Start.
    void Start(bool down);
    void Unplug();
    void PlugIn();

  private:
    PadModel model_;
    SDL_JoystickID id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// The raw SDL value that reads as `units` on the -1000..1000 range.
Sint16 RawAxis(int units);
