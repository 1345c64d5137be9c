// Signs and the town flag. The town is Vesldur; its mayor is Ida Plumtree; the hotel is the
// Hotel Marigold and the big billboard advertises the pizza place, Zoze Variz.
#include "emblems.h"
#include "facade.h"
#include "painters.h"
#include "palette.h"
#include "text.h"

#include <cmath>

namespace {

// A wooden post standing on the picture's bottom edge.
void DrawPost(Canvas& c, double x, double top, double width) {
    // The post runs from its top down to the canvas's bottom edge. The ink copy grown by 15% of
    // the width is filled first, so only a rim of it shows around the brown.
    Shape post = Rect(x - width / 2, top, x + width / 2, c.UnitsHigh());
    c.Fill(post.Grown(width * 0.15), pal::INK);
    c.Fill(post, pal::BROWN);
    // The right part of the post, from 0.1 to 0.5 of its width past the centre, is darkened to
    // shade it.
    c.Fill(Rect(x + width * 0.1, top, x + width / 2, c.UnitsHigh()), pal::DARK_BROWN);
}

// A board with a border; returns the inner area left for lettering.
Box DrawBoard(Canvas& c, Box b, Rgba board, Rgba border, double borderWidth) {
    Shape s = Rect(b.x0, b.y0, b.x1, b.y1, borderWidth * 1.5);
    // The layers are painted in order: the ink rim, then the border, then the board shrunk by the
    // border width, each covering the middle of the last.
    c.Fill(s.Grown(borderWidth * 0.35), pal::INK);
    c.Fill(s, border);
    c.Fill(s.Grown(-borderWidth), board);
    // The margin is 1.6 times the border width. For the hotel's 0.18 border that is 0.288, giving
    // an inner box of {0.488, 0.688, 5.512, 4.012}.
    double m = borderWidth * 1.6;
    return {b.x0 + m, b.y0 + m, b.x1 - m, b.y1 - m};
}

} // namespace

void PaintHotelSign(Canvas& c) {
    // The posts are drawn before the board, so their tops at 3.0 sit hidden behind it. The board
    // reaches down to 4.3.
    DrawPost(c, 1.2, 3.0, 0.4);
    DrawPost(c, 4.8, 3.0, 0.4);
    Box in = DrawBoard(c, {0.2, 0.4, 5.8, 4.3}, Hex(0x8E1F2C), pal::GOLD, 0.18);
    for (double x : {2.2, 3.0, 3.8})
        c.Fill(Star(x, in.y0 + 0.3, 0.3, 0.13, 5), pal::YELLOW);
    // The lettering rows are placed relative to the inner box, so moving the board moves the text
    // with it.
    DrawText(c, {Face::SERIF, 1.4, 0.12}, "HOTEL", {in.x0, in.y0 + 0.7, in.x1, in.y0 + 1.6},
             pal::YELLOW);
    DrawText(c, {Face::SERIF, 1.0, 0.05}, "MARIGOLD", {in.x0, in.y0 + 1.85, in.x1, in.y0 + 2.55},
             pal::WHITE);
    // The arrow points right: a shaft from 3.45 to 3.75 high, and a head whose tip is at (4.5,
    // 3.6).
    Shape arrow = Polygon(
        {{1.6, 3.45}, {3.8, 3.45}, {3.8, 3.2}, {4.5, 3.6}, {3.8, 4.0}, {3.8, 3.75}, {1.6, 3.75}});
    c.Fill(arrow, pal::YELLOW);
}

void PaintBigSign(Canvas& c) {
    // The legs are at 2.5 and 11.5. The x < 7 test sends each brace toward the centre: the left
    // leg's brace runs to +1.3, the right leg's to −1.3.
    for (double x : {2.5, 11.5}) {
        Shape leg = Rect(x - 0.2, 4.5, x + 0.2, 7.0);
        c.Fill(leg.Grown(0.06), pal::INK);
        c.Fill(leg, Hex(0x6F7780));
        c.Fill(Line({x, 6.3}, {x + (x < 7 ? 1.3 : -1.3), 5.0}, 0.14), Hex(0x6F7780));
    }
    // The margin is 0.352, giving an inner box of {0.652, 0.652, 13.348, 4.748}.
    Box in = DrawBoard(c, {0.3, 0.3, 13.7, 5.1}, pal::CREAM, pal::DARK_RED, 0.22);
    // The green strip runs from 3.752 to 4.848 and spills 0.1 past the inner box on three sides,
    // over the border.
    c.Fill(Rect(in.x0 - 0.1, in.y0 + 3.1, in.x1 + 0.1, in.y1 + 0.1), pal::GREEN);
    DrawPizza(c, 2.4, 2.6, 1.7);
    // The text boxes start at x = 4.6 to keep clear of the pizza on the left.
    DrawText(c, {Face::SERIF_ITALIC, 2.2}, "Zoze Variz", {4.6, in.y0 + 0.15, in.x1 - 0.2, 2.3},
             pal::DARK_RED, pal::WHITE, 0.08);
    DrawText(c, {Face::SANS, 0.8, 0.02}, "THE BEST PIZZA IN VESLDUR", {4.6, 2.5, in.x1 - 0.2, 3.2},
             pal::INK);
    // This line is lettered in white on the green strip, from 3.952 to 4.648.
    DrawText(c, {Face::SANS, 0.8, 0.05}, "HOT - FRESH - ROUND!",
             {4.6, in.y0 + 3.3, in.x1, in.y1 - 0.1}, pal::WHITE);
}

