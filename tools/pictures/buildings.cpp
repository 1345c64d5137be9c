// The two plain town houses and the four plain side walls.
#include "painters.h"
#include "styles.h"

namespace {

// A small plate with the house number above a door.
void DrawHouseNumber(Canvas& c, double cx, double y, const char* number) {
    // The outline comes from filling the plate grown by 0.08 in ink first; the navy fill then
    // covers all but that rim.
    Shape plate = Ellipse(cx, y, 1.0, 0.7);
    c.Fill(plate.Grown(0.08), pal::INK);
    c.Fill(plate, pal::NAVY);
    DrawText(c, {Face::SANS, 1.2}, number, {cx - 0.7, y - 0.45, cx + 0.7, y + 0.45}, pal::WHITE);
}

// An iron balcony rail under a window.
void DrawBalcony(Canvas& c, double x0, double x1, double y) {
    Shape slab = Rect(x0, y, x1, y + 0.4);
    // The shadow is drawn before the slab so the slab covers its inner part.
    DrawShadow(c, slab, 0.2, 0.3);
    c.Fill(slab, Hex(0xD9D2C5));
    // The top rail sits 2.0 above the slab; posts follow every 0.5 from x0 + 0.1 up to x1.
    c.Fill(Rect(x0, y - 2.0, x1, y - 1.8), pal::INK);
    for (double x = x0 + 0.1; x <= x1; x += 0.5)
        c.Fill(Rect(x, y - 2.0, x + 0.12, y), pal::INK);
}

} // namespace

void PaintBuildingFront(Canvas& c) {
    DrawWallBase(c, RedBrick());
    WindowLook look;
    look.curtains = Hex(0xF6D55C);
    // Two upper floors of five windows each, 4.8 high, starting at 2.8 and 9.6.
    for (double y : {2.8, 9.6})
        DrawWindowRow(c, 1.0, 35.0, y, y + 4.8, 5, 3.4, look);
    DrawBalcony(c, 13.6, 22.4, 14.9);
    WindowLook ground = look;
    ground.curtains = Hex(0x8FD3F4);
    // The ground floor leaves the middle free for the door, with two windows on each side.
    DrawWindowRow(c, 1.0, 14.0, 16.4, 21.0, 2, 3.4, ground);
    DrawWindowRow(c, 22.0, 35.0, 16.4, 21.0, 2, 3.4, ground);
    // The plate's centre at 16.2 sits above the door's top edge at 17.4.
    DrawHouseNumber(c, 18.0, 16.2, "12");
    DrawDoor(c, {15.9, 17.4, 20.1, 23.2}, Hex(0x3A7BD5), pal::WHITE, true, false);
}

void PaintBuildingFront2(Canvas& c) {
    WallStyle style = OchrePlaster();
    DrawWallBase(c, style);
    // Trim bands run between the floors, just below each upper window row's next start.
    DrawBand(c, 8.9, 9.4, style.trim);
    DrawBand(c, 15.4, 15.9, style.trim);
    WindowLook look;
    look.shutters = Hex(0x3A7BD5);
    look.columns = 2;
    look.rows = 3;
    DrawWindowRow(c, 1.0, 35.0, 3.0, 7.8, 4, 2.8, look);
    DrawWindowRow(c, 1.0, 35.0, 10.2, 14.6, 4, 2.8, look);
    // Flowers are set only after the upper rows are drawn, so only the ground-floor windows get
    // them.
    look.flowers = pal::RED;
    DrawWindowRow(c, 1.0, 14.0, 17.0, 21.2, 2, 2.8, look);
    DrawWindowRow(c, 22.0, 35.0, 17.0, 21.2, 2, 2.8, look);
    DrawHouseNumber(c, 18.0, 16.8, "7");
    DrawDoor(c, {16.0, 18.0, 20.0, 23.2}, Hex(0x2E7542), pal::WHITE, false, false);
    // Placed to the right of the door, which spans x 16 to 20.
    DrawLamp(c, 21.6, 17.6, pal::YELLOW);
}

void PaintBuildingSide(Canvas& c) {
    WindowLook look;
    look.curtains = Hex(0xF6D55C);
    DrawSideWall(c, RedBrick(), look, 2, 4);
}

void PaintBuildingSide2(Canvas& c) {
    WindowLook look;
    look.shutters = Hex(0x2E9E5B);
    DrawSideWall(c, CreamStucco(), look, 2, 3);
}

void PaintBuildingSide3(Canvas& c) {
    WindowLook look;
    look.frame = Hex(0xE8ECF0);
    look.curtains = Hex(0xB8324A);
    DrawSideWall(c, GreyStone(), look, 3, 4);
}

void PaintBuildingSide4(Canvas& c) {
    WindowLook look;
    look.shutters = Hex(0x3A7BD5);
    look.rows = 3;
    DrawSideWall(c, OchrePlaster(), look, 2, 3, Hex(0x2E7542));
}
