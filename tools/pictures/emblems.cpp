/*
 * Paints small emblems from shape primitives, each placed by a centre or corner and a single size.
 * Every offset, radius and outline width is a fraction of that size, so a drawing keeps its look
 * at any scale. Several of them draw a shadow, then an ink copy of the outer shape grown slightly
 * as the outline, then their layers from back to front.
 */
#include "emblems.h"

#include "facade.h"
#include "palette.h"

#include <cmath>
#include <vector>

void DrawPizza(Canvas& c, double cx, double cy, double r) {
    Shape crust = Circle(cx, cy, r);
    DrawShadow(c, crust, r * 0.08, r * 0.1);
    c.Fill(crust.Grown(r * 0.05), pal::INK);
    c.Fill(crust, Hex(0xE6A94A));
    c.Fill(Circle(cx, cy, r * 0.82), Hex(0xD9412C));
    // Blob and pepperoni entries are offsets as fractions of r, and each blob's third value is a
    // radius fraction. With r = 2 the first blob sits at (cx - 0.7, cy - 0.6) with radius 0.44.
    const double blobs[][3] = {{-0.35, -0.3, 0.22},
                               {0.3, -0.35, 0.2},
                               {0.05, 0.1, 0.25},
                               {-0.4, 0.3, 0.2},
                               {0.38, 0.32, 0.22}};
    for (auto& b : blobs)
        c.Fill(Circle(cx + b[0] * r, cy + b[1] * r, b[2] * r), Hex(0xFFE08A));
    const double pep[][2] = {{0, -0.5}, {-0.5, 0}, {0.52, 0}, {-0.1, 0.52}, {0.25, 0.15}};
    for (auto& p : pep) {
        c.Fill(Circle(cx + p[0] * r, cy + p[1] * r, r * 0.14), Hex(0x8E1F22));
        // A smaller, lighter circle shifted up and left on each slice gives it a highlight.
        c.Fill(Circle(cx + p[0] * r - r * 0.03, cy + p[1] * r - r * 0.03, r * 0.05), Hex(0xC04042));
    }
    c.Fill(Ellipse(cx - r * 0.15, cy - r * 0.15, r * 0.12, r * 0.06), pal::DARK_GREEN);
    c.Fill(Ellipse(cx + r * 0.2, cy + r * 0.45, r * 0.12, r * 0.06), pal::DARK_GREEN);
}

void DrawBurger(Canvas& c, double cx, double cy, double w) {
    double h = w * 0.8, x0 = cx - w / 2, x1 = cx + w / 2, top = cy - h / 2;
    // The burger is 0.8 w high. Its shadow and ink outline come from one union of dome and rounded
    // body, so the layers drawn on top share a single edge.
    Shape all = Unite(Ellipse(cx, top + h * 0.32, w / 2, h * 0.32),
                      Rect(x0, top + h * 0.3, x1, top + h, w * 0.12));
    DrawShadow(c, all, w * 0.05, w * 0.06);
    c.Fill(all.Grown(w * 0.03), pal::INK);
    Shape bunTop =
        Intersect(Ellipse(cx, top + h * 0.36, w / 2, h * 0.36), Rect(x0, top, x1, top + h * 0.36));
    c.Fill(bunTop, Hex(0xE8A23A));
    c.Fill(Ellipse(cx - w * 0.15, top + h * 0.12, w * 0.16, h * 0.06), Hex(0xF4C56E));
    const double seeds[][2] = {{-0.25, 0.15}, {0, 0.08}, {0.22, 0.14}, {-0.1, 0.24}, {0.12, 0.26}};
    for (auto& s : seeds)
        c.Fill(Ellipse(cx + s[0] * w, top + s[1] * h, w * 0.035, h * 0.025), pal::WHITE);
    std::vector<Point> lettuce;
    // Thirteen points alternate between 0.45 and 0.52 of the height to zigzag the lettuce's lower
    // edge. The two points pushed next close it along 0.38, slightly wider than the bun.
    for (int i = 0; i <= 12; ++i) {
        double x = x0 - w * 0.04 + (w * 1.08) * i / 12;
        lettuce.push_back({x, top + h * (i % 2 ? 0.52 : 0.45)});
    }
    lettuce.push_back({x1 + w * 0.04, top + h * 0.38});
    lettuce.push_back({x0 - w * 0.04, top + h * 0.38});
    c.Fill(Polygon(lettuce), Hex(0x6CC04A));
    // The cheese runs straight across at 0.48 and drips to a point at 0.7 in the middle.
    c.Fill(Polygon({{x0, top + h * 0.48},
                    {x1, top + h * 0.48},
                    {x1 - w * 0.05, top + h * 0.58},
                    {cx + w * 0.1, top + h * 0.58},
                    {cx, top + h * 0.7},
                    {cx - w * 0.08, top + h * 0.58},
                    {x0 + w * 0.05, top + h * 0.58}}),
           pal::YELLOW);
    c.Fill(Rect(x0 + w * 0.02, top + h * 0.58, x1 - w * 0.02, top + h * 0.78, h * 0.09),
           Hex(0x6B3A22));
    c.Fill(Rect(x0, top + h * 0.8, x1, top + h, h * 0.08), Hex(0xE0973A));
}

