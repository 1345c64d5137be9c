/*
 * Clock reads and sample statistics for the benchmarks. NowMs timestamps intervals, LoadAverage
 * reports how busy the machine was, and Summarise reduces a vector of interval samples to its
 * median, 99th percentile and mean.
 */
#include "tools/bench/timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <time.h>

namespace bench {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string LoadAverage() {
    char text[128] = "?";
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(text, sizeof text, f))
            std::strcpy(text, "?");
        std::fclose(f);
    }
    // Cuts the trailing newline. When there is none, strcspn returns the length, so the write
    // lands on the terminator already there.
    text[std::strcspn(text, "\n")] = '\0';
    return text;
}

Summary Summarise(std::vector<double>& samples) {
    if (samples.empty())
        return {0.0, 0.0, 0.0};
    std::sort(samples.begin(), samples.end());
    // Nearest rank: the smallest sample with at least p of them at or below it.
    auto rank = [&](double p) {
        const size_t n = samples.size();
        const size_t k = static_cast<size_t>(std::ceil(p * static_cast<double>(n)));
        // With 10 samples, p = 0.5 picks the 5th smallest, not an average of the middle two, and p
        // = 0.99 picks the largest.
        return samples[std::min(n, std::max<size_t>(k, 1)) - 1];
    };
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    return {rank(0.5), rank(0.99), sum / static_cast<double>(samples.size())};
}

} // namespace bench
