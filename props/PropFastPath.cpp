/*
 * Builds double-precision transforms the way the GL's own matrix calls compose them, tests whether
 * a prop's corners all fall beyond one plane of the view volume, and switches blending and the
 * alpha test to suit each texture. Begin must run first: it reads the current modelview,
 * projection and colour from the GL and stores projection times modelview in clip_. OutsideView
 * then multiplies clip_ by a local PropMatrix and tests corners in clip space. SetBlending keeps
 * blending_ matching the GL's state, which Begin takes to be on, so it only calls the GL when the
 * wanted state changes.
 */
#include "shell/main.h"

#include "props/PropFastPath.h"

#include "ground/CTextureMgr.h"

#include <GL/gl.h>
#include <cmath>

namespace {

// Out = a * b, column-major.
void Multiply(const double* a, const double* b, double* out) {
    // Element (row, col) sits at col * 4 + row, so a is read along its row with stride 4 and b
    // down its column contiguously. Out is written while a and b are still being read, so it must
    // not be either of them.
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[col * 4 + k];
            out[col * 4 + row] = sum;
        }
}

// Right-multiplies, target = target * by, as the GL's matrix calls do: the newest transform acts
// on vertices first.
void MultiplyInPlace(PropMatrix& target, const double* by) {
    // A separate buffer, since Multiply cannot write into its own input.
    double result[16];
    Multiply(target.m, by, result);
    for (int i = 0; i < 16; ++i)
        target.m[i] = result[i];
}

// A vertex beyond a plane by less than this share of its coordinates' size
// counts as inside: float rounding in the GL is some thousand times smaller.
constexpr double MARGIN = 1e-3;
// The GL leaves a rotation about an axis shorter than this undone.
constexpr double SHORTEST_AXIS = 1e-4;

} // namespace

// Starts from all zeros; indices 0, 5, 10 and 15 (i * 4 + i) are the diagonal.
PropMatrix PropMatrix::Identity() {
    PropMatrix identity{};
    for (int i = 0; i < 4; ++i)
        identity.m[i * 5] = 1.0;
    return identity;
}

void PropMatrix::Rotate(float angle, float x, float y, float z) {
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (length <= SHORTEST_AXIS)
        return;
    // Normalises the axis: (0, 2, 0) becomes (0, 1, 0).
    const double ux = x / length, uy = y / length, uz = z / length;
    const double radians = double(angle) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians), t = 1.0 - c;
    // Column-major, so each group of four values is one column. For 90 degrees about (0, 0, 1): c
    // = 0, s = 1, t = 1, and the first column is (0, 1, 0, 0), sending x onto y.
    const double rotation[16] = {t * ux * ux + c,
                                 t * ux * uy + s * uz,
                                 t * ux * uz - s * uy,
                                 0,
                                 t * ux * uy - s * uz,
                                 t * uy * uy + c,
                                 t * uy * uz + s * ux,
                                 0,
                                 t * ux * uz + s * uy,
                                 t * uy * uz - s * ux,
                                 t * uz * uz + c,
                                 0,
                                 0,
                                 0,
                                 0,
                                 1};
    MultiplyInPlace(*this, rotation);
}

void PropMatrix::Translate(float x, float y, float z) {
    PropMatrix shift = Identity();
    // The shift goes in the fourth column, indices 12 to 14.
    shift.m[12] = x;
    shift.m[13] = y;
    shift.m[14] = z;
    MultiplyInPlace(*this, shift.m);
}

void PropFastPath::Begin() {
    float modelview[16], projection[16], colour[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    double mv[16], p[16];
    for (int i = 0; i < 16; ++i) {
        mv[i] = modelview[i];
        p[i] = projection[i];
    }
    // Projection times modelview, so clip_ times a point gives clip coordinates in the order the
    // GL applies the two.
    Multiply(p, mv, clip_);
    // Any alpha below exactly 1 keeps blending on for every texture.
    opaqueColour_ = colour[3] == 1.0f;
    blending_ = true;
}

bool PropFastPath::OutsideView(const PropMatrix& local, const PropCorner* corners,
                               int count) const {
    double whole[16];
    // Whole takes a corner in the prop's own coordinates straight to clip space.
    Multiply(clip_, local.m, whole);
    // Per plane (x, y, z against -w and +w): the corners all beyond it so far.
    bool beyond[6] = {true, true, true, true, true, true};
    for (int i = 0; i < count; ++i) {
        const double v[3] = {corners[i].x, corners[i].y, corners[i].z};
        double c[4];
        // The corner's w is 1, so each clip coordinate is the fourth column plus the first three
        // scaled by x, y and z.
        for (int row = 0; row < 4; ++row)
            c[row] =
                whole[12 + row] + whole[row] * v[0] + whole[4 + row] * v[1] + whole[8 + row] * v[2];
        const double w = c[3];
        for (int axis = 0; axis < 3; ++axis) {
            // The margin grows with the values: for c = -10.5 and w = 10 it is 0.0205, so the
            // corner lies beyond the -w plane, since -10.5 < -10.0205.
            const double margin = MARGIN * (std::fabs(c[axis]) + std::fabs(w));
            // Written so that a NaN counts as inside.
            if (!(c[axis] < -w - margin))
                beyond[axis * 2] = false;
            if (!(c[axis] > w + margin))
                beyond[axis * 2 + 1] = false;
        }
    }
    // With count 0, all six planes stay true and the prop counts as outside.
    for (bool plane : beyond)
        if (plane)
            return true;
    return false;
}

void PropFastPath::SetBlending(int TexID) {
    // Blending is wanted unless both the colour and the texture are opaque.
    const bool wanted = !(opaqueColour_ && TextureMgr->IsOpaque(TexID));
    if (wanted == blending_)
        return;
    blending_ = wanted;
    if (wanted) {
        glEnable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
    } else {
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
    }
}
