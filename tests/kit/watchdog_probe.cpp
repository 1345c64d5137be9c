// A test program that stalls on purpose, for the check that the watchdog
// built into every test program reports a stall with the stacks of its
// threads and ends it.
#include <chrono>
#include <thread>

namespace {

[[gnu::noinline]] void StallForTheWatchdog() {
    std::this_thread::sleep_for(std::chrono::seconds(120));
}

} // namespace

int main() {
    StallForTheWatchdog();
    return 0;
}
