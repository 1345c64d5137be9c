// The benchmarks' command lines: each option named in a table with the
// variable its value goes to.
#pragma once

#include <initializer_list>

namespace bench {

struct Option {
    Option(const char* name, int* value) : name(name), whole(value) {}
    Option(const char* name, double* value) : name(name), number(value) {}
    Option(const char* name, const char** value) : name(name), text(value) {}
    // An option with no value: sets the flag.
    Option(const char* name, bool* flag) : name(name), flag(flag) {}

    const char* name;
    int* whole = nullptr;
    double* number = nullptr;
    const char** text = nullptr;
    bool* flag = nullptr;
};

// Reads argv[1..argc - 1] into the options' variables; false on an option not
// in the table or one whose value is missing.
bool ParseOptions(int argc, char** argv, std::initializer_list<Option> options);

} // namespace bench
