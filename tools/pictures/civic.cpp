// The hotel, the police headquarters and the hospital (front, side and back).
#include "emblems.h"
#include "painters.h"
#include "styles.h"

namespace {

// A canopy over an entrance: a flat roof on two thin posts.
void DrawCanopy(Canvas& c, double x0, double x1, double y, Rgba colour) {
    // Each post sits 0.4 in from a roof end and runs from just under the roof down to 23.2, the
    // ground line every door in this file stands on.
    for (double x : {x0 + 0.4, x1 - 0.4})
        c.Fill(Rect(x - 0.12, y + 1.0, x + 0.12, 23.2), pal::INK);
    // The shadow goes first, then an ink copy grown by 0.07 as the outline, then the roof colour,
    // then a darker strip 0.3 high along its lower edge. Filling the outline after the roof would
    // hide the roof.
    Shape roof = Rect(x0, y, x1, y + 1.1, 0.2);
    DrawShadow(c, roof, 0.25, 0.4);
    c.Fill(roof.Grown(0.07), pal::INK);
    c.Fill(roof, colour);
    c.Fill(Rect(x0, y + 0.8, x1, y + 1.1, 0.2), Shade(colour, 0.75f));
}

void DrawPottedShrub(Canvas& c, double cx) {
    // The pot narrows from 1.6 wide at its rim to 1.2 at its foot on the 23.2 ground line. The
    // three shrub circles are united so the ink outline runs round them as one shape.
    Shape pot = Polygon({{cx - 0.8, 21.2}, {cx + 0.8, 21.2}, {cx + 0.6, 23.2}, {cx - 0.6, 23.2}});
    Shape shrub =
        Unite({Circle(cx, 19.6, 1.1), Circle(cx - 0.7, 20.4, 0.8), Circle(cx + 0.7, 20.4, 0.8)});
    c.Fill(shrub.Grown(0.07), pal::INK);
    c.Fill(shrub, pal::GREEN);
    c.Fill(Circle(cx - 0.3, 19.2, 0.45), pal::LEAF);
    c.Fill(pot.Grown(0.07), pal::INK);
    c.Fill(pot, Hex(0xC8643C));
}

Paint HospitalWall() {
    return StuccoWall(Hex(0xF2F5F7), 110);
}

// Background shared by the hospital pictures: a blue cornice with a thin shadow below it,
// light-blue bands at 8.6 and 14.6 separating the three window rows, and the plinth at 23.2.
void DrawHospitalBands(Canvas& c) {
    c.FillAll(HospitalWall());
    c.Fill(Rect(0, 0, 36, 1.3), Hex(0x4F8FD6));
    c.Fill(Rect(0, 1.3, 36, 1.6), pal::Shadow(0.2f));
    DrawBand(c, 8.6, 9.0, Hex(0x8CC3EE));
    DrawBand(c, 14.6, 15.0, Hex(0x8CC3EE));
    DrawPlinth(c, 23.2, Hex(0x7A8794));
}

// Two panes side by side in a blue frame with a white sill, so the front, side and back windows
// all match.
WindowLook HospitalWindow() {
    WindowLook look;
    look.frame = Hex(0x4F8FD6);
    look.columns = 2;
    look.rows = 1;
    look.sill = pal::WHITE;
    return look;
}

} // namespace

