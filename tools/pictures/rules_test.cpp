// The picture rules catch the faults they are there for, on small made-up images.
#include "rules.h"

#include <gtest/gtest.h>

namespace {

// A w x h image with every colour channel at 200 and every alpha at the given value.
Image Solid(int w, int h, uint8_t alpha) {
    Image im;
    im.width = w;
    im.height = h;
    im.rgba.assign(size_t(w) * h * 4, 200);
    for (size_t i = 3; i < im.rgba.size(); i += 4)
        im.rgba[i] = alpha;
    return im;
}

void SetAlpha(Image& im, int x, int y, uint8_t a) {
    // Alpha is the fourth byte of each texel, stored row by row.
    im.rgba[(size_t(y) * im.width + x) * 4 + 3] = a;
}

// A see-through prop: a solid block standing on the bottom edge, clear around it.
Image Prop(int w, int h) {
    // The block covers the middle half in x and the lower three quarters in y, down to the bottom
    // row. For 32 x 32 it spans x 8 to 23 and y 8 to 31, 384 texels.
    Image im = Solid(w, h, 0);
    for (int y = h / 4; y < h; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x)
            SetAlpha(im, x, y, 255);
    return im;
}

Picture Entry(int w, int h, Kind kind) {
    // An entry for CheckPicture with the given size and kind.
    return {"x.png", w, h, 1, 1, kind, nullptr};
}

TEST(PictureRules, FlagsEachFaultAndPassesGoodPictures) {
    struct Case {
        const char* name;
        Picture entry;
        Image image;
        size_t problems;
    };
    Image floating = Prop(16, 16);
    // Clearing the bottom row leaves no solid texel there, so this prop fails only the standing
    // check.
    for (int x = 0; x < 16; ++x)
        SetAlpha(floating, x, 15, 0);
    Image innerHaze = Prop(32, 32);
    // Texel 16, 20 lies deep in the block, more than two texels from any clear one, so it counts
    // as haze. Against 383 solid texels, 383 / 1000 is 0, so even one haze texel fails.
    SetAlpha(innerHaze, 16, 20, 128);
    Image rimSoft = Prop(32, 32);
    // Texel 8, 20 is on the block's left column, beside the clear texel 7, 20, so its partial
    // alpha is accepted as rim.
    SetAlpha(rimSoft, 8, 20, 128);
    Image wallHole = Solid(16, 16, 255);
    SetAlpha(wallHole, 3, 3, 0);
    std::vector<Case> cases = {
        {"good wall", Entry(16, 16, Kind::OPAQUE), Solid(16, 16, 255), 0},
        {"good prop", Entry(16, 16, Kind::SEE_THROUGH), Prop(16, 16), 0},
        {"soft rim is fine", Entry(32, 32, Kind::SEE_THROUGH), rimSoft, 0},
        {"wall with a hole", Entry(16, 16, Kind::OPAQUE), wallHole, 1},
        {"prop without clear texels", Entry(16, 16, Kind::SEE_THROUGH), Solid(16, 16, 255), 1},
        {"haze inside a prop", Entry(32, 32, Kind::SEE_THROUGH), innerHaze, 1},
        {"floating prop", Entry(16, 16, Kind::SEE_THROUGH), floating, 1},
        {"not a power of two", Entry(12, 16, Kind::OPAQUE), Solid(12, 16, 255), 1},
        {"size differs from catalogue", Entry(32, 16, Kind::OPAQUE), Solid(16, 16, 255), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPicture(c.entry, c.image).size(), c.problems) << c.name;
}

TEST(PictureRules, SeamRatioTellsJoiningEdgesFromBrokenOnes) {
    Image ramp = Solid(8, 8, 255);
    // Red rises by 10 per column and stays the same down each column.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ramp.rgba[(size_t(y) * 8 + x) * 4] = uint8_t(100 + 10 * x);
    Image dark = Solid(8, 8, 255);
    for (size_t i = 0; i < dark.rgba.size(); i += 4)
        dark.rgba[i] = dark.rgba[i + 1] = dark.rgba[i + 2] = 0;
    // The top and bottom rows match, so across is 0 and the ratio is 0.
    EXPECT_LT(SeamRatio(ramp, Side::TOP, ramp, Side::BOTTOM), 0.01);
    // The right column (red 170, green and blue 200) meets black, a step of 190; the inside mean
    // is about 1.7, raised to the floor of 2, giving 95.
    EXPECT_GT(SeamRatio(ramp, Side::RIGHT, dark, Side::LEFT), 10.0);
    // An 8-texel edge against a 4-texel edge returns 1e9.
    EXPECT_GT(SeamRatio(ramp, Side::TOP, Solid(4, 4, 255), Side::BOTTOM), 1e6);
}

} // namespace
