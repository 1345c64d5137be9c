// The late game: the real game driven along the town checker's route
// (town_check --route-out) to the points where the ball carries most, so the
// benchmark and the pixel-identity test draw what a player who finishes the
// town sees.
#pragma once

#include "tools/bench/scenes.h"

#include <string>

namespace scenes {

// Reads the route; false, with the reason in `error`, when it cannot be read
// or holds codes a player cannot issue.
bool LoadRoute(const std::string& path, std::string& error);

// Play from its start, driven along the loaded route up to the first frame
// the ball's weight reaches the scene's mark.
void RouteStart();
void Weight800();
void Weight2000();
// The whole route: every prop of the town carried.
void RouteEnd();

// The scenes above, in that order.
extern const Scene LATE[4];

// What the last scene set reached: the route's frames issued, the weight
// and the props carried.
struct RoutePoint {
    int frames;
    float weight;
    int carried;
};
RoutePoint LastRoutePoint();

} // namespace scenes
