// The shop fronts: bakery, drug store, pizza place, arcade and burger shop, with the arcade's and
// the burger shop's own side and back walls.
#include "emblems.h"
#include "noise.h"
#include "painters.h"
#include "styles.h"

#include <cmath>

namespace {

// A big shop window: frame, glass and a display shelf; returns the glass box.
Box DrawShopWindow(Canvas& c, Box g, Rgba frame) {
    // The frame extends 0.5 beyond the glass on each side; shadow, ink outline, frame and glass
    // are layered in that order.
    Shape outer = Rect(g.x0 - 0.5, g.y0 - 0.5, g.x1 + 0.5, g.y1 + 0.5);
    DrawShadow(c, outer, 0.25, 0.3);
    c.Fill(outer.Grown(0.06), pal::INK);
    c.Fill(outer, frame);
    DrawGlass(c, Rect(g.x0, g.y0, g.x1, g.y1), g);
    // A 0.3-deep shadow band along the top of the glass, just under the frame.
    c.Fill(Rect(g.x0, g.y0, g.x1, g.y0 + 0.3), pal::Shadow(0.25f));
    // The glass box comes back unchanged so callers can lay shelves against its edges.
    return g;
}

// A 0.35-deep plank with its top at y and a 0.2-deep shadow below it.
void DrawShelf(Canvas& c, double x0, double x1, double y) {
    c.Fill(Rect(x0, y, x1, y + 0.35), Hex(0x8A5A36));
    c.Fill(Rect(x0, y + 0.35, x1, y + 0.55), pal::Shadow(0.25f));
}

void DrawHangingSign(Canvas& c, double cx, double y, const char* text, Rgba board, Rgba ink) {
    // Two cords from the board's top corners meet 0.7 above it.
    c.Fill(Line({cx - 0.8, y - 0.7}, {cx, y - 1.4}, 0.08), pal::INK);
    c.Fill(Line({cx + 0.8, y - 0.7}, {cx, y - 1.4}, 0.08), pal::INK);
    Shape s = Rect(cx - 1.3, y - 0.7, cx + 1.3, y + 0.5, 0.15);
    c.Fill(s.Grown(0.07), pal::INK);
    c.Fill(s, board);
    // The lettering box is inset 0.25 from the board's sides.
    DrawText(c, {Face::SANS, 0.8}, text, {cx - 1.05, y - 0.5, cx + 1.05, y + 0.3}, ink);
}

void DrawBottle(Canvas& c, double x, double yBase, double h, Rgba colour) {
    // Width is 0.45 of the height; the body takes the lower 72% and the neck the top 30%,
    // overlapping so they join. For h 2.2 the width is 0.99.
    double w = h * 0.45;
    Shape body = Rect(x - w / 2, yBase - h * 0.72, x + w / 2, yBase, w * 0.2);
    Shape neck = Rect(x - w * 0.18, yBase - h, x + w * 0.18, yBase - h * 0.7);
    c.Fill(Unite(body, neck).Grown(0.06), pal::INK);
    c.Fill(body, colour);
    c.Fill(neck, pal::WHITE);
    // A white label band from half to a quarter of the height above the base.
    c.Fill(Rect(x - w / 2 + 0.08, yBase - h * 0.5, x + w / 2 - 0.08, yBase - h * 0.25), pal::WHITE);
}

// Neon lettering: a soft glow, a bright tube and a white-hot core.
void DrawNeon(Canvas& c, const std::string& text, TextStyle style, Box box, Rgba colour) {
    // The mask is in pixels, so glow widths given in units are converted on each axis, as pixels
    // per unit may differ in x and y.
    Mask m = TextInBox(c, style, text, box);
    double kx = c.PixelsPerUnitX(), ky = c.PixelsPerUnitY();
    // Three halos from the widest and faintest to the narrowest, then the letters themselves in a
    // colour 60% of the way to white.
    c.FillMask(m.Dilated(0.7 * kx, 0.7 * ky), Rgba{colour.r, colour.g, colour.b, 0.25f});
    c.FillMask(m.Dilated(0.3 * kx, 0.3 * ky), Rgba{colour.r, colour.g, colour.b, 0.5f});
    c.FillMask(m.Dilated(0.12 * kx, 0.12 * ky), colour);
    c.FillMask(m, Mix(colour, pal::WHITE, 0.6f));
}

// A neon tube in the outline of a shape, glowing like the lettering.
void DrawNeonShape(Canvas& c, const Shape& s, Rgba colour) {
    // The same layers as DrawNeon, but grown in units directly, since shapes are in units.
    c.Fill(s.Grown(0.7), Rgba{colour.r, colour.g, colour.b, 0.25f});
    c.Fill(s.Grown(0.3), Rgba{colour.r, colour.g, colour.b, 0.5f});
    c.Fill(s.Grown(0.12), colour);
    c.Fill(s, Mix(colour, pal::WHITE, 0.6f));
}

void DrawBulbs(Canvas& c, Box b, double step) {
    // The top and bottom rows run every step from x0; the small tolerance lets a bulb land on x1
    // when the width is a whole number of steps. With 4.6 to 31.4 and a step of 0.9, the last bulb
    // sits at 30.7. The side bulbs skip the corners already drawn.
    for (double x = b.x0; x <= b.x1 + 1e-6; x += step) {
        c.Fill(Circle(x, b.y0, 0.22), pal::YELLOW);
        c.Fill(Circle(x, b.y1, 0.22), pal::YELLOW);
    }
    for (double y = b.y0 + step; y < b.y1 - 1e-6; y += step) {
        c.Fill(Circle(b.x0, y, 0.22), pal::YELLOW);
        c.Fill(Circle(b.x1, y, 0.22), pal::YELLOW);
    }
}

void DrawCabinet(Canvas& c, double x, double yBase, Rgba body, Rgba screen) {
    // A cabinet 2.6 wide and 5.6 tall standing on yBase, with its top-left corner bevelled 0.5
    // across.
    Shape cab = Polygon({{x, yBase},
                         {x, yBase - 5.0},
                         {x + 0.5, yBase - 5.6},
                         {x + 2.6, yBase - 5.6},
                         {x + 2.6, yBase}});
    c.Fill(cab.Grown(0.06), pal::INK);
    c.Fill(cab, body);
    // Screen, then a glint on it, then a darker control panel and one red button.
    c.Fill(Rect(x + 0.4, yBase - 4.8, x + 2.2, yBase - 3.2, 0.15), screen);
    c.Fill(Rect(x + 0.6, yBase - 4.5, x + 1.2, yBase - 4.2), pal::WHITE);
    c.Fill(Rect(x + 0.3, yBase - 2.8, x + 2.4, yBase - 2.3), Shade(body, 0.7f));
    c.Fill(Circle(x + 0.9, yBase - 2.6, 0.18), pal::RED);
}

Paint ArcadeWall() {
    // Paint maps a design position to a colour. Dark lines every 4 units on both axes divide the
    // wall into panels, and noise lightens parts of each panel.
    return [](double x, double y) {
        Rgba base = Hex(0x3B2A5C);
        double lx = std::fmod(x, 4.0), ly = std::fmod(y, 4.0);
        if (lx < 0.1 || ly < 0.1)
            return Hex(0x2A1D44);
        // Noise above 0.6 lifts the base colour by 5%.
        return TileFbm(x * 0.4, y * 0.4, 64, 2, 201) > 0.6 ? Shade(base, 1.05f) : base;
    };
}

Paint BurgerWall() {
    return [](double x, double y) {
        // Below y 18.5 the wall becomes a 1 x 1 checkerboard, where the parity of the summed cell
        // indices picks white or red; above it, noise splits the wall into two close tones.
        if (y > 18.5)
            return (int(std::floor(x / 1.0)) + int(std::floor(y / 1.0))) % 2 == 0 ? pal::WHITE
                                                                                  : pal::RED;
        return TileFbm(x * 1.5, y * 1.5, 64, 2, 202) > 0.64 ? Hex(0xFFCC40) : Hex(0xFFD24A);
    };
}

} // namespace

