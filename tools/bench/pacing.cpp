// Runs in the frame hook of the real game: for each scene the two pacings
// take turns in blocks (frames in the title and in play, half seconds while
// minimised, when the loop swaps without drawing), and every block adds its
// wall time, the main thread's and the process's CPU time, the main thread's
// time on and waiting for a CPU, its swaps and their intervals.
#include "tools/bench/pacing.h"

#include "shell/main.h"

#include "tools/bench/game_run.h"
#include "tools/bench/options.h"
#include "tools/bench/overshoot.h"
#include "tools/bench/scenes.h"
#include "tools/bench/timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

namespace bench {
namespace {

// SPIN is 0 so that SpinPacing true selects pacing[0].
enum Pacing { SPIN = 0, SLEEP = 1 };
const char* const PACING_NAMES[2] = {"spin", "sleep"};

struct Options {
    int frames = 480;   // frames a pacing, in the title and in play
    double seconds = 4; // seconds a pacing, minimised
    int overshoots = 2000;
};

// Sums over every block of one pacing within one scene.
struct Totals {
    double wallMs = 0, threadCpuMs = 0, processCpuMs = 0, onOrQueuedMs = 0;
    long swaps = 0;
    std::vector<double> intervals;
};

struct SceneTotals {
    const char* name;
    Totals pacing[2];
};

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The calling thread's time on a CPU and waiting in the run queue, in ms:
// the rest of its wall time it slept. Negative when the kernel does not say.
double OnOrQueuedMs() {
    // The file's first two fields are the thread's nanoseconds on a CPU and waiting in the run
    // queue.
    FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
    if (!f)
        return -1.0;
    unsigned long long run = 0, queued = 0;
    const bool read = std::fscanf(f, "%llu %llu", &run, &queued) == 2;
    std::fclose(f);
    // Run 3,000,000 and queued 500,000 give 3.5 ms.
    return read ? static_cast<double>(run + queued) / 1e6 : -1.0;
}

// A snapshot of four clocks; subtracting two marks gives a block's totals.
struct Mark {
    double wall, thread, process, onOrQueued;
    static Mark Now() {
        return {NowMs(), CpuMs(CLOCK_THREAD_CPUTIME_ID), CpuMs(CLOCK_PROCESS_CPUTIME_ID),
                OnOrQueuedMs()};
    }
};

// The script, one step a swap.
class Plan {
  public:
    explicit Plan(const Options& options) : options_(options) {}

    // One step per swap. START sets up the title and begins its timing. MINIMISING waits until
    // Main.Active turns false, giving up after 3 s. Every other stage times blocks in Step.
    bool OnSwap() {
        const Mark now = Mark::Now();
        switch (stage_) {
        case START:
            scenes::Title();
            Main.TitleStep = 7; // the overlay, at the end of the script
            Begin(TITLE);
            return true;
        case MINIMISING:
            if (Main.Active) {
                if (now.wall - minimiseAsked_ > 3000.0) {
                    std::printf("the window was not minimised: is a window manager running?\n");
                    return false;
                }
                return true;
            }
            Begin(MINIMISED);
            return true;
        default:
            return Step(now);
        }
    }

    const std::vector<SceneTotals>& Results() const { return results_; }

  private:
    enum Stage { START, TITLE, PLAY, MINIMISING, MINIMISED, DONE };
    static constexpr int BLOCK_FRAMES = 40;
    static constexpr double BLOCK_MS = 500.0;

    // The names are indexed by Stage. START and MINIMISING never begin a scene, so their entries
    // are blank.
    void Begin(Stage stage) {
        stage_ = stage;
        static const char* const NAMES[] = {"", "title overlay", "early play", "", "minimised"};
        results_.push_back({NAMES[stage], {}});
        block_ = 0;
        StartBlock(Mark::Now());
    }

    void StartBlock(const Mark& now) {
        // Even blocks spin and odd blocks sleep, so each stage starts with spin pacing.
        SpinPacing = block_ % 2 == 0;
        blockStart_ = now;
        last_ = now.wall;
        inBlock_ = 0;
    }

    // Minimised blocks last 500 ms of wall time; the others last 40 swaps.
    bool BlockOver(const Mark& now) const {
        return stage_ == MINIMISED ? now.wall - blockStart_.wall >= BLOCK_MS
                                   : inBlock_ >= BLOCK_FRAMES;
    }

    // With 480 frames, a stage runs 2 * 480 / 40 = 24 blocks, 12 per pacing. Minimised for 4 s, it
    // runs 2 * 4000 / 500 = 16 blocks of 500 ms.
    int Blocks() const {
        return stage_ == MINIMISED ? static_cast<int>(2.0 * options_.seconds * 1000.0 / BLOCK_MS)
                                   : 2 * options_.frames / BLOCK_FRAMES;
    }

