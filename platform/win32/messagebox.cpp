#include "platform/seam.h"
#include "platform/win32/internal.h"

#include <cstdio>

namespace {

// The button the box answers with when it cannot be shown: the one Escape picks.
int EscapeAnswer(UINT type) {
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
}

} // namespace

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    if (seam::Enter("MessageBoxA"))
        return 0;
    if (seam::HasMessageBoxAnswerer())
        return seam::AnswerMessageBox(text, caption, type);

    const bool yesNo = (type & 0xF) == MB_YESNO;
    // Yes and OK answer Return; No (or OK when alone) answers Escape.
    const SDL_MessageBoxButtonData yesNoButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
    };
    const SDL_MessageBoxButtonData okButton[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
         "OK"},
    };
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    const UINT icon = type & 0xF0;
    if (icon == MB_ICONSTOP)
        flags = SDL_MESSAGEBOX_ERROR;
    else if (icon == MB_ICONEXCLAMATION)
        flags = SDL_MESSAGEBOX_WARNING;

    SDL_MessageBoxData box{};
    box.flags = flags;
    box.title = caption ? caption : "";
    box.message = text ? text : "";
    box.numbuttons = yesNo ? 2 : 1;
    box.buttons = yesNo ? yesNoButtons : okButton;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
        // Departure: where no box can be shown (no display), its text goes to
        // standard error and it answers as Escape would, so the game never
        // waits for a box nobody sees.
        std::fprintf(stderr, "%s: %s\n", box.title, box.message);
        return EscapeAnswer(type);
    }
    return pressed;
}
