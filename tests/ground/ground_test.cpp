// The ground: the tile file, 7000 "%i" values in row order read one
// conversion per entry, and the ground drawn by the real game from the start
// view, with a known tile file and tile images in a Data folder of their own
// and play entered directly.
#include "camera/camera.h"
#include "camera/step.h"
#include "ground/ground.h"
#include "props/objects.h"
#include "shell/main.h"
#include "tests/ground/image_folder.h"
#include "tests/ground/png_writer.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Grid = int[MAP_ROWS][MAP_COLS];
// Entries in the tile grid; the layout test below expects 70 rows of 100 columns, which gives
// 7000.
constexpr int ENTRIES = MAP_ROWS * MAP_COLS;

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

struct TileFileCase {
    const char* name;
    std::string content;
    // Expected values of the first entries in row order; every later entry is 0.
    std::vector<int> leading;
};

// Each case is written to the tile file byte for byte. For example, "08 5" reads 0 first: the
// leading zero means octal, and 8 is no octal digit. It then reads 8 and 5. 99999999999 is 23 x
// 4294967296 + 1215752191, so its low 32 bits give 1215752191, and 4294967297 gives 1 the same
// way.
const TileFileCase CASES[] = {
    {"empty file", "", {}},
    {"seven thousand zeros", Repeat("0 ", ENTRIES), {}},
    {"fewer values than entries", "1 2 3", {1, 2, 3}},
    {"any white space separates", " \t1\n\n2\r\n\v3\f4", {1, 2, 3, 4}},
    {"leading zero is octal, so 08 is two values", "08 5", {0, 8, 5}},
    {"octal ten", "010 7", {8, 7}},
    {"hexadecimal", "0x5 0X1f 0xff", {5, 31, 255}},
    {"signs", "-3 +4 -0x10", {-3, 4, -16}},
    {"a fraction stops the reading at its point", "1.5 7", {1}},
    {"a letter stops the reading", "4 4 x 4", {4, 4}},
    {"0x without digits reads 0 and then stops", "0xg 3", {0}},
    {"a lone sign is consumed and the next value still reads", "- 3", {0, 3}},
    {"a control byte that is no white space stops the reading", "6\x01 7", {6}},
    {"high bytes stop the reading", "2 \xff\xfe 3", {2}},
    {"a nul byte stops the reading", std::string("5 \0 6", 5), {5}},
    // The C library keeps the low 32 bits of a value too big for an entry.
    {"a number too big for an entry is consumed whole",
     "99999999999 4 4294967297",
     {1215752191, 4, 1}},
    {"values after the last entry are ignored", Repeat("1 ", ENTRIES) + "2 2 2",
     std::vector<int>(ENTRIES, 1)},
};

// Names the case in gtest output instead of dumping its content, which may hold control and high
// bytes.
void PrintTo(const TileFileCase& c, std::ostream* out) {
    *out << c.name;
}

class TileFile : public ::testing::TestWithParam<TileFileCase> {};

TEST_P(TileFile, GivesTheGrid) {
    const TileFileCase& c = GetParam();
    const std::string path = kit::TempDir() + "/MapTex.txt";
    // Binary mode, so carriage returns, nul and high bytes reach the file unchanged.
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(c.content.data(), 1, c.content.size(), file);
    std::fclose(file);

    // Static storage keeps the 7000 entries off the stack and shares them across cases, so each
    // case must refill them before loading.
    static Grid grid;
    for (auto& row : grid)
        for (int& entry : row)
            entry = 77; // every entry must be cleared first
    LoadMapGrid(grid, path.c_str());

    // Entry k lies at row k / MAP_COLS, column k % MAP_COLS; with 100 columns, k = 250 is
    // grid[2][50].
    for (int k = 0; k < ENTRIES; ++k) {
        const int expected = k < static_cast<int>(c.leading.size()) ? c.leading[k] : 0;
        ASSERT_EQ(grid[k / MAP_COLS][k % MAP_COLS], expected) << "entry " << k;
    }
}

