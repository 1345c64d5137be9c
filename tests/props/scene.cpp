/*
 * Helpers for the scene tests that draw props. RunPlayFrame runs two real frames in a temporary
 * folder: the first resets the world and lets setUp place props, the second hands over to check. A
 * check builds a View, usually PropView, and reads window pixels with Lit or ExpectPicture.
 * Texture tests pass WriteFencePicture as prepare, so the folder holds the 2 x 2 fence picture.
 * ExpectPicture compares each quarter of a drawn face with the quarter of QUARTERS that its
 * texture coordinates pick.
 */
#include "tests/props/scene.h"

#include "ball/CPelegesoMgr.h"
#include "tests/ground/png_writer.h"
#include "tests/kit/world.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace scene {
namespace {

// Indexed as [row][column], with row 0 at the top of the picture.
const kit::Rgb QUARTERS[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 0}}};

// The picture's colour at texture coordinates (s, t): t = 0 is its top row.
kit::Rgb PictureAt(float s, float t) {
    // Example: (s, t) = (0.75, 0.25) gives QUARTERS[0][1], which is green.
    return QUARTERS[t < 0.5f ? 0 : 1][s < 0.5f ? 0 : 1];
}

} // namespace

bool Lit(const kit::Rgb& c) {
    // The sum separates the black background from lit surfaces; for example, (30, 20, 20) sums to
    // 70 and counts as lit.
    return c.r + c.g + c.b > 60;
}

View PropView() {
    return View([] { glTranslatef(0, -2, 0); });
}

void RunPlayFrame(const std::function<void()>& setUp, const std::function<void()>& check,
                  const std::function<void(const std::string&)>& prepare) {
    // The game needs an X display to open its window.
    ASSERT_NE(getenv("DISPLAY"), nullptr);
    const std::string dir = kit::TempDir();
    if (prepare)
        prepare(dir);
    // prepare fills the folder before the chdir, and the game then reads its data paths relative
    // to that folder.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    kit::GameRun run;
    // Frame 1 sets up and returns true so that one more frame is drawn; frame 2 checks and returns
    // false, which is why exactly two frames are expected.
    run.onFrame = [&](int frame) {
        if (frame == 1) {
            core::ResetWorld();
            PelegesoMgr->InitPelegeso();
            TheCamera.PosZ = -FAR_Z;
            // The HUD is turned off so that it cannot draw over the pixels being read.
            Main.ShowHud = 0;
            Main.GameState = GAME_STATE_PLAYING;
            // setUp runs last, so it can override anything the reset placed.
            setUp();
            return true;
        }
        check();
        return false;
    };
    run.Run();
    EXPECT_EQ(run.frames, 2);
}

void WriteFencePicture(const std::string& dir) {
    const std::string folder = dir + "/Data/Images/Objects";
    std::filesystem::create_directories(folder);
    PngFixture png;
    png.width = 2;
    png.height = 2;
    // Samples are written row by row from the top, three channels per pixel, so their order
    // matches QUARTERS.
    for (const auto& row : QUARTERS)
        for (const kit::Rgb& c : row)
            png.samples.insert(png.samples.end(),
                               {static_cast<uint16_t>(c.r), static_cast<uint16_t>(c.g),
                                static_cast<uint16_t>(c.b)});
    // The file is written as Data/Images/Objects/Fence.png inside the run's folder.
    ASSERT_TRUE(WritePng(folder + "/Fence.png", png));
}

void ExpectPicture(const View& view, const Corner (&v)[4], const char* what) {
    for (float a : {0.25f, 0.75f}) {
        for (float b : {0.25f, 0.75f}) {
            // Each point is v[0] plus a times the edge toward v[1] plus b times the edge toward
            // v[3]. Pointers to members let this one formula interpolate x, y, z, s and t alike.
            // For example, a = 0.25 and b = 0.75 on a face whose s and t go from 0 to 1 along
            // those edges gives (0.25, 0.75), which is blue.
            auto mix = [&](float Corner::*field) {
                return v[0].*field + a * (v[1].*field - v[0].*field) +
                       b * (v[3].*field - v[0].*field);
            };
            const kit::Rgb want = PictureAt(mix(&Corner::s), mix(&Corner::t));
            const kit::Rgb seen = view.ColourAt(mix(&Corner::x), mix(&Corner::y), mix(&Corner::z));
            // Colours must match exactly, with no tolerance.
            EXPECT_TRUE(seen.r == want.r && seen.g == want.g && seen.b == want.b)
                << what << " at (" << a << ", " << b << "): seen " << seen.r << " " << seen.g << " "
                << seen.b << ", picture " << want.r << " " << want.g << " " << want.b;
        }
    }
}

} // namespace scene
