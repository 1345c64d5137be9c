/*
 * Prints the late-scene results as a Markdown table, two rows per scene (literal, then fast), with
 * median / 99th percentile cells. It then prints one line per scene checking the fast path's
 * swap-to-swap p99 against the 12.5 ms target.
 */
#include "tools/bench/late_report.h"

#include <cstdio>

namespace bench {
namespace {

// The pacing's 12 ms frame plus the half millisecond its tick check may run over.
constexpr double INTERVAL_P99_TARGET_MS = 12.5;

// One table cell, closed by its column separator.
void Cell(const Summary& s) {
    std::printf(" %.2f / %.2f |", s.median, s.p99);
}

} // namespace

void PrintLateTable(const std::vector<LateResult>& results) {
    // Without late scenes (no route, or a scene filter that picks none of them), nothing at all is
    // printed.
    if (results.empty())
        return;
    std::printf("\nlate game along the town checker's route, paced loop under the real clock; "
                "ms, median / 99th percentile\n\n");
    std::printf("| Scene (route frame, weight, props carried) | path | swap to swap | swap wait "
                "| work before the wait | CPU a frame | fps |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const LateResult& r : results) {
        // Only the literal row carries the scene label; the fast row leaves that cell empty.
        for (int p = LITERAL; p <= FAST; ++p) {
            if (p == LITERAL)
                std::printf("| %s (%d, %.1f, %d) |", r.name, r.point.frames,
                            static_cast<double>(r.point.weight), r.point.carried);
            else
                std::printf("| |");
            std::printf(" %s |", p == LITERAL ? "literal" : "fast");
            Cell(r.interval[p]);
            Cell(r.swapWait[p]);
            Cell(r.work[p]);
            std::printf(" %.2f | %.1f |\n", r.cpuMs[p], r.fps[p]);
        }
    }
    std::printf("\nfast path, 99th percentile of swap to swap at most %.1f ms:\n",
                INTERVAL_P99_TARGET_MS);
    // A fast p99 of 12.40 prints yes, and 12.60 prints NO; the literal p99 is shown beside it for
    // comparison.
    for (const LateResult& r : results)
        std::printf("%-16s | %s (%.2f ms; literal %.2f ms)\n", r.name,
                    r.interval[FAST].p99 <= INTERVAL_P99_TARGET_MS ? "yes" : "NO",
                    r.interval[FAST].p99, r.interval[LITERAL].p99);
}

} // namespace bench
