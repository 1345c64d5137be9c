// Bitmap fonts built from the system's fonts and printed as display lists,
// checked on real frames inside the running game.
#include "hud/CFontsMgr.h"
#include "platform/seam.h"
#include "platform/win32/fonts.h"
#include "shell/main.h"
#include "tests/hud/draw_kit.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using hudtest::EndOfText;
using hudtest::Frame;
using hudtest::Lit;
using hudtest::PixelSpace;
using hudtest::RasterPosition;

// For each of the three fonts, both the base list and the list 95 above it must exist, and
// neighbouring bases must differ.
TEST(Fonts, StartUpMakesThreeFilledBlocks) {
    kit::OnFirstFrame([] {
        for (int n = 0; n < 3; ++n) {
            const unsigned int base = FontsMgr->GetlistBase(n);
            EXPECT_NE(base, 0u) << n;
            EXPECT_EQ(base, FontsMgr->listBase[n]);
            EXPECT_TRUE(glIsList(base) && glIsList(base + 95)) << n;
        }
        EXPECT_NE(FontsMgr->GetlistBase(0), FontsMgr->GetlistBase(1));
        EXPECT_NE(FontsMgr->GetlistBase(1), FontsMgr->GetlistBase(2));
    });
}

TEST(Fonts, GlyphsAppearAtTheRasterPositionInTheLatchedColour) {
    kit::OnFirstFrame([] {
        PixelSpace();
        glColor3f(1.0f, 0.0f, 0.0f);
        // glRasterPos latches the current colour here, so the glyph must come out red.
        glRasterPos2f(100.0f, 200.0f);
        // A colour set after the raster position does not reach the text.
        glColor3f(0.0f, 1.0f, 0.0f);
        FontsMgr->PrintString(FontsMgr->GetlistBase(0), "W");
        const Frame frame = Frame::Grab();
        // The box runs from 2 pixels left of the start to 50 pixels right of it, and from 35 above
        // the baseline to 12 below. At least 60 lit pixels are needed for a "W" in font 0.
        const int inBox = frame.Count(98, 200 - 35, 150, 200 + 12, Lit);
        EXPECT_GT(inBox, 60);
        // Equal counts mean every lit pixel in the frame falls inside the box.
        EXPECT_EQ(frame.Count(0, 0, 640, 480, Lit), inBox) << "glyph pixels outside its cell";
        // Every lit pixel is pure red, so the green set after the raster position never reached
        // the glyph.
        EXPECT_EQ(frame.Count(0, 0, 640, 480, [](kit::Rgb c) { return c.r == 255 && !c.g; }),
                  inBox);
        // The glyph sits on the baseline: most of it above, nothing far below.
        EXPECT_GT(frame.Count(98, 200 - 35, 150, 200, Lit), inBox * 3 / 4);
    });
}

TEST(Fonts, NothingToPrintLeavesTheRasterPositionAndTheFrame) {
    kit::OnFirstFrame([] {
        PixelSpace();
        glColor3f(1.0f, 1.0f, 1.0f);
        const unsigned int base = FontsMgr->GetlistBase(0);
        struct Case {
            unsigned int base;
            const char* text;
        } cases[] = {{0, "Weight: "}, {base, nullptr}, {base, ""}, {base, "\x01\x1f\x80\xff"}};
        for (const Case& c : cases) {
            glRasterPos2f(50.0f, 100.0f);
            const hudtest::Raster before = RasterPosition();
            FontsMgr->PrintString(c.base, c.text);
            const hudtest::Raster after = RasterPosition();
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.y, before.y);
            EXPECT_TRUE(after.valid);
        }
        // A single grab after all four cases: not one pixel is lit.
        EXPECT_EQ(Frame::Grab().Count(0, 0, 640, 480, Lit), 0);
    });
}

TEST(Fonts, BytesOutsideTheBlockAreSkippedInEveryFont) {
    kit::OnFirstFrame([] {
        PixelSpace();
        // Only end positions are compared, so the skipped bytes between A and B must add no
        // advance at all.
        for (int n = 0; n < 3; ++n) {
            const unsigned int base = FontsMgr->GetlistBase(n);
            // Bytes below 32 and above 127 would reach the neighbouring fonts' lists.
            EXPECT_EQ(EndOfText(base, "A\x01\x1f"
                                      "B\x80\xff"),
                      EndOfText(base, "AB"))
                << n;
        }
    });
}

TEST(Fonts, PrintStringRestoresTheListBase) {
    kit::OnFirstFrame([] {
        // After font 1 prints, GL_LIST_BASE must read back as the value set here.
        glListBase(1234);
        FontsMgr->PrintString(FontsMgr->GetlistBase(1), "Bakery");
        GLint listBase = 0;
        glGetIntegerv(GL_LIST_BASE, &listBase);
        EXPECT_EQ(listBase, 1234);
    });
}

TEST(Fonts, TwoStringsContinueOnOneLine) {
    kit::OnFirstFrame([] {
        PixelSpace();
        const unsigned int base = FontsMgr->GetlistBase(0);
        glRasterPos2f(10.0f, 100.0f);
        FontsMgr->PrintString(base, "Weight: ");
        const hudtest::Raster afterLabel = RasterPosition();
        FontsMgr->PrintString(base, "0.");
        const hudtest::Raster afterBoth = RasterPosition();
        // The end of "Weight: " must lie more than 3 pixels past the end of "Weight:", so a
        // trailing space advances the raster position rather than being dropped.
        EXPECT_GT(afterLabel.x, EndOfText(base, "Weight:") + 3.0f) << "a space advances";
        EXPECT_EQ(afterBoth.y, afterLabel.y);
        // Printing in two calls must end exactly where a single call with the joined text ends.
        EXPECT_FLOAT_EQ(afterBoth.x, EndOfText(base, "Weight: 0."));
    });
}

