/*
 * Accumulates stereo samples into fixed-length buffers that wrap. Anything written past the end
 * lands back at the start of the loop.
 */
#include "tools/music/LoopBuffer.h"

#include <cmath>

#include "tools/music/Dsp.h"

namespace music {

void LoopBuffer::Add(size_t frame, double value, double pan) {
    // Constant-power pan: -1 puts everything on the left, +1 on the right, and 0 gives both sides
    // about 0.707.
    const double angle = (pan + 1.0) * 0.25 * PI;
    AddStereo(frame, value * std::cos(angle), value * std::sin(angle));
}

void LoopBuffer::AddStereo(size_t frame, double left, double right) {
    const size_t at = frame % left_.size();
    left_[at] += left;
    right_[at] += right;
}

void LoopBuffer::Mix(const LoopBuffer& other, double gain) {
    for (size_t i = 0; i < left_.size(); ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

} // namespace music
