// The HUD in play through the real loop: ShowHud switching it off, and the
// last-item panel arriving with the first pickup of play.
#include "ground/CTextureMgr.h"
#include "hud/CHud.h"
#include "platform/dinput/dikeys.h"
#include "platform/seam.h"
#include "props/CObjectsMgr.h"
#include "shell/main.h"
#include "tests/hud/draw_kit.h"
#include "tests/kit/kit.h"

#include <gtest/gtest.h>

namespace {

using hudtest::BlueScene;
using hudtest::Frame;
using hudtest::HudX;
using hudtest::HudY;
using hudtest::Is;
using hudtest::Same;
using namespace hudtest::colours;

// In play, for real: the panel picture's pixel and the matrix DrawHud leaves.
struct PlayFrame {
    bool picture;
    bool identityModelview;
};

// Reads the modelview matrix and the panel picture pixel at HUD (123, 93). Indices 0, 5, 10 and 15
// form the diagonal of the column-major 4 x 4 matrix, so the identity needs 1 there and 0
// everywhere else.
PlayFrame Observe() {
    GLfloat modelview[16] = {};
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    bool identity = true;
    for (int i = 0; i < 16; ++i)
        identity = identity && modelview[i] == ((i % 5 == 0) ? 1.0f : 0.0f);
    return {Is(kit::Pixel(HudX(123.0f), HudY(93.0f)), GREEN), identity};
}

TEST(Hud, ShowHudZeroDrawsNoneOfIt) {
    kit::GameRun run;
    PlayFrame shown{}, hidden{};
    int greyHidden = -1;
    run.onFrame = [&](int frame) {
        switch (frame) {
        // Frame 1 gives texture 3 a solid green picture and sets LastItem 3 with its name, so the
        // play frame after it draws the panel with a green picture.
        case 1:
            TextureMgr->Textures[3] = hudtest::SolidTexture(0, 255, 0);
            Main.GameState = GAME_STATE_PLAYING;
            Hud->LastItem = 3;
            Hud->GetName();
            return true;
        case 2:
            shown = Observe();
            // Frame 2 checks that the HUD was drawn, then turns it off for frame 3.
            Main.ShowHud = 0;
            return true;
        default:
            hidden = Observe();
            // Light grey pixels in the weight panel's region: HUD x 0 to 40, from y 88 down to the
            // bottom.
            greyHidden = Frame::Grab().Count(0, HudY(88.0f), HudX(40.0f), 480,
                                             [](kit::Rgb c) { return Same(c, LIGHT_GREY, 1); });
            return false;
        }
    };
    run.Run();
    EXPECT_TRUE(shown.picture);
    EXPECT_TRUE(shown.identityModelview);
    EXPECT_FALSE(hidden.picture);
    EXPECT_FALSE(hidden.identityModelview) << "the 3-D projection is not re-applied";
    EXPECT_EQ(greyHidden, 0);
}

TEST(Hud, ShowHudZeroHidesTheTitleOverlay) {
    kit::GameRun run;
    int hidden = -1, shown = -1;
    run.onFrame = [&](int frame) {
        switch (frame) {
        case 1:
            hudtest::PaintLetterSlots();
            // TitleStep 7 with painted letter slots lets the overlay show all 20 letters, which
            // the third frame checks once ShowHud is back on.
            Main.TitleStep = 7;
            Main.ShowHud = 0;
            return true;
        case 2:
            hidden = hudtest::OverlayLettersShown();
            Main.ShowHud = 1;
            return true;
        default:
            shown = hudtest::OverlayLettersShown();
            return false;
        }
    };
    run.Run();
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 20);
}

// The HUD of the current state drawn alone over blue: is the last-item panel
// there, with its picture?
bool LastItemPanelShown() {
    // Draws only the HUD over a blue scene, so the panel is recognised by its green picture and by
    // its translucent background blended with blue.
    BlueScene();
    Hud->DrawHud();
    return Is(kit::Pixel(HudX(123.0f), HudY(93.0f)), GREEN) &&
           Same(kit::Pixel(HudX(132.5f), HudY(95.0f)), PANEL_OVER_BLUE);
}

TEST(Hud, TheLastItemPanelComesWithTheFirstPickupOfPlay) {
    constexpr int BUSH = 14;
    kit::GameRun run;
    int pickupFrame = 0;
    bool panelBefore = false, panelAfter = false;
    int began = 0;
    const auto untilPlay = kit::UntilPlay(
        [&](int n) {
            if (n == 0) {
                // Entering play has reset LastItem to -1, even though frame 1 set it to BUSH.
                EXPECT_EQ(Hud->LastItem, -1);
                // A bush straight ahead of the ball, four steps away.
                ObjectsMgr->SetObject(699, BUSH, -2.0f, 0.0f, -5.0f, 0.0f, 4.0f, 4.0f);
                // W is held from the first play frame until the bush is taken.
                kit::FeedKeys({DIK_W});
            }
            if (Hud->LastItem != BUSH) {
                panelBefore = panelBefore || LastItemPanelShown();
                return began + n < 30;
            }
            pickupFrame = began + n;
            seam::ReleaseAllKeys();
            panelAfter = LastItemPanelShown();
            return false;
        },
        &began, 10);
    run.onFrame = [&](int frame) {
        if (frame == 1) {
            TextureMgr->Textures[BUSH] = hudtest::SolidTexture(0, 255, 0);
            Hud->LastItem = BUSH; // as a letter pickup of the title would leave it
        }
        return untilPlay(frame);
    };
    run.Run();
    ASSERT_GT(began, 0) << "play never began: the window never had the input focus";
    ASSERT_GT(pickupFrame, 0) << "the bush was not taken";
    // The panel must stay hidden in play before the pickup, even though LastItem held BUSH on the
    // title.
    EXPECT_FALSE(panelBefore);
    EXPECT_TRUE(panelAfter);
    EXPECT_STREQ(Hud->LastItemName, "Bush");
}

} // namespace
