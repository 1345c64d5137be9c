// One-pass sharp scaling of the frame: a small GLSL 1.20 program that keeps
// each frame pixel flat and blends only across the output pixel at a border
// between two: what nearest-neighbour to a whole multiple and one linear step
// down give, in one pass instead of two.
#pragma once

#include <GL/gl.h>

namespace win32 {

struct Rect;

// GL 2.0 entry points of the program.
struct ShaderCalls {
    GLuint(APIENTRY* createShader)(GLenum);
    void(APIENTRY* shaderSource)(GLuint, GLsizei, const char* const*, const GLint*);
    void(APIENTRY* compileShader)(GLuint);
    void(APIENTRY* deleteShader)(GLuint);
    GLuint(APIENTRY* createProgram)();
    void(APIENTRY* attachShader)(GLuint, GLuint);
    void(APIENTRY* linkProgram)(GLuint);
    void(APIENTRY* getProgramiv)(GLuint, GLenum, GLint*);
    void(APIENTRY* deleteProgram)(GLuint);
    void(APIENTRY* useProgram)(GLuint);
    GLint(APIENTRY* getUniformLocation)(GLuint, const char*);
    void(APIENTRY* uniform1i)(GLint, GLint);
    void(APIENTRY* uniform1f)(GLint, GLfloat);
    void(APIENTRY* uniform2f)(GLint, GLfloat, GLfloat);
};

struct SharpProgram {
    bool tried = false;
    GLuint program = 0; // 0: the context has none, the two blits are used
    ShaderCalls gl{};
    GLint frame = -1, size = -1, step = -1; // uniforms
};

// Builds the program once; false when the context cannot.
bool PrepareSharp(SharpProgram& sharp);

// Draws a frame texture of that size into the rectangle of the bound draw
// framebuffer, as scaling to the whole multiple `step` and then linearly
// down would. Every piece of GL state it changes is put back.
void DrawSharp(const SharpProgram& sharp, GLuint texture, int frameW, int frameH, const Rect& fit,
               int step);

} // namespace win32
