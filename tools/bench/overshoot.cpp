/*
 * Sleeps `count` times until an absolute CLOCK_MONOTONIC deadline 8 ms ahead, and measures in
 * microseconds how late each wake-up is. It counts wake-ups later than the 500 us spin and prints
 * a summary.
 */
#include "tools/bench/overshoot.h"

#include "tools/bench/timing.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <time.h>
#include <vector>

namespace bench {
namespace {

// About what the frame wait sleeps in the title overlay.
constexpr int64_t SLEEP_NS = 8000000;
// The stretch the frame wait leaves to its spin (platform/win32/ticks.cpp).
constexpr double SPIN_US = 500.0;

int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

void MeasureSleepOvershoot(int count) {
    std::vector<double> lateUs;
    lateUs.reserve(static_cast<size_t>(count));
    int beyondSpin = 0;
    for (int i = 0; i < count; ++i) {
        const int64_t due = MonotonicNs() + SLEEP_NS;
        // Splits the deadline: 5,123,456,789 ns becomes 5 s and 123,456,789 ns.
        const timespec until{static_cast<time_t>(due / 1000000000),
                             static_cast<long>(due % 1000000000)};
        // clock_nanosleep returns the error number itself. Because the deadline is absolute,
        // retrying after EINTR does not lengthen the sleep.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
        const double late = static_cast<double>(MonotonicNs() - due) / 1000.0;
        // A wake-up 620 us late counts as beyond the spin.
        beyondSpin += late > SPIN_US;
        lateUs.push_back(late);
    }
    const Summary s = Summarise(lateUs);
    std::printf("sleep overshoot over %d sleeps of %.0f ms, in us: median %.0f, mean %.0f, "
                "p99 %.0f, max %.0f; %d (%.2f%%) later than the %.0f us spin\n",
                count, static_cast<double>(SLEEP_NS) / 1e6, s.median, s.mean, s.p99, lateUs.back(),
                beyondSpin, 100.0 * beyondSpin / count, SPIN_US);
}

} // namespace bench
