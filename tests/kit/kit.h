// Shared helpers for tests: a controllable clock, an in-process run of the
// real game loop with scripted frames, answered message boxes and pixel reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

// A tick source that advances by `step` milliseconds on every read, so the
// frame pacing's busy-wait ends after a fixed number of reads.
class FakeClock {
  public:
    explicit FakeClock(uint32_t start = 1000, uint32_t step = 1);
    ~FakeClock();
    void Set(uint32_t now) { now_ = now; }
    uint32_t Now() const { return now_; }

  private:
    uint32_t now_;
    uint32_t step_;
};

struct Box {
    std::string text;
    std::string caption;
    unsigned style;
};

// Runs WinMain in this process. Message boxes are answered by `answer`
// (default: No to every yes/no question, OK otherwise) and recorded in
// `boxes`. `onFrame` runs inside every buffer swap with the frame number
// (1 for the first swapped frame); return false from it to post a quit.
struct GameRun {
    std::function<int(const Box&)> answer;
    std::function<bool(int frame)> onFrame;
    std::vector<Box> boxes;
    int frames = 0;

    GameRun();
    int Run();
};

// Sets the fed keyboard state to exactly these keys (DirectInput scan codes).
void FeedKeys(const std::vector<uint8_t>& down);

// How many entries of the layer's call log, from position `from` on, are `op`.
int Calls(const std::string& op, size_t from = 0);

// Runs the game to its first frame, runs `check` there and ends the run.
void OnFirstFrame(const std::function<void()>& check);

// A frame callback for GameRun that starts play as a player does: from the
// first frame, once the window has the input focus, it holds Enter until play
// begins, then releases every key and calls play(n) in each frame, n = 0 on
// the first frame of play, until it returns false. `began` gets the frame
// play began on; it stays 0 when the focus never came or play did not begin
// within `limit` frames, which ends the run.
std::function<bool(int frame)> UntilPlay(std::function<bool(int n)> play, int* began,
                                         int limit = 500);

// The keyboard reads only while the game window has the input focus, which the
// X server gives in its own time: on a busy machine many frames after the
// first. Called inside a frame, this waits (in real time, frames and the fake
// clock standing still) until the window has it, so keys fed from then on are
// read by this frame's input update. False when it never came within `seconds`,
// a bound only a lost focus reaches.
bool AwaitInputFocus(int seconds = 60);

// While one lives, the window system's own focus and minimise events are
// dropped, including those already queued, so that the window's activation
// follows only the messages a test sends. The X server announces focus in its
// own time, and a late announcement would activate the window again.
struct WindowSystemEventsIgnored {
    WindowSystemEventsIgnored();
    ~WindowSystemEventsIgnored();
    WindowSystemEventsIgnored(const WindowSystemEventsIgnored&) = delete;
    WindowSystemEventsIgnored& operator=(const WindowSystemEventsIgnored&) = delete;
};

struct Rgb {
    int r, g, b;
};

// Reads a pixel of the back buffer, (0, 0) being the window's top-left corner.
Rgb Pixel(int x, int y);

// Writes the back buffer as a PPM file, for looking at a failing render.
void SaveFrame(const std::string& path);

// The repository root, where the game's Data folder is.
std::string SourceDir();

// Makes a fresh temporary folder and returns its path. The folder and all in
// it go when the process exits, unless a test of it failed: then it stays for
// looking at what the test left there.
std::string TempDir();

} // namespace kit
