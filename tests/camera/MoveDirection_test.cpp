// Movement commands by direction code: the step table, roll and heading
// wraps, zoom limits, ignored codes and the town-bounds test.
#include "tests/kit/world.h"

#include "camera/step.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The product is formed in float and the trigonometry in double, then narrowed back to float. The
// exact EXPECT_EQ checks on axes and positions depend on MoveDirection producing exactly these
// float values.
float CosDeg(float degrees) {
    return static_cast<float>(std::cos(static_cast<double>(degrees * DEGREES_TO_RADIANS)));
}
float SinDeg(float degrees) {
    return static_cast<float>(std::sin(static_cast<double>(degrees * DEGREES_TO_RADIANS)));
}

class CoreMovement : public ::testing::Test {
  protected:
    void SetUp() override { core::ResetWorld(); }
};

// Every step code at heading 30 from a ball at world (-2, 0, -3) with roll 10.
struct StepCase {
    // The direction code passed to MoveDirection.
    int code;
    float angle; // step angle relative to the heading
    // When true, the step goes along the step angle (PosZ gains cos, PosX loses sin) and the roll
    // drops by 7. When false, both signs flip and the roll rises by 7.
    bool forward;
};

// Failure messages name the case by its code alone.
void PrintTo(const StepCase& k, std::ostream* out) {
    *out << "code " << k.code;
}

class CoreStepCodes : public ::testing::TestWithParam<StepCase> {
  protected:
    void SetUp() override { core::ResetWorld(); }
};

// Worked case: code 3 gives a step angle of 30 - 90 = -60, so c = 0.5 and s is about -0.866. PosZ
// becomes 3.5 and PosX about 2.866, while the heading itself stays 30.
TEST_P(CoreStepCodes, MoveOneUnitRollSevenAndSetTheAxisOfTheStepAngle) {
    const StepCase& k = GetParam();
    TheCamera.RotX = 30.0f;
    TheCamera.PosX = 2.0f;
    TheCamera.PosZ = 3.0f;
    ThePelegeso.Angle = 10.0f;
    CameraMgr->MoveDirection(k.code);

    const float a = 30.0f + k.angle;
    const float c = CosDeg(a), s = SinDeg(a);
    const float sense = k.forward ? 1.0f : -1.0f;
    EXPECT_EQ(TheCamera.PosZ, 3.0f + sense * c);
    EXPECT_EQ(TheCamera.PosX, 2.0f - sense * s);
    // The roll starts at 10: a forward step gives 10 - 7 = 3 and a backward step gives 10 + 7 =
    // 17.
    EXPECT_EQ(ThePelegeso.Angle, k.forward ? 3.0f : 17.0f);
    // The axis follows the step angle whichever way the step goes.
    EXPECT_EQ(ThePelegeso.AxisX, c);
    EXPECT_EQ(ThePelegeso.AxisZ, s);
    EXPECT_EQ(ThePelegeso.Direction, k.code);
    EXPECT_EQ(TheCamera.RotX, 30.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEight, CoreStepCodes,
                         ::testing::Values(StepCase{1, 0, true}, StepCase{2, 0, false},
                                           StepCase{3, -90, true}, StepCase{4, -45, true},
                                           StepCase{5, 90, true}, StepCase{6, 45, true},
                                           StepCase{7, 45, false}, StepCase{8, -45, false}));

// Each pair steps along opposite directions: codes 1 and 2, 4 and 8, and 6 and 7 share an angle
// with opposite sense, while 3 and 5 are 180 degrees apart. At heading 123 the sines and cosines
// do not cancel exactly in float, hence the tolerance. Both orders are tried.
TEST_F(CoreMovement, OppositeCodesReturnTheBallNearlyToWhereItWas) {
    const int pairs[][2] = {{1, 2}, {3, 5}, {4, 8}, {6, 7}};
    for (const auto& pair : pairs) {
        for (int first = 0; first < 2; ++first) {
            TheCamera.PosX = 5.0f;
            TheCamera.PosZ = 7.0f;
            TheCamera.RotX = 123.0f;
            CameraMgr->MoveDirection(pair[first]);
            CameraMgr->MoveDirection(pair[1 - first]);
            EXPECT_NEAR(TheCamera.PosX, 5.0f, 1e-5f) << pair[first];
            EXPECT_NEAR(TheCamera.PosZ, 7.0f, 1e-5f) << pair[first];
        }
    }
}

TEST_F(CoreMovement, RollWrapsIntoZeroTo360) {
    struct {
        int code;
        float before, after;
    } cases[] = {{1, 3, 356}, {1, 7, 0}, {1, 0, 353}, {2, 355, 2}, {2, 353, 0}, {2, 0, 7}};
    for (const auto& k : cases) {
        ThePelegeso.Angle = k.before;
        CameraMgr->MoveDirection(k.code);
        EXPECT_EQ(ThePelegeso.Angle, k.after) << k.code << " from " << k.before;
    }
}

TEST_F(CoreMovement, HeadingWrapsAndTurnsSetTheAxisOfTheNewHeading) {
    struct {
        int code;
        float before, after;
    } cases[] = {{23, 359, 0}, {22, 0, 359}, {23, 10, 11}, {22, 10, 9}};
    for (const auto& k : cases) {
        TheCamera.RotX = k.before;
        ThePelegeso.Angle = 42.0f;
        CameraMgr->MoveDirection(k.code);
        EXPECT_EQ(TheCamera.RotX, k.after) << k.code << " from " << k.before;
        EXPECT_EQ(ThePelegeso.AxisX, CosDeg(k.after));
        EXPECT_EQ(ThePelegeso.AxisZ, SinDeg(k.after));
        EXPECT_EQ(ThePelegeso.Angle, 42.0f);
        EXPECT_EQ(TheCamera.PosX, 0.0f);
        EXPECT_EQ(TheCamera.PosZ, 0.0f);
    }
}

TEST_F(CoreMovement, ZoomStopsAtItsLimits) {
    struct {
        int code;
        float before, after;
    } cases[] = {{20, -50, -51}, {20, -1000, -1000}, {20, -999, -1000},
                 {21, -50, -49}, {21, -10, -10},     {21, -11, -10}};
    for (const auto& k : cases) {
        TheCamera.ViewZ = k.before;
        CameraMgr->MoveDirection(k.code);
        EXPECT_EQ(TheCamera.ViewZ, k.after) << k.code << " from " << k.before;
    }
}

TEST_F(CoreMovement, CodesOutsideTheTableOnlyRecordTheirCode) {
    for (int code : {0, 9, 15, 19, 24, 100, -1, -20}) {
        // The aggregate's order, as the checks below read it, is AxisX, AxisZ, Angle, Weight,
        // Direction.
        ThePelegeso = {0.5f, 0.25f, 33.0f, 12.0f, 1};
        TheCamera.PosX = 4.0f;
        const structCamera camera = TheCamera;
        CameraMgr->MoveDirection(code);
        EXPECT_EQ(ThePelegeso.Direction, code);
        EXPECT_EQ(ThePelegeso.AxisX, 0.5f);
        EXPECT_EQ(ThePelegeso.AxisZ, 0.25f);
        EXPECT_EQ(ThePelegeso.Angle, 33.0f);
        EXPECT_EQ(ThePelegeso.Weight, 12.0f);
        EXPECT_EQ(std::memcmp(&camera, &TheCamera, sizeof camera), 0) << code;
    }
}

TEST_F(CoreMovement, RightAtHeadingZeroMovesTheBallToWorldXPlusOne) {
    // At heading 0 the right step is +90 degrees. PosX falls to -1, which is world x + 1. PosZ and
    // AxisX get a float cos(90) that is near zero but not exactly zero.
    CameraMgr->MoveDirection(DIR_RIGHT);
    EXPECT_EQ(TheCamera.PosX, -1.0f);
    EXPECT_NEAR(TheCamera.PosZ, 0.0f, 1e-6f);
    EXPECT_NEAR(ThePelegeso.AxisX, 0.0f, 1e-6f);
    EXPECT_EQ(ThePelegeso.AxisZ, 1.0f);
}

TEST_F(CoreMovement, InitCameraResetsTheRecordOnly) {
    // The camera record is compared byte for byte with the fixed reset values. The ball's weight
    // and direction survive the reset.
    TheCamera = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ThePelegeso = {1, 2, 3, 4, 5};
    CameraMgr->InitCamera();
    const structCamera expected{0, 0, -50, 0, 20, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&expected, &TheCamera, sizeof expected), 0);
    EXPECT_EQ(ThePelegeso.Weight, 4.0f);
    EXPECT_EQ(ThePelegeso.Direction, 5);
}

