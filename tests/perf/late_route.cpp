/*
 * Loads the late-game route from PERF_ROUTE_FILE; when that fails, it records a nonfatal test
 * failure carrying the loader's error and returns false.
 */
#include "tests/perf/late_route.h"

#include "tools/bench/late_scenes.h"

#include <gtest/gtest.h>
#include <string>

namespace perf {

bool LoadLateRoute() {
    std::string error;
    if (scenes::LoadRoute(PERF_ROUTE_FILE, error))
        return true;
    ADD_FAILURE() << error << " (the perf_route test writes it)";
    return false;
}

} // namespace perf
