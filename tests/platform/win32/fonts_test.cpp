// The layer's fonts: face look-up and fall-back over fontconfig, heights,
// faces that cannot be read, and the device-context checks, on real frames
// inside the running game.
#include "platform/seam.h"
#include "platform/win32/fonts.h"
#include "shell/main.h"
#include "tests/hud/draw_kit.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using hudtest::EndOfText;
using hudtest::Frame;
using hudtest::Lit;
using hudtest::PixelSpace;

// Output of a command, one entry a line.
std::vector<std::string> Lines(const std::string& command) {
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text = line;
        text.erase(text.find_last_not_of('\n') + 1);
        lines.push_back(text);
    }
    pclose(pipe);
    return lines;
}

// True when fontconfig knows a face of exactly this family.
bool Installed(const char* family) {
    return !Lines(std::string("fc-list '") + family + "' family").empty();
}

// The pixels of `text` printed with a font made here from `face`.
std::vector<int> Picture(const char* face, int height, const char* text) {
    const unsigned int base = glGenLists(96);
    HFONT font = CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, 0, face);
    EXPECT_NE(font, nullptr) << face;
    SelectObject(Main.GetHDC(), font);
    EXPECT_TRUE(wglUseFontBitmapsA(Main.GetHDC(), 32, 96, base));
    PixelSpace();
    glColor3f(1.0f, 1.0f, 1.0f);
    EndOfText(base, text, 10.0f, 200.0f);
    const Frame frame = Frame::Grab();
    std::vector<int> lit;
    for (int y = 120; y < 260; ++y)
        for (int x = 0; x < 640; ++x)
            lit.push_back(Lit(frame.At(x, y)));
    return lit;
}

TEST(FontLayer, AMissingFaceFallsBackToTheChanceryLookAlike) {
    if (Installed("Monotype Corsiva") || !Installed("Z003"))
        GTEST_SKIP() << "needs Z003 installed and Monotype Corsiva missing";
    kit::OnFirstFrame([] {
        const std::vector<int> asked = Picture("Monotype Corsiva", 35, "Pelegeso");
        EXPECT_EQ(asked, Picture("Z003", 35, "Pelegeso"));
        EXPECT_NE(asked, Picture("DejaVu Sans", 35, "Pelegeso"));
        // A face nobody has still gives a font.
        EXPECT_EQ(asked, Picture("No Such Face At All", 35, "Pelegeso"));
    });
}

TEST(FontLayer, ANegativeHeightIsTheEmAndLargerThanTheCell) {
    kit::OnFirstFrame([] {
        auto count = [](const std::vector<int>& lit) {
            int n = 0;
            for (int v : lit)
                n += v;
            return n;
        };
        EXPECT_GT(count(Picture("DejaVu Serif", -30, "Mg")),
                  count(Picture("DejaVu Serif", 30, "Mg")));
    });
}

HFONT BoldFont(int height, const char* face = "DejaVu Serif") {
    return CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, 0, face);
}

TEST(FontLayer, EveryHeightHasADefinedOutcome) {
    // Beyond 2048 pixels either way there is no font; within, there is one.
    struct Case {
        int height;
        bool made;
    } const cases[] = {
        {INT_MIN, false}, {INT_MIN + 1, false}, {-2049, false}, {2049, false}, {INT_MAX, false},
        {-2048, true},    {2048, true},         {-1, true},     {0, true},     {1, true},
        {35, true}};
    for (const Case& c : cases)
        EXPECT_EQ(BoldFont(c.height) != nullptr, c.made) << c.height;
}

TEST(FontLayer, AFaceThatCannotBeReadIsPassedOverForTheNextOne) {
    // Two copies of one face, so that the second adds no character to the
    // first. Fontconfig indexes both; then the one it sorts first is
    // emptied (the folder's time stays, so the index stays as it was).
    const std::vector<std::string> face = Lines("fc-match -f '%{file}\\n' 'DejaVu Serif:bold'");
    ASSERT_EQ(face.size(), 1u);
    const std::string dir = kit::TempDir();
    const std::string fonts = dir + "/fonts";
    std::filesystem::create_directory(fonts);
    std::filesystem::copy_file(face[0], fonts + "/a.ttf");
    std::filesystem::copy_file(face[0], fonts + "/b.ttf");
    const std::string conf = dir + "/fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?><fontconfig><dir>" << fonts << "</dir><cachedir>"
                        << dir << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    ASSERT_EQ(std::system("fc-cache"), 0);
    const std::vector<std::string> sorted = Lines("fc-match -a -f '%{file}\\n' 'serif:bold'");
    ASSERT_EQ(sorted.size(), 2u);
    std::ofstream(sorted[0], std::ios::trunc);
    EXPECT_NE(BoldFont(35, "No Such Face At All"), nullptr);
}

TEST(FontLayer, SelectAndBuildNeedADeviceContextAndAFont) {
    kit::OnFirstFrame([] {
        HFONT font = CreateFontA(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, 0, "DejaVu Sans");
        ASSERT_NE(font, nullptr);
        HGDIOBJ previous = SelectObject(Main.GetHDC(), font);
        EXPECT_NE(previous, nullptr) << "the game's last font was selected";
        EXPECT_EQ(SelectObject(Main.GetHDC(), previous), font);
        EXPECT_EQ(SelectObject(nullptr, font), nullptr);
        EXPECT_FALSE(wglUseFontBitmapsA(nullptr, 32, 96, glGenLists(96)));
        seam::FailNextCall("wglUseFontBitmapsA");
        const unsigned int base = glGenLists(96);
        EXPECT_FALSE(wglUseFontBitmapsA(Main.GetHDC(), 32, 96, base));
    });
}

} // namespace
