// A route through the town: the direction codes issued on each frame, as
// town_check writes and replays them.
#pragma once

#include "tools/town/town_files.h"

#include <string>
#include <vector>

// The codes issued on each frame, in order.
using Route = std::vector<std::vector<int>>;

// A one-unit step, which the town bounds may refuse; the other codes zoom or turn.
bool IsStep(int code);

bool WriteRoute(const std::string& path, const Route& route);
// Reads one frame per line; codes a player cannot issue are reported.
void ReadRoute(const std::string& path, Route& route, std::vector<Problem>& problems);