void PaintHotelFront(Canvas& c) {
    WallStyle style = GreyStone();
    DrawWallBase(c, style);
    WindowLook look;
    look.frame = Hex(0xE8ECF0);
    look.curtains = Hex(0xB8324A);
    DrawWindowRow(c, 0.5, 35.5, 2.4, 5.6, 6, 2.6, look);
    DrawWindowRow(c, 0.5, 35.5, 6.9, 10.1, 6, 2.6, look);
    // The red inset sits 0.25 inside the gold board. The text box leaves room at both ends for the
    // stars at x 4.2 and 31.8.
    Shape board = Rect(3.0, 11.3, 33.0, 14.4, 0.4);
    DrawShadow(c, board, 0.3, 0.35);
    c.Fill(board.Grown(0.08), pal::INK);
    c.Fill(board, pal::GOLD);
    c.Fill(board.Grown(-0.25), Hex(0x8E1F2C));
    DrawText(c, {Face::SERIF, 2.4, 0.1}, "HOTEL MARIGOLD", {5.4, 11.8, 30.6, 13.9}, pal::YELLOW,
             Hex(0x4A0E16), 0.1);
    for (double x : {4.2, 31.8})
        c.Fill(Star(x, 12.85, 0.8, 0.35, 5), pal::YELLOW);
    DrawWindow(c, {2.0, 16.4, 8.0, 21.4}, look);
    DrawWindow(c, {28.0, 16.4, 34.0, 21.4}, look);
    DrawCanopy(c, 11.0, 25.0, 15.2, Hex(0x8E1F2C));
    DrawText(c, {Face::SERIF, 0.8, 0.2}, "WELCOME", {14.0, 15.4, 22.0, 16.0}, pal::YELLOW);
    DrawDoor(c, {14.6, 17.0, 21.4, 23.2}, pal::GOLD, Hex(0xE8ECF0), true, true);
    // The shrubs are painted after the canopy so they cover its posts, which stand at about x 11.4
    // and 24.6 inside the shrubs' reach.
    DrawPottedShrub(c, 12.4);
    DrawPottedShrub(c, 23.6);
    DrawLamp(c, 9.6, 16.8, pal::YELLOW);
    DrawLamp(c, 26.4, 16.8, pal::YELLOW);
}

void PaintPoliceFront(Canvas& c) {
    WallStyle style = GreyStone();
    DrawWallBase(c, style);
    WindowLook look;
    look.frame = pal::WHITE;
    look.rows = 3;
    DrawWindowRow(c, 0.5, 35.5, 2.6, 7.8, 5, 3.0, look);
    DrawSignBoard(c, {6.0, 9.4, 30.0, 13.0}, pal::NAVY, pal::WHITE, {Face::SANS, 3.0, 0.12},
                  "POLICE", pal::WHITE);
    DrawBadge(c, 4.0, 11.2, 1.8);
    DrawBadge(c, 32.0, 11.2, 1.8);
    DrawWindowRow(c, 0.5, 12.5, 15.2, 20.6, 2, 3.0, look);
    DrawWindowRow(c, 23.5, 35.5, 15.2, 20.6, 2, 3.0, look);
    // The porch panel is filled before the door and its HEADQUARTERS line so both land on top of
    // it. The lamps at 12.6 and 23.4 sit just outside its 13.4 to 22.6 span.
    Shape porch = Rect(13.4, 14.2, 22.6, 23.2);
    c.Fill(porch.Grown(0.07), pal::INK);
    c.Fill(porch, Hex(0xE8ECF0));
    DrawDoor(c, {15.0, 16.0, 21.0, 23.2}, pal::NAVY, pal::WHITE, true, true);
    DrawText(c, {Face::SANS, 0.7, 0.2}, "HEADQUARTERS", {14.0, 14.5, 22.0, 15.3}, pal::NAVY);
    DrawLamp(c, 12.6, 15.2, Hex(0x6FB6FF));
    DrawLamp(c, 23.4, 15.2, Hex(0x6FB6FF));
}

