// Built into every program of a sanitizer build, so that ctest, the end-to-end
// scripts and the fuzzers all run with the same settings and no environment
// of their own.

#include <cstdlib>

// Leaks are reported, and a stack is printed with each undefined-behaviour
// finding. The runtime's own __tls_get_addr hook stays off: this release's
// takes a dynamic TLS block that starts 16 bytes into a page for one with an
// old glibc header in front and reads it, which crashes the leak check at exit
// whenever the main thread's block for libLLVM (Mesa's llvmpipe) lands there,
// depending only on the memory layout. Leaks are still found without it, TLS
// included, through each thread's TLS table.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:intercept_tls_get_addr=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Memory that third-party libraries keep until the process ends: D-Bus (SDL's
// session bus connection), Mesa's software driver and fontconfig's caches,
// none of which the game may release itself. Only libraries outside this
// repository belong here: a leak in the game's own code is always a finding.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n"
           "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Without a session bus, libdbus, which SDL starts with its video, forks a
// child to launch one while the pictures decode on their own thread. This
// sanitizer runtime's allocator is not safe across fork: when that thread
// holds the allocator's lock at that moment, the child blocks before it can
// exec, and the game waits on it for ever. So sanitizer builds never launch a
// bus: an address of no known type makes libdbus give up at once. A session
// bus the environment names is used as before.
namespace {
struct NoSessionBusLaunch {
    NoSessionBusLaunch() { setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0); }
};
const NoSessionBusLaunch NO_SESSION_BUS_LAUNCH;
} // namespace