void PaintBakeryFront(Canvas& c) {
    // Painted back to front: wall, upper windows, sign, shop window with shelves and goods,
    // awning, then door, hanging sign and lamp.
    DrawWallBase(c, RedBrick());
    WindowLook upper;
    upper.flowers = pal::PINK;
    upper.curtains = Hex(0xF9C6D3);
    DrawWindowRow(c, 1.0, 35.0, 3.0, 8.0, 4, 3.6, upper);
    DrawSignBoard(c, {4, 9.9, 32, 12.8}, Hex(0xFFF3D6), Hex(0x8A5A36), {Face::BOOKMAN, 3.0, 0.08},
                  "BAKERY", Hex(0x7A3E1D));
    DrawLoaf(c, 7.4, 11.35, 3.4);
    DrawLoaf(c, 28.6, 11.35, 3.4);
    // The glass spans x 3.2 to 21.6; shelves at y 19.4 and 21.3 hold loaves and a cake.
    Box g = DrawShopWindow(c, {3.2, 15.8, 21.6, 21.9}, Hex(0x8A5A36));
    DrawShelf(c, g.x0, g.x1, 19.4);
    for (double x : {5.0, 8.6, 16.0})
        DrawLoaf(c, x, 18.75, 3.0);
    // A pink cake with white icing on its top 0.7 and three cherries sitting on its top edge.
    Shape cake = Rect(10.9, 17.0, 14.1, 19.4, 0.3);
    c.Fill(cake.Grown(0.06), pal::INK);
    c.Fill(cake, Hex(0xF9C6D3));
    c.Fill(Rect(10.9, 17.0, 14.1, 17.7, 0.3), pal::WHITE);
    for (double x : {11.6, 12.5, 13.4})
        c.Fill(Circle(x, 16.85, 0.3), pal::RED);
    DrawShelf(c, g.x0, g.x1, 21.3);
    // The awning is drawn after the window, so it lies over the frame top.
    DrawAwning(c, 2.4, 22.4, 13.2, 15.6, pal::PINK, pal::WHITE, 10);
    DrawDoor(c, {25.0, 14.8, 30.0, 23.2}, pal::TEAL, Hex(0xF1E3C8), true, false);
    // The sign hangs on the door, centred on its middle x of 27.5.
    DrawHangingSign(c, 27.5, 17.6, "OPEN", pal::WHITE, pal::RED);
    DrawLamp(c, 32.6, 14.6, pal::YELLOW);
}

