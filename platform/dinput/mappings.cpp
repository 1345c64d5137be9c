#include "platform/dinput/internal.h"

#include <string>
#include <sys/stat.h>

namespace dinput {
namespace {

// Only a regular file is read: a folder has nothing to give, and a pipe or a
// device could hold the game up.
void AddMappingsFrom(const std::string& path) {
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    SDL_GameControllerAddMappingsFromFile(path.c_str());
}

std::string HintOrEmpty(const char* name) {
    const char* value = SDL_GetHint(name);
    return value ? value : "";
}

} // namespace

// Departure: controller mappings are read from a gamecontrollerdb.txt beside
// the program and from a file the SDL_GAMECONTROLLERCONFIG variable names, so
// a player can describe a controller SDL does not know.
void LoadControllerMappings(const char* programFolder) {
    if (programFolder)
        AddMappingsFrom(std::string(programFolder) + "gamecontrollerdb.txt");
    // SDL has read this file already; read again, it wins over the one above.
    AddMappingsFrom(HintOrEmpty(SDL_HINT_GAMECONTROLLERCONFIG_FILE));
    // SDL takes this variable's value as mapping lines; a file name is ours.
    AddMappingsFrom(HintOrEmpty(SDL_HINT_GAMECONTROLLERCONFIG));
}

} // namespace dinput
