// Built into every test program. A case still running shortly before its time
// limit prints the stacks of all its threads and aborts, so that a rare hang
// leaves evidence in the log instead of a bare timeout.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Nothing here takes a lock that the stalled threads may hold: the message is
// written straight to the descriptor, and gdb is started without fork, whose
// sanitizer interceptor waits for the allocator.
void PrintStacksAndAbort(long seconds) {
    char message[96];
    const int length = std::snprintf(
        message, sizeof message,
        "\n*** still running after %ld s: the stacks of its threads follow\n", seconds);
    if (length > 0 && write(STDERR_FILENO, message, static_cast<size_t>(length)) < 0)
        std::abort();
    // gdb attaches from a child; the parent allows it explicitly where ptrace
    // is limited to descendants.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string pid = std::to_string(getpid());
    const char* const argv[] = {"timeout",
                                "-k",
                                "5",
                                "60",
                                "gdb",
                                "-q",
                                "-batch",
                                "-p",
                                pid.c_str(),
                                "-ex",
                                "thread apply all bt",
                                nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    if (posix_spawnp(&child, "timeout", &actions, nullptr, const_cast<char* const*>(argv),
                     environ) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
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
