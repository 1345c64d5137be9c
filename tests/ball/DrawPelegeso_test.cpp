// The ball and what it carries, drawn. Carried props are read exactly through GL feedback: each
// taken by the real pickup at a heading and roll, then drawn by DrawPelegeso under the ball's
// current roll, and every vertex compared with where the drawing rules put it. The projection maps
// the ball's frame one to one onto the window, so the vertices read back are ball-centred
// coordinates.
#include "tests/kit/world.h"

#include "tests/kit/feedback.h"
#include "tests/kit/kit.h"
#include "tests/props/scene.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Point {
    double x, y, z;
};

// A point turned by `degrees` about `axis`, counter-clockwise looking down
// the axis towards the origin, as glRotatef turns it.
Point Rotate(const Point& p, double degrees, Point axis) {
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    if (length == 0.0)
        return p;
    axis = {axis.x / length, axis.y / length, axis.z / length};
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const double dot = axis.x * p.x + axis.y * p.y + axis.z * p.z;
    const Point cross = {axis.y * p.z - axis.z * p.y, axis.z * p.x - axis.x * p.z,
                         axis.x * p.y - axis.y * p.x};
    return {p.x * c + cross.x * s + axis.x * dot * (1 - c),
            p.y * c + cross.y * s + axis.y * dot * (1 - c),
            p.z * c + cross.z * s + axis.z * dot * (1 - c)};
}

