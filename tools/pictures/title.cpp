// The title's letter blocks: a bright toy-block face with a bevelled rim and one big capital,
// readable both on the 5-unit blocks in the title scene and in the flat title overlay, where the
// square picture is drawn 13.3 wide and 10 high.
#include "facade.h"
#include "painters.h"
#include "palette.h"
#include "text.h"

#include <cstring>
#include <string>

namespace {

Rgba BlockColour(char letter) {
    static const char order[] = "PELGSOARVDUIN";
    static const Rgba colours[] = {pal::RED,  pal::ORANGE, pal::YELLOW,  pal::GREEN,    pal::TEAL,
                                   pal::BLUE, pal::PURPLE, pal::MAGENTA, Hex(0x2E9E5B), pal::ORANGE,
                                   pal::RED,  pal::BLUE,   pal::PURPLE};
    const char* at = std::strchr(order, letter);
    return at ? colours[at - order] : pal::GREY;
}

} // namespace

void PaintLetter(Canvas& c, char letter) {
    Rgba face = BlockColour(letter);
    constexpr double RIM = 0.25, BEVEL = 1.0, SIZE = 10.0;
    c.FillAll([](double, double) { return pal::INK; });
    double a = RIM, b = SIZE - RIM, i0 = RIM + BEVEL, i1 = SIZE - RIM - BEVEL;
    c.Fill(Polygon({{a, a}, {b, a}, {i1, i0}, {i0, i0}}), Shade(face, 1.35f));
    c.Fill(Polygon({{a, a}, {i0, i0}, {i0, i1}, {a, b}}), Shade(face, 1.2f));
    c.Fill(Polygon({{b, a}, {b, b}, {i1, i1}, {i1, i0}}), Shade(face, 0.78f));
    c.Fill(Polygon({{a, b}, {i0, i1}, {i1, i1}, {b, b}}), Shade(face, 0.65f));
    c.Fill(Rect(i0, i0, i1, i1), [&](double, double y) {
        return Shade(face, float(1.08 - 0.14 * (y - i0) / (i1 - i0)));
    });
    std::string text(1, letter);
    Box box{i0 + 0.5, i0 + 0.7, i1 - 0.5, i1 - 0.7};
    TextStyle style{Face::BOOKMAN, 9.0};
    Mask m = TextInBox(c, style, text, box);
    double kx = c.PixelsPerUnitX(), ky = c.PixelsPerUnitY();
    c.FillMask(m.Dilated(0.3 * kx, 0.3 * ky).Shifted(int(0.3 * kx), int(0.35 * ky)),
               pal::Shadow(0.45f));
    c.FillMask(m.Dilated(0.28 * kx, 0.28 * ky), pal::INK);
    c.FillMask(m, pal::WHITE);
}