TEST(Fonts, SizesFollowTheCellHeight) {
    kit::OnFirstFrame([] {
        // Cell heights in pixels for fonts 0, 1 and 2.
        const int cells[3] = {35, 23, 12};
        float widths[3] = {};
        for (int n = 0; n < 3; ++n) {
            PixelSpace();
            glColor3f(1.0f, 1.0f, 1.0f);
            // The text mixes descenders, capitals and brackets, so the lit rows span close to a
            // full cell.
            widths[n] = EndOfText(FontsMgr->GetlistBase(n), "Weight: gjpqy|()[]", 10.0f, 200.0f);
            const Frame frame = Frame::Grab();
            int top = 480, bottom = -1;
            // Finds the first and last lit rows; if nothing is lit, top stays 480 and bottom stays
            // -1, giving a height of -480, which fails the lower bound.
            for (int y = 0; y < 480; ++y) {
                if (frame.Count(0, y, 640, y + 1, Lit)) {
                    top = std::min(top, y);
                    bottom = y;
                }
            }
            const int height = bottom - top + 1;
            EXPECT_LE(height, cells[n] + 1) << "font " << n;
            // The lower bound is 60% of the cell: for font 2 that is 12 * 6 / 10 = 7 rows.
            EXPECT_GE(height, cells[n] * 6 / 10) << "font " << n;
        }
        EXPECT_GT(widths[0], widths[1]);
        EXPECT_GT(widths[1], widths[2]);
    });
}

TEST(Fonts, AFailedFontHasBaseZeroAndTheOthersStillWork) {
    // Only the next CreateFontA call fails, and that failure must land on font 0 while fonts 1 and
    // 2 are still built.
    seam::FailNextCall("CreateFontA");
    kit::OnFirstFrame([] {
        EXPECT_EQ(FontsMgr->GetlistBase(0), 0u);
        EXPECT_NE(FontsMgr->GetlistBase(1), 0u);
        EXPECT_NE(FontsMgr->GetlistBase(2), 0u);
    });
}

TEST(Fonts, WithoutAListBlockNothingIsBuilt) {
    // No rendering context is current: glGenLists reserves nothing and gives
    // 0, and lists from 0 on are not the font's to fill.
    CFontsMgr fonts;
    seam::SetCallLogging(true);
    // Without a context there is no block to fill, so the call log must show no font created,
    // selected or built.
    EXPECT_EQ(fonts.CreateBitmapFont("Monotype Corsiva", 35), 0u);
    seam::SetCallLogging(false);
    EXPECT_EQ(seam::CallLog(), std::vector<std::string>{}) << "no font made, selected or built";
}

TEST(Fonts, CleanUpDeletesEachFontsBlockAndSkipsEmptyEntries) {
    kit::OnFirstFrame([] {
        // Lists 1 to 95 are what deleting from a zero entry would remove.
        std::vector<unsigned int> low;
        // Collects the game's own lists in 1..95 before this test makes its fonts, so they can be
        // checked after CleanUp.
        for (unsigned int list = 1; list < 96; ++list)
            if (glIsList(list))
                low.push_back(list);
        ASSERT_FALSE(low.empty()) << "the game's fonts start at list 1";
        CFontsMgr fonts;
        const unsigned int first = fonts.CreateBitmapFont("DejaVu Sans", 20);
        const unsigned int third = fonts.CreateBitmapFont("DejaVu Sans", 10);
        ASSERT_NE(first, 0u);
        ASSERT_NE(third, 0u);
        // Slot 1 stays 0, so CleanUp must skip it rather than delete lists from 0 upward.
        fonts.listBase[0] = first;
        fonts.listBase[2] = third;
        fonts.CleanUp();
        for (unsigned int base : {first, third})
            for (unsigned int list = base; list < base + 96; ++list)
                EXPECT_FALSE(glIsList(list)) << list;
        for (unsigned int list : low)
            EXPECT_TRUE(glIsList(list)) << list;
        // CleanUp deletes the lists but leaves the listBase entries as they were.
        EXPECT_EQ(fonts.listBase[0], first);
        EXPECT_EQ(fonts.listBase[1], 0u);
        EXPECT_EQ(fonts.listBase[2], third);
        // No GL error may come from any delete, and the skipped entry must not cause one either.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    });
}

TEST(Fonts, WithNoFontInstalledEveryBaseIsZero) {
    // A fontconfig set-up that knows no font directory at all.
    const std::string dir = kit::TempDir();
    const std::string conf = dir + "/fonts.conf";
    // The config names only a cache directory and no font directory, so font lookup finds nothing.
    std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << dir
                        << "</cachedir></fontconfig>\n";
    // Set before OnFirstFrame starts the game, so the game's font lookup reads this file instead
    // of the system one.
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    kit::OnFirstFrame([] {
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(FontsMgr->GetlistBase(n), 0u);
    });
}

} // namespace