Point Add(const Point& a, const Point& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

struct Corner {
    Point at;
    float s, t;
};

// The carried quads in their own frame, as the drawing rules list them.
std::vector<Corner> FlatQuad(double h, double height) {
    return {{{-h, 0, 0}, 0, 1}, {{-h, height, 0}, 0, 0}, {{h, height, 0}, 1, 0}, {{h, 0, 0}, 1, 1}};
}

std::vector<Corner> Box(double hx, double hz, double H) {
    return {
        {{-hx, 0, -hz}, 0, 1}, {{hx, 0, -hz}, 1, 1}, {{hx, H, -hz}, 1, 0}, {{-hx, H, -hz}, 0, 0},
        {{-hx, 0, hz}, 1, 1},  {{hx, 0, hz}, 0, 1},  {{hx, H, hz}, 0, 0},  {{-hx, H, hz}, 1, 0},
        {{-hx, 0, -hz}, 1, 1}, {{-hx, 0, hz}, 0, 1}, {{-hx, H, hz}, 0, 0}, {{-hx, H, -hz}, 1, 0},
        {{hx, 0, -hz}, 0, 1},  {{hx, 0, hz}, 1, 1},  {{hx, H, hz}, 1, 0},  {{hx, H, -hz}, 0, 0},
        {{-hx, 0, -hz}, 1, 1}, {{hx, 0, -hz}, 0, 1}, {{hx, 0, hz}, 0, 0},  {{-hx, 0, hz}, 1, 0},
        {{-hx, H, -hz}, 0, 0}, {{hx, H, -hz}, 1, 0}, {{hx, H, hz}, 1, 1},  {{-hx, H, hz}, 0, 1}};
}

// Where the rules put carried prop `slot` in the ball's frame: offset to its
// place, turned by its stick angle about its stored axis (swapped, after a
// quarter turn about y, for a prop flat along z), then by the ball's roll.
std::vector<Corner> Expected(const structObjects& p, const structPelegeso& ball) {
    std::vector<Corner> corners;
    const Point stored = {p.AxisX, 0, p.AxisZ};
    if (p.Width == 0.0f) {
        corners = FlatQuad(p.Depth * 0.5, p.Height);
        for (Corner& c : corners) {
            c.at = Add(c.at, {p.StickX, 0, 0});
            c.at = Rotate(c.at, p.StickAngle, {p.AxisZ, 0, p.AxisX});
            c.at = Rotate(c.at, -90, {0, 1, 0});
        }
    } else if (p.Depth == 0.0f) {
        corners = FlatQuad(p.Width * 0.5, p.Height);
        for (Corner& c : corners)
            c.at = Rotate(Add(c.at, {p.StickX, 0, 0}), p.StickAngle, stored);
    } else {
        corners = Box(p.Width * 0.5, p.Depth * 0.5, p.Height);
        for (Corner& c : corners)
            c.at = Rotate(Add(c.at, {p.StickX, 0, p.StickZ - p.Depth * 0.5}), p.StickAngle, stored);
    }
    for (Corner& c : corners)
        c.at = Rotate(c.at, ball.Angle, {ball.AxisX, 0, ball.AxisZ});
    return corners;
}

// Half the side of the window square the ball's frame is mapped onto.
constexpr double SPAN = 100.0;

Point BallFrame(const kit::FeedbackVertex& v) {
    // glOrtho(-SPAN, SPAN, ...) over a viewport of 2 SPAN pixels: x and y
    // shift by SPAN; window depth 0..1 runs from z = SPAN to z = -SPAN.
    return {v.x - SPAN, v.y - SPAN, SPAN * (1.0 - 2.0 * v.z)};
}

bool Near(const Point& a, const Point& b) {
    return std::fabs(a.x - b.x) < 2e-3 && std::fabs(a.y - b.y) < 2e-3 &&
           std::fabs(a.z - b.z) < 2e-3;
}

// The three props: a fence flat along x (x -1..3), a fence flat along z
// (z -5..1) and a box of rubbish (x -1.5..0.5, z -2..1), each within reach of
// a ball at the origin, taken at this heading and roll. Every other slot
// stands in the town, so only these three are carried.
constexpr int FLAT_X = 0, FLAT_Z = 1, BOX = 2;

void TakeThreeProps(float heading, float roll) {
    core::ResetWorld();
    core::Place(FLAT_X, 16, -1, -1, 0, 4, 8);
    core::Place(FLAT_Z, 25, 1, -5, 6, 0, 7);
    core::Place(BOX, 17, -1.5f, 1, 3, 2, 5);
    for (int i = BOX + 1; i < MAX_OBJECTS; ++i)
        TheObjects[i].InWorld = 1;
    TheCamera.RotX = heading;
    ThePelegeso.Angle = roll;
    ObjectsMgr->CheckCollision();
    for (int i : {FLAT_X, FLAT_Z, BOX})
        EXPECT_EQ(TheObjects[i].InWorld, 0) << "slot " << i << " taken";
}

// How many feedback polygons one quad gives: one, or two triangles.
size_t PolygonsPerQuad() {
    return kit::Feedback([] {
               glBegin(GL_QUADS);
               glVertex3f(0, 0, 0);
               glVertex3f(1, 0, 0);
               glVertex3f(1, 1, 0);
               glVertex3f(0, 1, 0);
               glEnd();
           })
        .size();
}

// DrawPelegeso's primitives, with the ball's frame mapped one to one onto the
// window and the ball turned by its roll, as its caller turns it.
std::vector<kit::FeedbackItem> DrawBall() {
    glViewport(0, 0, static_cast<GLsizei>(2 * SPAN), static_cast<GLsizei>(2 * SPAN));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-SPAN, SPAN, -SPAN, SPAN, -SPAN, SPAN);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(ThePelegeso.Angle, ThePelegeso.AxisX, 0.0f, ThePelegeso.AxisZ);
    return kit::Feedback([] { PelegesoMgr->DrawPelegeso(); });
}

// The primitives of the three props: they come last, in slot order, a quad
// each for the flat ones and six for the box.
std::vector<std::vector<kit::FeedbackItem>>
PropPrimitives(const std::vector<kit::FeedbackItem>& drawn) {
    const size_t perQuad = PolygonsPerQuad();
    std::vector<std::vector<kit::FeedbackItem>> props;
    if (perQuad == 0 || drawn.size() < 8 * perQuad) {
        ADD_FAILURE() << drawn.size() << " primitives, " << perQuad << " a quad";
        return props;
    }
    auto next = drawn.end() - static_cast<long>(8 * perQuad);
    for (size_t quads : {1, 1, 6}) {
        props.emplace_back(next, next + static_cast<long>(quads * perQuad));
        next += static_cast<long>(quads * perQuad);
    }
    return props;
}

struct CarryCase {
    const char* name;
    float heading;     // TheCamera.RotX at the pickup
    float pickupRoll;  // the ball's Angle at the pickup
    float roll;        // the ball's Angle when drawn
    float rollHeading; // direction of the ball's roll axis when drawn
};

