// The first seconds of play as a new player plays them: W held from the
// start, straight on or with A or D held too for the first frames, turning a
// few degrees either way.
#pragma once

#include "tools/town/town_files.h"

#include <string>
#include <vector>

// Five seconds at the game's 83 frames a second.
constexpr int OPENING_FRAMES = 415;

struct Opening {
    int Turn = 0;        // degrees turned at the start: negative with A, positive with D
    int FirstPickup = 0; // frame of the first pickup, 0 for none within OPENING_FRAMES
    int Taken = 0;       // records taken within OPENING_FRAMES
};

// Plays the opening for each turn through the game's movement and collision code.
std::vector<Opening> PlayOpenings(const std::vector<PropRecord>& records,
                                  const std::vector<int>& turns);
// "holding W" or "holding W and D for 10 degrees", for the report.
std::string DescribeOpening(const Opening& o);
// Every opening must take its first prop by frame firstBy (0: no demand) and
// take at least atLeast records within OPENING_FRAMES.
std::vector<Problem> JudgeOpenings(const std::vector<Opening>& openings, int firstBy, int atLeast);