void PaintDrugFront(Canvas& c) {
    DrawWallBase(c, CreamStucco());
    WindowLook upper;
    upper.shutters = Hex(0x2E9E5B);
    DrawWindowRow(c, 1.0, 35.0, 3.0, 8.0, 4, 3.2, upper);
    DrawSignBoard(c, {3, 9.8, 33, 12.9}, Hex(0x2E9E5B), pal::WHITE, {Face::SANS, 2.6, 0.05},
                  "DRUG STORE", pal::WHITE, Hex(0x1F6B3D), 0.12);
    for (double x : {1.9, 34.1}) {
        Shape disc = Circle(x, 11.35, 1.25);
        c.Fill(disc.Grown(0.08), pal::INK);
        c.Fill(disc, pal::WHITE);
        DrawCross(c, x, 11.35, 1.7, pal::GREEN);
    }
    // Both windows get the same frame, two shelves and rows of bottles.
    for (Box g : {Box{2.6, 16.0, 13.4, 21.9}, Box{22.6, 16.0, 33.4, 21.9}}) {
        DrawShopWindow(c, g, pal::WHITE);
        DrawShelf(c, g.x0, g.x1, 19.0);
        DrawShelf(c, g.x0, g.x1, 21.4);
        // A function-static palette of five colours, cycled by i.
        static const Rgba colours[] = {pal::RED, pal::BLUE, pal::ORANGE, pal::PURPLE, pal::TEAL};
        // i starts at the window's whole-number left edge and rises with each bottle pair.
        int i = int(g.x0);
        // Each step puts a tall bottle on the upper shelf and a short one 0.7 to the right on the
        // lower shelf, two colours further along the cycle. The first window gets bottles at x
        // 3.5, 5, 6.5, 8, 9.5, 11 and 12.5.
        for (double x = g.x0 + 0.9; x < g.x1 - 0.5; x += 1.5, ++i) {
            DrawBottle(c, x, 19.0, 2.2, colours[i % 5]);
            DrawBottle(c, x + 0.7, 21.4, 1.6, colours[(i + 2) % 5]);
        }
    }
    DrawAwning(c, 2.0, 14.0, 13.4, 15.6, pal::GREEN, pal::WHITE, 7);
    DrawAwning(c, 22.0, 34.0, 13.4, 15.6, pal::GREEN, pal::WHITE, 7);
    DrawDoor(c, {15.6, 14.9, 20.4, 23.2}, Hex(0x2E9E5B), pal::WHITE, true, false);
    DrawCross(c, 18.0, 13.3, 1.6, pal::GREEN);
}