void PrintTo(const CarryCase& c, std::ostream* out) {
    *out << c.name;
}

void ExpectDrawnAsTheRulesSay(const CarryCase& k) {
    TakeThreeProps(k.heading, k.pickupRoll);
    ThePelegeso.Angle = k.roll;
    const double r = k.rollHeading * M_PI / 180.0;
    ThePelegeso.AxisX = static_cast<float>(std::cos(r));
    ThePelegeso.AxisZ = static_cast<float>(std::sin(r));
    const auto props = PropPrimitives(DrawBall());
    ASSERT_EQ(props.size(), 3u);
    for (int slot : {FLAT_X, FLAT_Z, BOX}) {
        const std::vector<Corner> want = Expected(TheObjects[slot], ThePelegeso);
        std::vector<bool> reached(want.size(), false);
        for (const kit::FeedbackItem& polygon : props[slot]) {
            for (const kit::FeedbackVertex& v : polygon.vertices) {
                const Point at = BallFrame(v);
                bool known = false;
                for (size_t c = 0; c < want.size(); ++c)
                    if (Near(at, want[c].at) && v.s == want[c].s && v.t == want[c].t)
                        known = reached[c] = true;
                EXPECT_TRUE(known) << "slot " << slot << ": vertex (" << at.x << ", " << at.y
                                   << ", " << at.z << ") texture (" << v.s << ", " << v.t << ")";
            }
        }
        for (size_t c = 0; c < want.size(); ++c)
            EXPECT_TRUE(reached[c]) << "slot " << slot << ": corner " << c << " at ("
                                    << want[c].at.x << ", " << want[c].at.y << ", " << want[c].at.z
                                    << ") texture (" << want[c].s << ", " << want[c].t << ")";
    }
}

class CoreCarried : public ::testing::TestWithParam<CarryCase> {};

TEST_P(CoreCarried, PropsAreDrawnWhereTheRulesPutThem) {
    kit::GameRun run;
    run.onFrame = [&](int) {
        ExpectDrawnAsTheRulesSay(GetParam());
        return false;
    };
    run.Run();
    EXPECT_EQ(run.frames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, CoreCarried,
    ::testing::Values(CarryCase{"Unrolled", 0, 0, 0, 0},
                      CarryCase{"RolledOnStraightAtHeading30", 30, 21, 35, 30},
                      CarryCase{"TakenAtHeading200RolledAfterATurn", 200, 300, 10, 120}),
    [](const ::testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.name); });

struct Bounds {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, z0 = 1e9, z1 = -1e9;
    void Add(const Point& p) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
    }
};

void ExpectPlacesKept() {
    TakeThreeProps(0, 0);
    const auto props = PropPrimitives(DrawBall());
    ASSERT_EQ(props.size(), 3u);
    const Bounds want[3] = {{-1, 3, 0, 8, 0, 0}, {0, 0, 0, 7, -5, 1}, {-1.5, 0.5, 0, 5, -2, 1}};
    for (int slot : {FLAT_X, FLAT_Z, BOX}) {
        Bounds got;
        for (const kit::FeedbackItem& polygon : props[slot])
            for (const kit::FeedbackVertex& v : polygon.vertices)
                got.Add(BallFrame(v));
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_NEAR(got.x0, want[slot].x0, 2e-3);
        EXPECT_NEAR(got.x1, want[slot].x1, 2e-3);
        EXPECT_NEAR(got.y0, want[slot].y0, 2e-3);
        EXPECT_NEAR(got.y1, want[slot].y1, 2e-3);
        EXPECT_NEAR(got.z0, want[slot].z0, 2e-3);
        EXPECT_NEAR(got.z1, want[slot].z1, 2e-3);
    }
}

// Unrolled, each prop covers on the ball the place it had in the town
// relative to the ball, rising from the ball's centre: the box on both axes,
// a flat prop along its own direction through the ball's centre (so the one
// flat along z lies towards +z from its anchor, as it stood).
TEST(CoreCarriedPlace, UnrolledPropsKeepTheirPlaceRelativeToTheBall) {
    kit::GameRun run;
    run.onFrame = [&](int) {
        ExpectPlacesKept();
        return false;
    };
    run.Run();
    EXPECT_EQ(run.frames, 1);
}

