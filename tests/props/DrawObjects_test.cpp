// Props drawn through the real game loop: each shape where its record puts
// it, with its picture upright, odd sizes drawn without harm, and the state
// the drawing leaves.
#include "tests/props/scene.h"

#include "tests/kit/world.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using scene::ExpectPicture;
using scene::FAR_Z;
using scene::FENCE;
using scene::Lit;
using scene::PropView;
using scene::RunPlayFrame;
using scene::View;
using scene::WriteFencePicture;

TEST(CoreRender, EachShapeStandsWhereItsRecordSays) {
    RunPlayFrame(
        [] {
            core::Place(0, 5, -20, FAR_Z - 10, 0, 8, 6); // flat along x: x -20..-12
            core::Place(1, 6, 10, FAR_Z - 10, 5, 6, 6);  // box: z 2990 back to 2985
            core::Place(2, 7, 22, FAR_Z - 40, 20, 0, 8); // flat along z: z 2960..2980
            core::Place(3, 8, -5, FAR_Z - 20, 0, 2, 6);
            TheObjects[3].InWorld = 0;      // a carried slot is not drawn here
            TheObjects[3].StickX = 1000.0f; // and lands off screen on the ball
        },
        [] {
            const View view = PropView();
            const float z = FAR_Z - 10;
            // Flat along x, 8 wide, from y -2 to 4 once drawn.
            EXPECT_TRUE(view.LitAt(-16, 3, z));
            EXPECT_TRUE(view.LitAt(-19.5f, 0.5f, z));
            EXPECT_FALSE(view.LitAt(-11, 3, z));
            EXPECT_FALSE(view.LitAt(-21, 3, z));
            EXPECT_FALSE(view.LitAt(-16, 7, z)); // drawn unshifted, it would reach here
            // Box: front face at z 2990, top face reaching back towards -z.
            EXPECT_TRUE(view.LitAt(13, 3, z));
            EXPECT_TRUE(view.LitAt(13, 6, z - 4));
            EXPECT_FALSE(view.LitAt(17, 3, z));
            EXPECT_FALSE(view.LitAt(13, 6, z - 7));
            // Flat along z: the plane x = 22 from z 2960 towards +z to 2980.
            EXPECT_TRUE(view.LitAt(22, 4, FAR_Z - 22));
            EXPECT_TRUE(view.LitAt(22, 4, FAR_Z - 38));
            EXPECT_FALSE(view.LitAt(22, 4, FAR_Z - 42));
            EXPECT_FALSE(view.LitAt(22, 4, FAR_Z - 18));
            // Slot 3 is carried: its place in the town stays empty.
            EXPECT_FALSE(view.LitAt(-4, 3, FAR_Z - 20));
        });
}

TEST(CoreRender, NonFiniteAndNegativeSizesDrawWithoutHarm) {
    RunPlayFrame(
        [] {
            const float odd[] = {NAN, INFINITY, -INFINITY, -4.0f};
            int slot = 0;
            for (float v : odd) {
                core::Place(slot++, 5, v, FAR_Z - 20, 0, 3, 3);
                core::Place(slot++, 6, -10, FAR_Z - 20, v, 3, 3);
                core::Place(slot++, 7, 10, FAR_Z - 20, 3, v, v);
            }
            // Taken within reach: an infinite width gives an infinite stick offset.
            core::Place(slot++, 16, -1, FAR_Z, 0, INFINITY, 2);
            core::Place(slot++, 16, 1, FAR_Z, NAN, 0, 2);
            ObjectsMgr->CheckCollision();
            ASSERT_EQ(TheObjects[slot - 2].InWorld, 0);
        },
        [] { EXPECT_TRUE(Lit(kit::Pixel(320, 240))); });
}

TEST(CoreRender, DrawingLeavesTheMatrixAndStateItPromises) {
    RunPlayFrame(
        [] {
            core::Place(0, 5, -20, FAR_Z - 10, 0, 8, 6);
            core::Place(1, 16, -2, FAR_Z - 1, 0, 4, 8);
            core::Place(2, 17, -1, FAR_Z - 1, 2, 2, 1);
            ObjectsMgr->CheckCollision();
        },
        [] {
            GLfloat m[16];
            GLint src = 0, dst = 0, alphaFunc = 0;
            GLfloat alphaRef = -1;
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glEnable(GL_BLEND);
            ObjectsMgr->DrawObjects();
            glGetFloatv(GL_MODELVIEW_MATRIX, m);
            EXPECT_EQ(m[12], 0.0f);
            EXPECT_EQ(m[13], -2.0f);
            EXPECT_EQ(m[14], 0.0f);
            EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
            EXPECT_FALSE(glIsEnabled(GL_BLEND));
            EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
            glGetIntegerv(GL_BLEND_SRC, &src);
            glGetIntegerv(GL_BLEND_DST, &dst);
            glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
            glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
            EXPECT_EQ(src, GL_SRC_ALPHA);
            EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
            EXPECT_EQ(alphaFunc, GL_GREATER);
            EXPECT_EQ(alphaRef, 0.0f);

            glLoadIdentity();
            glTranslatef(1, 2, 3);
            PelegesoMgr->DrawPelegeso();
            glGetFloatv(GL_MODELVIEW_MATRIX, m);
            EXPECT_EQ(m[12], 1.0f);
            EXPECT_EQ(m[13], 2.0f);
            EXPECT_EQ(m[14], 3.0f);
            EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
            EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
            EXPECT_FALSE(glIsEnabled(GL_BLEND));
            EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        });
}

TEST(CoreRender, StandingPropsShowTheirPictureUpright) {
    RunPlayFrame(
        [] {
            core::Place(0, FENCE, -20, FAR_Z - 10, 0, 8, 6); // flat along x
            core::Place(1, FENCE, 10, FAR_Z - 10, 6, 6, 6);  // box, front at FAR_Z - 10
            core::Place(2, FENCE, 22, FAR_Z - 40, 20, 0, 8); // flat along z
        },
        [] {
            const View view = PropView();
            const float z = FAR_Z - 10;
            // Flat along x, seen from its front: the picture's top left at
            // the prop's upper left.
            ExpectPicture(
                view, {{-20, 0, z, 0, 1}, {-12, 0, z, 1, 1}, {-12, 6, z, 1, 0}, {-20, 6, z, 0, 0}},
                "flat along x");
            ExpectPicture(view,
                          {{10, 0, z, 0, 1}, {16, 0, z, 1, 1}, {16, 6, z, 1, 0}, {10, 6, z, 0, 0}},
                          "box front");
            ExpectPicture(
                view,
                {{10, 6, z, 0, 1}, {16, 6, z, 1, 1}, {16, 6, z - 6, 1, 0}, {10, 6, z - 6, 0, 0}},
                "box top");
            const float z0 = FAR_Z - 40, z1 = FAR_Z - 20;
            ExpectPicture(
                view, {{22, 0, z0, 0, 1}, {22, 0, z1, 1, 1}, {22, 8, z1, 1, 0}, {22, 8, z0, 0, 0}},
                "flat along z");
        },
        WriteFencePicture);
}

} // namespace