    bool Step(const Mark& now) {
        Totals& t = results_.back().pacing[SpinPacing ? SPIN : SLEEP];
        // The first interval of a block still ends a frame of the other pacing.
        if (inBlock_ > 0)
            t.intervals.push_back(now.wall - last_);
        // last_ is updated on every swap, so each interval spans exactly one swap to the next.
        last_ = now.wall;
        ++inBlock_;
        if (!BlockOver(now))
            return true;
        // Totals are added only when a block ends, spanning from its StartBlock mark to this swap.
        t.wallMs += now.wall - blockStart_.wall;
        t.threadCpuMs += now.thread - blockStart_.thread;
        t.processCpuMs += now.process - blockStart_.process;
        t.onOrQueuedMs += now.onOrQueued - blockStart_.onOrQueued;
        // inBlock_ includes the block's first swap, even though that swap's interval was not kept.
        t.swaps += inBlock_;
        if (++block_ < Blocks()) {
            // The next block starts from a fresh mark, taken after this block's totals were added.
            StartBlock(Mark::Now());
            return true;
        }
        // Between stages, sleep pacing stays in force.
        SpinPacing = false;
        if (stage_ == TITLE) {
            scenes::PlayStart();
            Begin(PLAY);
        } else if (stage_ == PLAY) {
            stage_ = MINIMISING;
            minimiseAsked_ = now.wall;
            // If xdotool fails, the stage stays MINIMISING, and OnSwap's 3 s timeout ends the run.
            if (std::system("xdotool search --name '^Pelegeso Vesldurian$' windowminimize") != 0)
                std::printf("xdotool could not minimise the window\n");
        } else {
            stage_ = DONE;
            // After the minimised stage, returning false posts the quit.
            return false;
        }
        return true;
    }

    Options options_;
    Stage stage_ = START;
    int block_ = 0;
    int inBlock_ = 0;
    Mark blockStart_{};
    double last_ = 0.0;
    double minimiseAsked_ = 0.0;
    std::vector<SceneTotals> results_;
};

// Pacings with no swaps or no wall time are skipped. "main sleeps" is 100 * (1 - onOrQueued /
// wall): 550 of 1000 ms gives 45%. Swaps a second: 480 in 6000 ms gives 80.
void PrintResults(const std::vector<SceneTotals>& results) {
    std::printf("\n%-14s %-6s | %12s %12s %8s %7s | %s\n", "scene", "pacing", "main CPU ms",
                "process CPU", "main", "swaps", "swap interval ms");
    std::printf("%-14s %-6s | %12s %12s %8s %7s | %8s %8s\n", "", "", "a frame", "% of a core",
                "sleeps", "a sec", "median", "p99");
    for (const SceneTotals& scene : results) {
        for (int p = 0; p < 2; ++p) {
            Totals t = scene.pacing[p];
            if (t.swaps == 0 || t.wallMs <= 0.0)
                continue;
            const Summary interval = Summarise(t.intervals);
            const double sleeps =
                t.onOrQueuedMs >= 0.0 ? 100.0 * (1.0 - t.onOrQueuedMs / t.wallMs) : -1.0;
            std::printf("%-14s %-6s | %12.3f %11.1f%% %7.1f%% %7.1f | %8.2f %8.2f\n", scene.name,
                        PACING_NAMES[p], t.threadCpuMs / static_cast<double>(t.swaps),
                        100.0 * t.processCpuMs / t.wallMs, sleeps,
                        1000.0 * static_cast<double>(t.swaps) / t.wallMs, interval.median,
                        interval.p99);
        }
    }
    std::printf("\n\"main sleeps\": the share of wall time the main thread was neither on a CPU "
                "nor waiting for one.\nTargets (quiet 2-core machine, llvmpipe): sleep pacing "
                "sleeps >= 40%% in the title overlay, interval p99 <= 12.5 ms; minimised under "
                "2%% of a core and at most about 85 swaps a second.\n");
}

// Here argv starts at the pacing option, and parsing begins after it. Non-positive values are
// refused.
bool ParseOptions(int argc, char** argv, Options& options) {
    return bench::ParseOptions(argc, argv,
                               {{"--frames", &options.frames},
                                {"--seconds", &options.seconds},
                                {"--overshoots", &options.overshoots}}) &&
           options.frames > 0 && options.seconds > 0.0 && options.overshoots > 0;
}

} // namespace

// The sleep overshoot is measured before the game starts. The plan then runs in the frame hook
// until it returns false.
int RunPacing(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--frames N] [--seconds S] [--overshoots N]\n",
                     PACING_OPTION);
        return 2;
    }
    std::printf("load average at start: %s\n", LoadAverage().c_str());
    MeasureSleepOvershoot(options.overshoots);
    Plan plan(options);
    for (const std::string& box : RunGame([&plan] { return plan.OnSwap(); }))
        std::printf("message box: %s\n", box.c_str());
    PrintResults(plan.Results());
    std::printf("load average at end: %s\n", LoadAverage().c_str());
    return 0;
}

} // namespace bench
