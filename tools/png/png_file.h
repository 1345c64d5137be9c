// PNG files of 8-bit pixels through libpng's simplified interface: the one
// PNG reader and writer of the generators, the town checker and the icon
// painter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
    int width = 0, height = 0;
    bool hasAlpha = false;     // the file carries an alpha channel
    std::vector<uint8_t> rgba; // always 4 bytes a pixel, rows top to bottom
};

// Reads any PNG as 8-bit RGBA. False when the file is missing or not a valid PNG.
bool ReadPng(const std::string& path, PngImage& image);

// Writes 8-bit RGB (3 bytes a pixel) or RGBA rows, top row first, with no
// time stamp, so the same pixels always give the same bytes. False on failure.
bool WritePng(const std::string& path, int width, int height, bool withAlpha,
              const uint8_t* pixels);
