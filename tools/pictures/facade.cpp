/*
 * Draws the parts of a house front onto a Canvas. The wall makers return paints that work out each
 * point's colour from its brick or stone cell and a hash of the seed. The Draw routines build each
 * part in layers, relying on later fills covering earlier ones: an offset shadow, an ink copy
 * grown a little so it rims the part, the part itself, then details. DrawWindow shapes its pane
 * with PaneShape and glazes it with DrawGlass, DrawWindowRow spaces several windows, and DrawDoor
 * builds each leaf with DrawLeaf.
 */
#include "facade.h"

#include "noise.h"
#include "palette.h"

#include <algorithm>
#include <cmath>

Paint BrickWall(Rgba brick, Rgba mortar, uint32_t seed) {
    return [=](double x, double y) {
        constexpr double ROW = 0.75, LENGTH = 1.8, JOINT = 0.12;
        int row = int(std::floor(y / ROW));
        // Odd rows shift by half a brick so the joints stagger; e.g. y = 1.0 is row 1 with shift
        // 0.9, and x = 0.5 then lands in column 0 at lx 1.4, ly 0.25.
        double shift = (row % 2) * LENGTH / 2;
        int col = int(std::floor((x + shift) / LENGTH));
        double lx = x + shift - col * LENGTH, ly = y - row * ROW;
        // Each brick owns the joint strip above it and to its left.
        if (lx < JOINT || ly < JOINT)
            return mortar;
        static const float tones[] = {0.92f, 1.0f, 1.06f};
        // The tone is hashed from the seed, row and column, so every point of one brick gets the
        // same one of three tones.
        Rgba b = Shade(brick, tones[Hash32(seed, uint32_t(row), uint32_t(col)) % 3]);
        // The brick's top 0.1 units are lightened as the lit edge; the example point at ly 0.25
        // lies past 0.22 and stays plain.
        return ly < JOINT + 0.1 ? Shade(b, 1.08f) : b;
    };
}

Paint StuccoWall(Rgba base, uint32_t seed) {
    return [=](double x, double y) {
        double n = TileFbm(x * 1.5, y * 1.5, 64, 2, seed);
        // Only noise above 0.64 darkens the base, giving sparse faint patches rather than an
        // overall mottle.
        return n > 0.64 ? Shade(base, 0.975f) : base;
    };
}

Paint StoneWall(Rgba base, Rgba joint, uint32_t seed) {
    return [=](double x, double y) {
        constexpr double ROW = 1.5, LENGTH = 3.0, JOINT = 0.14;
        int row = int(std::floor(y / ROW));
        double shift = (row % 2) * LENGTH / 2;
        int col = int(std::floor((x + shift) / LENGTH));
        double lx = x + shift - col * LENGTH, ly = y - row * ROW;
        if (lx < JOINT || ly < JOINT)
            return joint;
        static const float tones[] = {0.94f, 1.0f, 1.04f};
        Rgba b = Shade(base, tones[Hash32(seed, uint32_t(row), uint32_t(col)) % 3]);
        // The last 0.18 units at each stone's bottom and right are darkened, the sides turned away
        // from the top-left light.
        if (ly > ROW - 0.18 || lx > LENGTH - 0.18)
            return Shade(b, 0.9f);
        return b;
    };
}

void DrawGlass(Canvas& c, const Shape& pane, Box box) {
    c.Fill(pane, [box](double x, double y) {
        // t runs from 0 at the box top to 1 at its bottom; the 0.01 floor keeps a flat box from
        // dividing by zero.
        double t = std::clamp((y - box.y0) / std::max(0.01, box.y1 - box.y0), 0.0, 1.0);
        Rgba g = Mix(pal::GLASS_TOP, pal::GLASS_BOTTOM, float(t));
        // d grows along a diagonal, so the two width bands become slanted streaks; e.g. with the
        // box at (0, 0) and width 4, point (1.2, 0) has d 1.2, inside 1.0 to 1.8, and gets the
        // 0.55 white mix.
        double d = (x - box.x0) + (y - box.y0) * 0.7;
        double span = box.x1 - box.x0;
        if (d > span * 0.25 && d < span * 0.45)
            return Mix(g, pal::WHITE, 0.55f);
        if (d > span * 0.52 && d < span * 0.6)
            return Mix(g, pal::WHITE, 0.35f);
        return g;
    });
}

void DrawShadow(Canvas& c, const Shape& s, double dx, double dy, float alpha) {
    c.Fill(s.Moved(dx, dy), pal::Shadow(alpha));
}

static Shape PaneShape(Box g, bool arch) {
    if (!arch)
        return Rect(g.x0, g.y0, g.x1, g.y1);
    // A circle of half the width, centred r below the top, touches y0 and rounds the top; e.g. a
    // 4-wide pane has straight sides from y0 + 2.
    double r = (g.x1 - g.x0) / 2;
    return Unite(Rect(g.x0, g.y0 + r, g.x1, g.y1), Circle((g.x0 + g.x1) / 2, g.y0 + r, r));
}

