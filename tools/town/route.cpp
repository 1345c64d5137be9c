/*
 * Saves and loads routes as text, one frame per line, with the codes of a frame separated by
 * spaces. IsStep and IsPlayerCode classify a code by its range among the DIR_ constants. ReadRoute
 * reports each token that is not a plain decimal player code, together with its line, and drops
 * only that token, so the rest of the line is kept.
 */
#include "tools/town/route.h"

#include "camera/camera.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

bool IsPlayerCode(int code) {
    return IsStep(code) || (code >= DIR_ZOOM_OUT && code <= DIR_TURN_RIGHT);
}

} // namespace

bool IsStep(int code) {
    return code >= DIR_FORWARD && code <= DIR_BACKWARD_RIGHT;
}

bool WriteRoute(const std::string& path, const Route& route) {
    std::ofstream out(path);
    for (const std::vector<int>& codes : route) {
        for (size_t i = 0; i < codes.size(); ++i)
            out << (i ? " " : "") << codes[i];
        out << '\n';
    }
    // Reflects both opening and writing; a file that could not be created also yields false.
    return static_cast<bool>(out);
}

void ReadRoute(const std::string& path, Route& route, std::vector<Problem>& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back({-1, "route file " + path + " cannot be opened"});
        return;
    }
    // Cleared only after the open succeeds, so an unreadable file leaves the route as it was.
    route.clear();
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<int> codes;
        std::string word;
        while (words >> word) {
            char* end = nullptr;
            const long code = std::strtol(word.c_str(), &end, 10);
            // A nonzero *end means trailing characters, such as "3x", which strtol would otherwise
            // accept as 3.
            if (*end || !IsPlayerCode(static_cast<int>(code))) {
                // The current line is not yet pushed, so size()+1 gives its 1-based line number.
                problems.push_back({-1, "route line " + std::to_string(route.size() + 1) + ": '" +
                                            word + "' is not a code a player can issue"});
                continue;
            }
            codes.push_back(static_cast<int>(code));
        }
        // Blank or fully rejected lines still push an empty frame, so frame numbers keep matching
        // line numbers.
        route.push_back(std::move(codes));
    }
}