// gtest parameter names may hold only letters, digits and underscores, so every other character
// becomes '_'; "octal ten" gives "octal_ten".
INSTANTIATE_TEST_SUITE_P(Cases, TileFile, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<TileFileCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(TileFileLayout, ValueKGoesToRowKDiv100ColumnKMod100) {
    std::string content;
    // Values 0 to 6999 in order, with each row of MAP_COLS values ending in a newline instead of a
    // space.
    for (int k = 0; k < ENTRIES; ++k)
        content += std::to_string(k) + (k % MAP_COLS == MAP_COLS - 1 ? "\n" : " ");
    const std::string path = kit::TempDir() + "/MapTex.txt";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(content.c_str(), file);
    std::fclose(file);

    static Grid grid;
    // The checks cover both ends of the first row, the start of the second, a middle entry and the
    // last entry.
    LoadMapGrid(grid, path.c_str());
    EXPECT_EQ(grid[0][0], 0);
    EXPECT_EQ(grid[0][99], 99);
    EXPECT_EQ(grid[1][0], 100);
    EXPECT_EQ(grid[35][27], 3527);
    EXPECT_EQ(grid[69][99], 6999);
}

// Prefilling with 77 shows that LoadMapGrid zeroes the grid even when the file cannot be opened.
TEST(TileFileLayout, MissingFileGivesAllGrass) {
    static Grid grid;
    for (auto& row : grid)
        for (int& entry : row)
            entry = 77;
    LoadMapGrid(grid, (kit::TempDir() + "/none.txt").c_str());
    for (auto& row : grid)
        for (int entry : row)
            ASSERT_EQ(entry, 0);
}

} // namespace

namespace {

using Colour = std::array<int, 3>;

// The game window size and the start-view camera values that ScreenOf reproduces.
constexpr int WIDTH = 640, HEIGHT = 480;
constexpr float VIEW_Z = -50.0f, VIEW_PITCH = 20.0f;

// Colour of each map tile image, by its index among the Map/ images in catalogue order; WriteData
// gives image t the colour TILE_COLOURS[t].
const Colour TILE_COLOURS[9] = {
    {40, 160, 40},  {230, 120, 200}, {0, 0, 0},    {60, 60, 60},  {250, 250, 0},
    {170, 170, 90}, {0, 90, 250},    {250, 90, 0}, {120, 60, 20},
};
// Tile 2 shows a picture of four quadrants, to see its orientation.
const Colour TOP_LEFT = {255, 0, 0}, TOP_RIGHT = {0, 255, 0}, BOTTOM_LEFT = {0, 0, 255},
             BOTTOM_RIGHT = {0, 255, 255};
const Colour WHITE = {255, 255, 255}, BLACK = {0, 0, 0};
// Tile 4 lies only in the columns that are never drawn.
constexpr int HIDDEN_TILE = 4;

struct Placed {
    int row, col, tile;
};
// Cells near the start view and their tiles. Tiles 1 to 8 test their textures, while 9, -1 and
// 123456 lie outside the nine images and are expected in untextured white. Tile 0 is never placed;
// it fills every other drawn cell.
const Placed PLACED[] = {
    {32, 99, 2}, {37, 99, 1}, {36, 96, 3}, {31, 95, 5},  {33, 93, 6},
    {37, 91, 7}, {32, 89, 8}, {38, 93, 9}, {35, 92, -1}, {36, 98, 123456},
};

// Columns 0 to 26 of every row hold HIDDEN_TILE, and every other entry is 0 unless PLACED sets it.
// The text has one row per line.
std::string TileFile() {
    int grid[MAP_ROWS][MAP_COLS] = {};
    for (auto& row : grid)
        for (int c = 0; c < 27; ++c)
            row[c] = HIDDEN_TILE;
    for (const Placed& p : PLACED)
        grid[p.row][p.col] = p.tile;
    std::string text;
    for (auto& row : grid) {
        for (int value : row)
            text += std::to_string(value) + " ";
        text += "\n";
    }
    return text;
}

bool WriteData(const std::string& root, bool withImages) {
    // mkdir results are ignored because the folders may already exist; only a failed open of the
    // tile file is reported.
    mkdir((root + "/Data").c_str(), 0755);
    mkdir((root + "/Data/Map").c_str(), 0755);
    FILE* file = std::fopen((root + "/Data/Map/MapTex.txt").c_str(), "w");
    if (!file)
        return false;
    std::fputs(TileFile().c_str(), file);
    std::fclose(file);
    if (!withImages)
        return true;
    std::vector<ImageFile> tiles = MapTileImages();
    for (size_t t = 0; t < tiles.size(); ++t)
        tiles[t].colour = TILE_COLOURS[t];
    if (!WriteImages(root, tiles))
        return false;
    // SolidRgb supplies a 2 x 2 fixture whose samples are replaced, in row order, by the four
    // quadrant colours. The result overwrites tile 2's solid image.
    PngFixture quadrants = SolidRgb(2, 2, 0, 0, 0);
    quadrants.samples.clear();
    for (const Colour& c : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT})
        for (int v : c)
            quadrants.samples.push_back(static_cast<uint16_t>(v));
    return WritePng(root + "/Data/Images/" + tiles[2].path, quadrants);
}

