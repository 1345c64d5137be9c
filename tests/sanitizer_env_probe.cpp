// Prints the session bus address a program of this build starts with.
#include <cstdio>
#include <cstdlib>

int main() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::printf("bus address: %s\n", address ? address : "(none)");
    return 0;
}
