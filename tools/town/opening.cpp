#include "tools/town/opening.h"

#include "camera/camera.h"
#include "tools/town/session.h"

#include <cstdlib>

namespace {

// W on every frame; A or D beside it for as many frames as degrees to turn.
// The keyboard steps before it turns, so the codes come in that order.
Route OpeningRoute(int turn) {
    Route route(OPENING_FRAMES, std::vector<int>{DIR_FORWARD});
    const int turnCode = turn < 0 ? DIR_TURN_LEFT : DIR_TURN_RIGHT;
    for (int f = 0; f < std::abs(turn) && f < OPENING_FRAMES; ++f)
        route[f].push_back(turnCode);
    return route;
}

} // namespace

std::vector<Opening> PlayOpenings(const std::vector<PropRecord>& records,
                                  const std::vector<int>& turns) {
    std::vector<Opening> out;
    for (int turn : turns) {
        // A step the town bounds refuse is left out, as the keyboard leaves it out.
        const Outcome run = ReplayRoute(records, {}, OpeningRoute(turn));
        Opening o;
        o.Turn = turn;
        for (int on : run.TakenOn) {
            if (!on)
                continue;
            ++o.Taken;
            if (!o.FirstPickup || on < o.FirstPickup)
                o.FirstPickup = on;
        }
        out.push_back(o);
    }
    return out;
}

std::string DescribeOpening(const Opening& o) {
    if (!o.Turn)
        return "holding W";
    return std::string("holding W and ") + (o.Turn < 0 ? "A" : "D") + " for " +
           std::to_string(std::abs(o.Turn)) + " degrees";
}

std::vector<Problem> JudgeOpenings(const std::vector<Opening>& openings, int firstBy, int atLeast) {
    std::vector<Problem> out;
    for (const Opening& o : openings) {
        if (firstBy > 0 && (!o.FirstPickup || o.FirstPickup > firstBy))
            out.push_back(
                {-1, DescribeOpening(o) + " takes nothing by frame " + std::to_string(firstBy)});
        if (o.Taken < atLeast)
            out.push_back({-1, DescribeOpening(o) + " takes " + std::to_string(o.Taken) +
                                   (o.Taken == 1 ? " record" : " records") + " in " +
                                   std::to_string(OPENING_FRAMES) + " frames, fewer than " +
                                   std::to_string(atLeast)});
    }
    return out;
}