// The ball and what it carries seen in the window: the ball at the centre of
// the view, a taken prop on it, and carried pictures turning with it.
TEST(CoreRender, TheBallStandsAtTheCentreOfTheView) {
    scene::RunPlayFrame([] {},
                        [] {
                            EXPECT_TRUE(scene::Lit(kit::Pixel(320, 240)));
                            EXPECT_TRUE(scene::Lit(kit::Pixel(320 + 25, 240)));
                            EXPECT_FALSE(scene::Lit(kit::Pixel(320 + 45, 240)));
                            EXPECT_FALSE(scene::Lit(kit::Pixel(320 - 45, 240)));
                            EXPECT_FALSE(scene::Lit(kit::Pixel(320, 240 - 45)));
                            EXPECT_FALSE(scene::Lit(kit::Pixel(320, 10)));
                        });
}

TEST(CoreRender, ATakenPropIsDrawnOnTheBallAndNoLongerInTheTown) {
    scene::RunPlayFrame(
        [] {
            core::Place(0, 16, -2, scene::FAR_Z - 1, 0, 4, 8); // a fence touching the ball
            ObjectsMgr->CheckCollision();
            ASSERT_EQ(TheObjects[0].InWorld, 0);
            ASSERT_EQ(TheObjects[0].StickX, 0.0f);
            TheCamera.PosX = -10.0f; // the ball, and what it carries, moves to x = 10
        },
        [] {
            const scene::View town = scene::PropView();
            EXPECT_FALSE(town.LitAt(0, 5, scene::FAR_Z - 1));
            const scene::View ball([] { glTranslatef(-TheCamera.PosX, 0, -TheCamera.PosZ); });
            EXPECT_TRUE(ball.LitAt(0, 6, 0)); // above the ball: only the fence is there
            EXPECT_TRUE(ball.LitAt(1.8f, 7.8f, 0));
            EXPECT_FALSE(ball.LitAt(2.3f, 6, 0));
            EXPECT_FALSE(ball.LitAt(0, 8.5f, 0));
        });
}

TEST(CoreRender, CarriedPropsShowTheirPictureAsTheyTurnWithIt) {
    scene::RunPlayFrame(
        [] {
            // Turned a little, so that the prop flat along z is not seen edge on.
            TheCamera.RotX = 35.0f;
            auto carry = [](int slot, float width, float depth, float height, float stickX,
                            float stickZ) {
                core::Place(slot, scene::FENCE, 0, 0, depth, width, height);
                TheObjects[slot].InWorld = 0;
                TheObjects[slot].StickX = stickX;
                TheObjects[slot].StickZ = stickZ;
            };
            carry(0, 4, 0, 5, 8, 0);  // flat along x: x 6..10 in the plane z = 0
            carry(1, 0, 4, 5, -8, 0); // flat along z: z -10..-6 in the plane x = 0
            carry(2, 4, 2, 4, -9, 2); // box: x -11..-7, z 0..2
            // Every other slot stands in the town, with nothing to draw.
            for (int i = 3; i < MAX_OBJECTS; ++i)
                TheObjects[i].InWorld = 1;
        },
        [] {
            const scene::View ball([] { glTranslatef(-TheCamera.PosX, 0, -TheCamera.PosZ); });
            scene::ExpectPicture(
                ball, {{6, 0, 0, 0, 1}, {6, 5, 0, 0, 0}, {10, 5, 0, 1, 0}, {10, 0, 0, 1, 1}},
                "carried flat along x");
            // The quarter turn carries the quad's x onto +z.
            scene::ExpectPicture(
                ball, {{0, 0, -10, 0, 1}, {0, 5, -10, 0, 0}, {0, 5, -6, 1, 0}, {0, 0, -6, 1, 1}},
                "carried flat along z");
            // The box's face towards +z runs its picture from +x to -x.
            scene::ExpectPicture(
                ball, {{-11, 0, 2, 1, 1}, {-7, 0, 2, 0, 1}, {-7, 4, 2, 0, 0}, {-11, 4, 2, 1, 0}},
                "carried box, face towards +z");
        },
        scene::WriteFencePicture);
}

} // namespace
