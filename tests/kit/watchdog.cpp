// Built into every test program. A case still running shortly before its time
// limit prints the stacks of all its threads and aborts, so that a rare hang
// leaves evidence in the log instead of a bare timeout.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

void PrintStacksAndAbort(long seconds) {
    std::fprintf(stderr, "\n*** still running after %ld s: the stacks of its threads follow\n",
                 seconds);
    std::fflush(stderr);
    // gdb attaches from a child; the parent allows it explicitly where ptrace
    // is limited to descendants.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string command = "timeout -k 5 60 gdb -q -batch -p " + std::to_string(getpid()) +
                                " -ex 'thread apply all bt' 1>&2 2>/dev/null </dev/null"
                                " || echo '(gdb could not print them)' >&2";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "(no stacks)\n");
    std::fflush(stderr);
    std::abort();
}

struct Watchdog {
    Watchdog() {
        const char* limit = std::getenv("PELEGESO_TEST_WATCHDOG");
        const long seconds = limit ? std::strtol(limit, nullptr, 10) : 0;
        if (seconds <= 0)
            return;
        std::thread([seconds] {
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            PrintStacksAndAbort(seconds);
        }).detach();
    }
};

const Watchdog WATCHDOG;

} // namespace