void DrawLoaf(Canvas& c, double cx, double cy, double w) {
    Shape loaf = Ellipse(cx, cy, w / 2, w * 0.28);
    c.Fill(loaf.Grown(w * 0.03), pal::DARK_BROWN);
    c.Fill(loaf, Hex(0xCF8B3E));
    c.Fill(Ellipse(cx - w * 0.08, cy - w * 0.1, w * 0.3, w * 0.1), Hex(0xE6AE62));
    for (int i = -1; i <= 1; ++i)
        c.Fill(Line({cx + i * w * 0.22 - w * 0.06, cy - w * 0.12},
                    {cx + i * w * 0.22 + w * 0.06, cy + w * 0.1}, w * 0.05),
               Hex(0xF2D29A));
}

void DrawCross(Canvas& c, double cx, double cy, double size, Rgba colour) {
    // Each arm is size long and a third of size thick, so size 3.8 gives arms about 1.27 thick.
    // The corner rounding is 0.3 of half that thickness.
    double a = size / 2, b = size / 6;
    Shape cross = Unite(Rect(cx - a, cy - b, cx + a, cy + b, b * 0.3),
                        Rect(cx - b, cy - a, cx + b, cy + a, b * 0.3));
    c.Fill(cross.Grown(size * 0.04), pal::INK);
    c.Fill(cross, colour);
}

void DrawBadge(Canvas& c, double cx, double cy, double r) {
    Shape s = Star(cx, cy, r, r * 0.5, 6);
    DrawShadow(c, s, r * 0.08, r * 0.1);
    c.Fill(s.Grown(r * 0.06), pal::INK);
    c.Fill(s, pal::GOLD);
    c.Fill(Circle(cx, cy, r * 0.42), pal::NAVY);
    c.Fill(Star(cx, cy, r * 0.3, r * 0.13, 5), pal::YELLOW);
}

void DrawCritter(Canvas& c, double x, double y, double cell, Rgba colour) {
    // Each 'X' in the eight rows of 11 becomes one square cell. The cells are united so the halo,
    // half a cell wide at alpha 0.25, is a single shape and its overlaps do not build up darker.
    static const char* rows[] = {"  X     X  ", "   X   X   ", "  XXXXXXX  ", " XX XXX XX ",
                                 "XXXXXXXXXXX", "X XXXXXXX X", "X X     X X", "   XX XX   "};
    std::vector<Shape> cells;
    for (int r = 0; r < 8; ++r)
        for (int k = 0; rows[r][k]; ++k)
            if (rows[r][k] == 'X')
                cells.push_back(
                    Rect(x + k * cell, y + r * cell, x + (k + 1) * cell, y + (r + 1) * cell));
    Shape critter = Unite(cells);
    c.Fill(critter.Grown(cell * 0.5), Rgba{colour.r, colour.g, colour.b, 0.25f});
    c.Fill(critter, colour);
}
