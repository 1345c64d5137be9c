// The HUD drawn for real: the weight and last-item panels in play, and what
// the title state and ShowHud switch off.
#include "ball/CPelegesoMgr.h"
#include "ball/pelegeso.h"
#include "ground/CTextureMgr.h"
#include "hud/CFontsMgr.h"
#include "hud/CHud.h"
#include "platform/seam.h"
#include "props/CObjectsMgr.h"
#include "shell/main.h"
#include "tests/hud/draw_kit.h"
#include "tests/kit/feedback.h"
#include "tests/kit/kit.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using hudtest::BlueScene;
using hudtest::Frame;
using hudtest::HudX;
using hudtest::HudY;
using hudtest::Is;
using hudtest::Same;
using namespace hudtest::colours;

// The weight shown: a weight set as it is, or the sum of taking these types
// in turn from 0.
struct WeightCase {
    // weight is set directly, taken lists the types then added with AddWeight, and text is the
    // number the panel should print.
    float weight;
    std::vector<int> taken;
    const char* text;
};

// Lets gtest name each case by its expected text.
void PrintTo(const WeightCase& c, std::ostream* out) {
    *out << c.text;
}

class WeightPanel : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightPanel, IsTranslucentAtTheBottomLeftWithTheWeightInLightGrey) {
    kit::OnFirstFrame([] {
        Main.GameState = GAME_STATE_PLAYING;
        ThePelegeso.Weight = GetParam().weight;
        for (int type : GetParam().taken)
            PelegesoMgr->AddWeight(type);
        BlueScene();
        Hud->DrawHud();
        // After DrawHud, the raster position sits at the end of the last text printed. The final
        // check compares it with the end of "Weight: " and the number laid out from (0, 98).
        const float textEnd = hudtest::RasterPosition().x;
        const Frame frame = Frame::Grab();

        // Panel edges: inside at x 39.5 for y 94 and 99.5, and still blue at x 40.5 and at y 92.5.
        EXPECT_TRUE(Same(frame.At(HudX(39.5f), HudY(94.0f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(39.5f), HudY(99.5f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(40.5f), HudY(99.5f)), BLUE)) << "right of the panel";
        EXPECT_TRUE(Same(frame.At(HudX(39.5f), HudY(92.5f)), BLUE)) << "above the panel";
        auto grey = [](kit::Rgb c) { return Same(c, LIGHT_GREY, 1); };
        EXPECT_GT(frame.Count(0, HudY(88.0f), HudX(40.0f), 480, grey), 150);
        // All light grey on screen must lie in the panel region, so no text is drawn anywhere
        // else.
        EXPECT_EQ(frame.Count(0, 0, 640, 480, grey),
                  frame.Count(0, HudY(88.0f), HudX(40.0f), 480, grey));
        EXPECT_TRUE(Same(frame.At(HudX(130.0f), HudY(95.0f)), BLUE)) << "no last-item panel";

        // "Weight: " and the number, on one line from (0, 98).
        EXPECT_FLOAT_EQ(textEnd, hudtest::EndOfText(0.0f, 98.0f, 0, "Weight: ", GetParam().text));
    });
}

// The last case adds types 14, 16 and 17 to a weight of 0 and expects 3.7.
INSTANTIATE_TEST_SUITE_P(Weights, WeightPanel,
                         ::testing::Values(WeightCase{0.0f, {}, "0."},
                                           WeightCase{100.0f, {}, "100."},
                                           WeightCase{1000.0f, {}, "1000"},
                                           WeightCase{20000.0f, {}, "2.e+004"},
                                           WeightCase{0.0f, {14, 16, 17}, "3.7"}));

TEST(Hud, DrawingItRestoresThe3DProjection) {
    kit::OnFirstFrame([] {
        Main.GameState = GAME_STATE_PLAYING;
        // Leaves a smaller viewport with the projection matrix selected, so the checks show that
        // DrawHud resets both.
        glViewport(0, 0, 320, 200); // as a resized window leaves it
        glMatrixMode(GL_PROJECTION);
        Hud->DrawHud();
        GLint viewport[4] = {}, mode = 0;
        GLfloat projection[16] = {}, modelview[16] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
        EXPECT_EQ(viewport[2], 640);
        EXPECT_EQ(viewport[3], 480);
        EXPECT_EQ(mode, GL_MODELVIEW);
        // gluPerspective(45, 4/3, ...): 1 / tan(22.5 degrees) / (4/3).
        EXPECT_NEAR(projection[0], 1.81066f, 1e-4f);
        // projection[5] is 1 / tan(22.5 degrees), without the aspect division.
        EXPECT_NEAR(projection[5], 2.41421f, 1e-4f);
        // The modelview matrix must be the identity: 1 on the column-major diagonal 0, 5, 10, 15
        // and 0 elsewhere.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(modelview[i], (i % 5 == 0) ? 1.0f : 0.0f);
    });
}

TEST(Hud, LastItemPanelShowsTheNameAbovePicture) {
    kit::OnFirstFrame([] {
        Main.GameState = GAME_STATE_PLAYING;
        TextureMgr->Textures[3] = hudtest::SolidTexture(0, 255, 0);
        Hud->LastItem = 3;
        Hud->GetName();
        BlueScene();
        Hud->DrawHud();
        const float textEnd = hudtest::RasterPosition().x;
        const Frame frame = Frame::Grab();

        EXPECT_TRUE(Same(frame.At(HudX(132.5f), HudY(95.0f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(112.5f), HudY(99.5f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(111.5f), HudY(95.0f)), BLUE)) << "left of the panel";
        EXPECT_TRUE(Same(frame.At(HudX(132.5f), HudY(82.5f)), BLUE)) << "above the panel";
        // The picture, opaque, 10 x 10 from (118, 88).
        for (float x : {118.3f, 123.0f, 127.7f})
            for (float y : {88.3f, 93.0f, 97.7f})
                EXPECT_TRUE(Is(frame.At(HudX(x), HudY(y)), GREEN)) << x << ", " << y;
        // x 128.3 is just past the picture's right edge at 118 + 10.
        EXPECT_FALSE(Is(frame.At(HudX(128.3f), HudY(93.0f)), GREEN));
        auto white = [](kit::Rgb c) { return Is(c, WHITE); };
        // White text lies only in the band right of x 112, between y 80 and 88, above the picture.
        EXPECT_GT(frame.Count(HudX(112.0f), HudY(80.0f), 640, HudY(88.0f), white), 40);
        EXPECT_EQ(frame.Count(0, 0, 640, 480, white),
                  frame.Count(HudX(112.0f), HudY(80.0f), 640, HudY(88.0f), white));
        // Type 3's name is Bakery, printed in font 1 from (113, 86).
        EXPECT_FLOAT_EQ(textEnd, hudtest::EndOfText(113.0f, 86.0f, 1, "Bakery"));

        // The next pickup's name replaces it; a type without a name keeps it.
        Hud->LastItem = 6;
        Hud->GetName();
        Hud->DrawHud();
        EXPECT_FLOAT_EQ(hudtest::RasterPosition().x,
                        hudtest::EndOfText(113.0f, 86.0f, 1, "Zoze Variz"));
        Hud->LastItem = 40;
        Hud->GetName();
        EXPECT_STREQ(Hud->LastItemName, "Zoze Variz");
    });
}

TEST(Hud, TheTitleStateDrawsNoPanel) {
    kit::OnFirstFrame([] {
        Main.GameState = GAME_STATE_TITLE;
        Hud->LastItem = 40;
        BlueScene();
        Hud->DrawHud();
        const Frame frame = Frame::Grab();
        // In the title state, DrawHud leaves the blue scene untouched even with LastItem set.
        EXPECT_EQ(frame.Count(0, 0, 640, 480, [](kit::Rgb c) { return !Is(c, BLUE); }), 0);
    });
}

} // namespace