void PaintPizzaFront(Canvas& c) {
    // Copies the cream stucco style and replaces only its wall paint.
    WallStyle style = CreamStucco();
    style.wall = StuccoWall(Hex(0xF0D9B0), 105);
    DrawWallBase(c, style);
    WindowLook upper;
    upper.arch = true;
    upper.flowers = pal::RED;
    upper.frame = Hex(0x2E7542);
    DrawWindowRow(c, 1.0, 35.0, 2.6, 8.0, 3, 3.6, upper);
    Shape board = Rect(5.0, 9.2, 31.0, 13.4, 0.5);
    DrawShadow(c, board, 0.3, 0.35);
    c.Fill(board.Grown(0.08), pal::INK);
    c.Fill(board, pal::WHITE);
    // Shrinking the board by 0.3 leaves a 0.3 white border around the red panel.
    c.Fill(board.Grown(-0.3), pal::DARK_RED);
    DrawText(c, {Face::SERIF_ITALIC, 2.6}, "Zoze Variz", {8.2, 9.6, 27.8, 12.2}, pal::WHITE,
             Hex(0x5E1418), 0.1);
    DrawText(c, {Face::SANS, 0.8, 0.3}, "PIZZERIA", {13.0, 12.35, 23.0, 13.0}, pal::YELLOW);
    DrawPizza(c, 5.2, 11.3, 1.9);
    DrawPizza(c, 30.8, 11.3, 1.9);
    WindowLook ground;
    ground.arch = true;
    ground.columns = 2;
    ground.rows = 1;
    ground.frame = Hex(0x2E7542);
    ground.curtains = pal::RED;
    for (double x : {2.2, 8.0, 23.6, 29.4})
        DrawWindow(c, {x, 16.2, x + 4.4, 21.8}, ground);
    // Three stripes of green, white and red, each about 0.3 to 0.5 deep, above the ground-floor
    // windows.
    c.Fill(Rect(2.4, 13.9, 33.6, 14.4), pal::GREEN);
    c.Fill(Rect(2.4, 14.4, 33.6, 14.7), pal::WHITE);
    c.Fill(Rect(2.4, 14.7, 33.6, 15.0), pal::RED);
    // An arched doorway: a rect capped by a circle of radius 2.8 centred on its top edge, so the
    // arch reaches y 14.4.
    Shape arch = Unite(Rect(15.2, 17.2, 20.8, 23.2), Circle(18.0, 17.2, 2.8));
    // The surround is the arch grown by 0.45 in white, with 0.05 of ink outside it.
    DrawShadow(c, arch.Grown(0.45), 0.25, 0.0);
    c.Fill(arch.Grown(0.5), pal::INK);
    c.Fill(arch.Grown(0.45), pal::WHITE);
    DrawDoor(c, {15.2, 17.2, 20.8, 23.2}, Hex(0x2E7542), pal::WHITE, true, true);
    // The fanlight is the part of the circle above y 17.1, glazed over the box from 14.4 to 17.2.
    DrawGlass(c, Intersect(Circle(18.0, 17.2, 2.8), Rect(15, 14, 21, 17.1)),
              {15.2, 14.4, 20.8, 17.2});
    DrawHangingSign(c, 18.0, 20.4, "OPEN", pal::WHITE, pal::DARK_RED);
}

