#include "platform/seam.h"
#include "platform/win32/win32.h"

#include <cerrno>
#include <time.h>

namespace {

constexpr int64_t NS_PER_MS = 1000000;
constexpr int64_t NS_PER_SECOND = 1000000000;

// How long before the tick is due the sleep ends: longer than a sleep on
// CLOCK_MONOTONIC overshoots its deadline on an idle 2-core machine (the
// pacing benchmark's --sleep-overshoot measures it), so the caller's spin
// on the tick count, not the sleep, decides when the frame ends.
constexpr int64_t SPIN_NS = 500000;

int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * NS_PER_SECOND + now.tv_nsec;
}

} // namespace

DWORD GetTickCount() {
    seam::WatchClock();
    if (seam::HasTickSource())
        return seam::Ticks();
    // Milliseconds since the system started, wrapping at 2^32.
    return static_cast<DWORD>(MonotonicNs() / NS_PER_MS);
}

void SleepTicksSince(DWORD start, DWORD ms) {
    seam::WatchClock();
    // Scripted time never passes by sleeping.
    if (seam::Enter("SleepTicksSince") || seam::HasTickSource())
        return;
    const int64_t now = MonotonicNs();
    const int64_t nowMs = now / NS_PER_MS;
    // The unsigned difference, as the caller's test, survives a tick wrap.
    const DWORD passed = static_cast<DWORD>(nowMs) - start;
    if (passed >= ms)
        return;
    // The tick count reaches start + ms at this whole millisecond.
    const int64_t due = (nowMs + (ms - passed)) * NS_PER_MS - SPIN_NS;
    if (due <= now)
        return;
    const timespec until{static_cast<time_t>(due / NS_PER_SECOND),
                         static_cast<long>(due % NS_PER_SECOND)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}
