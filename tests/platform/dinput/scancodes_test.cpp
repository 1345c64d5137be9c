// DirectInput scan codes of SDL keys.
#include "platform/dinput/dinput.h"
#include "platform/dinput/internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <string>

namespace {

uint8_t CodeOfName(const std::string& name) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    EXPECT_NE(key, SDL_SCANCODE_UNKNOWN) << name;
    return dinput::ScanCodeOf(key);
}

// Set-1 codes run along the rows of the board, so every key that types one
// character has the code of its place in its row.
TEST(DirectInputKeys, EveryPrintableKeyHasTheCodeOfItsPlaceOnTheBoard) {
    const std::pair<std::string, uint8_t> rows[] = {
        {"1234567890-=", 0x02},
        {"QWERTYUIOP[]", 0x10},
        {"ASDFGHJKL;'`", 0x1E},
        {"\\ZXCVBNM,./", 0x2B},
        {"#", 0x2B}, // the ISO key beside Enter sits where the US backslash is
    };
    size_t placed = 0;
    for (const auto& [row, first] : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(CodeOfName(row.substr(i, 1)), first + i) << row[i];
        placed += row.size();
    }
    size_t printable = 0;
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
        printable += std::strlen(SDL_GetScancodeName(static_cast<SDL_Scancode>(key))) == 1;
    EXPECT_EQ(placed, printable) << "a printable key missing from the rows";
    EXPECT_EQ(CodeOfName("Space"), 0x39);
}

// The keys that send an 0xE0 prefix read at their unprefixed code plus 0x80:
// the arrow and editing block shares its codes with the keypad's digits.
TEST(DirectInputKeys, TheKeypadRunsInOrderAndItsExtendedTwinsAre0x80Above) {
    const char* keypad[] = {"Keypad 7", "Keypad 8", "Keypad 9", "Keypad -", "Keypad 4",
                            "Keypad 5", "Keypad 6", "Keypad +", "Keypad 1", "Keypad 2",
                            "Keypad 3", "Keypad 0", "Keypad ."};
    for (size_t i = 0; i < std::size(keypad); ++i)
        EXPECT_EQ(CodeOfName(keypad[i]), 0x47 + i) << keypad[i];
    EXPECT_EQ(CodeOfName("Keypad *"), 0x37);

    const std::pair<const char*, const char*> twins[] = {
        {"Home", "Keypad 7"},        {"Up", "Keypad 8"},         {"PageUp", "Keypad 9"},
        {"Left", "Keypad 4"},        {"Right", "Keypad 6"},      {"End", "Keypad 1"},
        {"Down", "Keypad 2"},        {"PageDown", "Keypad 3"},   {"Insert", "Keypad 0"},
        {"Delete", "Keypad ."},      {"Keypad Enter", "Return"}, {"Keypad /", "/"},
        {"Right Ctrl", "Left Ctrl"}, {"Right Alt", "Left Alt"},  {"PrintScreen", "Keypad *"},
    };
    for (const auto& [extended, plain] : twins)
        EXPECT_EQ(CodeOfName(extended), CodeOfName(plain) | 0x80) << extended;
}

TEST(DirectInputKeys, FunctionKeysToF15AndTheKeysAroundThem) {
    for (int n = 1; n <= 24; ++n) {
        const int expected = n <= 10 ? 0x3A + n : n <= 12 ? 0x4C + n : n <= 15 ? 0x57 + n : 0;
        EXPECT_EQ(CodeOfName("F" + std::to_string(n)), expected) << "F" << n;
    }
    const std::pair<const char*, uint8_t> keys[] = {
        {"Escape", 0x01},    {"Backspace", 0x0E},  {"Tab", 0x0F},         {"Return", 0x1C},
        {"Left Ctrl", 0x1D}, {"Left Shift", 0x2A}, {"Right Shift", 0x36}, {"Left Alt", 0x38},
        {"CapsLock", 0x3A},  {"Numlock", 0x45},    {"ScrollLock", 0x46},  {"Left GUI", 0xDB},
    };
    for (const auto& [name, code] : keys)
        EXPECT_EQ(CodeOfName(name), code) << name;
}

// Every key of a full PC board, its US and ISO keys together, reads
// somewhere; SDL's unknown key and a code past SDL's range read nowhere.
TEST(DirectInputKeys, EveryKeyOfAPcBoardHasACode) {
    std::vector<SDL_Scancode> board;
    for (int key = SDL_SCANCODE_A; key <= SDL_SCANCODE_APPLICATION; ++key)
        board.push_back(static_cast<SDL_Scancode>(key));
    for (int key = SDL_SCANCODE_LCTRL; key <= SDL_SCANCODE_RGUI; ++key)
        board.push_back(static_cast<SDL_Scancode>(key));
    for (SDL_Scancode key : board)
        EXPECT_NE(dinput::ScanCodeOf(key), 0) << SDL_GetScancodeName(key);
    EXPECT_EQ(dinput::ScanCodeOf(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(dinput::ScanCodeOf(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), 0);
}

TEST(DirectInputKeys, NoTwoKeysShareACodeExceptTheKnownPairs) {
    const std::map<uint8_t, int> shared = {
        {DIK_BACKSLASH, 2}, {DIK_SYSRQ, 2}, {DIK_MUTE, 2}, {DIK_WEBSTOP, 2}};
    std::map<uint8_t, int> users;
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key)
        if (const uint8_t code = dinput::ScanCodeOf(static_cast<SDL_Scancode>(key)))
            ++users[code];
    for (const auto& [code, count] : users) {
        const auto expected = shared.find(code);
        EXPECT_EQ(count, expected == shared.end() ? 1 : expected->second) << int(code);
    }
}

} // namespace
