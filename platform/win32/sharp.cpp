#include "platform/win32/sharp.h"

#include "platform/seam.h"
#include "platform/win32/present.h"

#include <SDL.h>

namespace win32 {

namespace {

// The quad covers the viewport; the frame coordinate runs over 0..size in
// frame pixels. Nearest-neighbour to the whole multiple `step` makes each
// frame pixel `step` pixels; the linear step down then mixes two of those
// only where they straddle a border b, the right one's share being
// (t - b) * step, with t the frame coordinate shifted by half an output pixel
// (0.5 / step, added once per vertex rather than per pixel), which the linear
// filter sampled at b - 0.5 + share gives. Away from a border the share
// clamps to 1 and the sample lands on the frame pixel's centre: flat.
const char* const VERTEX_SOURCE = R"(#version 120
uniform vec2 size;
uniform float step;
varying vec2 t;
void main() {
    t = (gl_Vertex.xy * 0.5 + 0.5) * size + 0.5 / step;
    gl_Position = gl_Vertex;
}
)";

const char* const FRAGMENT_SOURCE = R"(#version 120
uniform sampler2D frame;
uniform vec2 size;
uniform float step;
varying vec2 t;
void main() {
    vec2 b = floor(t);
    gl_FragColor = texture2D(frame, (b - 0.5 + min((t - b) * step, 1.0)) / size);
}
)";

template <typename F> bool Load(F& call, const char* name) {
    call = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return call != nullptr;
}

bool LoadCalls(ShaderCalls& gl) {
    return Load(gl.createShader, "glCreateShader") && Load(gl.shaderSource, "glShaderSource") &&
           Load(gl.compileShader, "glCompileShader") && Load(gl.deleteShader, "glDeleteShader") &&
           Load(gl.createProgram, "glCreateProgram") && Load(gl.attachShader, "glAttachShader") &&
           Load(gl.linkProgram, "glLinkProgram") && Load(gl.getProgramiv, "glGetProgramiv") &&
           Load(gl.deleteProgram, "glDeleteProgram") && Load(gl.useProgram, "glUseProgram") &&
           Load(gl.getUniformLocation, "glGetUniformLocation") &&
           Load(gl.uniform1i, "glUniform1i") && Load(gl.uniform1f, "glUniform1f") &&
           Load(gl.uniform2f, "glUniform2f");
}

// GL 2.0 or later: the entry points may exist on an older context too.
bool HasGlsl() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && version[0] >= '2' && version[0] <= '9' && version[1] == '.';
}

GLuint Compile(const ShaderCalls& gl, GLenum kind, const char* source) {
    const GLuint shader = gl.createShader(kind);
    gl.shaderSource(shader, 1, &source, nullptr);
    gl.compileShader(shader); // a shader that fails to compile fails the link
    return shader;
}

} // namespace

bool PrepareSharp(SharpProgram& sharp) {
    if (sharp.tried)
        return sharp.program != 0;
    sharp.tried = true;
    if (seam::Enter("PrepareSharp") || !HasGlsl() || !LoadCalls(sharp.gl))
        return false;
    const ShaderCalls& gl = sharp.gl;
    const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, VERTEX_SOURCE);
    const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, FRAGMENT_SOURCE);
    const GLuint program = gl.createProgram();
    gl.attachShader(program, vertex);
    gl.attachShader(program, fragment);
    gl.linkProgram(program);
    gl.deleteShader(vertex); // freed with the program
    gl.deleteShader(fragment);
    GLint linked = GL_FALSE;
    gl.getProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        gl.deleteProgram(program);
        return false;
    }
    sharp.program = program;
    sharp.frame = gl.getUniformLocation(program, "frame");
    sharp.size = gl.getUniformLocation(program, "size");
    sharp.step = gl.getUniformLocation(program, "step");
    return true;
}

void DrawSharp(const SharpProgram& sharp, GLuint texture, int frameW, int frameH, const Rect& fit,
               int step) {
    const ShaderCalls& gl = sharp.gl;
    GLint program = 0, unit = GL_TEXTURE0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    // Enables, viewport, colour mask, the unit's bound texture and the rest.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    for (GLenum cap : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE,
                       GL_SCISSOR_TEST, GL_COLOR_LOGIC_OP, GL_POLYGON_STIPPLE, GL_DITHER})
        glDisable(cap);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glViewport(fit.x, fit.y, fit.w, fit.h);
    glBindTexture(GL_TEXTURE_2D, texture);
    gl.useProgram(sharp.program);
    gl.uniform1i(sharp.frame, unit - GL_TEXTURE0); // the unit the game left active
    gl.uniform2f(sharp.size, static_cast<float>(frameW), static_cast<float>(frameH));
    gl.uniform1f(sharp.step, static_cast<float>(step));
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    glVertex2f(-1.0f, 1.0f);
    glVertex2f(1.0f, 1.0f);
    glEnd();
    gl.useProgram(static_cast<GLuint>(program));
    glPopAttrib();
}

} // namespace win32
