/*
 * Times the late scenes one buffer swap at a time. OnFrame, called from the frame hook, sets each
 * scene up and picks the literal or fast path for the coming frame. Watch, installed as the clock
 * watch, turns the game's clock reads into frame start and pacing-wait marks, and closes the
 * previous frame's samples. Samples are kept per scene and path, and Results summarises them into
 * one LateResult per timed scene.
 */
#include "tools/bench/late_plan.h"

#include "ground/ground.h"
#include "platform/seam.h"

#include <cstring>
#include <numeric>
#include <time.h>

namespace bench {
namespace {

// CPU time of the whole process, every thread included, in milliseconds.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

// NextScene moves scene_ from -1 to the first scene accepted by only_. The vectors are reserved to
// the frame count so that pushes while timing do not reallocate.
LatePlan::LatePlan(int frames, const char* only) : only_(only), frames_(frames) {
    NextScene();
    for (int s = 0; s < SCENE_COUNT; ++s)
        for (int p = 0; p < 2; ++p)
            for (auto* samples : {&interval_[s][p], &swapWait_[s][p], &work_[s][p], &cpu_[s][p]})
                samples->reserve(static_cast<size_t>(frames));
}

// The do-while always advances at least one scene. If `only` names none of the scenes, scene_ runs
// up to SCENE_COUNT and Done() becomes true.
void LatePlan::NextScene() {
    do
        ++scene_;
    while (!Done() && only_ && std::strcmp(only_, scenes::LATE[scene_].name) != 0);
}

// OnFrame zeroes readsInFrame_ inside the swap, so the next clock read marks Render's start and
// the second marks the pacing wait. For example, start 100.0, hook 110.2 and next start 112.0 give
// an interval of 12.0 and a swap wait of 1.8.
void LatePlan::Watch() {
    const double now = NowMs();
    if (readsInFrame_++ == 0) {
        // Render's start closes the frame before: its interval ends here.
        if (frame_.open && frame_.counted) {
            const int p = frame_.path;
            interval_[scene_][p].push_back(now - frame_.start);
            swapWait_[scene_][p].push_back(now - frame_.hook);
            work_[scene_][p].push_back(frame_.waitStart - frame_.start);
            const double cpu = ProcessCpuMs();
            cpu_[scene_][p].push_back(cpu - frame_.cpu);
        }
        // The path comes from LiteralDrawing and `counted` from nextCounted_, both set by OnFrame
        // before this frame began. The frame's samples are pushed only when the next frame's start
        // is seen.
        frame_ = {true, nextCounted_,  LiteralDrawing ? LITERAL : FAST, now, now,
                  0.0,  ProcessCpuMs()};
    } else if (readsInFrame_ == 2) {
        frame_.waitStart = now;
    }
}

bool LatePlan::OnFrame() {
    if (Done())
        return false;
    frame_.hook = NowMs();
    readsInFrame_ = 0;
    // A scene moves on at the first call, or once ++frameInScene_ passes WARM_UP + frames_. With
    // 400 frames, indices 0 to 440 run before the switch.
    if (!started_ || ++frameInScene_ > WARM_UP + frames_) {
        if (started_)
            NextScene();
        if (Done()) {
            seam::SetClockWatch(nullptr);
            return false;
        }
        started_ = true;
        // Setting the scene replays the route before returning. points_ keeps what it reached for
        // the report.
        scenes::LATE[scene_].set();
        points_[scene_] = scenes::LastRoutePoint();
        seam::SetClockWatch([this] { Watch(); });
        frameInScene_ = 0;
        // The frame now ending waited for the scene's set-up: not a sample.
        frame_.open = false;
    }
    // Blocks of the two paths take turns; the first frame of a block follows
    // the other path's frame and is dropped.
    LiteralDrawing = (frameInScene_ / BLOCK) % 2 == 0;
    // Frames 0 to 39 are warm-up, and each index divisible by BLOCK is the first frame after a
    // path change. With BLOCK 20, frame 40 (literal) is dropped and 41 to 59 count; frame 60
    // (fast) is dropped, and so on.
    nextCounted_ = frameInScene_ >= WARM_UP && frameInScene_ % BLOCK != 0;
    return true;
}

// Scenes with no fast-path intervals were not timed and are skipped. fps comes from the mean
// interval: 12.5 ms gives 80.
std::vector<LateResult> LatePlan::Results() {
    std::vector<LateResult> results;
    for (int s = 0; s < SCENE_COUNT; ++s) {
        if (interval_[s][FAST].empty())
            continue;
        LateResult r{scenes::LATE[s].name, points_[s], {}, {}, {}, {}, {}};
        for (int p = 0; p < 2; ++p) {
            const std::vector<double>& cpu = cpu_[s][p];
            r.cpuMs[p] = std::accumulate(cpu.begin(), cpu.end(), 0.0) /
                         static_cast<double>(cpu.empty() ? 1 : cpu.size());
            r.interval[p] = Summarise(interval_[s][p]);
            r.swapWait[p] = Summarise(swapWait_[s][p]);
            r.work[p] = Summarise(work_[s][p]);
            r.fps[p] = r.interval[p].mean > 0.0 ? 1000.0 / r.interval[p].mean : 0.0;
        }
        results.push_back(r);
    }
    return results;
}

} // namespace bench
