// How late a sleep on CLOCK_MONOTONIC wakes after its deadline on this
// machine: the stretch the frame wait must leave to its spin.
#pragma once

namespace bench {

// Sleeps `count` times for about a frame and prints the overshoot's
// distribution in microseconds.
void MeasureSleepOvershoot(int count);

} // namespace bench
