// What a piece of drawing would put on screen, read exactly through GL's
// feedback mode: every primitive after transformation and clipping, with its
// vertices in window coordinates, colour and texture coordinates.
#pragma once

#include <GL/gl.h>
#include <functional>
#include <vector>

namespace kit {

struct FeedbackVertex {
    float x, y, z;    // window coordinates, y up from the bottom
    float r, g, b, a; // colour (for a bitmap: the latched raster colour)
    float s, t, p, q; // texture coordinates
};

struct FeedbackItem {
    GLenum token; // GL_POLYGON_TOKEN, GL_BITMAP_TOKEN, GL_LINE_TOKEN...
    std::vector<FeedbackVertex> vertices;
};

// Runs `draw` in feedback mode and returns its primitives in drawing order.
// Nothing reaches the frame buffer. Fails the current test, and returns what
// fitted, when more than `capacity` values come back.
std::vector<FeedbackItem> Feedback(const std::function<void()>& draw, size_t capacity = 1 << 22);

} // namespace kit
