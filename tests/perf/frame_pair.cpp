/*
 * Renders the same world state twice, once with LiteralDrawing set and once without. It then
 * compares the two frames, their depth buffers and the GL state each render leaves. A
 * WorldSnapshot taken before the first render is restored before the second, and GL is reset to
 * its start-up state before each, so both start alike. ExpectSamePixels saves both frames to a
 * temporary folder when any pixel differs.
 */
#include "shell/main.h"

#include "tests/perf/frame_pair.h"

#include "ground/ground.h"
#include "tests/kit/kit.h"
#include "tests/perf/world_snapshot.h"

#include <GL/gl.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace perf {

namespace {

std::vector<unsigned int> ReadDepths() {
    // One unsigned value per pixel, bottom row first like the colour read.
    std::vector<unsigned int> depths(static_cast<size_t>(Main.WindowWidth) * Main.WindowHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Main.WindowWidth, Main.WindowHeight, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 depths.data());
    return depths;
}

} // namespace

FrameImage ReadFrame() {
    FrameImage image;
    image.width = Main.WindowWidth;
    image.height = Main.WindowHeight;
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
    return image;
}

GlState ReadGlState() {
    static const GLenum CAPS[] = {GL_TEXTURE_2D,   GL_BLEND,        GL_ALPHA_TEST,
                                  GL_LIGHTING,     GL_LIGHT1,       GL_DEPTH_TEST,
                                  GL_CULL_FACE,    GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY,
                                  GL_NORMAL_ARRAY, GL_COLOR_ARRAY};
    // Each cap in CAPS must have one flag in enabled, in the same order.
    static_assert(sizeof CAPS / sizeof CAPS[0] == sizeof GlState{}.enabled, "one flag a cap");
    GlState state{};
    for (size_t i = 0; i < sizeof CAPS / sizeof CAPS[0]; ++i)
        state.enabled[i] = glIsEnabled(CAPS[i]);
    // The bound texture, blend and alpha functions, matrix mode and both matrices complete the
    // state that == compares.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture);
    glGetIntegerv(GL_BLEND_SRC, &state.blendSource);
    glGetIntegerv(GL_BLEND_DST, &state.blendDestination);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &state.alphaFunction);
    glGetFloatv(GL_ALPHA_TEST_REF, &state.alphaReference);
    glGetIntegerv(GL_MATRIX_MODE, &state.matrixMode);
    glGetFloatv(GL_MODELVIEW_MATRIX, state.modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, state.projection);
    return state;
}

bool GlState::operator==(const GlState& other) const {
    // Compares bytewise, so two floats count as different whenever their bits differ.
    return std::memcmp(this, &other, sizeof other) == 0;
}

namespace {

// The state start-up leaves for the first frame: only depth testing on,
// no client array, no texture bound, GL's initial blend and alpha functions,
// the 3-D projection and an identity modelview.
void ResetToStartUpState() {
    for (GLenum cap :
         {GL_TEXTURE_2D, GL_BLEND, GL_ALPHA_TEST, GL_LIGHTING, GL_LIGHT1, GL_CULL_FACE})
        glDisable(cap);
    glEnable(GL_DEPTH_TEST);
    for (GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY})
        glDisableClientState(array);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBlendFunc(GL_ONE, GL_ZERO);
    glAlphaFunc(GL_ALWAYS, 0.0f);
    Main.ReSizeGLScene(Main.WindowWidth, Main.WindowHeight);
}

} // namespace

PairResult RenderBothWays() {
    // Static, so the snapshot's storage is reused across calls.
    static WorldSnapshot before;
    before.Take();
    PairResult result;
    // Each render starts from the start-up state, so what the first render leaves cannot change
    // the second.
    ResetToStartUpState();
    LiteralDrawing = true;
    Main.Render();
    result.literal = ReadFrame();
    result.literalState = ReadGlState();
    const std::vector<unsigned int> literalDepths = ReadDepths();
    // Restoring undoes whatever the first render changed in the world, so the second draws the
    // same scene.
    before.Restore();
    ResetToStartUpState();
    LiteralDrawing = false;
    Main.Render();
    result.fast = ReadFrame();
    result.fastState = ReadGlState();
    const std::vector<unsigned int> fastDepths = ReadDepths();
    // A bool adds as 0 or 1, counting the depth values that differ.
    for (size_t i = 0; i < fastDepths.size(); ++i)
        result.differingDepths += fastDepths[i] != literalDepths[i];
    const int w = result.fast.width;
    for (size_t i = 0; i < result.fast.rgb.size(); i += 3) {
        if (result.fast.rgb[i] == result.literal.rgb[i] &&
            result.fast.rgb[i + 1] == result.literal.rgb[i + 1] &&
            result.fast.rgb[i + 2] == result.literal.rgb[i + 2])
            continue;
        // Only the first differing pixel's position is kept; later ones only add to the count.
        if (result.differing++ == 0) {
            const int pixel = static_cast<int>(i / 3);
            result.firstX = pixel % w;
            // Pixel index i / 3 counts from the bottom row, so its row is turned into a y from the
            // top. In a 1024x768 frame, pixel 1024 is x 0, y 766.
            result.firstY = result.fast.height - 1 - pixel / w;
        }
    }
    return result;
}

void SavePpm(const FrameImage& image, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", image.width, image.height);
    const size_t row = static_cast<size_t>(image.width) * 3;
    // rgb holds the bottom row first, but PPM starts with the top row.
    for (int y = image.height - 1; y >= 0; --y)
        std::fwrite(&image.rgb[static_cast<size_t>(y) * row], 1, row, f);
    std::fclose(f);
}

void ExpectSamePixels(const std::string& what) {
    const PairResult pair = RenderBothWays();
    // A state difference fails the test, but the pixel check still runs.
    EXPECT_TRUE(pair.literalState == pair.fastState) << what << ": GL state left differs";
    if (pair.differing == 0)
        return;
    // A temporary folder is made only when pixels differ.
    const std::string dir = kit::TempDir();
    SavePpm(pair.literal, dir + "/literal.ppm");
    SavePpm(pair.fast, dir + "/fast.ppm");
    ADD_FAILURE() << what << ": " << pair.differing << " pixels differ, the first at ("
                  << pair.firstX << ", " << pair.firstY << "); both frames are in " << dir;
}

std::string TestName(const char* sceneName) {
    std::string name = sceneName;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace perf
