// The game's tune: its length and its rendering into one seamless loop.
#pragma once

#include <cstddef>

#include "tools/music/Dsp.h"
#include "tools/music/LoopBuffer.h"

namespace music {

constexpr size_t FRAMES_PER_BEAT = RATE / 2; // 120 beats a minute
constexpr size_t BEATS_PER_BAR = 4;
constexpr size_t BARS = 36;
constexpr size_t LOOP_FRAMES = BARS * BEATS_PER_BAR * FRAMES_PER_BEAT;

// The whole tune, mixed and mastered, in [-1, 1].
LoopBuffer RenderSong();

} // namespace music
