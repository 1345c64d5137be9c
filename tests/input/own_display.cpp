/*
 * Starts a private Xvfb server in the constructor, points DISPLAY at it, and stops it in the
 * destructor. Start-up failures are recorded in error_, and DISPLAY is left unchanged in that
 * case.
 */
#include "tests/input/own_display.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How long each wait for one more byte of the display number may take before start-up counts as
// failed.
constexpr int START_TIMEOUT_MS = 10000;

} // namespace

OwnDisplay::OwnDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "pipe failed";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // Xvfb writes its display number to the pipe once it accepts clients.
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1024x768x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the atexit handlers and stream flushes
        // copied from the parent.
        _exit(127);
    }
    // The parent drops its write end so that the read below sees end of file if Xvfb exits without
    // writing.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        error_ = "fork failed";
        return;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    // Several things stop the loop with c not a newline: a timeout, end of file or a read error.
    // The check below then rejects the partial number.
    while (poll(&wait, 1, START_TIMEOUT_MS) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty() || c != '\n') {
        error_ = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}
