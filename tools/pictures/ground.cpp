// Ground tiles, drawn in a 10 x 10 unit space (one tile). In the ground pass s grows with world
// x and the image's top row lies on the tile's far edge (towards -z), so "up" in these images is
// the direction the player looks at the start (-z) and "right" is +x.
//
// Which way each piece runs, for laying out the town:
//   Path        a footpath along z (top edge to bottom edge of the image)
//   PathHor     a footpath along x (left edge to right edge)
//   PathTR      a corner joining the far edge (-z, image top) and the +x edge (image right)
//   road        plain asphalt; joins every road piece on every side
//   roadMiddle  asphalt with a dashed centre line along z, in the middle of the tile
//   roadMiddle2 asphalt with a dashed centre line along x
//   Sidewalk    paving slabs, two by two, joining on every side
// Every tile that shows grass shows the same tileable grass, so grass flows from tile to tile;
// the paths meet the tile edges at the same place (2.8 to 7.2 units) with their wobble at rest.
#include "noise.h"
#include "painters.h"
#include "palette.h"

#include <cmath>

namespace {

constexpr double TILE = 10.0;
constexpr double PI = 3.14159265358979323846;

// Draws a shape at every whole-tile offset where it reaches into the tile, so scattered marks
// that cross an edge continue on the neighbouring tile.
template <class Make> void Wrapped(double x, double y, double reach, Make make) {
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) {
            double px = x + ox * TILE, py = y + oy * TILE;
            if (px + reach < 0 || px - reach > TILE || py + reach < 0 || py - reach > TILE)
                continue;
            make(px, py);
        }
}

Rgba GrassAt(double x, double y) {
    static const Rgba tones[] = {Hex(0x4C9A3C), Hex(0x56A843), Hex(0x61B64B), Hex(0x6DC255)};
    double n = TileFbm(x * 0.6, y * 0.6, 6, 3, 11);
    int band = std::clamp(int((n - 0.25) * 8.0), 0, 3);
    return tones[band];
}

void PaintGrassBase(Canvas& c) {
    c.FillAll(GrassAt);
    Scatter s(21);
    for (int i = 0; i < 70; ++i) {
        double x = s.Range(0, TILE), y = s.Range(0, TILE);
        bool light = s.Next() < 0.35;
        Rgba col = light ? Hex(0x86D46A) : Hex(0x3F8A33);
        Wrapped(x, y, 0.5, [&](double px, double py) {
            c.Fill(Unite({Line({px, py}, {px - 0.22, py - 0.4}, 0.09),
                          Line({px, py}, {px + 0.02, py - 0.48}, 0.09),
                          Line({px, py}, {px + 0.24, py - 0.36}, 0.09)}),
                   col);
        });
    }
}

// Smooth edge wobble that is at rest (zero) on both tile edges, so path pieces meet cleanly.
double Wobble(double u, double a, double b) {
    return a * std::sin(4 * PI * u / TILE) + b * std::sin(6 * PI * u / TILE);
}

constexpr double PATH_IN = 2.8, PATH_OUT = 7.2;

Rgba DirtAt(double x, double y) {
    static const Rgba tones[] = {Hex(0xC9A46D), Hex(0xD4B07A), Hex(0xDDBD88)};
    double n = TileFbm(x * 0.8, y * 0.8, 8, 3, 31);
    return tones[std::clamp(int((n - 0.3) * 7.5), 0, 2)];
}

// Fills a path whose signed distance (negative inside) is given, with a darker rim and pebbles.
void DrawPath(Canvas& c, const Shape& path) {
    c.Fill(path.Grown(0.12), Hex(0x3F7A32));
    c.Fill(path, [&](double x, double y) {
        return path.Distance(x, y) > -0.35 ? Hex(0xB48C57) : DirtAt(x, y);
    });
    Scatter s(41);
    for (int i = 0; i < 90; ++i) {
        double x = s.Range(0.5, TILE - 0.5), y = s.Range(0.5, TILE - 0.5);
        double r = s.Range(0.1, 0.22);
        bool dark = s.Next() < 0.4;
        if (path.Distance(x, y) > -0.6)
            continue;
        c.Fill(Ellipse(x + 0.05, y + 0.06, r, r * 0.75), Hex(0x9C7748));
        c.Fill(Ellipse(x, y, r, r * 0.75), dark ? Hex(0xB89B74) : Hex(0xEBDDC0));
    }
}

double Edge(double u, int which) {
    return which == 0 ? Wobble(u, 0.22, 0.12) : Wobble(u, -0.18, 0.14);
}

Shape PathAlongY() {
    return Shape({PATH_IN - 1, 0, PATH_OUT + 1, TILE}, [](double x, double y) {
        return std::max(PATH_IN + Edge(y, 0) - x, x - (PATH_OUT + Edge(y, 1)));
    });
}

Shape PathAlongX() {
    return Shape({0, PATH_IN - 1, TILE, PATH_OUT + 1}, [](double x, double y) {
        return std::max(PATH_IN + Edge(x, 0) - y, y - (PATH_OUT + Edge(x, 1)));
    });
}

// A quarter ring around the top-right corner: u runs along it from the top edge (0) to the
// right edge (10); radius PATH_IN is the inner side, PATH_OUT the outer.
Shape PathCorner() {
    return Shape({TILE - PATH_OUT - 1, 0, TILE, PATH_OUT + 1}, [](double x, double y) {
        double dx = TILE - x, dy = y;
        double r = std::hypot(dx, dy);
        double u = std::atan2(dy, dx) / (PI / 2) * TILE;
        return std::max(PATH_IN + Edge(u, 0) - r, r - (PATH_OUT + Edge(u, 1)));
    });
}

