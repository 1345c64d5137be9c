// The pacing benchmark: what the frame wait and the inactive loop cost in
// CPU, with the old spin and with the sleeping wait taking turns in one run,
// in the title overlay, early play and with the window minimised.
#pragma once

namespace bench {

// The option that selects this benchmark; the options after it are its own.
constexpr const char* PACING_OPTION = "--pacing";

// Runs the benchmark with the options that follow PACING_OPTION; returns the
// exit status.
int RunPacing(int argc, char** argv);

} // namespace bench
