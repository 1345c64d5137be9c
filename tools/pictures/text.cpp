/*
 * Sets single lines of text with FreeType. Each Face is loaded once and cached, and LayOut walks
 * the glyphs and places each outline at the pen. TextInk measures that layout, while TextMask
 * rasterises it into a canvas-sized coverage mask. TextInBox measures, scales and centres the text
 * before rendering it, and DrawText fills an optional dilated outline underneath it.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

const char* FaceFile(Face face) {
    switch (face) {
    case Face::SANS:
        return "NimbusSans-Bold.otf";
    case Face::BOOKMAN:
        return "URWBookman-Demi.otf";
    case Face::GOTHIC:
        return "URWGothic-Demi.otf";
    case Face::CHANCERY:
        return "Z003-MediumItalic.otf";
    case Face::SERIF:
        return "C059-Bold.otf";
    case Face::SERIF_ITALIC:
        return "C059-BdIta.otf";
    }
    // A value outside the enum gives an empty file name, so loading the face fails and the program
    // exits.
    return "";
}

FT_Library Library() {
    // The library is initialised once, on first use. If that fails, the process exits with status
    // 2.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) {
            std::fprintf(stderr, "FreeType could not be initialised\n");
            std::exit(2);
        }
        return l;
    }();
    return lib;
}

FT_Face FaceFor(Face face) {
    // Loaded faces stay in this cache for the rest of the run and are never released.
    static std::map<Face, FT_Face> faces;
    auto it = faces.find(face);
    if (it != faces.end())
        return it->second;
    std::string file = std::string("/usr/share/fonts/opentype/urw-base35/") + FaceFile(face);
    FT_Face f = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &f)) {
        std::fprintf(stderr, "font %s is missing (install fonts-urw-base35)\n", file.c_str());
        std::exit(2);
    }
    faces[face] = f;
    return f;
}

constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// Calls visit(slot) for each glyph with its outline already moved to the pen position, in pixel
// space relative to the text origin (y up, as FreeType has it).
template <class Visit>
void LayOut(const Canvas& canvas, const TextStyle& style, const std::string& text, double fracX,
            double fracY, Visit visit) {
    FT_Face face = FaceFor(style.face);
    // The em size is taken in pixels separately per axis, so glyphs keep their design-space
    // proportions on non-square pixels. At 72 dpi points equal pixels, and the value is 26.6 fixed
    // point: size 1.0 at 100 px per unit gives 6400.
    double emX = style.size * canvas.PixelsPerUnitX(), emY = style.size * canvas.PixelsPerUnitY();
    FT_Set_Char_Size(face, FT_F26Dot6(std::lround(emX * 64)), FT_F26Dot6(std::lround(emY * 64)), 72,
                     72);
    // The pen starts at the sub-pixel fraction of the origin. The y offset is negated because
    // FreeType's y axis points up.
    double pen = fracX;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, ch);
        // A glyph that fails to load is skipped and does not advance the pen.
        if (FT_Load_Glyph(face, glyph, LOAD_FLAGS))
            continue;
        FT_Outline_Translate(&face->glyph->outline, FT_Pos(std::lround(pen * 64)),
                             FT_Pos(std::lround(-fracY * 64)));
        visit(face->glyph);
        // The advance is in 26.6 units. Tracking is in em, so it is multiplied by the em width in
        // pixels.
        pen += face->glyph->advance.x / 64.0 + style.tracking * emX;
    }
}

} // namespace

Box TextInk(const Canvas& canvas, const TextStyle& style, const std::string& text) {
    // The extremes start inverted so that the first inked glyph sets them.
    Box ink{1e30, 1e30, -1e30, -1e30};
    LayOut(canvas, style, text, 0.0, 0.0, [&](FT_GlyphSlot slot) {
        FT_BBox b;
        FT_Outline_Get_BBox(&slot->outline, &b);
        // Glyphs with no outline, such as a space, have an empty box and add no ink.
        if (b.xMin >= b.xMax)
            return;
        ink.x0 = std::min(ink.x0, b.xMin / 64.0);
        ink.x1 = std::max(ink.x1, b.xMax / 64.0);
        // Negating the y values turns FreeType's y-up box into the header's y-down convention.
        ink.y0 = std::min(ink.y0, -b.yMax / 64.0);
        ink.y1 = std::max(ink.y1, -b.yMin / 64.0);
    });
    // Text with no ink at all measures as an empty box at the origin.
    if (ink.x0 > ink.x1)
        return {0, 0, 0, 0};
    double kx = canvas.PixelsPerUnitX(), ky = canvas.PixelsPerUnitY();
    return {ink.x0 / kx, ink.y0 / ky, ink.x1 / kx, ink.y1 / ky};
}

Mask TextMask(const Canvas& canvas, const TextStyle& style, double x, double y,
              const std::string& text) {
    Mask mask(canvas.Width(), canvas.Height());
    double px = x * canvas.PixelsPerUnitX(), py = y * canvas.PixelsPerUnitY();
    // The whole-pixel part becomes the bitmap origin, and the fraction goes to LayOut so glyphs
    // keep sub-pixel placement.
    int ix = int(std::floor(px)), iy = int(std::floor(py));
    LayOut(canvas, style, text, px - ix, py - iy, [&](FT_GlyphSlot slot) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
            return;
        const FT_Bitmap& bm = slot->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                int cx = ix + slot->bitmap_left + int(col);
                // bitmap_top counts upward from the baseline, so it is subtracted to get a y-down
                // row.
                int cy = iy - slot->bitmap_top + int(row);
                if (cx < 0 || cy < 0 || cx >= mask.width || cy >= mask.height)
                    continue;
                float v = bm.buffer[row * bm.pitch + col] / 255.0f;
                // Where glyphs overlap, their coverage adds up and is clamped at 1.
                if (v > 0)
                    mask.Set(cx, cy, std::min(1.0f, mask.At(cx, cy) + v));
            }
    });
    return mask;
}

Mask TextInBox(const Canvas& canvas, TextStyle style, const std::string& text, Box box) {
    Box ink = TextInk(canvas, style, text);
    double w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
    double fit = 1.0;
    // fit starts at 1 and can only shrink, so text is never enlarged. For example, ink 4 units
    // wide in a box 2 wide gives fit 0.5.
    if (w > 0)
        fit = std::min(fit, (box.x1 - box.x0) / w);
    if (h > 0)
        fit = std::min(fit, (box.y1 - box.y0) / h);
    style.size *= fit;
    // The ink box is scaled by the same factor as the size instead of being measured again.
    ink = {ink.x0 * fit, ink.y0 * fit, ink.x1 * fit, ink.y1 * fit};
    // The origin is shifted so that the midpoint of the ink lands on the midpoint of the box.
    double x = (box.x0 + box.x1) / 2 - (ink.x0 + ink.x1) / 2;
    double y = (box.y0 + box.y1) / 2 - (ink.y0 + ink.y1) / 2;
    return TextMask(canvas, style, x, y, text);
}

void DrawText(Canvas& canvas, const TextStyle& style, const std::string& text, Box box, Rgba colour,
              Rgba outline, double outlineWidth) {
    Mask mask = TextInBox(canvas, style, text, box);
    // The dilated outline is filled first, so the text itself covers its inner part.
    if (outlineWidth > 0)
        canvas.FillMask(mask.Dilated(outlineWidth * canvas.PixelsPerUnitX(),
                                     outlineWidth * canvas.PixelsPerUnitY()),
                        outline);
    canvas.FillMask(mask, colour);
}
