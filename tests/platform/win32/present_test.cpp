// The game's frame shown in windows of any size: where the picture goes, that
// the scaling is even and sharp, and that the presentation leaves the game's
// state as it was.
#include "platform/seam.h"
#include "platform/win32/internal.h"
#include "platform/win32/present.h"
#include "shell/main.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct FitCase {
    int outW, outH;
    win32::Rect expected;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.outW << "x" << c.outH;
}

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, KeepsTheShapeCentredWithBars) {
    const FitCase& c = GetParam();
    const win32::Rect r = win32::FitRect(640, 480, c.outW, c.outH);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, Fit,
    ::testing::Values(FitCase{640, 480, {0, 0, 640, 480}},
                      FitCase{1920, 1080, {240, 0, 1440, 1080}},
                      FitCase{3840, 2160, {480, 0, 2880, 2160}},
                      FitCase{1280, 960, {0, 0, 1280, 960}}, FitCase{1000, 500, {166, 0, 667, 500}},
                      FitCase{800, 1000, {0, 200, 800, 600}}, FitCase{320, 240, {0, 0, 320, 240}},
                      FitCase{1, 1, {0, 0, 1, 1}}, FitCase{0, 480, {0, 0, 0, 0}},
                      FitCase{640, 0, {0, 0, 0, 0}}));

TEST(Scaling, TheSharpStepIsTheSmallestWholeMultipleAtOrAboveTheOutput) {
    struct Case {
        int outW, outH, step;
    };
    for (const Case& c : {Case{640, 480, 1}, Case{320, 240, 1}, Case{1920, 1080, 3},
                          Case{1280, 960, 2}, Case{1000, 500, 2}, Case{3840, 2160, 5}}) {
        const win32::Rect fit = win32::FitRect(640, 480, c.outW, c.outH);
        EXPECT_EQ(win32::ScaleStep(640, 480, fit), c.step) << c.outW << "x" << c.outH;
    }
}

TEST(Scaling, TheWindowIsTheLargestWholeMultipleThatFitsAndAtLeastOne) {
    struct Case {
        int areaW, areaH, multiple;
    };
    // The areas are the display's usable area less the window's frame.
    for (const Case& c : {Case{1904, 1041, 2}, Case{3824, 2121, 4}, Case{1008, 729, 1},
                          Case{624, 441, 1}, Case{2560, 1400, 2}, Case{0, 0, 1}})
        EXPECT_EQ(win32::WholeMultiple(640, 480, c.areaW, c.areaH), c.multiple)
            << c.areaW << "x" << c.areaH;
}

// A 640 x 480 pop-up window with its context current, resized as a test asks,
// and the window's back buffer read after the frame is presented.
class Presented : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PresentTest";
        ASSERT_TRUE(RegisterClassA(&wc));
        window_ = CreateWindowExA(0, "PresentTest", "present test", WS_POPUP, 0, 0, 640, 480,
                                  nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(window_, nullptr);
        dc_ = GetDC(window_);
        PIXELFORMATDESCRIPTOR pfd{};
        pfd.nSize = sizeof pfd;
        pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        pfd.cColorBits = 16;
        pfd.cDepthBits = 16;
        ASSERT_TRUE(SetPixelFormat(dc_, ChoosePixelFormat(dc_, &pfd), &pfd));
        context_ = wglCreateContext(dc_);
        ASSERT_NE(context_, nullptr);
        ASSERT_TRUE(wglMakeCurrent(dc_, context_));
        ShowWindow(window_, SW_SHOW);
        ASSERT_TRUE(context_->target.ready) << "an offscreen target on Mesa";
    }
    void TearDown() override {
        if (context_) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(context_);
        }
        seam::Reset();
        if (window_)
            DestroyWindow(window_);
        UnregisterClassA("PresentTest", GetModuleHandleA(nullptr));
    }

    // The window at that size, settled: the swap is where the drawable learns it.
    void Resize(int w, int h) {
        SDL_SetWindowSize(window_->sdl, w, h);
        for (int i = 0; i < 3; ++i) {
            SDL_PumpEvents();
            SwapBuffers(dc_);
        }
        w_ = w;
        h_ = h;
    }

    // Presents the frame and reads the window's back buffer, rows bottom up.
    std::vector<unsigned char> Present() {
        win32::PresentFrame(context_);
        return ReadBack();
    }

    // The window's back buffer, rows bottom up.
    std::vector<unsigned char> ReadBack() const {
        const win32::FramebufferCalls& gl = context_->target.gl;
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        std::vector<unsigned char> rgb(static_cast<size_t>(w_) * h_ * 3);
        gl.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w_, h_, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        gl.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        return rgb;
    }

    // The fragments a call draws.
    static GLuint SamplesDrawnBy(const std::function<void()>& call) {
        using GenOrDelete = void(APIENTRY*)(GLsizei, GLuint*);
        using Begin = void(APIENTRY*)(GLenum, GLuint);
        using End = void(APIENTRY*)(GLenum);
        using Result = void(APIENTRY*)(GLuint, GLenum, GLuint*);
        const auto gen = reinterpret_cast<GenOrDelete>(SDL_GL_GetProcAddress("glGenQueries"));
        const auto begin = reinterpret_cast<Begin>(SDL_GL_GetProcAddress("glBeginQuery"));
        const auto end = reinterpret_cast<End>(SDL_GL_GetProcAddress("glEndQuery"));
        const auto result = reinterpret_cast<Result>(SDL_GL_GetProcAddress("glGetQueryObjectuiv"));
        const auto release = reinterpret_cast<void(APIENTRY*)(GLsizei, const GLuint*)>(
            SDL_GL_GetProcAddress("glDeleteQueries"));
        GLuint query = 0, samples = 0;
        gen(1, &query);
        begin(GL_SAMPLES_PASSED, query);
        call();
        end(GL_SAMPLES_PASSED);
        result(query, GL_QUERY_RESULT, &samples);
        release(1, &query);
        return samples;
    }

    // A new context on the window whose one-pass program fails: the two blits.
    void UseTwoBlits() {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context_);
        seam::FailNextCall("PrepareSharp");
        context_ = wglCreateContext(dc_);
        ASSERT_NE(context_, nullptr);
        ASSERT_TRUE(wglMakeCurrent(dc_, context_));
        ASSERT_TRUE(context_->target.ready);
    }

    static void Fill(float r, float g, float b) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // One white column of the frame, on black.
    static void Column(int x) {
        Fill(0, 0, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, 0, 1, 480);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    int w_ = 640, h_ = 480;
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC context_ = nullptr;
};

