/*
 * Rasterises shapes given in design units onto a floating-point RGBA pixel grid, then quantises it
 * to bytes. MaskOf samples a shape into a per-pixel coverage Mask that tracks its own bounding
 * box. Fill and FillMask walk only that box and composite paint through Blend, the one place
 * pixels are mixed. Dilated and Shifted derive new masks from an existing one, and Bytes runs last
 * on the finished pixels.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Factors up to 1 scale the channels towards black. Above 1 the excess, capped at 1, is a blend
// fraction towards white, so f = 1.5 moves each channel halfway to 1 and any f of 2 or more gives
// white. Alpha is kept in both cases.
Rgba Shade(Rgba c, float f) {
    if (f <= 1.0f)
        return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void Mask::Set(int x, int y, float v) {
    cover[size_t(y) * width + x] = v;
    // Equal x bounds mean nothing has been set yet, so the first pixel starts a 1 x 1 box instead
    // of being merged with the default corner at 0,0.
    if (x0 == x1) {
        x0 = x;
        y0 = y;
        x1 = x + 1;
        y1 = y + 1;
        return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x + 1);
    y1 = std::max(y1, y + 1);
}

Mask Mask::Dilated(double rx, double ry) const {
    Mask out(width, height);
    int ix = int(std::ceil(rx)), iy = int(std::ceil(ry));
    struct Offset {
        int dx, dy;
    };
    std::vector<Offset> kernel;
    // The kernel keeps each offset whose elliptical distance, with each radius widened by half a
    // pixel, is at most 1. With rx = ry = 1 the corner (1,1) scores about 0.94, so all nine cells
    // of the 3 x 3 block are kept.
    for (int dy = -iy; dy <= iy; ++dy)
        for (int dx = -ix; dx <= ix; ++dx)
            if (std::hypot(dx / (rx + 0.5), dy / (ry + 0.5)) <= 1.0)
                kernel.push_back({dx, dy});
    // Only the source bounds grown by the kernel reach, clamped to the grid, can gain coverage.
    // Each pixel takes the largest source coverage found under the kernel.
    for (int y = std::max(0, y0 - iy); y < std::min(height, y1 + iy); ++y)
        for (int x = std::max(0, x0 - ix); x < std::min(width, x1 + ix); ++x) {
            float best = 0;
            for (const Offset& k : kernel) {
                int sx = x + k.dx, sy = y + k.dy;
                if (sx >= x0 && sx < x1 && sy >= y0 && sy < y1)
                    best = std::max(best, At(sx, sy));
            }
            if (best > 0)
                out.Set(x, y, best);
        }
    return out;
}

// Moves covered pixels by whole pixels. Any that would land off the grid are dropped.
Mask Mask::Shifted(int dx, int dy) const {
    Mask out(width, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx >= 0 && tx < width && ty >= 0 && ty < height && At(x, y) > 0)
                out.Set(tx, ty, At(x, y));
        }
    return out;
}

Canvas::Canvas(int pixelWidth, int pixelHeight, double unitsWide, double unitsHigh)
    : width_(pixelWidth), height_(pixelHeight), unitsW_(unitsWide), unitsH_(unitsHigh),
      pixels_(size_t(pixelWidth) * pixelHeight) {}

// Source-over compositing on unpremultiplied colour: result alpha is sa + da(1 - sa), and colour
// is the alpha-weighted mix divided by that alpha. A half-covered opaque red over opaque white
// gives oa = 1, r = 1 and g = b = 0.5. Once sa is positive, oa is at least sa, so the divisions
// never see zero.
void Canvas::Blend(int x, int y, Rgba c, float cover) {
    float sa = std::clamp(c.a * cover, 0.0f, 1.0f);
    if (sa <= 0.0f)
        return;
    Rgba& d = Pixel(x, y);
    float oa = sa + d.a * (1 - sa);
    float keep = d.a * (1 - sa);
    d.r = (c.r * sa + d.r * keep) / oa;
    d.g = (c.g * sa + d.g * keep) / oa;
    d.b = (c.b * sa + d.b * keep) / oa;
    d.a = oa;
}

Mask Canvas::MaskOf(const Shape& region) const {
    Mask mask(width_, height_);
    const Box& b = region.Bounds();
    double kx = PixelsPerUnitX(), ky = PixelsPerUnitY();
    // The pixel box is the shape bounds in pixels plus a one-pixel margin, clamped to the grid.
    // px1 and py1 are inclusive.
    int px0 = std::max(0, int(std::floor(b.x0 * kx)) - 1);
    int py0 = std::max(0, int(std::floor(b.y0 * ky)) - 1);
    int px1 = std::min(width_ - 1, int(std::ceil(b.x1 * kx)) + 1);
    int py1 = std::min(height_ - 1, int(std::ceil(b.y1 * ky)) + 1);
    constexpr int SAMPLES = 4;
    // Farther than this from the edge (in design units), a pixel is wholly inside or outside.
    double reach = 0.75 * std::hypot(1.0 / kx, 1.0 / ky);
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px) {
            // The signed distance at the pixel centre settles the cheap cases. Beyond reach
            // outside, the pixel is skipped; beyond reach inside (negative), it is fully covered.
            double centre = region.Distance((px + 0.5) / kx, (py + 0.5) / ky);
            if (centre > reach)
                continue;
            if (centre < -reach) {
                mask.Set(px, py, 1.0f);
                continue;
            }
            // Only pixels near an edge are point-sampled at 16 sub-pixel centres. For example, 6
            // samples inside gives coverage 0.375.
            int inside = 0;
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    double ux = (px + (sx + 0.5) / SAMPLES) / kx;
                    double uy = (py + (sy + 0.5) / SAMPLES) / ky;
                    inside += region.Contains(ux, uy);
                }
            if (inside > 0)
                mask.Set(px, py, float(inside) / (SAMPLES * SAMPLES));
        }
    return mask;
}

void Canvas::Fill(const Shape& region, const Paint& paint) {
    FillMask(MaskOf(region), paint);
}

void Canvas::Fill(const Shape& region, Rgba colour) {
    Fill(region, [colour](double, double) { return colour; });
}

void Canvas::FillAll(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            Blend(x, y, paint(UnitX(x), UnitY(y)), 1.0f);
}

void Canvas::FillAllSmooth(const Paint& paint, int n) {
    double kx = PixelsPerUnitX(), ky = PixelsPerUnitY();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Rgba sum{};
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    Rgba s = paint((x + (sx + 0.5) / n) / kx, (y + (sy + 0.5) / n) / ky);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                }
            float k = 1.0f / float(n * n);
            Blend(x, y, {sum.r * k, sum.g * k, sum.b * k, sum.a * k}, 1.0f);
        }
}

void Canvas::FillMask(const Mask& mask, const Paint& paint) {
    for (int y = mask.y0; y < mask.y1; ++y)
        for (int x = mask.x0; x < mask.x1; ++x) {
            float c = mask.At(x, y);
            if (c > 0.0f)
                Blend(x, y, paint(UnitX(x), UnitY(y)), c);
        }
}

void Canvas::FillMask(const Mask& mask, Rgba colour) {
    FillMask(mask, [colour](double, double) { return colour; });
}

// Clamps, then rounds to nearest, so 0.5 becomes 128.
static uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::vector<uint8_t> Canvas::Bytes(bool withAlpha) const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * (withAlpha ? 4 : 3));
    for (const Rgba& p : pixels_) {
        uint8_t a = ToByte(p.a);
        // Fully transparent texels carry no colour, which keeps the files small.
        bool clear = withAlpha && a == 0;
        out.push_back(clear ? 0 : ToByte(p.r));
        out.push_back(clear ? 0 : ToByte(p.g));
        out.push_back(clear ? 0 : ToByte(p.b));
        if (withAlpha)
            out.push_back(a);
    }
    return out;
}
