// A picture read back from its PNG file, for the checks and the contact sheet.
#pragma once

#include "tools/png/png_file.h"

struct Image : PngImage {
    uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};