TEST_F(Presented, ThePictureFillsItsRectangleAndTheBarsAreBlack) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1920, 1080}, Case{1000, 500}, Case{1280, 960}, Case{800, 1000},
                          Case{320, 240}, Case{641, 479}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Resize(c.w, c.h);
        Fill(200 / 255.0f, 100 / 255.0f, 50 / 255.0f);
        const std::vector<unsigned char> rgb = Present();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const win32::Rect fit = win32::FitRect(640, 480, c.w, c.h);
        int wrongInside = 0, wrongOutside = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const unsigned char* p = &rgb[(static_cast<size_t>(y) * c.w + x) * 3];
                const bool inside =
                    x >= fit.x && x < fit.x + fit.w && y >= fit.y && y < fit.y + fit.h;
                if (inside)
                    wrongInside += p[0] != 200 || p[1] != 100 || p[2] != 50;
                else
                    wrongOutside += p[0] || p[1] || p[2];
            }
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(wrongOutside, 0);
    }
}

// A column of the frame becomes a column of the same width, the scale, in
// every place: whole-pixel nearest-neighbour scaling would make some columns
// wider than others, and a plain linear scaling would smear each over more
// pixels and never reach full white.
TEST_F(Presented, EveryColumnComesOutEvenAndSharp) {
    struct Case {
        int w, h;
        int maxSpan;       // pixels a column may touch
        bool reachesWhite; // at least one output pixel fully lit
    };
    for (const Case& c :
         {Case{1920, 1080, 4, true}, Case{1280, 960, 2, true}, Case{1000, 500, 3, false}}) {
        Resize(c.w, c.h);
        const win32::Rect fit = win32::FitRect(640, 480, c.w, c.h);
        const double scale = static_cast<double>(fit.w) / 640.0;
        for (int column = 0; column < 640; column += 37) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " column " +
                         std::to_string(column));
            Column(column);
            const std::vector<unsigned char> rgb = Present();
            const unsigned char* row = &rgb[static_cast<size_t>(c.h / 2) * c.w * 3];
            int sum = 0, lit = 0, peak = 0;
            for (int x = 0; x < c.w; ++x) {
                sum += row[x * 3];
                lit += row[x * 3] > 0;
                peak = std::max(peak, static_cast<int>(row[x * 3]));
            }
            EXPECT_NEAR(sum / 255.0, scale, 0.15 * scale);
            EXPECT_LE(lit, c.maxSpan);
            if (c.reachesWhite) {
                EXPECT_EQ(peak, 255);
            }
        }
    }
}