Rgba AsphaltAt(double x, double y) {
    static const Rgba tones[] = {Hex(0x50545C), Hex(0x585C64), Hex(0x60646C)};
    double n = TileFbm(x * 1.2, y * 1.2, 12, 3, 51);
    return tones[std::clamp(int((n - 0.3) * 7.5), 0, 2)];
}

void PaintAsphalt(Canvas& c) {
    c.FillAll(AsphaltAt);
    Scatter s(61);
    for (int i = 0; i < 160; ++i) {
        double x = s.Range(0, TILE), y = s.Range(0, TILE), r = s.Range(0.04, 0.09);
        Rgba col = s.Next() < 0.5 ? Hex(0x7A7E86) : Hex(0x3E4249);
        Wrapped(x, y, r, [&](double px, double py) { c.Fill(Circle(px, py, r), col); });
    }
}

// One dash per tile, centred, so dashes keep an even rhythm from tile to tile.
void DrawCentreDash(Canvas& c, bool alongY) {
    constexpr double HALF_WIDTH = 0.28, START = 2.5, END = 7.5;
    Shape dash = alongY ? Rect(5 - HALF_WIDTH, START, 5 + HALF_WIDTH, END, 0.08)
                        : Rect(START, 5 - HALF_WIDTH, END, 5 + HALF_WIDTH, 0.08);
    c.Fill(dash, Hex(0xF7E6A1));
}

} // namespace

void PaintGrass(Canvas& c) {
    PaintGrassBase(c);
}

void PaintFlowers(Canvas& c) {
    PaintGrassBase(c);
    static const Rgba petals[] = {pal::WHITE,    pal::YELLOW, pal::PINK,
                                  Hex(0xB58BE0), pal::RED,    Hex(0xFFA3C4)};
    Scatter s(71);
    int n = 0;
    for (int gy = 0; gy < 4; ++gy)
        for (int gx = 0; gx < 4; ++gx) {
            for (int k = 0; k < 2; ++k) {
                double x = 0.9 + gx * 2.5 + s.Range(-0.2, 0.9);
                double y = 0.9 + gy * 2.5 + s.Range(-0.2, 0.9);
                double r = s.Range(0.22, 0.3);
                Rgba col = petals[(n++ * 5 + gx) % 6];
                double turn = s.Range(0, PI);
                c.Fill(Ellipse(x + 0.35, y + 0.25, 0.28, 0.12), Hex(0x2F7A2C));
                c.Fill(Ellipse(x - 0.3, y + 0.3, 0.26, 0.11), Hex(0x2F7A2C));
                for (int p = 0; p < 5; ++p) {
                    double a = turn + p * 2 * PI / 5;
                    c.Fill(Circle(x + std::cos(a) * r, y + std::sin(a) * r + 0.04, r * 0.78),
                           Shade(col, 0.78f));
                    c.Fill(Circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.72), col);
                }
                c.Fill(Circle(x, y, r * 0.55), Hex(0xF2A52B));
                c.Fill(Circle(x - r * 0.12, y - r * 0.12, r * 0.25), Hex(0xFFE07A));
            }
        }
}

void PaintPath(Canvas& c) {
    PaintGrassBase(c);
    DrawPath(c, PathAlongY());
}

void PaintPathHor(Canvas& c) {
    PaintGrassBase(c);
    DrawPath(c, PathAlongX());
}

void PaintPathTr(Canvas& c) {
    PaintGrassBase(c);
    DrawPath(c, PathCorner());
}

void PaintRoad(Canvas& c) {
    PaintAsphalt(c);
}

void PaintRoadMiddle(Canvas& c) {
    PaintAsphalt(c);
    DrawCentreDash(c, true);
}

void PaintRoadMiddle2(Canvas& c) {
    PaintAsphalt(c);
    DrawCentreDash(c, false);
}

void PaintSidewalk(Canvas& c) {
    constexpr double SLAB = 5.0, GROUT = 0.09;
    static const Rgba tones[] = {Hex(0xCFCAC0), Hex(0xC7C2B8), Hex(0xD6D1C7), Hex(0xCBC6BB)};
    c.FillAll([](double x, double y) {
        int sx = int(x / SLAB), sy = int(y / SLAB);
        double lx = std::fmod(x, SLAB), ly = std::fmod(y, SLAB);
        if (lx < GROUT || ly < GROUT || lx > SLAB - GROUT || ly > SLAB - GROUT)
            return Hex(0x8F8A83);
        Rgba base = tones[(sx + 2 * sy) % 4];
        if (lx < 0.3 || ly < 0.3)
            return Shade(base, 1.08f);
        if (lx > SLAB - 0.3 || ly > SLAB - 0.3)
            return Shade(base, 0.9f);
        double n = TileFbm(x * 2.0, y * 2.0, 20, 2, 81);
        return n > 0.66 ? Shade(base, 0.97f) : base;
    });
    Scatter s(91);
    for (int i = 0; i < 50; ++i) {
        double x = s.Range(0.4, TILE - 0.4), y = s.Range(0.4, TILE - 0.4);
        c.Fill(Circle(x, y, s.Range(0.04, 0.08)), Hex(0xA8A399));
    }
}
