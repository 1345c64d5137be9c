// Draws one frame of the game twice from the same state, once with the
// literal drawing calls and once on the fast path, and reads both back.
#pragma once

#include <string>
#include <vector>

namespace perf {

struct FrameImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb; // bottom row first, as glReadPixels gives it
};

// The whole back buffer.
FrameImage ReadFrame();

// The GL state a frame leaves behind that drawing operations promise
// (enables, client arrays, bound texture, blend and alpha functions,
// matrices).
struct GlState {
    unsigned char enabled[11];
    int texture;
    int blendSource, blendDestination;
    int alphaFunction;
    float alphaReference;
    int matrixMode;
    float modelview[16], projection[16];
    bool operator==(const GlState& other) const;
};

GlState ReadGlState();

struct PairResult {
    FrameImage literal, fast;
    GlState literalState, fastState;
    // Pixels that differ, and the first of them (x, y from the top).
    long differing = 0;
    // Pixels whose depth differs: a quad split along its other diagonal
    // shows there long before its colours change.
    long differingDepths = 0;
    int firstX = -1, firstY = -1;
};

// Renders the current frame with each path in turn, each from the same GL
// state as start-up leaves it (so neither inherits what the other left), and
// with the state the frame advances put back in between; the fast one stays
// in the back buffer.
PairResult RenderBothWays();

// Writes a frame as a PPM file, for looking at a difference.
void SavePpm(const FrameImage& image, const std::string& path);

// Renders the current frame both ways and fails the running test, saving
// both frames, when their pixels or the GL state they leave differ.
void ExpectSamePixels(const std::string& what);

// A scene's name as a test name: letters and digits, the rest '_'.
std::string TestName(const char* sceneName);

} // namespace perf