void DrawWindow(Canvas& c, Box g, const WindowLook& look) {
    constexpr double FRAME = 0.35, BAR = 0.2;
    double w = g.x1 - g.x0;
    // Shutters go first so the frame laps over them; each is 45% of the glass width, just outside
    // the frame.
    if (look.shutters.a > 0) {
        for (int side = 0; side < 2; ++side) {
            double x0 = side == 0 ? g.x0 - FRAME - w * 0.45 : g.x1 + FRAME;
            Shape s = Rect(x0, g.y0 - 0.1, x0 + w * 0.45, g.y1 + 0.1, 0.1);
            DrawShadow(c, s, 0.2, 0.2);
            c.Fill(s.Grown(0.06), pal::INK);
            c.Fill(s, look.shutters);
            for (double y = g.y0 + 0.4; y < g.y1 - 0.1; y += 0.5)
                c.Fill(Rect(x0 + 0.2, y, x0 + w * 0.45 - 0.2, y + 0.12),
                       Shade(look.shutters, 0.8f));
        }
    }
    Shape pane = PaneShape(g, look.arch);
    Shape frame = pane.Grown(FRAME);
    DrawShadow(c, frame, 0.25, 0.3);
    c.Fill(frame.Grown(0.06), pal::INK);
    c.Fill(frame, look.frame);
    DrawGlass(c, pane, g);
    // Removing the pane moved 0.22 down and right leaves an L-shaped strip along the top and left
    // of the glass, the shade cast by the frame.
    c.Fill(Subtract(pane, pane.Moved(0.22, 0.22)), pal::Shadow(0.25f));
    if (look.curtains.a > 0) {
        double h = (g.y1 - g.y0) * 0.7;
        // Each curtain is a corner triangle, 32% of the width across and 70% of the height down,
        // clipped to the pane so it follows an arch.
        c.Fill(Intersect(pane, Polygon({{g.x0, g.y0}, {g.x0 + w * 0.32, g.y0}, {g.x0, g.y0 + h}})),
               look.curtains);
        c.Fill(Intersect(pane, Polygon({{g.x1, g.y0}, {g.x1 - w * 0.32, g.y0}, {g.x1, g.y0 + h}})),
               look.curtains);
    }
    // Bars sit at equal fractions of the width; 2 columns on a 4-wide pane give one bar at x0 + 2,
    // and 1 column gives none. Each starts above the glass and is clipped to the pane, so it
    // reaches into an arch.
    for (int i = 1; i < look.columns; ++i) {
        double x = g.x0 + w * i / look.columns;
        c.Fill(Intersect(Rect(x - BAR / 2, g.y0 - 1, x + BAR / 2, g.y1), pane), look.frame);
    }
    for (int i = 1; i < look.rows; ++i) {
        double y = g.y0 + (g.y1 - g.y0) * i / look.rows;
        c.Fill(Rect(g.x0, y - BAR / 2, g.x1, y + BAR / 2), look.frame);
    }
    // The box is filled after the leaves and flowers so it covers their lower parts.
    if (look.flowers.a > 0) {
        Shape box = Rect(g.x0 - 0.3, g.y1 + 0.2, g.x1 + 0.3, g.y1 + 1.1, 0.1);
        for (double x = g.x0 + 0.2; x < g.x1; x += 0.7)
            c.Fill(Circle(x, g.y1 + 0.15, 0.5), pal::DARK_GREEN);
        int k = 0;
        for (double x = g.x0 + 0.2; x < g.x1; x += 0.7, ++k) {
            // Petals alternate starting with white, so the flowers colour is on every second
            // flower.
            Rgba petal = k % 2 ? look.flowers : pal::WHITE;
            c.Fill(Circle(x + 0.05, g.y1 - 0.05, 0.32), Shade(petal, 0.75f));
            c.Fill(Circle(x, g.y1 - 0.1, 0.28), petal);
            c.Fill(Circle(x, g.y1 - 0.1, 0.1), pal::YELLOW);
        }
        DrawShadow(c, box, 0.2, 0.25);
        c.Fill(box.Grown(0.06), pal::INK);
        c.Fill(box, pal::BROWN);
    } else {
        Shape sill = Rect(g.x0 - 0.55, g.y1 + FRAME, g.x1 + 0.55, g.y1 + FRAME + 0.45);
        DrawShadow(c, sill, 0.15, 0.25);
        c.Fill(sill.Grown(0.05), pal::INK);
        c.Fill(sill, look.sill);
    }
}

