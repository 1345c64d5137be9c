// Extra controller mappings: a gamecontrollerdb.txt beside the program and
// the files the SDL_GAMECONTROLLERCONFIG variables name. A joystick SDL has
// no mapping for becomes a game controller through one line; a file that is
// missing, empty or garbage changes nothing.
#include "platform/dinput/internal.h"
#include "tests/kit/kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

struct MappingCase {
    const char* name;
    const char* beside;       // gamecontrollerdb.txt beside the program; null: none
    const char* configFile;   // the file SDL_GAMECONTROLLERCONFIG names; null: unset
    const char* fileVariable; // the file SDL_GAMECONTROLLERCONFIG_FILE names; null: unset
    int start;                // the raw button Start is mapped to, -1: not a controller
};

void PrintTo(const MappingCase& c, std::ostream* out) {
    *out << c.name;
}

// "$7" in a file's text stands for the stick's mapping line with Start on
// raw button 7; "<folder>" makes a folder in the file's place.
const MappingCase CASES[] = {
    {"BesideTheProgram", "$7", nullptr, nullptr, 7},
    {"AmongOtherLinesAndComments", "# pads\nxx,garbage\n$7\n\n", nullptr, nullptr, 7},
    {"NoFileBesideAndAMissingOneNamed", nullptr, nullptr, nullptr, -1},
    {"EmptyFile", "", nullptr, nullptr, -1},
    {"GarbageText", "not a mapping\n,,,,\n:::\n", nullptr, nullptr, -1},
    {"GarbageBytes", "\x01\xff\xfe\x80,\x02\n\xc3", nullptr, nullptr, -1},
    {"AFolderInItsPlace", "<folder>", nullptr, nullptr, -1},
    {"NamedByConfig", nullptr, "$5", nullptr, 5},
    {"ConfigFileWinsOverTheOneBeside", "$7", nullptr, "$4", 4},
    {"ConfigWinsOverBoth", "$7", "$5", "$4", 5},
    {"GarbageNamedByBoth", nullptr, "\x01garbage", "garbage\n", -1},
};

class ControllerMappings : public ::testing::TestWithParam<MappingCase> {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // A name of its own per case: mappings added by an earlier case in
        // the same process do not fit it.
        name_ = std::string("Odd Stick ") + GetParam().name;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 4;
        desc.nbuttons = 8;
        desc.vendor_id = 0x4321;
        desc.product_id = 0x8765;
        desc.name = name_.c_str();
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index_, 0) << SDL_GetError();
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index_), guid, sizeof guid);
        guid_ = guid;
        folder_ = kit::TempDir() + "/";
    }
    void TearDown() override {
        unsetenv("SDL_GAMECONTROLLERCONFIG");
        unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
        if (index_ >= 0)
            SDL_JoystickDetachVirtual(index_);
    }

    // Writes the text at path, with "$N" turned into the stick's line.
    void Write(const std::string& path, const std::string& text) {
        if (text == "<folder>") {
            std::filesystem::create_directory(path);
            return;
        }
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '$' && i + 1 < text.size()) {
                out += guid_ + "," + name_ + ",a:b0,b:b1,start:b" + text[++i] +
                       ",leftx:a0,lefty:a1,rightx:a2,righty:a3,platform:Linux,";
            } else {
                out += text[i];
            }
        }
        std::ofstream(path, std::ios::binary) << out;
    }

    int StartButton() {
        if (!SDL_IsGameController(index_))
            return -1;
        SDL_GameController* controller = SDL_GameControllerOpen(index_);
        if (!controller)
            return -1;
        const SDL_GameControllerButtonBind bind =
            SDL_GameControllerGetBindForButton(controller, SDL_CONTROLLER_BUTTON_START);
        SDL_GameControllerClose(controller);
        return bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON ? bind.value.button : -1;
    }

    std::string name_, guid_, folder_;
    int index_ = -1;
};

TEST_P(ControllerMappings, AreReadOrPassedBy) {
    const MappingCase& c = GetParam();
    ASSERT_EQ(StartButton(), -1) << "SDL knows no mapping for the stick of its own";
    if (c.beside)
        Write(folder_ + "gamecontrollerdb.txt", c.beside);
    // A missing file for the config variable unless the case gives one.
    setenv("SDL_GAMECONTROLLERCONFIG", (folder_ + "config.txt").c_str(), 1);
    if (c.configFile)
        Write(folder_ + "config.txt", c.configFile);
    if (c.fileVariable) {
        Write(folder_ + "file.txt", c.fileVariable);
        setenv("SDL_GAMECONTROLLERCONFIG_FILE", (folder_ + "file.txt").c_str(), 1);
    }
    dinput::LoadControllerMappings(folder_.c_str());
    EXPECT_EQ(StartButton(), c.start);
}

INSTANTIATE_TEST_SUITE_P(Files, ControllerMappings, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<MappingCase>& info) {
                             return info.param.name;
                         });

} // namespace
