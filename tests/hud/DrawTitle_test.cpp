// The title overlay drawn for real: its letter pictures and lines of text
// where its table puts them.
#include "hud/CFontsMgr.h"
#include "hud/CHud.h"
#include "shell/main.h"
#include "tests/hud/draw_kit.h"
#include "tests/kit/feedback.h"
#include "tests/kit/kit.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using hudtest::Frame;
using hudtest::HudX;
using hudtest::HudY;
using hudtest::Is;
using hudtest::Same;
using namespace hudtest::colours;

TEST(Hud, TheTitleOverlayPlacesItsLettersAndLines) {
    kit::OnFirstFrame([] {
        hudtest::PaintLetterSlots();
        Main.GameState = GAME_STATE_TITLE;
        Main.TitleStep = 7;
        hudtest::PixelSpace();
        glEnable(GL_DEPTH_TEST);
        glColor3f(1.0f, 1.0f, 1.0f);
        Hud->DrawHud();
        const float textEnd = hudtest::RasterPosition().x;
        const Frame frame = Frame::Grab();

        for (const hudtest::OverlayLetter& l : hudtest::OVERLAY_LETTERS) {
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
            const int count =
                frame.Count(x, base - static_cast<int>(line.height * 0.75f), 640, base + 1, white);
            EXPECT_GT(count, 20) << "line at " << line.x << ", " << line.y;
            inLines += count;
        }
        // Lines only: nothing white between the prompt and the credits.
        EXPECT_EQ(frame.Count(0, HudY(42.0f), 640, HudY(82.0f), white), 0);
        EXPECT_EQ(frame.Count(0, HudY(37.0f), 640, HudY(41.0f), white) +
                      frame.Count(0, HudY(82.0f), 640, 480, white),
                  frame.Count(0, 0, 640, 480, white));
        EXPECT_GT(inLines, 0);
        EXPECT_FLOAT_EQ(
            textEnd, hudtest::EndOfText(1.0f, 97.0f, 2, "who nearly forgot to credit himself..."));
    });
}

// The window position of a HUD point (133 x 100, y down) on the 640 x 480
// window (y up), as feedback mode reports it.
kit::FeedbackVertex OnWindow(float x, float y, float s, float t) {
    kit::FeedbackVertex v{};
    v.x = static_cast<float>(x * 640.0 / 133.0);
    v.y = static_cast<float>(480.0 - y * 480.0 / 100.0);
    v.s = s;
    v.t = t;
    return v;
}

bool SameCorner(const kit::FeedbackVertex& a, const kit::FeedbackVertex& b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && a.s == b.s && a.t == b.t;
}

// The glyph bitmaps of one line printed alone, from its own start in its font.
std::vector<kit::FeedbackItem> LineAlone(float x, float y, int font, const char* text) {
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
    kit::OnFirstFrame([] {
        Main.GameState = GAME_STATE_TITLE;
        Main.TitleStep = 7;
        glColor3f(1.0f, 1.0f, 1.0f);
        std::vector<kit::FeedbackItem> pictures, glyphs;
        for (kit::FeedbackItem& item : kit::Feedback([] { Hud->DrawHud(); }))
            (item.token == GL_BITMAP_TOKEN ? glyphs : pictures).push_back(std::move(item));

        // The twenty pictures in table order: each covers its rectangle, 13.3
        // by 10 from its top-left corner, with t = 0 along the top edge.
        ASSERT_FALSE(pictures.empty());
        ASSERT_EQ(pictures.size() % 20, 0u);
        const size_t perLetter = pictures.size() / 20;
        for (size_t i = 0; i < 20; ++i) {
            const hudtest::OverlayLetter& l = hudtest::OVERLAY_LETTERS[i];
            const kit::FeedbackVertex corners[4] = {
                OnWindow(l.x, l.y + 10.0f, 0, 1), OnWindow(l.x + 13.3f, l.y + 10.0f, 1, 1),
                OnWindow(l.x + 13.3f, l.y, 1, 0), OnWindow(l.x, l.y, 0, 0)};
            bool reached[4] = {};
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
            EXPECT_EQ(alone.size(), std::strlen(line.text)) << line.text;
            expected.insert(expected.end(), alone.begin(), alone.end());
        }
        ASSERT_EQ(glyphs.size(), expected.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const kit::FeedbackVertex &got = glyphs[i].vertices[0], &want = expected[i].vertices[0];
            EXPECT_EQ(got.x, want.x) << "glyph " << i;
            EXPECT_EQ(got.y, want.y) << "glyph " << i;
            EXPECT_TRUE(got.r == 1.0f && got.g == 1.0f && got.b == 1.0f) << "glyph " << i;
        }
    });
}

} // namespace
