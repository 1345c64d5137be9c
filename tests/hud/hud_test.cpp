// The HUD drawn for real: the weight and last-item panels in play, the
// title overlay, the names of the prop types, and what ShowHud switches off.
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

#include <climits>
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
using hudtest::OnFirstFrame;
using hudtest::Same;
using namespace hudtest::colours;

// Where text printed at a HUD position ends, as a window x.
float EndOfText(float x, float y, int font, const char* first, const char* second = "") {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 133.0, 100.0, 0.0, -100.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRasterPos2f(x, y);
    FontsMgr->PrintString(FontsMgr->GetlistBase(font), first);
    FontsMgr->PrintString(FontsMgr->GetlistBase(font), second);
    return hudtest::RasterPosition().x;
}

// The weight shown: a weight set as it is, or the sum of taking these types
// in turn from 0.
struct WeightCase {
    // Written straight into ThePelegeso.Weight, before any pickups are added.
    float weight;
    // Prop types passed to AddWeight one by one, after the weight is set.
    std::vector<int> taken;
    // The text expected after "Weight: ", which also serves as the case's label in test output.
    const char* text;
};

void PrintTo(const WeightCase& c, std::ostream* out) {
    *out << c.text;
}

class WeightPanel : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightPanel, IsTranslucentAtTheBottomLeftWithTheWeightInLightGrey) {
    OnFirstFrame([] {
        Main.GameState = GAME_STATE_PLAYING;
        ThePelegeso.Weight = GetParam().weight;
        for (int type : GetParam().taken)
            PelegesoMgr->AddWeight(type);
        // Blue background with depth test on, so the panel's half-alpha colour over blue reads as
        // PANEL_OVER_BLUE.
        BlueScene();
        Hud->DrawHud();
        // Read straight after DrawHud, this is where the weight text, printed last in this state,
        // ended.
        const float textEnd = hudtest::RasterPosition().x;
        const Frame frame = Frame::Grab();

        // The panel covers HUD x below 40 and y from about 93 to the bottom edge, and these four
        // samples straddle its right and top edges.
        EXPECT_TRUE(Same(frame.At(HudX(39.5f), HudY(94.0f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(39.5f), HudY(99.5f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(40.5f), HudY(99.5f)), BLUE)) << "right of the panel";
        EXPECT_TRUE(Same(frame.At(HudX(39.5f), HudY(92.5f)), BLUE)) << "above the panel";
        auto grey = [](kit::Rgb c) { return Same(c, LIGHT_GREY, 1); };
        // More than 150 light-grey pixels must lie in the bottom-left box, and no grey pixels
        // anywhere else.
        EXPECT_GT(frame.Count(0, HudY(88.0f), HudX(40.0f), 480, grey), 150);
        EXPECT_EQ(frame.Count(0, 0, 640, 480, grey),
                  frame.Count(0, HudY(88.0f), HudX(40.0f), 480, grey));
        EXPECT_TRUE(Same(frame.At(HudX(130.0f), HudY(95.0f)), BLUE)) << "no last-item panel";

        // "Weight: " and the number, on one line from (0, 98).
        EXPECT_FLOAT_EQ(textEnd, EndOfText(0.0f, 98.0f, 0, "Weight: ", GetParam().text));
    });
}

// Covers whole numbers printed with a trailing point, four digits without one, exponent form at
// 20000, and a sum in which types 14, 16 and 17 taken from 0 must give 3.7.
INSTANTIATE_TEST_SUITE_P(Weights, WeightPanel,
                         ::testing::Values(WeightCase{0.0f, {}, "0."},
                                           WeightCase{100.0f, {}, "100."},
                                           WeightCase{1000.0f, {}, "1000"},
                                           WeightCase{20000.0f, {}, "2.e+004"},
                                           WeightCase{0.0f, {14, 16, 17}, "3.7"}));

TEST(Hud, DrawingItRestoresThe3DProjection) {
    OnFirstFrame([] {
        Main.GameState = GAME_STATE_PLAYING;
        glViewport(0, 0, 320, 200); // as a resized window leaves it
        glMatrixMode(GL_PROJECTION);
        // Called in projection mode with a 320 x 200 viewport, DrawHud must still leave the full
        // window viewport, modelview mode, the perspective projection and an identity modelview.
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
        EXPECT_NEAR(projection[5], 2.41421f, 1e-4f);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(modelview[i], (i % 5 == 0) ? 1.0f : 0.0f);
    });
}

TEST(Hud, LastItemPanelShowsTheNameAbovePicture) {
    OnFirstFrame([] {
        Main.GameState = GAME_STATE_PLAYING;
        // A green texel for type 3, so the panel's picture can be found by its colour.
        TextureMgr->Textures[3] = hudtest::SolidTexture(0, 255, 0);
        Hud->LastItem = 3;
        // The name shown comes from GetName, which is called here after LastItem changes.
        Hud->GetName();
        BlueScene();
        Hud->DrawHud();
        const float textEnd = hudtest::RasterPosition().x;
        const Frame frame = Frame::Grab();

        // The panel spans HUD x from 112 to the right edge and y from about 83 down; these samples
        // lie inside and just outside its left and top edges.
        EXPECT_TRUE(Same(frame.At(HudX(132.5f), HudY(95.0f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(112.5f), HudY(99.5f)), PANEL_OVER_BLUE));
        EXPECT_TRUE(Same(frame.At(HudX(111.5f), HudY(95.0f)), BLUE)) << "left of the panel";
        EXPECT_TRUE(Same(frame.At(HudX(132.5f), HudY(82.5f)), BLUE)) << "above the panel";
        // The picture, opaque, 10 x 10 from (118, 88).
        for (float x : {118.3f, 123.0f, 127.7f})
            for (float y : {88.3f, 93.0f, 97.7f})
                EXPECT_TRUE(Is(frame.At(HudX(x), HudY(y)), GREEN)) << x << ", " << y;
        // HUD x 128.3 lies just past the picture's right edge, so it must not be green.
        EXPECT_FALSE(Is(frame.At(HudX(128.3f), HudY(93.0f)), GREEN));
        auto white = [](kit::Rgb c) { return Is(c, WHITE); };
        // The white name sits right of x 112 between y 80 and 88, and no white appears anywhere
        // else.
        EXPECT_GT(frame.Count(HudX(112.0f), HudY(80.0f), 640, HudY(88.0f), white), 40);
        EXPECT_EQ(frame.Count(0, 0, 640, 480, white),
                  frame.Count(HudX(112.0f), HudY(80.0f), 640, HudY(88.0f), white));
        // The name is printed in font 1 from (113, 86).
        EXPECT_FLOAT_EQ(textEnd, EndOfText(113.0f, 86.0f, 1, "Bakery"));

        // The next pickup's name replaces it; a type without a name keeps it.
        Hud->LastItem = 6;
        Hud->GetName();
        Hud->DrawHud();
        // After GetName with type 6 and a redraw, the text must end where "Zoze Variz" would.
        EXPECT_FLOAT_EQ(hudtest::RasterPosition().x, EndOfText(113.0f, 86.0f, 1, "Zoze Variz"));
        // Type 40 has no name, so the previous name stays.
        Hud->LastItem = 40;
        Hud->GetName();
        EXPECT_STREQ(Hud->LastItemName, "Zoze Variz");
    });
}

TEST(Hud, TheTitleStateDrawsNoPanel) {
    OnFirstFrame([] {
        Main.GameState = GAME_STATE_TITLE;
        // An item is set, yet the title state must leave every pixel blue.
        Hud->LastItem = 40;
        BlueScene();
        Hud->DrawHud();
        const Frame frame = Frame::Grab();
        EXPECT_EQ(frame.Count(0, 0, 640, 480, [](kit::Rgb c) { return !Is(c, BLUE); }), 0);
    });
}

TEST(Hud, TheTitleOverlayPlacesItsLettersAndLines) {
    OnFirstFrame([] {
        hudtest::PaintLetterSlots();
        Main.GameState = GAME_STATE_TITLE;
        // Step 7 is the step on which the title overlay shows.
        Main.TitleStep = 7;
        hudtest::PixelSpace();
        // Depth test on and white colour as in BlueScene, but over black so the gaps around the
        // letters read black.
        glEnable(GL_DEPTH_TEST);
        glColor3f(1.0f, 1.0f, 1.0f);
        Hud->DrawHud();
        const float textEnd = hudtest::RasterPosition().x;
        const Frame frame = Frame::Grab();

        for (const hudtest::OverlayLetter& l : hudtest::OVERLAY_LETTERS) {
            // Nine samples from 3% to 97% across each quad must match the slot colour exactly,
            // with tolerance 0.
            for (float fx : {0.03f, 0.5f, 0.97f})
                for (float fy : {0.04f, 0.5f, 0.96f})
                    EXPECT_TRUE(Same(frame.At(HudX(l.x + 13.3f * fx), HudY(l.y + 10.0f * fy)),
                                     hudtest::SlotColour(l.slot), 0))
                        << "slot " << l.slot << " at " << l.x << ", " << l.y;
        }
        // The gap between the middle row's two letters and the outside of the rows.
        EXPECT_TRUE(Is(frame.At(HudX(40.0f), HudY(20.0f)), BLACK));
        EXPECT_TRUE(Is(frame.At(HudX(128.0f), HudY(32.0f)), BLACK));

        auto white = [](kit::Rgb c) { return Is(c, WHITE); };
        struct Line {
            float x, y, height;
        } const lines[] = {{50.2f, 40.0f, 23.0f}, {1.0f, 92.0f, 35.0f}, {1.0f, 97.0f, 12.0f}};
        int inLines = 0;
        for (const Line& line : lines) {
            const int x = HudX(line.x), base = HudY(line.y);
            // Counts white from 75% of the line's cell height above the baseline down to one row
            // below it, rightward from the line's start.
            const int count =
                frame.Count(x, base - static_cast<int>(line.height * 0.75f), 640, base + 1, white);
            EXPECT_GT(count, 20) << "line at " << line.x << ", " << line.y;
            inLines += count;
        }
        // Lines only: nothing white between the prompt and the credits.
        EXPECT_EQ(frame.Count(0, HudY(42.0f), 640, HudY(82.0f), white), 0);
        // White appears only in the prompt's band, y 37 to 41, and below 82, where the two credit
        // lines sit.
        EXPECT_EQ(frame.Count(0, HudY(37.0f), 640, HudY(41.0f), white) +
                      frame.Count(0, HudY(82.0f), 640, 480, white),
                  frame.Count(0, 0, 640, 480, white));
        EXPECT_GT(inLines, 0);
        // textEnd is where the last line drawn, font 2 from (1, 97), ends.
        EXPECT_FLOAT_EQ(textEnd,
                        EndOfText(1.0f, 97.0f, 2, "who nearly forgot to credit himself..."));
    });
}

// The window position of a HUD point (133 x 100, y down) on the 640 x 480
// window (y up), as feedback mode reports it.
kit::FeedbackVertex OnWindow(float x, float y, float s, float t) {
    kit::FeedbackVertex v{};
    // x scales by 640 / 133.
    v.x = static_cast<float>(x * 640.0 / 133.0);
    // y flips because feedback reports window y upward: HUD (0, 0) maps to (0, 480).
    v.y = static_cast<float>(480.0 - y * 480.0 / 100.0);
    v.s = s;
    v.t = t;
    return v;
}

bool SameCorner(const kit::FeedbackVertex& a, const kit::FeedbackVertex& b) {
    // Positions must agree within 0.001 pixel, and texture coordinates must match exactly.
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && a.s == b.s && a.t == b.t;
}

// The glyph bitmaps of one line printed alone, from its own start in its font.
std::vector<kit::FeedbackItem> LineAlone(float x, float y, int font, const char* text) {
    // Feedback mode records each glyph bitmap the print would draw, with the line captured alone
    // in the 133 x 100 projection and in white.
    return kit::Feedback([&] {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, 133.0, 100.0, 0.0, -100.0, 100.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1.0f, 1.0f, 1.0f);
        glRasterPos2f(x, y);
        FontsMgr->PrintString(FontsMgr->GetlistBase(font), text);
    });
}

TEST(Hud, TheTitleOverlayIsExactlyWhereItsTableSays) {
    OnFirstFrame([] {
        Main.GameState = GAME_STATE_TITLE;
        Main.TitleStep = 7;
        glColor3f(1.0f, 1.0f, 1.0f);
        std::vector<kit::FeedbackItem> pictures, glyphs;
        // Bitmap tokens are glyphs, and every other item is counted as picture geometry.
        for (kit::FeedbackItem& item : kit::Feedback([] { Hud->DrawHud(); }))
            (item.token == GL_BITMAP_TOKEN ? glyphs : pictures).push_back(std::move(item));

        // The twenty pictures in table order: each covers its rectangle, 13.3
        // by 10 from its top-left corner, with t = 0 along the top edge.
        ASSERT_FALSE(pictures.empty());
        // The pictures must split evenly into 20 letters, with letter i owning perLetter
        // consecutive items in table order.
        ASSERT_EQ(pictures.size() % 20, 0u);
        const size_t perLetter = pictures.size() / 20;
        for (size_t i = 0; i < 20; ++i) {
            const hudtest::OverlayLetter& l = hudtest::OVERLAY_LETTERS[i];
            // Bottom corners carry t = 1 and top corners t = 0, so each picture is drawn upright.
            const kit::FeedbackVertex corners[4] = {
                OnWindow(l.x, l.y + 10.0f, 0, 1), OnWindow(l.x + 13.3f, l.y + 10.0f, 1, 1),
                OnWindow(l.x + 13.3f, l.y, 1, 0), OnWindow(l.x, l.y, 0, 0)};
            bool reached[4] = {};
            // Every vertex of a letter's polygons must be one of its four corners, and all four
            // corners must be reached.
            for (size_t p = i * perLetter; p < (i + 1) * perLetter; ++p) {
                EXPECT_EQ(pictures[p].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
                for (const kit::FeedbackVertex& v : pictures[p].vertices) {
                    bool known = false;
                    for (int c = 0; c < 4; ++c)
                        if (SameCorner(v, corners[c]))
                            known = reached[c] = true;
                    EXPECT_TRUE(known) << "letter " << i << ": vertex (" << v.x << ", " << v.y
                                       << ") texture (" << v.s << ", " << v.t << ")";
                }
            }
            for (int c = 0; c < 4; ++c)
                EXPECT_TRUE(reached[c])
                    << "letter " << i << " at " << l.x << ", " << l.y << ": corner " << c;
        }

        // The three lines in order, each glyph where that line printed alone
        // from its own start in its own font puts it, in white.
        struct Line {
            float x, y;
            int font;
            const char* text;
        } const lines[] = {{50.2f, 40.0f, 1, "You can press ENTER now..."},
                           {1.0f, 92.0f, 0, "by Tarnwell"},
                           {1.0f, 97.0f, 2, "who nearly forgot to credit himself..."}};
        std::vector<kit::FeedbackItem> expected;
        for (const Line& line : lines) {
            const std::vector<kit::FeedbackItem> alone =
                LineAlone(line.x, line.y, line.font, line.text);
            // Each character of a line yields exactly one bitmap.
            EXPECT_EQ(alone.size(), std::strlen(line.text)) << line.text;
            expected.insert(expected.end(), alone.begin(), alone.end());
        }
        // Glyphs are matched one to one, in the order the three lines print.
        ASSERT_EQ(glyphs.size(), expected.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // Only each bitmap's first vertex, its raster position, is compared, and it must match
            // exactly.
            const kit::FeedbackVertex &got = glyphs[i].vertices[0], &want = expected[i].vertices[0];
            EXPECT_EQ(got.x, want.x) << "glyph " << i;
            EXPECT_EQ(got.y, want.y) << "glyph " << i;
            // The latched colour must be pure white.
            EXPECT_TRUE(got.r == 1.0f && got.g == 1.0f && got.b == 1.0f) << "glyph " << i;
        }
    });
}

// Works on a local CHud rather than the game's Hud, so the drawing tests' LastItem state does not
// affect it.
TEST(Hud, NamesOfThePropTypes) {
    CHud hud;
    // Construction alone gives no item and a null name.
    EXPECT_EQ(hud.LastItem, -1);
    EXPECT_EQ(hud.LastItemName, nullptr);
    struct Name {
        int type;
        const char* name;
    } const names[] = {
        {3, "Bakery"},      {4, "Drug Store"},  {5, "Hotel"},       {6, "Zoze Variz"},
        {7, "Police HQ"},   {8, "Building 1"},  {9, "Building 2"},  {10, "Arcade"},
        {11, "Side 1"},     {12, "Side 2"},     {13, "Game Side"},  {14, "Bush"},
        {15, "Big Bush"},   {16, "Fence"},      {17, "Garbage"},    {18, "Hotel Sign"},
        {19, "Big Sign"},   {20, "Mayor Sign"}, {21, "Small Sign"}, {22, "Town Name"},
        {23, "Tree"},       {24, "Fence 2"},    {25, "Fence 3"},    {26, "Fence 4"},
        {27, "Side 3"},     {28, "Hospital"},   {29, "Hosp. Back"}, {30, "Hosp. Side"},
        {31, "Side 4"},     {32, "Small Bush"}, {33, "Burger"},     {34, "Burger Back"},
        {35, "Burger Side"}};
    // The static_assert holds the table to the 33 types 3 to 35, so the build breaks if a row is
    // added or removed.
    static_assert(sizeof names / sizeof names[0] == 33, "every named type 3 to 35");
    // Values just outside 3..35, a value past the overlay slots, a negative number and both int
    // extremes.
    const int unnamed[] = {0, 1, 2, 36, 48, -1, 99, INT_MIN, INT_MAX};
    for (const Name& n : names) {
        hud.LastItem = n.type;
        hud.GetName();
        // Fails at once on a null name, before the unnamed types are tried against it.
        ASSERT_NE(hud.LastItemName, nullptr);
        EXPECT_STREQ(hud.LastItemName, n.name) << n.type;
        // A type without a name leaves the one before it.
        for (int type : unnamed) {
            hud.LastItem = type;
            hud.GetName();
            // Each unnamed type in the list must leave the last name in place.
            EXPECT_STREQ(hud.LastItemName, n.name) << type << " after " << n.type;
        }
    }
}

} // namespace