void DrawWindowRow(Canvas& c, double x0, double x1, double y0, double y1, int count, double width,
                   const WindowLook& look) {
    // The space left after the windows is split into count gaps, half a gap at each end; e.g. 0 to
    // 36 with three windows 6 wide gives gap 6 and windows at 3, 15 and 27.
    double gap = (x1 - x0 - count * width) / count;
    for (int i = 0; i < count; ++i) {
        double wx = x0 + gap / 2 + i * (width + gap);
        DrawWindow(c, {wx, y0, wx + width, y1}, look);
    }
}

static void DrawLeaf(Canvas& c, Box b, Rgba colour, bool glassPanel, bool knobRight) {
    c.Fill(Rect(b.x0, b.y0, b.x1, b.y1), colour);
    // The panel margin is 15% of the leaf width, capped at 0.45.
    double w = b.x1 - b.x0, h = b.y1 - b.y0, m = std::min(0.45, w * 0.15);
    Box top{b.x0 + m, b.y0 + m, b.x1 - m, b.y0 + h * 0.48};
    Box low{b.x0 + m, b.y0 + h * 0.55, b.x1 - m, b.y1 - m};
    if (glassPanel) {
        Shape g = Rect(top.x0, top.y0, top.x1, top.y1);
        c.Fill(g.Grown(0.08), Shade(colour, 0.7f));
        DrawGlass(c, g, top);
    } else {
        // A lighter panel moved 0.12 right and down over a darker one leaves a dark rim top and
        // left, reading as a recess.
        c.Fill(Rect(top.x0, top.y0, top.x1, top.y1, 0.1), Shade(colour, 0.85f));
        c.Fill(Rect(top.x0 + 0.12, top.y0 + 0.12, top.x1, top.y1, 0.1), Shade(colour, 1.05f));
    }
    c.Fill(Rect(low.x0, low.y0, low.x1, low.y1, 0.1), Shade(colour, 0.85f));
    c.Fill(Rect(low.x0 + 0.12, low.y0 + 0.12, low.x1, low.y1, 0.1), Shade(colour, 1.05f));
    double kx = knobRight ? b.x1 - m * 0.9 : b.x0 + m * 0.9;
    c.Fill(Circle(kx, b.y0 + h * 0.52, 0.22), pal::INK);
    c.Fill(Circle(kx, b.y0 + h * 0.52, 0.16), pal::GOLD);
}

void DrawDoor(Canvas& c, Box b, Rgba colour, Rgba frame, bool glassPanel, bool twoLeaves) {
    // The frame stands 0.45 beyond the opening at top and sides only, and its shadow moves only
    // sideways because the door reaches the ground.
    Shape outer = Rect(b.x0 - 0.45, b.y0 - 0.45, b.x1 + 0.45, b.y1);
    DrawShadow(c, outer, 0.25, 0.0);
    c.Fill(outer.Grown(0.06), pal::INK);
    c.Fill(outer, frame);
    c.Fill(Rect(b.x0 - 0.06, b.y0 - 0.06, b.x1 + 0.06, b.y1), pal::INK);
    if (twoLeaves) {
        double mid = (b.x0 + b.x1) / 2;
        // The 0.08 gap between the leaves lets the ink behind show; their knobs sit at the meeting
        // edges.
        DrawLeaf(c, {b.x0, b.y0, mid - 0.04, b.y1}, colour, glassPanel, true);
        DrawLeaf(c, {mid + 0.04, b.y0, b.x1, b.y1}, colour, glassPanel, false);
    } else {
        DrawLeaf(c, b, colour, glassPanel, true);
    }
    c.Fill(Rect(b.x0, b.y0, b.x1, b.y0 + 0.3), pal::Shadow(0.3f));
    // The step covers the canvas's bottom 0.55 units whatever b.y1 is.
    Shape step = Rect(b.x0 - 1.0, c.UnitsHigh() - 0.55, b.x1 + 1.0, c.UnitsHigh());
    c.Fill(step.Grown(0.05), pal::INK);
    c.Fill(step, Hex(0xBDB7AE));
}

void DrawAwning(Canvas& c, double x0, double x1, double y0, double y1, Rgba a, Rgba b,
                int stripes) {
    constexpr double FLARE = 0.5;
    Shape cloth = Polygon({{x0, y0}, {x1, y0}, {x1 + FLARE, y1}, {x0 - FLARE, y1}});
    double width = x1 - x0 + 2 * FLARE;
    double stripe = width / stripes;
    double left = x0 - FLARE;
    c.Fill(Rect(x0 - FLARE, y1, x1 + FLARE, y1 + 1.0), pal::Shadow(0.25f));
    // Scallops are half a stripe wide in radius, centred on the hem, so neighbours touch; e.g. x0
    // = 10, x1 = 20 and 6 stripes give stripe about 1.83 and r about 0.92.
    double r = stripe / 2;
    std::vector<Shape> scallops;
    for (int i = 0; i < stripes; ++i)
        scallops.push_back(Circle(left + r + i * stripe, y1, r));
    Shape all = Unite(cloth, Unite(scallops));
    DrawShadow(c, all, 0.2, 0.35);
    c.Fill(all.Grown(0.07), pal::INK);
    c.Fill(all, [=](double x, double y) {
        // The clamp keeps outline and scallop points beyond the end stripes on the end colours.
        int i = std::clamp(int((x - left) / stripe), 0, stripes - 1);
        Rgba col = i % 2 == 0 ? a : b;
        // Shading falls from 1.06 at the top to 0.9 at the hem; scallop points below the hem stay
        // at the hem value.
        double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
        return Shade(col, float(1.06 - 0.16 * t));
    });
    c.Fill(Rect(x0, y0, x1, y0 + 0.25), pal::Shadow(0.25f));
}

