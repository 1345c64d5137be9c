/*
 * Implements the test kit. GameRun installs seam hooks so that WinMain runs in-process with
 * message boxes answered and a callback on each swapped frame, and it removes them when WinMain
 * returns. FakeClock likewise replaces the tick source while it lives. UntilPlay builds a GameRun
 * frame callback that waits for focus, then feeds Enter until the game state is playing. TempDir
 * records folders in a never-freed list that an atexit handler empties.
 */
#include "tests/kit/kit.h"

#include "platform/dinput/dikeys.h"
#include "platform/seam.h"
#include "shell/main.h"

#include <GL/gl.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace kit {
namespace {

// The folders TempDir made, and the process that made them: a child forked
// from it exits without touching them.
struct TempDirs {
    std::vector<std::string> paths;
    // Set when the list is first made. RemoveTempDirs compares it with the pid at exit.
    pid_t owner = getpid();
};

// Never destroyed: it is read at exit, after static objects may be gone.
TempDirs& Made() {
    static TempDirs* made = new TempDirs;
    return *made;
}

void RemoveTempDirs() {
    const TempDirs& made = Made();
    if (getpid() != made.owner || ::testing::UnitTest::GetInstance()->Failed())
        return;
    for (const std::string& path : made.paths) {
        // Removal errors are swallowed so that exit goes on.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

} // namespace

FakeClock::FakeClock(uint32_t start, uint32_t step) : now_(start), step_(step) {
    // Each read returns the current time and then advances it; with start 1000 and step 1, reads
    // give 1000, 1001, 1002. The lambda captures this, so the destructor must remove it before the
    // clock goes.
    seam::SetTickSource([this] {
        const uint32_t t = now_;
        now_ += step_;
        return t;
    });
}

FakeClock::~FakeClock() {
    seam::SetTickSource(nullptr);
}

GameRun::GameRun() {
    // The low four bits of the style pick the button set.
    answer = [](const Box& box) { return (box.style & 0xF) == MB_YESNO ? IDNO : IDOK; };
}

int GameRun::Run() {
    seam::SetMessageBoxAnswerer(
        [this](const std::string& text, const std::string& caption, unsigned style) {
            // The box is recorded first, so answer receives the last entry of boxes.
            boxes.push_back({text, caption, style});
            return answer(boxes.back());
        });
    seam::SetFrameHook([this] {
        ++frames;
        // frames counts from 1. A false return posts a quit message so that WinMain returns.
        if (onFrame && !onFrame(frames))
            PostQuitMessage(0);
    });
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 0);
    seam::SetFrameHook(nullptr);
    seam::SetMessageBoxAnswerer(nullptr);
    return result;
}

void FeedKeys(const std::vector<uint8_t>& down) {
    seam::SetKeyFeed(true);
    // Releasing every key first keeps keys from an earlier call from staying held.
    seam::ReleaseAllKeys();
    for (uint8_t key : down)
        seam::SetKey(key, true);
}

int Calls(const std::string& op, size_t from) {
    const auto& log = seam::CallLog();
    // A from past the end of the log is clamped to its size, giving 0.
    return static_cast<int>(
        std::count(log.begin() + static_cast<long>(std::min(from, log.size())), log.end(), op));
}

void OnFirstFrame(const std::function<void()>& check) {
    GameRun run;
    run.onFrame = [&](int) {
        check();
        return false;
    };
    run.Run();
    // The callback returns false on frame 1, so exactly one frame is expected.
    ASSERT_EQ(run.frames, 1);
}

std::function<bool(int)> UntilPlay(std::function<bool(int)> play, int* began, int limit) {
    *began = 0;
    return [play = std::move(play), began, limit](int frame) {
        // Focus is awaited on the first frame only. Without it the run ends with began still 0.
        if (frame == 1 && !AwaitInputFocus())
            return false;
        if (!*began) {
            if (Main.GameState != GAME_STATE_PLAYING) {
                FeedKeys({DIK_RETURN});
                // Enter is fed again on each frame until the state changes. With limit 500, frame
                // 500 returns false and ends the run.
                return frame < limit;
            }
            *began = frame;
            FeedKeys({});
        }
        return play(frame - *began);
    };
}

bool AwaitInputFocus(int seconds) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The events stay queued for the game's own message loop.
    for (;;) {
        // Pumping is what updates the window flags read next.
        SDL_PumpEvents();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS)
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        SDL_Delay(5);
    }
}

WindowSystemEventsIgnored::WindowSystemEventsIgnored() {
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
}

WindowSystemEventsIgnored::~WindowSystemEventsIgnored() {
    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
}

Rgb Pixel(int x, int y) {
    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows count up from the bottom, so y from the top becomes WindowHeight - 1 - y. In a
    // 768-high window, y 0 reads GL row 767.
    glReadPixels(x, Main.WindowHeight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

void SaveFrame(const std::string& path) {
    const int w = Main.WindowWidth, h = Main.WindowHeight;
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    // GL returns the bottom row first while PPM starts at the top, so rows are written last first.
    for (int row = h - 1; row >= 0; --row)
        std::fwrite(&rgb[static_cast<size_t>(row) * w * 3], 1, static_cast<size_t>(w) * 3, f);
    std::fclose(f);
}

std::string SourceDir() {
    const char* dir = std::getenv("PELEGESO_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string TempDir() {
    char pattern[] = "/tmp/pelegeso-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir)
        throw std::runtime_error("mkdtemp failed");
    TempDirs& made = Made();
    // The handler is registered once, with the first folder.
    if (made.paths.empty())
        std::atexit(RemoveTempDirs);
    made.paths.emplace_back(dir);
    return dir;
}

} // namespace kit
