/*
 * Take copies the world state a frame can change out of the game: the camera, the ball, the whole
 * TheObjects array, the camera manager's origin, the title script's step, start time and waiting
 * flag, and the HUD's last item. Restore writes those same fields back, so Restore after Take
 * returns them to their values at Take.
 */
#include "shell/main.h"

#include "tests/perf/world_snapshot.h"

#include "hud/CHud.h"

#include <algorithm>
#include <iterator>

namespace perf {

void WorldSnapshot::Take() {
    camera = TheCamera;
    ball = ThePelegeso;
    // Copies every element of TheObjects, so objects must hold at least as many.
    std::copy(std::begin(TheObjects), std::end(TheObjects), objects);
    origin = CameraMgr->Origin;
    titleStep = Main.TitleStep;
    titleStartTime = Main.TitleStartTime;
    titleWaiting = Main.TitleWaiting;
    lastItem = Hud->LastItem;
    lastItemName = Hud->LastItemName;
}

void WorldSnapshot::Restore() const {
    TheCamera = camera;
    ThePelegeso = ball;
    std::copy(std::begin(objects), std::end(objects), TheObjects);
    CameraMgr->Origin = origin;
    Main.TitleStep = titleStep;
    Main.TitleStartTime = titleStartTime;
    Main.TitleWaiting = titleWaiting;
    Hud->LastItem = lastItem;
    Hud->LastItemName = lastItemName;
}

} // namespace perf
