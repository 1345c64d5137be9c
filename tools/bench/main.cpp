// Frame benchmark: runs the real game at 640 x 480 and times each scene with
// the literal drawing calls and with the fast drawing path, side by side in
// one run. A program to run on demand (tools/bench/run.sh), not a test.
#include "tools/bench/game_run.h"
#include "tools/bench/late_report.h"
#include "tools/bench/options.h"
#include "tools/bench/pacing.h"
#include "tools/bench/run_plan.h"
#include "tools/bench/startup.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace {

// The frame budget the pacing holds, and the per-frame work that leaves
// room for it.
constexpr double P99_TARGET_MS = 11.0;
// Used only as the target shown on the start-up line.
constexpr double STARTUP_TARGET_MS = 150.0;

// A null scene means every scene; a null route means no late scenes.
struct Options {
    int frames = 400;
    int titleFrames = 640;
    int startupRuns = 7;
    const char* scene = nullptr;
    const char* route = nullptr;
};

// Besides unknown or value-less options, this rejects non-positive counts. atoi gives 0 on text
// that is not a number, so "--frames x" fails too.
bool ParseOptions(int argc, char** argv, Options& options) {
    return bench::ParseOptions(argc, argv,
                               {{"--frames", &options.frames},
                                {"--title-frames", &options.titleFrames},
                                {"--startup-runs", &options.startupRuns},
                                {"--scene", &options.scene},
                                {"--route", &options.route}}) &&
           options.frames > 0 && options.titleFrames > 0 && options.startupRuns > 0;
}

// Ratios of literal to fast: medians of 6.0 and 2.0 print as 3.00x.
void PrintTable(const std::vector<bench::SceneResult>& results) {
    std::printf("\nframe work in ms (median / 99th percentile) and frames a second of the paced "
                "loop\n");
    std::printf("%-16s | %-23s | %-23s | %s\n", "scene", "literal  med   p99   fps",
                "fast     med   p99   fps", "literal/fast (median, p99)");
    for (const bench::SceneResult& r : results) {
        const bench::Summary& lit = r.work[bench::LITERAL];
        const bench::Summary& fast = r.work[bench::FAST];
        std::printf("%-16s | %14.2f %5.2f %5.1f | %14.2f %5.2f %5.1f | %5.2fx %5.2fx\n", r.name,
                    lit.median, lit.p99, r.fps[bench::LITERAL], fast.median, fast.p99,
                    r.fps[bench::FAST], lit.median / fast.median, lit.p99 / fast.p99);
    }
    std::printf("\nof which drawing (Render to the swap, rasterising included), median / p99\n");
    for (const bench::SceneResult& r : results)
        std::printf("%-16s | literal %6.2f %6.2f | fast %6.2f %6.2f\n", r.name,
                    r.drawing[bench::LITERAL].median, r.drawing[bench::LITERAL].p99,
                    r.drawing[bench::FAST].median, r.drawing[bench::FAST].p99);
    std::printf("\nfast path, 99th percentile of frame work at most %.0f ms:\n", P99_TARGET_MS);
    for (const bench::SceneResult& r : results)
        std::printf("%-16s | %s (%.2f ms)\n", r.name,
                    r.work[bench::FAST].p99 <= P99_TARGET_MS ? "yes" : "NO",
                    r.work[bench::FAST].p99);
}

} // namespace

int main(int argc, char** argv) {
    // The two child modes are checked before normal parsing. The first-frame mode must be the only
    // argument. The pacing mode takes the rest of argv with its own options, starting at the
    // option itself.
    if (argc == 2 && !std::strcmp(argv[1], bench::FIRST_FRAME_OPTION))
        return bench::RunToFirstFrame();
    if (argc >= 2 && !std::strcmp(argv[1], bench::PACING_OPTION))
        return bench::RunPacing(argc - 1, argv + 1);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--frames N] [--title-frames N] [--startup-runs N] [--scene NAME] "
                     "[--route FILE]\n"
                     "scenes: title, \"play, start\", \"play, mid-town\", \"zoomed out\", "
                     "\"tilted down\", carrying;\nwith a route (town_check --route-out): "
                     "\"route, start\", \"weight 800\", \"weight 2000\", \"route, end\"\n"
                     "run from the repository root with DISPLAY set (tools/bench/run.sh does)\n",
                     argv[0]);
        return 2;
    }
    // The game opens an X window, so without DISPLAY the run cannot start.
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "DISPLAY is not set\n");
        return 2;
    }
    std::printf("load average at start: %s\n", bench::LoadAverage().c_str());

    // Start-up is measured before the in-process game runs.
    const bench::Startup startup = bench::MeasureStartup(options.startupRuns);

    std::string routeError;
    // LoadRoute is called only when a route was given.
    const bool route = options.route && scenes::LoadRoute(options.route, routeError);
    if (options.route && !route)
        std::printf("no late-game scenes: %s\n", routeError.c_str());
    bench::RunPlan plan(options.frames, options.titleFrames, options.scene);
    // Without a loaded route, "" matches none of the LATE names, so the late plan is done at once.
    // With a route, a null scene times every late scene, and a non-late scene name times none.
    bench::LatePlan late(options.frames, route ? options.scene : "");
    std::string renderer;
    // The renderer name is read on the first frame, while the GL context is current. Because of
    // the ||, late.OnFrame runs only on frames where plan.OnFrame returns false, so the late
    // scenes follow the main plan.
    const std::vector<std::string> boxes = bench::RunGame([&] {
        if (renderer.empty())
            renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return plan.OnFrame() || late.OnFrame();
    });
    for (const std::string& box : boxes)
        std::printf("message box: %s\n", box.c_str());
    // If the game quit before both plans finished, nothing is reported and the exit code is 1.
    if (!plan.Done() || !late.Done()) {
        std::fprintf(stderr, "the game stopped before every scene was timed\n");
        return 1;
    }
    // On Linux, ru_maxrss is the peak resident size in kilobytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("renderer: %s\n", renderer.c_str());
    PrintTable(plan.Results());
    bench::PrintLateTable(late.Results());
    std::printf("\nstart-up to the first title frame: median %.1f ms, worst %.1f ms of %d runs "
                "(target under %.0f ms)\n",
                startup.medianMs, startup.worstMs, options.startupRuns, STARTUP_TARGET_MS);
    std::printf("peak memory: %ld KiB to the first title frame, %ld KiB over the whole run\n",
                startup.peakKb, usage.ru_maxrss);
    std::printf("load average at end: %s\n", bench::LoadAverage().c_str());
    return 0;
}