// A frame of coloured blocks of one to nine pixels, with lone lines between:
// borders of every phase against the output's pixels.
void Blocks() {
    glEnable(GL_SCISSOR_TEST);
    int x = 0, i = 0;
    while (x < 640) {
        const int w = 1 + i % 9;
        for (int y = 0, j = i; y < 480; y += 1 + j % 7, ++j) {
            glScissor(x, y, w, 1 + j % 7);
            glClearColor(static_cast<float>((i * 37 + j * 11) % 256) / 255.0f,
                         static_cast<float>((i * 91 + j * 53) % 256) / 255.0f,
                         static_cast<float>((j * 29) % 256) / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        x += w;
        ++i;
    }
    glDisable(GL_SCISSOR_TEST);
}

// How many pixels of one picture leave the range of the other's pixel and
// its eight neighbours (two levels of rounding allowed): blur of more than
// one output pixel, or a shifted or wrong picture.
int OutsideNeighbours(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
                      int w, int h) {
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                int low = 255, high = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = std::clamp(x + dx, 0, w - 1),
                                  ny = std::clamp(y + dy, 0, h - 1);
                        const int v = b[(static_cast<size_t>(ny) * w + nx) * 3 + k];
                        low = std::min(low, v);
                        high = std::max(high, v);
                    }
                const int v = a[(static_cast<size_t>(y) * w + x) * 3 + k];
                outside += v < low - 2 || v > high + 2;
            }
    return outside;
}

TEST_F(Presented, OnePassAndTwoBlitsShowTheSamePictureWithinOnePixelOfBlur) {
    struct Case {
        int w, h;
    };
    const Case cases[] = {{1920, 1080}, {1000, 500}, {800, 1000}, {1500, 1100}};
    std::vector<std::vector<unsigned char>> onePass;
    for (const Case& c : cases) {
        Resize(c.w, c.h);
        Blocks();
        onePass.push_back(Present());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    ASSERT_NE(context_->target.sharp.program, 0u) << "the one-pass program on Mesa";
    UseTwoBlits();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Resize(c.w, c.h);
        Blocks();
        const std::vector<unsigned char> twoBlits = Present();
        EXPECT_EQ(context_->target.sharp.program, 0u);
        EXPECT_EQ(OutsideNeighbours(onePass[i], twoBlits, c.w, c.h), 0);
        EXPECT_EQ(OutsideNeighbours(twoBlits, onePass[i], c.w, c.h), 0);
    }
}

