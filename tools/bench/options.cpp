/*
 * For each argument, searches the table for its name, and the last matching entry wins. A flag
 * option takes no value. Any other option consumes the next argument, converted by whichever
 * pointer is set: atoi, atof or the text kept as is. A repeated option keeps its last value.
 */
#include "tools/bench/options.h"

#include <cstdlib>
#include <cstring>

namespace bench {

bool ParseOptions(int argc, char** argv, std::initializer_list<Option> options) {
    for (int i = 1; i < argc; ++i) {
        const Option* found = nullptr;
        for (const Option& option : options)
            if (!std::strcmp(argv[i], option.name))
                found = &option;
        if (!found)
            return false;
        if (found->flag) {
            *found->flag = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (found->whole)
            *found->whole = std::atoi(value);
        else if (found->number)
            *found->number = std::atof(value);
        else
            *found->text = value;
    }
    return true;
}

} // namespace bench
