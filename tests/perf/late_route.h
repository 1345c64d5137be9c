// The town checker's route through the shipped town, written by the
// perf_route fixture, loaded for the late-game scenes.
#pragma once

namespace perf {

// Loads the route; false (with a test failure saying why) when it cannot.
bool LoadLateRoute();

} // namespace perf