// StepInTown answers whether one step with the code would land strictly inside the bounds, z in
// (0, 730) and x in (-350, 350), without moving the camera. Landing exactly on a bound counts as
// outside. Codes that make no step report false.
TEST_F(CoreMovement, TownBoundsAreStrict) {
    struct {
        float posX, posZ, heading;
        int code;
        bool inTown;
    } cases[] = {
        {0, 0, 0, DIR_BACKWARD, false},  // the start: z' = -1
        {0, 0, 0, DIR_FORWARD, true},    // z' = 1
        {0, 729, 0, DIR_FORWARD, false}, // z' = 730 exactly
        {0, 728.99994f, 0, DIR_FORWARD, true},
        {0, 1, 0, DIR_BACKWARD, false}, // z' = 0 exactly
        {0, 1.5f, 0, DIR_BACKWARD, true},
        {349, 10, 270, DIR_FORWARD, false}, // x' = 350
        {348.5f, 10, 270, DIR_FORWARD, true},
        {-349, 10, 90, DIR_FORWARD, false}, // x' = -350
        {-349, 10, 270, DIR_BACKWARD, false},
        {349, 10, 0, DIR_LEFT, false},
        {-349, 10, 0, DIR_RIGHT, false},
        {0, 10, 0, DIR_ZOOM_OUT, false},
        {0, 10, 0, 0, false},
    };
    for (const auto& k : cases) {
        TheCamera.PosX = k.posX;
        TheCamera.PosZ = k.posZ;
        TheCamera.RotX = k.heading;
        EXPECT_EQ(CameraMgr->StepInTown(k.code), k.inTown)
            << "code " << k.code << " at (" << k.posX << ", " << k.posZ << ") heading "
            << k.heading;
        EXPECT_EQ(TheCamera.PosX, k.posX);
        EXPECT_EQ(TheCamera.PosZ, k.posZ);
    }
}

} // namespace