void PaintGameFront(Canvas& c) {
    // The arcade fills its wall straight from ArcadeWall rather than through a wall style.
    c.FillAll(ArcadeWall());
    c.Fill(Rect(0, 0, 36, 1.2), Hex(0x241838));
    c.Fill(Rect(0, 1.2, 36, 1.5), pal::MAGENTA);
    Shape board = Rect(4.0, 2.6, 32.0, 9.6, 0.6);
    c.Fill(board.Grown(0.1), pal::INK);
    c.Fill(board, Hex(0x1A1030));
    // The bulb frame sits 0.6 inside the board's edge.
    DrawBulbs(c, {4.6, 3.2, 31.4, 9.0}, 0.9);
    DrawNeon(c, "ARCADE", {Face::GOTHIC, 5.0, 0.08}, {6.6, 4.2, 29.4, 8.0}, Hex(0xFF4FA8));
    DrawCritter(c, 1.0, 3.2, 0.26, Hex(0x6CF0E0));
    DrawCritter(c, 32.2, 3.2, 0.26, Hex(0x9CFF6A));
    c.Fill(Rect(0, 10.6, 36, 11.0), Hex(0x34E6E0));
    c.Fill(Rect(0, 11.0, 36, 11.2), pal::Shadow(0.3f));
    // Each window shows three cabinets 3.3 apart standing on its bottom edge, with a band of glass
    // across its top 2 units.
    for (Box g : {Box{2.0, 12.6, 13.0, 22.0}, Box{23.0, 12.6, 34.0, 22.0}}) {
        Shape outer = Rect(g.x0 - 0.5, g.y0 - 0.5, g.x1 + 0.5, g.y1 + 0.5);
        c.Fill(outer.Grown(0.06), pal::INK);
        c.Fill(outer, Hex(0x34E6E0));
        c.Fill(Rect(g.x0, g.y0, g.x1, g.y1), Hex(0x201435));
        DrawCabinet(c, g.x0 + 0.9, g.y1, pal::RED, Hex(0x6CF0E0));
        DrawCabinet(c, g.x0 + 4.2, g.y1, pal::BLUE, Hex(0xFFE066));
        DrawCabinet(c, g.x0 + 7.5, g.y1, pal::PURPLE, Hex(0x9CFF6A));
        DrawGlass(c, Rect(g.x0, g.y0, g.x1, g.y0 + 2.0), {g.x0, g.y0, g.x1, g.y0 + 2.0});
    }
    DrawDoor(c, {15.0, 14.0, 21.0, 23.2}, Hex(0x34E6E0), Hex(0xFF4FA8), true, true);
    DrawNeon(c, "PLAY!", {Face::SANS, 1.4}, {15.2, 12.0, 20.8, 13.4}, pal::YELLOW);
    c.Fill(Rect(0, 23.2, 36, 24), Hex(0x241838));
    c.Fill(Rect(0, 23.2, 36, 23.45), Hex(0xFF4FA8));
}

