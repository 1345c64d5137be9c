/*
 * Drives an SDL virtual joystick for tests. The constructor starts SDL's game controller subsystem
 * and attaches a device of the given model, and the setters write axis and button values straight
 * to that device. Unplug and PlugIn detach and reattach it, and id_ holds the instance id used to
 * find it again among SDL's device indices.
 */
#include "tests/input/virtual_pad.h"

#include <cmath>

Sint16 RawAxis(int units) {
    // Scales linearly and rounds half away from zero. For example, 1000 gives 32767, -1000 gives
    // -32767, and 500 gives lround(16383.5) = 16384.
    return static_cast<Sint16>(std::lround(units * 32767.0 / 1000.0));
}

VirtualPad::VirtualPad(int axes, int buttons)
    : VirtualPad(
          PadModel{STANDARD_PAD.name, STANDARD_PAD.vendor, STANDARD_PAD.product, axes, buttons}) {}

VirtualPad::VirtualPad(const PadModel& model) : model_(model) {
    // Without the subsystem no device is attached, and Ok() stays false.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        PlugIn();
}

VirtualPad::~VirtualPad() {
    Unplug();
}

void VirtualPad::PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = static_cast<Uint16>(model_.axes);
    desc.nbuttons = static_cast<Uint16>(model_.buttons);
    desc.vendor_id = model_.vendor;
    desc.product_id = model_.product;
    desc.name = model_.name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        return;
    joystick_ = SDL_JoystickOpen(index);
    id_ = SDL_JoystickGetDeviceInstanceID(index);
}

void VirtualPad::Unplug() {
    if (!joystick_)
        return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Device indices shift as devices come and go, so the index is found again by instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_)
            SDL_JoystickDetachVirtual(i);
}

void VirtualPad::Sticks(int lX, int lY, int lZ, int lRz) {
    // The third and fourth arguments swap places here: lRz goes to axis 2 and lZ to axis 3. Axes
    // past the model's count are skipped.
    const int values[4] = {lX, lY, lRz, lZ}; // SDL order: left x, left y, right x, right y
    for (int axis = 0; axis < 4 && axis < model_.axes; ++axis)
        SDL_JoystickSetVirtualAxis(joystick_, axis, RawAxis(values[axis]));
}

void VirtualPad::Button(int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Start(bool down) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) != id_)
            continue;
        // Start's raw button number is looked up in SDL's mapping through a controller opened only
        // for this. If Start is not bound to a plain button, nothing is pressed.
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller)
            return;
        const SDL_GameControllerButtonBind bind =
            SDL_GameControllerGetBindForButton(controller, SDL_CONTROLLER_BUTTON_START);
        SDL_GameControllerClose(controller);
        if (bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON)
            Button(bind.value.button, down);
        return;
    }
}