// Where a ground point lands on screen from the start view: the camera
// transform, then gluPerspective(45, 640 / 480) and the 640 x 480 viewport.
std::array<int, 2> ScreenOf(float x, float y, float z) {
    // Rotates the point about the x axis by the pitch, then moves it VIEW_Z along z into eye
    // space; x passes through unchanged.
    const float pitch = VIEW_PITCH * DEGREES_TO_RADIANS;
    const float eyeY = y * std::cos(pitch) - z * std::sin(pitch);
    const float eyeZ = y * std::sin(pitch) + z * std::cos(pitch) + VIEW_Z;
    // Focal length for a 45 degree vertical field of view: 1 / tan(22.5 degrees), about 2.414.
    const float focal = 1.0f / std::tan(22.5f * DEGREES_TO_RADIANS);
    const float ndcX = x * focal / (static_cast<float>(WIDTH) / HEIGHT) / -eyeZ;
    const float ndcY = eyeY * focal / -eyeZ;
    // Pixel rows count down from the top, so ndcY is flipped. For example, the point (0, 0, 0) has
    // eye z -50 and lands at pixel (320, 240).
    return {static_cast<int>(std::lround((ndcX + 1) / 2 * WIDTH)),
            static_cast<int>(std::lround((1 - ndcY) / 2 * HEIGHT))};
}

// A point of cell [row][col]: u from its smaller-x edge, v from its edge
// nearer z = 0 towards the far edge, both 0..1.
std::array<int, 2> ScreenOfCell(int row, int col, float u, float v) {
    // Cell [row][col] spans x from 10 * (row - 35) and runs from z = 10 * (col - 100) towards -z.
    // For [35][99] that is x 0..10 and z -10..-20, so its centre is (5, -2, -15), with ground
    // points taken at y = -2.
    const float x0 = 10.0f * static_cast<float>(row - 35);
    const float z0 = 10.0f * static_cast<float>(col - 100);
    return ScreenOf(x0 + 10.0f * u, -2.0f, z0 - 10.0f * v);
}

struct Frame {
    std::vector<unsigned char> rgb; // top row first
    Colour At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * WIDTH + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

bool Near(const Colour& a, const Colour& b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 8)
            return false;
    return true;
}

std::string Show(const Colour& c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
           ")";
}

class GroundRender : public ::testing::Test {
  protected:
    // Needs an X display, sends audio to SDL's dummy driver, and works from the temporary root so
    // the Data folder written there sits under the working directory.
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "GL tests run under Xvfb";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(chdir(root.c_str()), 0);
    }

    void TearDown() override {
        // On failure, the read frame is saved as a binary PPM, whose top-first rows match
        // frame.rgb.
        if (HasFailure() && !frame.rgb.empty()) {
            const std::string path = root + "/frame.ppm";
            FILE* file = std::fopen(path.c_str(), "wb");
            if (file) {
                std::fprintf(file, "P6\n%d %d\n255\n", WIDTH, HEIGHT);
                std::fwrite(frame.rgb.data(), 1, frame.rgb.size(), file);
                std::fclose(file);
                std::printf("The checked frame is in %s\n", path.c_str());
            }
        }
    }

    // Runs the game: the first frame (title) switches to play from the start
    // view, with the HUD off and no props, and the second frame is kept.
    void Play(bool withImages, bool cullBackFaces = false) {
        ASSERT_TRUE(WriteData(root, withImages));
        kit::GameRun run;
        run.onFrame = [&](int number) {
            // Frame 1 is the title; the state set here makes the next frame draw play. Returning
            // true asks for that next frame, and returning false from frame 2 ends the run.
            if (number == 1) {
                Main.GameState = GAME_STATE_PLAYING;
                Main.ShowHud = 0;
                TheCamera = structCamera{};
                TheCamera.ViewZ = VIEW_Z;
                TheCamera.ViewPitch = VIEW_PITCH;
                for (structObjects& object : TheObjects)
                    object = structObjects{}; // empty records draw nothing

                if (cullBackFaces) {
                    glEnable(GL_CULL_FACE);
                    glCullFace(GL_BACK);
                }
                return true;
            }
            frame.rgb.resize(static_cast<size_t>(WIDTH) * HEIGHT * 3);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            // glReadPixels counts rows from the bottom, so screen row y comes from GL row HEIGHT -
            // 1 - y. An alignment of 1 keeps each row packed at WIDTH * 3 bytes.
            for (int y = 0; y < HEIGHT; ++y)
                glReadPixels(0, HEIGHT - 1 - y, WIDTH, 1, GL_RGB, GL_UNSIGNED_BYTE,
                             &frame.rgb[static_cast<size_t>(y) * WIDTH * 3]);
            return false;
        };
        EXPECT_EQ(run.Run(), 0);
        ASSERT_EQ(run.frames, 2) << "the game runs until the checked frame";
    }

    void ExpectCell(int row, int col, float u, float v, const Colour& expected) {
        const auto p = ScreenOfCell(row, col, u, v);
        const Colour seen = frame.At(p[0], p[1]);
        EXPECT_TRUE(Near(seen, expected))
            << "cell [" << row << "][" << col << "] at (" << u << ", " << v << ") = pixel (" << p[0]
            << ", " << p[1] << "): " << Show(seen) << ", expected " << Show(expected);
    }

    std::string root = kit::TempDir();
    Frame frame;
};