void PaintGameSide(Canvas& c) {
    c.FillAll(ArcadeWall());
    c.Fill(Rect(0, 0, 36, 1.2), Hex(0x241838));
    c.Fill(Rect(0, 1.2, 36, 1.5), pal::MAGENTA);
    for (int i = 0; i < 3; ++i) {
        // Three 0.4-high stripes 0.8 apart from y 12, in pink, teal and yellow.
        Rgba col = i == 0 ? Hex(0xFF4FA8) : i == 1 ? Hex(0x34E6E0) : pal::YELLOW;
        c.Fill(Rect(0, 12.0 + i * 0.8, 36, 12.4 + i * 0.8), col);
    }
    DrawCritter(c, 3.0, 3.2, 0.8, Hex(0x6CF0E0));
    DrawCritter(c, 14.0, 4.6, 0.6, Hex(0x9CFF6A));
    DrawCritter(c, 24.0, 3.0, 0.8, Hex(0xFF4FA8));
    // A coin over its slot, and a neon cup between stars: pictures that read the same from
    // either side, as this wall is seen mirrored on one side of the arcade.
    Shape poster = Rect(3.0, 15.2, 13.0, 21.6, 0.3);
    c.Fill(poster.Grown(0.1), pal::INK);
    c.Fill(poster, pal::YELLOW);
    Shape coin = Circle(8.0, 17.7, 1.7);
    c.Fill(coin.Grown(0.1), pal::INK);
    c.Fill(coin, pal::GOLD);
    // A ring between radii 1.15 and 1.35, set into the coin face.
    c.Fill(Subtract(Circle(8.0, 17.7, 1.35), Circle(8.0, 17.7, 1.15)), Shade(pal::GOLD, 0.75f));
    c.Fill(Star(8.0, 17.75, 0.9, 0.38, 5), pal::YELLOW);
    Shape slot = Rect(5.6, 20.0, 10.4, 20.9, 0.2);
    c.Fill(slot.Grown(0.1), pal::INK);
    c.Fill(slot, Hex(0x6F7780));
    c.Fill(Rect(6.4, 20.3, 9.6, 20.6), pal::INK);
    Shape hi = Rect(16.0, 15.2, 26.0, 21.6, 0.3);
    c.Fill(hi.Grown(0.1), pal::INK);
    c.Fill(hi, Hex(0x1A1030));
    // The cup is the lower half of an ellipse cut off at y 19 as its bowl, plus a rim, a stem, a
    // rounded base and two ring handles.
    Shape cup = Unite({Intersect(Ellipse(21.0, 16.4, 2.0, 2.6), Rect(19.0, 16.4, 23.0, 19.0)),
                       Rect(19.0, 16.2, 23.0, 16.6), Rect(20.7, 18.8, 21.3, 20.2),
                       Rect(19.6, 20.1, 22.4, 20.8, 0.15),
                       Subtract(Circle(19.0, 17.2, 0.8), Circle(19.0, 17.2, 0.5)),
                       Subtract(Circle(23.0, 17.2, 0.8), Circle(23.0, 17.2, 0.5))});
    // The cup is lit as a filled shape with glow layers, not as a stroke along its edge.
    DrawNeonShape(c, cup, pal::YELLOW);
    DrawNeonShape(c, Star(17.2, 18.4, 0.75, 0.33, 5), Hex(0x34E6E0));
    DrawNeonShape(c, Star(24.8, 18.4, 0.75, 0.33, 5), Hex(0x34E6E0));
    DrawDoor(c, {29.0, 15.0, 33.0, 23.2}, Hex(0x6F7780), Hex(0x34E6E0), false, false);
    c.Fill(Rect(0, 23.2, 36, 24), Hex(0x241838));
    c.Fill(Rect(0, 23.2, 36, 23.45), Hex(0xFF4FA8));
}

void PaintBurgerFront(Canvas& c) {
    c.FillAll(BurgerWall());
    c.Fill(Rect(0, 0, 36, 1.4), pal::RED);
    c.Fill(Rect(0, 1.4, 36, 1.8), pal::WHITE);
    // A radius of 3.3 is half the board's 6.6 height, so its ends are fully round.
    Shape board = Rect(6.0, 2.8, 30.0, 9.4, 3.3);
    DrawShadow(c, board, 0.35, 0.4);
    c.Fill(board.Grown(0.1), pal::INK);
    c.Fill(board, pal::WHITE);
    // Shrinking by 0.35 leaves a white border around the red panel.
    c.Fill(board.Grown(-0.35), pal::RED);
    DrawText(c, {Face::GOTHIC, 4.2, 0.06}, "BURGER", {11.6, 3.8, 29.0, 8.4}, pal::YELLOW,
             Hex(0x7A1A1A), 0.16);
    DrawBurger(c, 8.8, 6.1, 4.4);
    WindowLook look;
    look.frame = pal::RED;
    look.columns = 3;
    look.rows = 1;
    look.sill = pal::WHITE;
    DrawWindow(c, {2.0, 11.2, 13.6, 17.6}, look);
    DrawWindow(c, {22.4, 11.2, 34.0, 17.6}, look);
    // A 0.3 ink line ending at y 18.5, where BurgerWall switches to its checkerboard.
    c.Fill(Rect(0, 18.2, 36, 18.5), pal::INK);
    DrawDoor(c, {15.6, 12.2, 20.4, 23.2}, pal::RED, pal::WHITE, true, false);
    DrawHangingSign(c, 18.0, 15.6, "OPEN", pal::WHITE, pal::RED);
    c.Fill(Rect(0, 23.2, 36, 24), Hex(0x8C2A2A));
}

