/*
 * Builds the four wall-style presets and paints plain side walls from them. DrawSideWall lays down
 * the style's wall base first, then a trim band, the window rows, an optional door and a
 * drainpipe. Later parts paint over earlier ones, so this order matters.
 */
#include "styles.h"

WallStyle RedBrick() {
    return {BrickWall(Hex(0xC4583F), Hex(0xE9DCC8), 101), Hex(0xF1E3C8), Hex(0x6B6159),
            Hex(0xF1E3C8)};
}

WallStyle CreamStucco() {
    return {StuccoWall(Hex(0xF4E4BC), 102), pal::WHITE, Hex(0x9C8A6E), pal::WHITE};
}

WallStyle GreyStone() {
    return {StoneWall(Hex(0xAEBBC9), Hex(0x7E8B9A), 103), Hex(0xE8ECF0), Hex(0x5E6773),
            Hex(0xE8ECF0)};
}

WallStyle OchrePlaster() {
    return {StuccoWall(Hex(0xEBB960), 104), pal::WHITE, Hex(0x8C6A3A), pal::WHITE};
}

void DrawWallBase(Canvas& c, const WallStyle& style) {
    c.FillAll(style.wall);
    DrawCornice(c, 1.5, style.cornice);
    DrawPlinth(c, 23.2, style.plinth);
}

void DrawSideWall(Canvas& c, const WallStyle& style, const WindowLook& look, int rows, int columns,
                  Rgba doorColour) {
    DrawWallBase(c, style);
    // A fully transparent colour, such as the default {}, means no door is drawn.
    bool door = doorColour.a > 0;
    // Window rows from the top; the last row is the ground floor, which gives room to a door.
    double tops[3] = {3.2, 13.8, 0}, height = 6.0;
    // Any row count other than 3 keeps the two-row layout: tops 3.2 and 13.8, windows 6.0 high.
    if (rows == 3) {
        tops[0] = 2.8;
        tops[1] = 9.8;
        tops[2] = 16.2;
        height = 4.6;
    }
    DrawBand(c, rows == 3 ? 8.5 : 11.4, rows == 3 ? 8.9 : 11.9, style.trim);
    for (int r = 0; r < rows; ++r) {
        bool ground = r == rows - 1;
        // With a door, the ground-floor windows stop at 25.0 and drop one column, which leaves
        // 27.5 to 31.5 free for the door.
        double x1 = door && ground ? 25.0 : 33.0;
        int count = door && ground ? columns - 1 : columns;
        DrawWindowRow(c, 1.5, x1, tops[r], tops[r] + height, count, 3.4, look);
    }
    if (door)
        DrawDoor(c, {27.5, 15.2, 31.5, 23.2}, doorColour, style.trim, false, false);
    DrawDrainpipe(c, 34.6, Hex(0x6F7780));
}
