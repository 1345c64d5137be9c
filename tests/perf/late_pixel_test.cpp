// The fast path draws the late game exactly as the literal calls do: the
// shipped town played along the checker's route to the start of play,
// weight 800, weight 2000 and the end with every prop carried, each drawn
// both ways and compared whole, also after the ball has rolled on a little.
#include "tests/perf/frame_pair.h"
#include "tests/perf/late_route.h"

#include "camera/CCameraMgr.h"
#include "camera/camera.h"
#include "shell/main.h"
#include "tests/kit/kit.h"
#include "tools/bench/late_scenes.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Frames compared after the scene is set; between them the ball turns and
// rolls on, so carried props pass the edges of the view.
constexpr int COMPARED = 6;

class PerfPixelsLate : public testing::TestWithParam<int> {};

TEST_P(PerfPixelsLate, SceneDrawsTheSameBothWays) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ASSERT_TRUE(perf::LoadLateRoute());
    const scenes::Scene& scene = scenes::LATE[GetParam()];
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        if (frame == 1) {
            scene.set();
            return true;
        }
        perf::ExpectSamePixels(std::string(scene.name) + ", frame " + std::to_string(frame));
        for (int turn = 0; turn < 7; ++turn)
            CameraMgr->MoveDirection(DIR_TURN_RIGHT);
        if (CameraMgr->StepInTown(DIR_FORWARD))
            CameraMgr->MoveDirection(DIR_FORWARD);
        return frame <= COMPARED;
    };
    run.Run();
    EXPECT_EQ(run.frames, COMPARED + 1);
}

INSTANTIATE_TEST_SUITE_P(Route, PerfPixelsLate, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return perf::TestName(scenes::LATE[info.param].name);
                         });

} // namespace