void PaintBurgerSide(Canvas& c) {
    c.FillAll(BurgerWall());
    c.Fill(Rect(0, 0, 36, 1.4), pal::RED);
    c.Fill(Rect(0, 1.4, 36, 1.8), pal::WHITE);
    WindowLook look;
    look.frame = pal::RED;
    look.columns = 2;
    look.rows = 1;
    look.sill = pal::WHITE;
    DrawWindowRow(c, 1.0, 24.0, 10.6, 16.8, 2, 7.0, look);
    DrawBurger(c, 30.0, 5.4, 6.0);
    Shape hatch = Rect(26.0, 13.8, 34.0, 17.2, 0.2);
    // The hatch gets a white surround 0.45 wide, with 0.05 of ink outside it.
    c.Fill(hatch.Grown(0.5), pal::INK);
    c.Fill(hatch.Grown(0.45), pal::WHITE);
    DrawGlass(c, hatch, {26.0, 13.8, 34.0, 17.2});
    // An arrow down to the hatch and a row of stars by the burger: no lettering, as this wall
    // is seen mirrored on one side of the shop.
    Shape board = Rect(28.0, 10.2, 32.0, 13.0, 0.4);
    c.Fill(board.Grown(0.08), pal::INK);
    c.Fill(board, pal::WHITE);
    // An arrow pointing down toward the hatch: the shaft runs from y 10.7 to 11.6, and the head's
    // tip sits at 12.6, above the hatch at 13.8.
    c.Fill(Polygon({{29.3, 10.7},
                    {30.7, 10.7},
                    {30.7, 11.6},
                    {31.4, 11.6},
                    {30.0, 12.6},
                    {28.6, 11.6},
                    {29.3, 11.6}}),
           pal::RED);
    c.Fill(Rect(0, 18.2, 36, 18.5), pal::INK);
    DrawBurger(c, 6.0, 4.6, 4.0);
    // Stars at x 11.5, 14.1, 16.7, 19.3 and 21.9, between the two burgers.
    for (double x = 11.5; x < 23.0; x += 2.6) {
        Shape s = Star(x, 4.7, 1.0, 0.42, 5);
        c.Fill(s.Grown(0.12), pal::WHITE);
        c.Fill(s, pal::RED);
    }
    c.Fill(Rect(0, 23.2, 36, 24), Hex(0x8C2A2A));
}

void PaintBurgerBack(Canvas& c) {
    c.FillAll(BurgerWall());
    c.Fill(Rect(0, 0, 36, 1.4), pal::RED);
    c.Fill(Rect(0, 1.4, 36, 1.8), pal::WHITE);
    for (double x : {4.0, 12.0}) {
        Shape vent = Rect(x, 3.4, x + 4.0, 6.8, 0.2);
        c.Fill(vent.Grown(0.08), pal::INK);
        c.Fill(vent, Hex(0xB5BCC4));
        // Slats every 0.55 from y 3.9 while below 6.5, five per vent.
        for (double y = 3.9; y < 6.5; y += 0.55)
            c.Fill(Rect(x + 0.3, y, x + 3.7, y + 0.25), Hex(0x5C636B));
    }
    WindowLook look;
    look.frame = pal::WHITE;
    look.rows = 1;
    DrawWindow(c, {21.0, 10.0, 25.0, 14.6}, look);
    DrawDoor(c, {27.0, 13.6, 32.0, 23.2}, Hex(0x9AA3AD), pal::WHITE, false, false);
    // A no-entry roundel instead of words, which would read mirrored from behind.
    Shape roundel = Circle(29.5, 11.4, 1.3);
    c.Fill(roundel.Grown(0.1), pal::INK);
    c.Fill(roundel, pal::RED);
    // The white bar across the red disc makes the no-entry sign.
    c.Fill(Rect(28.6, 11.1, 30.4, 11.7, 0.1), pal::WHITE);
    // The crate stands on the ground line at y 23.2, with two darker bands across it.
    Shape crate = Rect(3.0, 19.0, 8.6, 23.2, 0.15);
    c.Fill(crate.Grown(0.08), pal::INK);
    c.Fill(crate, Hex(0xC79A5B));
    for (double y : {20.0, 21.4})
        c.Fill(Rect(3.0, y, 8.6, y + 0.25), Hex(0x8A5A36));
    // The same ink line and ground strip as the front and side walls, so the walls match where
    // they meet.
    c.Fill(Rect(0, 18.2, 36, 18.5), pal::INK);
    c.Fill(Rect(0, 23.2, 36, 24), Hex(0x8C2A2A));
}