void PaintHospitalFront(Canvas& c) {
    DrawHospitalBands(c);
    WindowLook look = HospitalWindow();
    DrawWindowRow(c, 0.5, 14.0, 3.0, 7.2, 3, 3.0, look);
    DrawWindowRow(c, 22.0, 35.5, 3.0, 7.2, 3, 3.0, look);
    DrawWindowRow(c, 0.5, 6.5, 10.0, 13.8, 1, 3.0, look);
    DrawWindowRow(c, 29.5, 35.5, 10.0, 13.8, 1, 3.0, look);
    DrawSignBoard(c, {7.4, 9.6, 28.6, 13.9}, pal::WHITE, Hex(0x4F8FD6), {Face::SANS, 3.0, 0.08},
                  "HOSPITAL", pal::RED);
    // The disc sits in the gap between the upper window rows, which stop at 14.0 and resume at
    // 22.0. A cross 3.8 across fits inside its 5.2 diameter.
    Shape disc = Circle(18.0, 5.2, 2.6);
    DrawShadow(c, disc, 0.25, 0.3);
    c.Fill(disc.Grown(0.1), pal::INK);
    c.Fill(disc, pal::WHITE);
    DrawCross(c, 18.0, 5.2, 3.8, pal::RED);
    DrawWindowRow(c, 0.5, 11.5, 16.4, 20.8, 2, 3.0, look);
    DrawWindowRow(c, 24.5, 35.5, 16.4, 20.8, 2, 3.0, look);
    // Drawn after the lower windows, which end at 11.5 and start at 24.5, so the canopy posts at
    // 12.0 and 24.0 stand clear of them.
    DrawCanopy(c, 11.6, 24.4, 15.4, Hex(0x4F8FD6));
    DrawText(c, {Face::SANS, 0.8, 0.15}, "EMERGENCY", {14.0, 15.55, 22.0, 16.25}, pal::WHITE);
    DrawDoor(c, {13.6, 17.2, 22.4, 23.2}, Hex(0xC9D6E2), pal::WHITE, true, true);
}

void PaintHospitalSide(Canvas& c) {
    DrawHospitalBands(c);
    WindowLook look = HospitalWindow();
    // Three full rows of six windows, one between each pair of the shared bands.
    DrawWindowRow(c, 0.5, 35.5, 3.0, 7.2, 6, 3.0, look);
    DrawWindowRow(c, 0.5, 35.5, 10.0, 13.8, 6, 3.0, look);
    DrawWindowRow(c, 0.5, 35.5, 16.4, 20.8, 6, 3.0, look);
    DrawDrainpipe(c, 35.2, Hex(0x7A8794));
}

void PaintHospitalBack(Canvas& c) {
    DrawHospitalBands(c);
    WindowLook look = HospitalWindow();
    DrawWindowRow(c, 0.5, 35.5, 3.0, 7.2, 7, 3.0, look);
    DrawWindowRow(c, 0.5, 35.5, 10.0, 13.8, 7, 3.0, look);
    Shape gate = Rect(3.0, 16.4, 15.0, 23.2);
    // Two grown fills frame the gate: the blue one grown 0.45 covers all but a 0.05 rim of the ink
    // one grown 0.5. Slats 0.14 high follow every 0.7 down to the ground line.
    c.Fill(gate.Grown(0.5), pal::INK);
    c.Fill(gate.Grown(0.45), Hex(0x8CC3EE));
    c.Fill(gate, Hex(0xC4CCD4));
    for (double y = 16.9; y < 23.2; y += 0.7)
        c.Fill(Rect(3.0, y, 15.0, y + 0.14), Hex(0x8D97A1));
    // Symbols instead of words, which would read mirrored from behind: a parcel over the
    // delivery gate, the cross over the staff door.
    Shape parcel = Rect(8.2, 14.95, 9.8, 15.85, 0.08);
    c.Fill(parcel.Grown(0.07), pal::INK);
    c.Fill(parcel, Hex(0xC79A5B));
    c.Fill(Rect(8.9, 14.95, 9.1, 15.85), Hex(0x8A5A36));
    DrawDoor(c, {22.0, 16.6, 26.0, 23.2}, Hex(0x4F8FD6), pal::WHITE, true, false);
    // The plate sits over the staff door, which spans 22.0 to 26.0, and is centred on x 24.0 like
    // the cross on it.
    Shape plate = Rect(22.6, 14.6, 25.4, 16.3, 0.3);
    c.Fill(plate.Grown(0.08), pal::INK);
    c.Fill(plate, pal::WHITE);
    DrawCross(c, 24.0, 15.45, 1.3, pal::RED);
    DrawWindow(c, {30.0, 16.8, 33.0, 20.8}, look);
}
