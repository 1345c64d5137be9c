// The benchmark's late-game script: each scene of the route drawn under the
// real clock and its pacing, the literal and the fast path taking turns in
// blocks. Every frame is timed from the start of Render to the start of the
// next one, so the interval holds the whole buffer swap, with the software
// renderer's threads finishing the frame in it.
#pragma once

#include "tools/bench/late_scenes.h"
#include "tools/bench/run_plan.h"
#include "tools/bench/timing.h"

#include <cstdint>
#include <vector>

namespace bench {

struct LateResult {
    const char* name;
    scenes::RoutePoint point;
    // Frame start to the next frame's start: the paced loop's swap-to-swap interval.
    Summary interval[2];
    // From the frame hook inside the swap to the next frame's start: the swap
    // itself (and the loop's input handling, a few microseconds).
    Summary swapWait[2];
    // Render's start to its first look at the clock in the pacing wait.
    Summary work[2];
    // Process CPU time (every thread) a frame, mean.
    double cpuMs[2];
    double fps[2];
};

class LatePlan {
  public:
    // `only` names the one scene to time (null: all, none if it names none of them).
    LatePlan(int frames, const char* only);

    // Called inside every buffer swap once it is this plan's turn; false when done.
    bool OnFrame();
    bool Done() const { return scene_ >= SCENE_COUNT; }
    std::vector<LateResult> Results();

  private:
    static constexpr int SCENE_COUNT = 4;
    static constexpr int BLOCK = 20;
    static constexpr int WARM_UP = 2 * BLOCK;

    // Runs whenever the game looks at its clock, which stays real (so the
    // pacing wait sleeps as in the game): notes when Render starts and when
    // its pacing wait begins.
    void Watch();
    void NextScene();

    struct Frame {
        bool open;
        bool counted;
        Path path;
        double start, waitStart, hook, cpu;
    };

    const char* only_;
    int frames_;
    int scene_ = -1;
    int frameInScene_ = 0;
    bool started_ = false;
    bool nextCounted_ = false;
    int readsInFrame_ = 0;
    Frame frame_{};
    scenes::RoutePoint points_[SCENE_COUNT]{};
    std::vector<double> interval_[SCENE_COUNT][2], swapWait_[SCENE_COUNT][2], work_[SCENE_COUNT][2],
        cpu_[SCENE_COUNT][2];
};

} // namespace bench
