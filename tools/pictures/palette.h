// The town's colours: warm toy-box brights over soft pastels, shared by every picture so the
// town reads as one set.
#pragma once

#include "canvas.h"

namespace pal {
constexpr Rgba INK = Hex(0x2B2233);   // outlines and dark lettering
constexpr Rgba WHITE = Hex(0xFFFDF6); // warm white
constexpr Rgba CREAM = Hex(0xF6E7C1);
constexpr Rgba RED = Hex(0xE0403A);
constexpr Rgba DARK_RED = Hex(0xA3262E);
constexpr Rgba ORANGE = Hex(0xF28C28);
constexpr Rgba YELLOW = Hex(0xFFD23F);
constexpr Rgba GOLD = Hex(0xE2A93B);
constexpr Rgba GREEN = Hex(0x4DAA57);
constexpr Rgba DARK_GREEN = Hex(0x2E7542);
constexpr Rgba LEAF = Hex(0x5DBB4C);
constexpr Rgba TEAL = Hex(0x2BB3A8);
constexpr Rgba BLUE = Hex(0x3A7BD5);
constexpr Rgba NAVY = Hex(0x27406E);
constexpr Rgba PURPLE = Hex(0x7B4FB8);
constexpr Rgba PINK = Hex(0xF48FB1);
constexpr Rgba MAGENTA = Hex(0xE0457B);
constexpr Rgba BROWN = Hex(0x8A5A36);
constexpr Rgba DARK_BROWN = Hex(0x5C3A24);
constexpr Rgba GREY = Hex(0x9AA0A6);
constexpr Rgba GLASS_TOP = Hex(0xBFE8FA);
constexpr Rgba GLASS_BOTTOM = Hex(0x5E9FD0);
// Cast shadows and shading: a dark violet tint at the given strength.
constexpr Rgba Shadow(float alpha) {
    return Hex(0x1B1420, alpha);
}
} // namespace pal