void PaintMayorSign(Canvas& c) {
    DrawPost(c, 3.5, 4.5, 0.5);
    // The margin is 0.32, giving an inner box of {0.52, 0.62, 6.48, 4.88}. The post's top at 4.5
    // is hidden behind the board.
    Box in = DrawBoard(c, {0.2, 0.3, 6.8, 5.2}, pal::WHITE, pal::NAVY, 0.2);
    // The navy header band spans 0.57 to 1.37, and the first line of lettering sits inside it.
    c.Fill(Rect(in.x0 - 0.05, in.y0 - 0.05, in.x1 + 0.05, in.y0 + 0.75), pal::NAVY);
    DrawText(c, {Face::SANS, 0.6, 0.08}, "FROM THE MAYOR", {in.x0, in.y0 + 0.1, in.x1, in.y0 + 0.6},
             pal::YELLOW);
    DrawText(c, {Face::SERIF, 1.0}, "Welcome to", {in.x0, in.y0 + 0.95, in.x1, in.y0 + 1.6},
             pal::INK);
    DrawText(c, {Face::SERIF, 1.4, 0.05}, "VESLDUR!", {in.x0, in.y0 + 1.75, in.x1, in.y0 + 2.55},
             pal::RED);
    DrawText(c, {Face::SANS, 0.5}, "Roll gently and", {in.x0, in.y0 + 2.75, in.x1, in.y0 + 3.15},
             pal::INK);
    DrawText(c, {Face::SANS, 0.5}, "keep our town tidy.", {in.x0, in.y0 + 3.3, in.x1, in.y0 + 3.7},
             pal::INK);
    DrawText(c, {Face::CHANCERY, 0.9}, "Mayor Ida Plumtree",
             {in.x0 + 0.6, in.y0 + 3.8, in.x1, in.y1}, pal::NAVY);
}

void PaintSmallSign(Canvas& c) {
    DrawPost(c, 1.5, 1.6, 0.3);
    // The margin is 0.192, so the inner box is {0.342, 0.392, 2.658, 1.758}. The two words split
    // it with a gap of 0.13.
    Box in = DrawBoard(c, {0.15, 0.2, 2.85, 1.95}, pal::WHITE, pal::RED, 0.12);
    DrawText(c, {Face::SANS, 0.7, 0.05}, "NO", {in.x0, in.y0, in.x1, in.y0 + 0.55}, pal::RED);
    DrawText(c, {Face::SANS, 0.7, 0.05}, "LITTER", {in.x0, in.y0 + 0.68, in.x1, in.y1}, pal::INK);
}

void PaintTownFlag(Canvas& c) {
    constexpr double POLE = 0.8, X0 = 1.0, X1 = 6.9, TOP = 0.9, BOTTOM = 4.9;
    // The wave is 0 at X0 with an amplitude of 0.22. The outline, the colour split and the ball
    // all use it, so they move together.
    auto wave = [](double x) { return 0.22 * std::sin((x - X0) * 1.25); };
    std::vector<Point> outline;
    // The polygon takes 25 points along the top edge and then 25 back along the bottom in reverse,
    // so the outline does not cross itself.
    for (int i = 0; i <= 24; ++i) {
        double x = X0 + (X1 - X0) * i / 24;
        outline.push_back({x, TOP + wave(x)});
    }
    for (int i = 24; i >= 0; --i) {
        double x = X0 + (X1 - X0) * i / 24;
        outline.push_back({x, BOTTOM + wave(x)});
    }
    Shape flag = Polygon(outline);
    Shape pole = Rect(POLE - 0.14, 0.6, POLE + 0.14, 11.4);
    Shape base = Rect(POLE - 0.6, 11.3, POLE + 0.6, 12.0, 0.1);
    // Outlining the union of pole, base and knob draws no ink lines where those parts overlap.
    c.Fill(Unite({pole, base, Circle(POLE, 0.5, 0.3)}).Grown(0.07), pal::INK);
    c.Fill(pole, Hex(0xC9CED4));
    c.Fill(Rect(POLE + 0.02, 0.6, POLE + 0.14, 11.4), Hex(0x8D97A1));
    c.Fill(Circle(POLE, 0.5, 0.3), pal::GOLD);
    c.Fill(base, Hex(0xB9B2A6));
    // The flag's outline is drawn after the pole, so it sits over the pole's edge next to X0.
    c.Fill(flag.Grown(0.07), pal::INK);
    c.Fill(flag, [&](double x, double y) {
        // band runs from 0 at the wavy top edge to 1 at the wavy bottom edge. At x = X0 the switch
        // to yellow falls at y = 0.9 + 0.72 × 4 = 3.78.
        double band = (y - TOP - wave(x)) / (BOTTOM - TOP);
        Rgba col = band > 0.72 ? pal::YELLOW : pal::BLUE;
        // The brightness follows the cosine, the slope of the sine wave, so the shade varies
        // between 0.9 and 1.1 along the flag.
        return Shade(col, float(1.0 + 0.1 * std::cos((x - X0) * 1.25)));
    });
    double mid = (X0 + X1) / 2;
    // The ball is centred at x = 3.95 and rides the wave at that point.
    Shape ball = Circle(mid, 2.1 + wave(mid), 0.85);
    c.Fill(ball.Grown(0.08), pal::INK);
    c.Fill(ball, [&](double x, double) {
        // The stripes are 0.34 wide, counted from the ball's left edge, so the diameter of 1.7
        // holds five of them.
        int seg = int(std::floor((x - (mid - 0.85)) / 0.34));
        static const Rgba colours[] = {pal::RED, pal::YELLOW, pal::GREEN, pal::WHITE, pal::ORANGE};
        return colours[seg % 5];
    });
    DrawText(c, {Face::SANS, 1.0, 0.1}, "VESLDUR", {X0 + 0.4, 3.15, X1 - 0.4, 3.95}, pal::WHITE,
             pal::NAVY, 0.05);
}
