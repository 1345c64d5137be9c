/*
 * Runs the game's WinMain in this process under seam replacements: a message box answerer that
 * records each box, a key feed with every key released, and a frame hook that posts a quit once
 * onFrame returns false. seam::Reset undoes these, then the recorded texts are returned.
 */
#include "tools/bench/game_run.h"

#include "platform/seam.h"
#include "shell/main.h"

namespace bench {

std::vector<std::string> RunGame(const std::function<bool()>& onFrame, bool fullScreen) {
    std::vector<std::string> boxes;
    seam::SetMessageBoxAnswerer(
        [&boxes, fullScreen](const std::string& text, const std::string& caption, unsigned style) {
            boxes.push_back(caption + ": " + text);
            // The low four bits of the style pick the buttons; any box other than Yes/No is
            // answered OK.
            if ((style & 0xF) != MB_YESNO)
                return IDOK;
            return fullScreen ? IDYES : IDNO;
        });
    seam::SetKeyFeed(true);
    seam::ReleaseAllKeys();
    seam::SetFrameHook([&onFrame] {
        if (!onFrame())
            PostQuitMessage(0);
    });
    WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 0);
    seam::Reset();
    return boxes;
}

} // namespace bench
