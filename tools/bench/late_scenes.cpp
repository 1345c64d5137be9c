/*
 * Keeps a route read from a file and four scene setters. Each setter restarts play and issues the
 * route's frames until the ball's weight reaches a mark. It then records the frames issued, the
 * weight and the props carried, which LastRoutePoint returns. LATE pairs each setter with its
 * name.
 */
#include "shell/main.h"

#include "tools/bench/late_scenes.h"

#include "ball/pelegeso.h"
#include "camera/CCameraMgr.h"
#include "props/objects.h"
#include "tools/town/route.h"

#include <limits>

namespace scenes {
namespace {

// Shared by every scene. It is cleared when a load fails, so a later scene then issues no frames.
Route route;
RoutePoint reached{};

// Issues the route's frames as the checker does (a step the town bounds
// refuse is left out) until the weight reaches `mark`.
void PlayAlongRoute(float mark) {
    StartPlay();
    int frames = 0;
    for (const std::vector<int>& codes : route) {
        // The weight is checked before each frame. An infinite mark is never reached, so RouteEnd
        // issues every frame of the route.
        if (ThePelegeso.Weight >= mark)
            break;
        for (int code : codes)
            if (!IsStep(code) || CameraMgr->StepInTown(code))
                CameraMgr->MoveDirection(code);
        ++frames;
    }
    int carried = 0;
    for (const structObjects& prop : TheObjects)
        carried += prop.InWorld == 0 && (prop.Width != 0.0f || prop.Depth != 0.0f);
    reached = {frames, ThePelegeso.Weight, carried};
}

} // namespace

// Only the first problem is reported, and the route is emptied.
bool LoadRoute(const std::string& path, std::string& error) {
    std::vector<Problem> problems;
    ReadRoute(path, route, problems);
    if (problems.empty())
        return true;
    error = problems.front().Text;
    route.clear();
    return false;
}

RoutePoint LastRoutePoint() {
    return reached;
}

void RouteStart() {
    PlayAlongRoute(0.0f);
}

void Weight800() {
    PlayAlongRoute(800.0f);
}

void Weight2000() {
    PlayAlongRoute(2000.0f);
}

void RouteEnd() {
    PlayAlongRoute(std::numeric_limits<float>::infinity());
}

const Scene LATE[4] = {{"route, start", RouteStart},
                       {"weight 800", Weight800},
                       {"weight 2000", Weight2000},
                       {"route, end", RouteEnd}};

} // namespace scenes
