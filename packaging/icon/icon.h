// The game's desktop icon: the ball's surface picture wrapped on a lit sphere, seen as a disc.
#pragma once

#include "tools/png/png_file.h"

// A picture of 8-bit RGBA, as a PNG file reads.
using IconPicture = PngImage;

// Paints a size x size picture, transparent around the disc. An empty texture gives the
// ball a plain colour, so an icon can be made before the game's pictures exist.
IconPicture PaintBallIcon(const IconPicture& texture, int size);