TEST_F(GroundRender, EachTileShowsItsTexture) {
    Play(true);
    for (const Placed& p : PLACED) {
        // Tile 2 is left to the orientation test, because its image is the quadrant picture rather
        // than a solid colour.
        const bool textured = p.tile >= 0 && p.tile <= 8 && p.tile != 2;
        if (textured)
            ExpectCell(p.row, p.col, 0.5f, 0.5f, TILE_COLOURS[p.tile]);
        else if (p.tile != 2)
            ExpectCell(p.row, p.col, 0.5f, 0.5f, WHITE); // no such tile: untextured
    }
    // Cells never placed hold 0 and show grass, both next to the placed cells and far away at rows
    // 5 and 65.
    ExpectCell(33, 97, 0.5f, 0.5f, TILE_COLOURS[0]);
    ExpectCell(5, 40, 0.5f, 0.5f, TILE_COLOURS[0]);
    ExpectCell(65, 30, 0.5f, 0.5f, TILE_COLOURS[0]);
}

TEST_F(GroundRender, TileImageTopRowLiesOnTheFarEdge) {
    Play(true);
    // v = 0.75 is nearer the far edge, where the image's top row should lie; u = 0.25 is the
    // smaller-x side, the image's left.
    ExpectCell(32, 99, 0.25f, 0.75f, TOP_LEFT);
    ExpectCell(32, 99, 0.75f, 0.75f, TOP_RIGHT);
    ExpectCell(32, 99, 0.25f, 0.25f, BOTTOM_LEFT);
    ExpectCell(32, 99, 0.75f, 0.25f, BOTTOM_RIGHT);
}

TEST_F(GroundRender, OnlyColumns27To99AreDrawn) {
    Play(true);
    // Any pixel close to tile 4's colour, anywhere on screen, means part of columns 0 to 26 was
    // drawn.
    int hidden = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            hidden += Near(frame.At(x, y), TILE_COLOURS[HIDDEN_TILE]);
    EXPECT_EQ(hidden, 0) << "pixels of a tile from columns 0..26";
    // No tile covers the strip from z = -10 to z = 0, and nothing lies
    // beyond the far edge at z = -740.
    const auto strip = ScreenOf(-20.0f, -2.0f, -5.0f);
    EXPECT_EQ(frame.At(strip[0], strip[1]), BLACK);
    const auto farEdge = ScreenOf(-20.0f, -2.0f, -740.0f);
    // Three pixels above the far edge's projection, just past the last column.
    EXPECT_EQ(frame.At(farEdge[0], farEdge[1] - 3), BLACK);
    // Column 27 is the first drawn column, so it must show grass.
    ExpectCell(30, 27, 0.5f, 0.5f, TILE_COLOURS[0]);
}

TEST_F(GroundRender, TilesFaceUp) {
    // With back faces culled, a tile wound to face down would vanish and leave black instead of
    // its colour.
    Play(true, true);
    ExpectCell(33, 97, 0.5f, 0.5f, TILE_COLOURS[0]);
    ExpectCell(37, 99, 0.5f, 0.5f, TILE_COLOURS[1]);
}

TEST_F(GroundRender, MissingImageFolderDrawsTheGroundWhite) {
    // With no Data/Images folder, placed and default cells alike show white.
    Play(false);
    for (const Placed& p : PLACED)
        ExpectCell(p.row, p.col, 0.5f, 0.5f, WHITE);
    ExpectCell(33, 97, 0.5f, 0.5f, WHITE);
}

} // namespace
