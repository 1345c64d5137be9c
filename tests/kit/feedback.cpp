/*
 * Captures GL feedback for a drawing callback and parses the flat float buffer into primitives.
 * Each token is followed by a fixed or counted number of 11-float vertices, which ReadVertex
 * copies out while advancing a shared cursor. Parsing stops at the reported value count, at an
 * unknown token (failing the test), or before a primitive that would run past the end.
 */
#include "shell/main.h"

#include "tests/kit/feedback.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

constexpr size_t VERTEX_VALUES = 11; // GL_3D_COLOR_TEXTURE in RGBA mode

FeedbackVertex ReadVertex(const std::vector<GLfloat>& buffer, size_t* at) {
    const GLfloat* v = &buffer[*at];
    *at += VERTEX_VALUES;
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
}

} // namespace

std::vector<FeedbackItem> Feedback(const std::function<void()>& draw, size_t capacity) {
    std::vector<GLfloat> buffer(capacity);
    glFeedbackBuffer(static_cast<GLsizei>(capacity), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of values written, or a negative count on overflow.
    // On overflow the whole buffer is parsed.
    const GLint count = glRenderMode(GL_RENDER);
    EXPECT_GE(count, 0) << "the feedback buffer overflowed";
    const size_t end = count < 0 ? capacity : static_cast<size_t>(count);
    std::vector<FeedbackItem> items;
    size_t at = 0;
    while (at < end) {
        const auto token = static_cast<GLenum>(buffer[at++]);
        size_t vertices = 0;
        switch (token) {
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            vertices = 1;
            break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            vertices = 2;
            break;
        case GL_POLYGON_TOKEN:
            // A polygon token is followed by its vertex count, for example 3 for a triangle.
            vertices = static_cast<size_t>(buffer[at++]);
            break;
        case GL_PASS_THROUGH_TOKEN:
            // A pass-through token carries one value and no vertices, so it is skipped.
            ++at;
            continue;
        default:
            ADD_FAILURE() << "unknown feedback token " << token;
            return items;
        }
        // A primitive cut short by the end of the values is dropped, not read past the end.
        if (at + vertices * VERTEX_VALUES > end)
            break;
        FeedbackItem item{token, {}};
        for (size_t i = 0; i < vertices; ++i)
            item.vertices.push_back(ReadVertex(buffer, &at));
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace kit
