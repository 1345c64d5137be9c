// Runs the real game through phases of frames and expects no heap allocation
// from the game's own code in any of them (see alloc_counter.h).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace perf {

struct Phase {
    const char* name;
    void (*set)();
    // Keys held through the phase.
    std::initializer_list<uint8_t> keys;
    // True on the frames that count towards the COUNTED that end the phase.
    bool (*counts)();
};

bool Always();

// Each phase: set, a few frames to settle, then counting over 150 frames.
void ExpectNoAllocations(const Phase* phases, int count);

} // namespace perf
