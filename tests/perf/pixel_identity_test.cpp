// The fast drawing path draws every pixel of every scene exactly as the
// literal call sequence does: both are rendered from the same state inside
// one frame of the real game and the whole 640 x 480 frame is compared.
#include "tests/perf/frame_pair.h"

#include "shell/main.h"

#include "camera/camera.h"
#include "props/CObjectsMgr.h"
#include "props/objects.h"
#include "tests/kit/kit.h"
#include "tools/bench/scenes.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Runs the game; frame 1 sets the scene, `compareAt` lists the frames that
// are drawn both ways, and the run ends after the last of them.
void CompareScene(const scenes::Scene& scene, const std::set<int>& compareAt) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        if (frame == 1)
            scene.set();
        else if (compareAt.count(frame))
            perf::ExpectSamePixels(std::string(scene.name) + ", frame " + std::to_string(frame));
        return frame < *compareAt.rbegin();
    };
    run.Run();
    EXPECT_EQ(run.frames, *compareAt.rbegin());
}

class PerfPixels : public testing::TestWithParam<int> {};

TEST_P(PerfPixels, SceneDrawsTheSameBothWays) {
    CompareScene(scenes::ALL[GetParam()], {2, 3});
}

INSTANTIATE_TEST_SUITE_P(Scenes, PerfPixels, testing::Range(0, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return perf::TestName(scenes::ALL[info.param].name);
                         });

// Through the whole title script: letters taken one by one, the hopping
// letter, and the overlay from the script's last step.
TEST(PerfPixelsTitle, ScriptDrawsTheSameBothWays) {
    CompareScene(scenes::ALL[0], {2, 60, 150, 250, 350, 450, 540, 600});
    EXPECT_EQ(Main.TitleStep, 7);
}

// The ground from many places and headings across the town, tiles crossing
// the near plane and the edge of the view included.
TEST(PerfPixelsTown, AcrossTheTownDrawsTheSameBothWays) {
    constexpr int PLACES = 12;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [](int frame) {
        if (frame == 1)
            scenes::PlayStart();
        if (frame > 1) {
            const int i = frame - 2;
            TheCamera.PosX = 300.0f - 55.0f * static_cast<float>(i);
            TheCamera.PosZ = 20.0f + 61.0f * static_cast<float>(i);
            TheCamera.RotX = 31.0f * static_cast<float>(i);
            TheCamera.RotY = static_cast<float>(i * 8 % 88) - 15.0f;
            TheCamera.ViewZ = -10.0f - 37.0f * static_cast<float>(i);
            perf::ExpectSamePixels("place " + std::to_string(i));
        }
        return frame < PLACES + 1;
    };
    run.Run();
    EXPECT_EQ(run.frames, PLACES + 1);
}

// Boxes of one texture, then one of another far off to the side, then more
// of the first texture in plain view: the first box reaches behind the
// camera, so its draw is clipped, and the off-side box between must keep the
// draws apart on the fast path as the literal calls keep them apart. Depths
// are compared too: a box split along its other diagonal changes them in
// hundreds of pixels but its colours in only a few.
void RunsAroundOneLeftOut(int before, int leftOut, int after) {
    constexpr int32_t TEXTURE = 15, OTHER = 23;
    scenes::PlayStart();
    TheCamera.PosX = TheCamera.PosZ = TheCamera.RotX = TheCamera.RotY = 0.0f;
    for (structObjects& prop : TheObjects)
        prop = structObjects{};
    int slot = 0;
    auto add = [&](int32_t texture, float x, float z, float width, float height, float depth) {
        ObjectsMgr->SetObject(slot++, texture, x, 0.0f, z, depth, width, height);
    };
    for (int i = 0; i < before; ++i)
        add(TEXTURE, -30.0f - 9.0f * static_cast<float>(i), 80.0f, 5.0f, 12.0f, 140.0f);
    for (int i = 0; i < leftOut; ++i)
        add(OTHER, 3000.0f + 10.0f * static_cast<float>(i), 0.0f, 4.0f, 4.0f, 4.0f);
    for (int i = 0; i < after; ++i) {
        const float f = static_cast<float>(i);
        add(TEXTURE, -24.0f + 7.3f * static_cast<float>(i % 7), -12.0f - 13.7f * f,
            4.0f + 0.37f * f, 5.0f + 0.61f * f, 3.0f + 0.23f * f);
    }
}

struct RunsCase {
    int before, leftOut, after;
};

class PerfPixelsRuns : public testing::TestWithParam<RunsCase> {};

TEST_P(PerfPixelsRuns, PropsLeftOutKeepTheDrawsApart) {
    const RunsCase c = GetParam();
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    kit::FakeClock clock;
    kit::GameRun run;
    run.onFrame = [&](int frame) {
        if (frame == 1)
            RunsAroundOneLeftOut(c.before, c.leftOut, c.after);
        else {
            const perf::PairResult pair = perf::RenderBothWays();
            EXPECT_EQ(pair.differing, 0) << "frame " << frame;
            EXPECT_EQ(pair.differingDepths, 0) << "frame " << frame;
        }
        return frame < 3;
    };
    run.Run();
    EXPECT_EQ(run.frames, 3);
}

INSTANTIATE_TEST_SUITE_P(Runs, PerfPixelsRuns,
                         testing::Values(RunsCase{1, 1, 12}, RunsCase{2, 3, 24},
                                         RunsCase{1, 0, 24}),
                         [](const testing::TestParamInfo<RunsCase>& info) {
                             const RunsCase& c = info.param;
                             return "clipped" + std::to_string(c.before) + "_left_out" +
                                    std::to_string(c.leftOut) + "_in_view" +
                                    std::to_string(c.after);
                         });

} // namespace