// The game's frame read back as the game's tests read it: the back buffer,
// which an offscreen target answers with its own colour buffer.
std::vector<unsigned char> ReadFrame() {
    std::vector<unsigned char> rgb(640 * 480 * 3);
    glReadBuffer(GL_BACK); // refused while the target is bound, which reads its own
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// Whether a picture at k times the frame's size shows every frame pixel as a
// k x k block of its colour.
bool ShowsWholeMultiple(const std::vector<unsigned char>& shown,
                        const std::vector<unsigned char>& frame, int k) {
    for (int y = 0; y < 480 * k; ++y)
        for (int x = 0; x < 640 * k; ++x)
            for (int c = 0; c < 3; ++c)
                if (shown[(static_cast<size_t>(y) * 640 * k + x) * 3 + c] !=
                    frame[(static_cast<size_t>(y / k) * 640 + x / k) * 3 + c])
                    return false;
    return true;
}

// At the frame's own size the game draws straight into the window, at any
// other size offscreen with the picture scaled; the choice follows the window
// both ways, and the frame reads back and shows the same either way.
TEST_F(Presented, AtTheFramesOwnSizeTheGameDrawsStraightIntoTheWindow) {
    struct Case {
        int w, h;
        bool direct;
    };
    std::vector<unsigned char> drawn; // the frame drawn offscreen first
    for (const Case& c : {Case{1280, 960, false}, Case{640, 480, true}, Case{1000, 500, false},
                          Case{640, 480, true}, Case{1920, 1440, false}, Case{640, 480, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Resize(c.w, c.h);
        GLint binding = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        EXPECT_EQ(binding == 0, c.direct);
        EXPECT_EQ(context_->target.direct, c.direct);
        Blocks();
        const std::vector<unsigned char> frame = ReadFrame();
        if (drawn.empty())
            drawn = frame;
        EXPECT_TRUE(frame == drawn) << "the frame reads back the same";
        const std::vector<unsigned char> shown = Present();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const win32::Rect fit = win32::FitRect(640, 480, c.w, c.h);
        if (fit.w % 640 == 0 && fit.w == c.w) {
            EXPECT_TRUE(ShowsWholeMultiple(shown, drawn, c.w / 640));
        } else {
            int lit = 0; // in the bars
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < fit.x; ++x)
                    lit += shown[(static_cast<size_t>(y) * c.w + x) * 3] != 0;
            EXPECT_EQ(lit, 0);
        }
    }
}

// A window that grew after a frame began straight in it: the back buffer took
// the new size when the frame's drawing began, and the frame, drawn in its
// lower left corner, is scaled to the new size all the same.
TEST_F(Presented, AFrameBegunStraightInTheWindowIsScaledWhenTheWindowGrew) {
    Resize(1280, 960);
    context_->target.direct = true; // as chosen at the last swap, at 640 x 480
    context_->target.gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    Blocks();
    const std::vector<unsigned char> frame = ReadFrame();
    EXPECT_TRUE(ShowsWholeMultiple(Present(), frame, 2));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    SwapBuffers(dc_);
    EXPECT_FALSE(context_->target.direct) << "the next frame is drawn offscreen";
    GLint binding = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    EXPECT_EQ(static_cast<GLuint>(binding), context_->target.frame.framebuffer);
}

// A frame finished before the swap is scaled into the window then and stays
// readable where it was drawn; the swap after it draws nothing more, while
// the swap of a frame not finished early scales it as before.
TEST_F(Presented, AFinishedFrameIsScaledBeforeTheSwapAndNotAgain) {
    Resize(1000, 500);
    Blocks();
    const std::vector<unsigned char> frame = ReadFrame();
    const std::vector<unsigned char> scaled = Present();
    Blocks();
    FinishFrame(dc_);
    EXPECT_TRUE(ReadBack() == scaled) << "scaled at the finish";
    GLint binding = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    EXPECT_EQ(static_cast<GLuint>(binding), context_->target.frame.framebuffer);
    EXPECT_TRUE(ReadFrame() == frame);
    EXPECT_EQ(SamplesDrawnBy([&] { SwapBuffers(dc_); }), 0u);

    Blocks();
    const win32::Rect fit = win32::FitRect(640, 480, 1000, 500);
    EXPECT_GE(SamplesDrawnBy([&] { SwapBuffers(dc_); }), static_cast<GLuint>(fit.w * fit.h));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A minimised window shows nothing: neither finishing a frame nor the swap
// scales it there; restored, the swap scales again.
TEST_F(Presented, AMinimisedWindowScalesNothing) {
    Resize(1000, 500);
    window_->minimized = true;
    Blocks();
    EXPECT_EQ(SamplesDrawnBy([&] { FinishFrame(dc_); }), 0u);
    EXPECT_EQ(SamplesDrawnBy([&] { SwapBuffers(dc_); }), 0u);
    window_->minimized = false;
    Blocks();
    EXPECT_GT(SamplesDrawnBy([&] { SwapBuffers(dc_); }), 0u);
}

// A frame begun straight in a window that grew is copied into the target to
// be scaled; finished there, it is read from the target, as any frame is
// until its swap.
TEST_F(Presented, AFrameBegunStraightInAGrownWindowIsReadFromTheTargetOnceFinished) {
    Resize(1280, 960);
    context_->target.direct = true; // as chosen at the last swap, at 640 x 480
    context_->target.gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    Blocks();
    const std::vector<unsigned char> frame = ReadFrame();
    FinishFrame(dc_);
    GLint binding = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    EXPECT_EQ(static_cast<GLuint>(binding), context_->target.frame.framebuffer);
    EXPECT_TRUE(ReadFrame() == frame);
}

TEST_F(Presented, ThePresentationPutsBackTheStateTheGameSet) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE1); // the frame is sampled on the unit left active
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_SCISSOR_TEST);
    glScissor(3, 4, 50, 60);
    glViewport(0, 0, 640, 480);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    const auto state = [] {
        std::vector<double> v;
        for (GLenum cap : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_TEXTURE_2D, GL_SCISSOR_TEST})
            v.push_back(glIsEnabled(cap));
        for (GLenum which :
             {GL_TEXTURE_BINDING_2D, GL_CURRENT_PROGRAM, GL_ACTIVE_TEXTURE, GL_SCISSOR_BOX,
              GL_VIEWPORT, GL_COLOR_WRITEMASK, GL_POLYGON_MODE, GL_FRAMEBUFFER_BINDING}) {
            GLint n[4] = {};
            glGetIntegerv(which, n);
            v.insert(v.end(), n, n + 4);
        }
        for (GLenum which : {GL_COLOR_CLEAR_VALUE, GL_CURRENT_COLOR}) {
            GLfloat f[4] = {};
            glGetFloatv(which, f);
            v.insert(v.end(), f, f + 4);
        }
        return v;
    };
    Resize(1920, 1080); // the game draws offscreen from here on
    const std::vector<double> before = state();
    const int sizes[][2] = {{1920, 1080}, {1280, 960}, {1000, 500}, {1, 1}};
    for (const int* size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        Resize(size[0], size[1]);
        Present();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(state(), before);
    }
    glDeleteTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace
