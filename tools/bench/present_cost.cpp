// Presentation benchmark: what showing the game's 640 x 480 frame scaled into
// the window costs at 640 x 480, 1920 x 1080 and 3840 x 2160, and the paced
// loop's frame interval in early play at full screen on the display it runs
// on; each with the one-pass program and with the two blits it replaced, the
// older way forced by failing the program's set-up. A program to run on
// demand (tools/bench/present.sh), not a test.
#include "platform/dinput/dikeys.h"
#include "platform/seam.h"
#include "platform/win32/internal.h"
#include "shell/main.h"
#include "tools/bench/game_run.h"
#include "tools/bench/options.h"
#include "tools/bench/timing.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int FRAMES = 300;

struct Window {
    HWND window = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;
};

// The two ways the frame can be scaled; the first is what the game uses.
const char* const WAYS[] = {"one pass", "two blits"};

// A window with an offscreen target; `twoBlits` fails the one-pass program.
bool Open(Window& w, bool twoBlits) {
    if (twoBlits)
        seam::FailNextCall("PrepareSharp");
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PresentBench";
    if (!RegisterClassA(&wc))
        return false;
    w.window = CreateWindowExA(0, "PresentBench", "present bench", WS_POPUP, 0, 0, 640, 480,
                               nullptr, nullptr, wc.hInstance, nullptr);
    if (!w.window)
        return false;
    w.dc = GetDC(w.window);
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.cColorBits = 16;
    pfd.cDepthBits = 16;
    if (!SetPixelFormat(w.dc, ChoosePixelFormat(w.dc, &pfd), &pfd))
        return false;
    w.context = wglCreateContext(w.dc);
    if (!w.context || !wglMakeCurrent(w.dc, w.context))
        return false;
    ShowWindow(w.window, SW_SHOW);
    static bool named = false;
    if (!named)
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    named = true;
    return w.context->target.ready;
}

void Close(Window& w) {
    // A failure armed for a program the window never needed must not fall on
    // the next window.
    seam::Reset();
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(w.context);
    DestroyWindow(w.window);
    UnregisterClassA("PresentBench", GetModuleHandleA(nullptr));
}

// Processor time of the whole process (the rasteriser's threads included), ms:
// on a loaded machine closer to what the work costs than the wall clock.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The presentation alone (scaling into the back buffer, rasterised), and the
// buffer swap after it, in ms.
void MeasureSize(bool twoBlits, int width, int height) {
    Window w;
    if (!Open(w, twoBlits)) {
        std::fprintf(stderr, "no window with an offscreen target\n");
        std::exit(1);
    }
    SDL_SetWindowSize(w.window->sdl, width, height);
    std::vector<double> present, presentCpu, swap;
    for (int i = 0; i < FRAMES + 10; ++i) {
        SDL_PumpEvents();
        glClearColor(static_cast<float>(i % 7) / 7.0f, 0.5f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        const double start = bench::NowMs(), startCpu = CpuMs();
        win32::PresentFrame(w.context);
        glFinish();
        const double presented = bench::NowMs(), presentedCpu = CpuMs();
        SDL_GL_SwapWindow(w.window->sdl);
        win32::SelectTarget(w.context); // as the game's buffer swap does
        glFinish();
        const double swapped = bench::NowMs();
        if (i >= 10) { // the first frames settle the new size
            present.push_back(presented - start);
            presentCpu.push_back(presentedCpu - startCpu);
            swap.push_back(swapped - presented);
        }
    }
    const bench::Summary p = bench::Summarise(present), c = bench::Summarise(presentCpu),
                         s = bench::Summarise(swap);
    // What the size asked for: nothing at the frame's own size, one blit at a
    // whole multiple.
    const win32::FrameTarget& target = w.context->target;
    const win32::Rect fit = win32::FitRect(640, 480, width, height);
    const char* way = target.direct                                ? "direct"
                      : fit.w % 640 == 0 && fit.h == fit.w * 3 / 4 ? "one blit"
                      : target.sharp.program                       ? WAYS[0]
                                                                   : WAYS[1];
    std::printf("%5d x %-5d %-9s | present %6.2f %6.2f | its processor time %6.2f %6.2f | swap "
                "%6.2f %6.2f\n",
                width, height, way, p.median, p.p99, c.median, c.p99, s.median, s.p99);
    Close(w);
}

// The real game at full screen: the interval between swaps of the paced loop
// over the first frames of play.
void MeasurePacedPlay(bool twoBlits) {
    if (twoBlits)
        seam::FailNextCall("PrepareSharp");
    std::vector<double> intervals;
    double last = 0.0;
    int frame = 0, w = 0, h = 0;
    const std::vector<std::string> boxes = bench::RunGame(
        [&] {
            ++frame;
            if (frame == 1) {
                SDL_GL_GetDrawableSize(Main.WindowHandle->sdl, &w, &h);
                seam::SetKey(DIK_RETURN, true);
            } else if (frame == 2) {
                seam::SetKey(DIK_RETURN, false);
                seam::SetKey(DIK_W, true); // early play: rolling up the park
            }
            const double now = bench::NowMs();
            if (frame > 40)
                intervals.push_back(now - last);
            last = now;
            return frame < 40 + FRAMES;
        },
        true);
    for (const std::string& box : boxes)
        std::printf("message box: %s\n", box.c_str());
    const bench::Summary s = bench::Summarise(intervals);
    std::printf("\nfull screen %d x %d, %s, early play, paced frame interval: median %.2f ms, "
                "p99 %.2f ms, mean %.2f ms (%.1f frames a second)\n",
                w, h, WAYS[twoBlits], s.median, s.p99, s.mean, 1000.0 / s.mean);
}

} // namespace

int main(int argc, char** argv) {
    bool sizes = false, play = false, twoBlits = false;
    const bool parsed = bench::ParseOptions(
        argc, argv, {{"--sizes", &sizes}, {"--play", &play}, {"--two-blits", &twoBlits}});
    if (!parsed || sizes == play || (sizes && twoBlits)) {
        std::fprintf(stderr,
                     "usage: %s --sizes | --play [--two-blits] (tools/bench/present.sh runs "
                     "all)\n",
                     argv[0]);
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "DISPLAY is not set (tools/bench/present.sh sets it)\n");
        return 2;
    }
    std::printf("load average at start: %s\n", bench::LoadAverage().c_str());
    if (sizes) {
        std::printf("presenting the 640 x 480 frame, ms (median, p99) of %d frames\n", FRAMES);
        const int sizes[][2] = {{640, 480}, {1280, 960}, {1920, 1080}, {3840, 2160}};
        for (const auto& size : sizes)
            for (bool way : {false, true})
                MeasureSize(way, size[0], size[1]);
    } else {
        MeasurePacedPlay(twoBlits);
    }
    std::printf("load average at end: %s\n", bench::LoadAverage().c_str());
    return 0;
}