void DrawSignBoard(Canvas& c, Box b, Rgba board, Rgba border, const TextStyle& style,
                   const std::string& text, Rgba ink, Rgba outline, double outlineWidth) {
    Shape s = Rect(b.x0, b.y0, b.x1, b.y1, 0.4);
    DrawShadow(c, s, 0.3, 0.35);
    c.Fill(s.Grown(0.08), pal::INK);
    c.Fill(s, border);
    // Filling the board over the shape shrunk by 0.3 leaves a 0.3-wide border ring.
    c.Fill(s.Grown(-0.3), board);
    double padX = 0.9, padY = (b.y1 - b.y0) * 0.2;
    DrawText(c, style, text, {b.x0 + padX, b.y0 + padY, b.x1 - padX, b.y1 - padY}, ink, outline,
             outlineWidth);
}

void DrawCornice(Canvas& c, double y1, Rgba colour) {
    c.Fill(Rect(0, 0, c.UnitsWide(), y1), colour);
    c.Fill(Rect(0, 0, c.UnitsWide(), 0.3), Shade(colour, 1.1f));
    c.Fill(Rect(0, y1 - 0.35, c.UnitsWide(), y1), Shade(colour, 0.82f));
    for (double x = 0.5; x < c.UnitsWide(); x += 1.2) {
        Shape bracket = Rect(x, y1, x + 0.55, y1 + 0.5);
        DrawShadow(c, bracket, 0.1, 0.15);
        c.Fill(bracket, Shade(colour, 0.9f));
    }
    // Drawn after the brackets, so it lies over their tops too.
    c.Fill(Rect(0, y1, c.UnitsWide(), y1 + 0.3), pal::Shadow(0.2f));
}

void DrawPlinth(Canvas& c, double y0, Rgba colour) {
    c.Fill(Rect(0, y0, c.UnitsWide(), c.UnitsHigh()), colour);
    c.Fill(Rect(0, y0, c.UnitsWide(), y0 + 0.2), Shade(colour, 1.12f));
}

void DrawBand(Canvas& c, double y0, double y1, Rgba colour) {
    c.Fill(Rect(0, y0, c.UnitsWide(), y1), colour);
    c.Fill(Rect(0, y0, c.UnitsWide(), y0 + 0.15), Shade(colour, 1.12f));
    c.Fill(Rect(0, y1, c.UnitsWide(), y1 + 0.3), pal::Shadow(0.22f));
}

void DrawDrainpipe(Canvas& c, double x, Rgba colour) {
    Shape pipe = Rect(x - 0.22, 0.8, x + 0.22, c.UnitsHigh() - 0.3);
    DrawShadow(c, pipe, 0.18, 0.0);
    c.Fill(pipe.Grown(0.05), pal::INK);
    c.Fill(pipe, colour);
    // A highlight stripe left of centre marks the lit side.
    c.Fill(Rect(x - 0.14, 0.8, x - 0.04, c.UnitsHigh() - 0.3), Shade(colour, 1.2f));
    for (double y = 3.0; y < c.UnitsHigh() - 1; y += 5.0)
        c.Fill(Rect(x - 0.32, y, x + 0.32, y + 0.25), Shade(colour, 0.8f));
}

void DrawLamp(Canvas& c, double x, double y, Rgba glow) {
    // The glow disc goes down first, centred 0.6 below y, so the lamp covers its middle.
    c.Fill(Circle(x, y + 0.6, 1.4), Rgba{glow.r, glow.g, glow.b, 0.22f});
    c.Fill(Line({x, y - 0.6}, {x, y}, 0.18), pal::INK);
    Shape shadeShape =
        Polygon({{x - 0.55, y + 0.1}, {x + 0.55, y + 0.1}, {x + 0.4, y + 1.2}, {x - 0.4, y + 1.2}});
    c.Fill(shadeShape.Grown(0.07), pal::INK);
    c.Fill(shadeShape, glow);
    c.Fill(Rect(x - 0.65, y - 0.1, x + 0.65, y + 0.15), pal::INK);
}
