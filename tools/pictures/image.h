// A picture read back from its PNG file, for the checks and the contact sheet.
#pragma once

#include "tools/png/png_file.h"

struct Image : PngImage {
    uint8_t Alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};
