// Props and the ball drawn through the real game loop, and read back from the
// window. A scene runs in an empty folder (no textures: every surface is
// untextured white) with the ball far beyond the ground, so everything but
// the props and the ball is black.
#pragma once

#include "shell/main.h"

#include "camera/camera.h"
#include "tests/kit/kit.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <functional>
#include <string>

namespace scene {

// The ball's world z: the ground ends 3000 units behind the camera, beyond
// the far plane.
constexpr float FAR_Z = 3000.0f;

bool Lit(const kit::Rgb& c);

// Window pixel (y from the top) of a world point, through the camera of the
// current TheCamera; carried props go through the ball's own frame.
struct ScreenPoint {
    int x, y;
};

class View {
  public:
    // The camera transform of a play frame, then `extra` on top of it.
    template <typename Extra> explicit View(Extra extra) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glTranslatef(TheCamera.ViewX, TheCamera.ViewY, TheCamera.ViewZ);
        glRotatef(TheCamera.ViewYaw, 0, 1, 0);
        glRotatef(TheCamera.ViewPitch, 1, 0, 0);
        glRotatef(TheCamera.RotY, 1, 0, 0);
        glRotatef(TheCamera.RotX, 0, 1, 0);
        glTranslatef(TheCamera.PosX, 0, TheCamera.PosZ);
        extra();
        glGetDoublev(GL_MODELVIEW_MATRIX, model_);
        glPopMatrix();
        glGetDoublev(GL_PROJECTION_MATRIX, projection_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
    }
    ScreenPoint Project(float x, float y, float z) const {
        double wx, wy, wz;
        gluProject(x, y, z, model_, projection_, viewport_, &wx, &wy, &wz);
        return {static_cast<int>(wx), Main.WindowHeight - 1 - static_cast<int>(wy)};
    }
    bool LitAt(float x, float y, float z) const { return Lit(ColourAt(x, y, z)); }
    kit::Rgb ColourAt(float x, float y, float z) const {
        const ScreenPoint p = Project(x, y, z);
        return kit::Pixel(p.x, p.y);
    }

  private:
    GLdouble model_[16], projection_[16];
    GLint viewport_[4];
};

// Props are drawn 2 units below their PosY.
View PropView();

// Runs the game in an empty folder (or one that `prepare` fills); on the
// first frame play begins with the props `setUp` places around a ball at
// world (0, 0, FAR_Z); the second frame is handed to `check`.
void RunPlayFrame(const std::function<void()>& setUp, const std::function<void()>& check,
                  const std::function<void(const std::string&)>& prepare = nullptr);

// The fence's picture for the texture tests: 2 x 2 pixels, one colour a
// quarter. Top row red, green; bottom row blue, yellow.
constexpr int FENCE = 16;
void WriteFencePicture(const std::string& dir);

struct Corner {
    float x, y, z, s, t;
};

// One face, its four corners in the order the drawing rules list them: each
// quarter of the face shows the quarter of the picture its texture
// coordinates give.
void ExpectPicture(const View& view, const Corner (&v)[4], const char* what);

} // namespace scene
