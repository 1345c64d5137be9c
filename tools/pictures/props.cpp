// Bushes, the tree, the four fences and the rubbish bin. Each stands on the picture's bottom
// edge and is transparent around its outline.
#include "facade.h"
#include "noise.h"
#include "painters.h"
#include "palette.h"

#include <cmath>
#include <vector>

namespace {

// Outline colour for every foliage mound, filled under the body so only the grown rim shows.
constexpr Rgba FOLIAGE_LINE = Hex(0x1E4A2A);

// One circle of a foliage mound: centre x, y and radius r, in picture units.
struct Blob {
    double x, y, r;
};

// A mound of leaves from overlapping blobs: dark outline, shaded from a light top to a darker
// base, with highlights on the upper left of each blob and scattered leaf marks.
Shape DrawFoliage(Canvas& c, const std::vector<Blob>& blobs, Rgba base, uint32_t seed) {
    std::vector<Shape> parts;
    for (const Blob& b : blobs)
        parts.push_back(Circle(b.x, b.y, b.r));
    // The blob list must not be empty: Unite reads its first shape, and the leaf loop below takes
    // a remainder by the blob count.
    Shape all = Unite(parts);
    const Box& box = all.Bounds();
    // Outline thickness scales with the picture: one 3 units high and 10 wide gets 3 * 0.025 =
    // 0.075 units.
    double outline = std::min(c.UnitsWide(), c.UnitsHigh()) * 0.025;
    // Layer order matters: the grown outline first, then the body over all but its rim, then
    // highlights and leaves on top. Drawing the outline later would cover the body.
    c.Fill(all.Grown(outline), FOLIAGE_LINE);
    c.Fill(all, [&](double, double y) {
        // y grows downward, so t is 0 at the mound's top and 1 at its bottom, taking the shade
        // factor from 1.1 down to 0.8.
        double t = (y - box.y0) / (box.y1 - box.y0);
        return Shade(base, float(1.1 - 0.3 * t));
    });
    // Each blob gets a highlight shifted up and left by a quarter and three tenths of its radius,
    // clipped to the whole mound so it never spills past the outline.
    for (const Blob& b : blobs)
        c.Fill(Intersect(Circle(b.x - b.r * 0.25, b.y - b.r * 0.3, b.r * 0.55), all),
               Shade(base, 1.2f));
    Scatter s(seed);
    // Nine leaf tries per blob, cycling through the blobs in order. Each painter passes its own
    // seed, so leaf patterns differ between pictures.
    for (int i = 0; i < int(blobs.size()) * 9; ++i) {
        const Blob& b = blobs[size_t(i) % blobs.size()];
        // Polar sampling around the blob centre, up to 0.85 of its radius out.
        double a = s.Range(0, 6.2832), d = s.Range(0, b.r * 0.85);
        double x = b.x + std::cos(a) * d, y = b.y + std::sin(a) * d;
        double r = b.r * 0.12;
        // Distance is negative inside, so a leaf is kept only when it lies at least 1.5 leaf radii
        // inside the mound's edge and cannot cross the outline. Rejected tries are skipped, not
        // retried, so fewer than nine leaves per blob may appear.
        if (all.Distance(x, y) > -r * 1.5)
            continue;
        // A leaf: a small dark crescent under a lit edge.
        c.Fill(Ellipse(x, y + r * 0.35, r, r * 0.55), Shade(base, 0.82f));
        c.Fill(Ellipse(x, y, r, r * 0.55), Shade(base, 1.12f));
    }
    // Returns the united mound so callers can place flowers in it or cut it away from other parts,
    // as the tree does for its trunk shadow.
    return all;
}

// Places up to count flowers by rejection sampling in the shape's bounding box, giving up after
// count * 8 tries. With count 9 that is 72 tries, stopping early once 9 are placed.
void DotFlowers(Canvas& c, const Shape& inside, int count, Rgba colour, uint32_t seed) {
    Scatter s(seed);
    const Box& b = inside.Bounds();
    // Flower radius is 3.5% of the picture's shorter side.
    double r = std::min(c.UnitsWide(), c.UnitsHigh()) * 0.035;
    for (int i = 0, placed = 0; i < count * 8 && placed < count; ++i) {
        double x = s.Range(b.x0, b.x1), y = s.Range(b.y0, b.y1);
        // A flower centre must lie two flower radii inside the shape, so even the darker
        // 1.2-radius ring stays within it.
        if (inside.Distance(x, y) > -r * 2)
            continue;
        ++placed;
        // The darker ring is 1.2 radii wide, so after the petal fill it shows as a 0.2-radius rim;
        // the yellow centre is 0.4 radii.
        c.Fill(Circle(x, y, r * 1.2), Shade(colour, 0.7f));
        c.Fill(Circle(x, y, r), colour);
        c.Fill(Circle(x, y, r * 0.4), pal::YELLOW);
    }
}

// A picket fence across 10 units: two rails and ten pointed pickets centred at 0.5, 1.5 up to 9.5,
// each 0.56 wide, with tips at y 0.2 and feet on the bottom edge at y 3.
void DrawPickets(Canvas& c, Rgba wood) {
    constexpr double STEP = 1.0, WIDTH = 0.56;
    std::vector<Shape> parts{Rect(0, 1.0, 10, 1.35), Rect(0, 2.2, 10, 2.55)};
    for (double x = STEP / 2; x < 10; x += STEP) {
        double x0 = x - WIDTH / 2, x1 = x + WIDTH / 2;
        parts.push_back(Polygon({{x0, 3.0}, {x0, 0.55}, {x, 0.2}, {x1, 0.55}, {x1, 3.0}}));
    }
    Shape fence = Unite(parts);
    // All parts are united first so rails and pickets share one ink outline instead of outlining
    // each other.
    c.Fill(fence.Grown(0.07), pal::INK);
    c.Fill(fence, wood);
    // The right part of each picket, from 0.08 right of its centre to its edge, is darkened as its
    // shaded side.
    for (double x = STEP / 2; x < 10; x += STEP)
        c.Fill(Rect(x + 0.08, 0.6, x + WIDTH / 2, 3.0), Shade(wood, 0.88f));
}

} // namespace

// Six overlapping blobs around x 2 form one rounded mound standing near the bottom edge.
void PaintBush(Canvas& c) {
    DrawFoliage(c,
                {{2.0, 2.0, 1.3},
                 {1.0, 2.7, 0.95},
                 {3.0, 2.7, 0.95},
                 {1.5, 1.6, 0.9},
                 {2.6, 1.5, 0.9},
                 {2.0, 3.0, 0.95}},
                pal::GREEN, 301);
}

void PaintBigBush(Canvas& c) {
    Shape all = DrawFoliage(c,
                            {{1.2, 2.8, 1.1},
                             {2.4, 2.1, 1.4},
                             {3.7, 1.8, 1.5},
                             {5.0, 2.1, 1.4},
                             {6.0, 2.8, 0.95},
                             {3.5, 3.0, 0.95},
                             {1.8, 3.1, 0.85},
                             {5.3, 3.1, 0.85}},
                            Hex(0x3F9A4C), 302);
    // Nine white flowers inside the mound just drawn, with a seed of their own.
    DotFlowers(c, all, 9, pal::WHITE, 303);
}

void PaintSmallBush(Canvas& c) {
    Shape all =
        DrawFoliage(c, {{1.5, 1.45, 0.95}, {0.75, 1.85, 0.55}, {2.25, 1.85, 0.55}, {1.5, 1.9, 0.5}},
                    pal::LEAF, 304);
    // Five pink flowers inside the small mound.
    DotFlowers(c, all, 5, pal::PINK, 305);
}

void PaintTree(Canvas& c) {
    // The trunk tapers from 1.2 wide at the ground (y 13) to 0.7 at y 7, where the crown covers
    // it.
    Shape trunk = Polygon({{2.9, 13.0}, {3.15, 7.0}, {3.85, 7.0}, {4.1, 13.0}});
    Shape roots = Polygon({{2.3, 13.0}, {2.9, 12.3}, {4.1, 12.3}, {4.7, 13.0}});
    Shape branchL = Line({3.3, 8.4}, {2.2, 6.6}, 0.35);
    Shape branchR = Line({3.7, 8.0}, {4.9, 6.2}, 0.35);
    // Trunk, roots and both branches are united so they share one outline.
    Shape wood = Unite({trunk, roots, branchL, branchR});
    c.Fill(wood.Grown(0.1), pal::INK);
    c.Fill(wood, pal::BROWN);
    // A dark strip on the trunk's right side, drawn after the brown fill, shades it.
    c.Fill(Polygon({{3.6, 13.0}, {3.7, 7.6}, {3.85, 7.0}, {4.1, 13.0}}), pal::DARK_BROWN);
    for (double y : {9.0, 10.6, 12.0})
        c.Fill(Ellipse(3.35, y, 0.1, 0.4), pal::DARK_BROWN);
    // The crown is drawn after the wood so it covers the branch ends and the top of the trunk.
    Shape crown = DrawFoliage(c,
                              {{3.5, 3.7, 2.5},
                               {1.75, 4.8, 1.4},
                               {5.25, 4.8, 1.4},
                               {2.3, 2.5, 1.55},
                               {4.7, 2.4, 1.55},
                               {3.5, 1.65, 1.4},
                               {2.6, 6.2, 1.3},
                               {4.4, 6.2, 1.3}},
                              pal::GREEN, 306);
    // A cast shadow on the upper trunk: the part above y 8.4 that the crown does not cover, just
    // under the leaves.
    c.Fill(Intersect(Intersect(trunk, Rect(0, 0, 7, 8.4)), Subtract(Rect(0, 0, 7, 13), crown)),
           pal::Shadow(0.3f));
    // Six apples as x, y pairs on the crown; each gets a 0.06 ink rim, a red body and a small
    // white glint up and to the left.
    const double apples[][2] = {{2.0, 3.6}, {4.9, 3.3}, {3.2, 5.4},
                                {5.6, 5.6}, {1.5, 5.7}, {3.9, 2.2}};
    for (auto& a : apples) {
        c.Fill(Circle(a[0], a[1], 0.36), pal::INK);
        c.Fill(Circle(a[0], a[1], 0.3), pal::RED);
        c.Fill(Circle(a[0] - 0.1, a[1] - 0.1, 0.09), pal::WHITE);
    }
}

void PaintFence(Canvas& c) {
    DrawPickets(c, pal::WHITE);
}

// Three staggered stone courses, each given as centre y and height. Odd rows start 0.6 left of the
// edge so the joints do not line up.
void PaintFence2(Canvas& c) {
    std::vector<Shape> stones;
    Scatter s(311);
    const double rows[][2] = {{2.35, 0.62}, {1.55, 0.62}, {0.85, 0.55}};
    for (int r = 0; r < 3; ++r) {
        double y = rows[r][0], h = rows[r][1];
        double x = r % 2 ? -0.6 : 0.0;
        // Stones of random width from 1.1 to 1.8 are laid until the row passes x 10; any overhang
        // is clipped below.
        while (x < 10) {
            double w = s.Range(1.1, 1.8);
            // Each ellipse is padded slightly so neighbouring stones overlap and the union has no
            // gaps.
            stones.push_back(Ellipse(x + w / 2, y, w / 2 + 0.04, h / 2 + 0.05));
            x += w;
        }
    }
    // A mortar block from y 0.9 fills between the stones. Clipping at y 3 cuts whatever hangs
    // below the bottom edge, so the wall stands on it.
    Shape wall = Unite(Rect(0, 0.9, 10, 3.0), Unite(stones));
    Shape clipped = Intersect(wall, Rect(0, 0, 10, 3.0));
    c.Fill(clipped.Grown(0.08), pal::INK);
    c.Fill(clipped, Hex(0x6E6A66));
    // A separate Scatter gives each stone a brightness from 0.9 to 1.1, independent of the widths
    // drawn above.
    Scatter tone(312);
    for (const Shape& st : stones) {
        // Each stone face is shrunk by 0.06 so the darker mortar shows between stones.
        Shape one = Intersect(st.Grown(-0.06), Rect(0, 0, 10, 3.0));
        float f = float(tone.Range(0.9, 1.1));
        c.Fill(one, Shade(Hex(0xB9B2A6), f));
        const Box& b = one.Bounds();
        // A highlight ellipse near the top of each stone, clipped to that stone.
        c.Fill(Intersect(one,
                         Ellipse((b.x0 + b.x1) / 2 - 0.1, b.y0 + 0.18, (b.x1 - b.x0) * 0.3, 0.12)),
               Shade(Hex(0xB9B2A6), f * 1.12f));
    }
    // A band from y 0.3 to 0.55, clipped to the wall, tints only the tops of the highest stones.
    c.Fill(Intersect(Rect(0, 0.3, 10, 0.55), clipped), Hex(0x4C8F3C));
}

// A rail fence: rounded posts at x 0.5, 5 and 9.5, and two rails across the full width.
void PaintFence3(Canvas& c) {
    std::vector<Shape> parts;
    for (double x : {0.5, 5.0, 9.5})
        parts.push_back(Rect(x - 0.28, 0.5, x + 0.28, 3.0, 0.08));
    parts.push_back(Rect(0, 1.0, 10, 1.45, 0.1));
    parts.push_back(Rect(0, 2.0, 10, 2.45, 0.1));
    Shape fence = Unite(parts);
    c.Fill(fence.Grown(0.07), pal::INK);
    c.Fill(fence, Hex(0xA8743F));
    // The lower part of each rail is darkened as its underside.
    for (double y : {1.0, 2.0})
        c.Fill(Rect(0, y + 0.28, 10, y + 0.45), Hex(0x7A5128));
    for (double x : {0.5, 5.0, 9.5}) {
        c.Fill(Rect(x + 0.05, 0.5, x + 0.28, 3.0), Hex(0x7A5128));
        // An ellipse on each post top shows its cut end.
        c.Fill(Ellipse(x, 0.55, 0.28, 0.09), Hex(0xC99A63));
    }
}

void PaintFence4(Canvas& c) {
    std::vector<Shape> iron{Rect(0.6, 0.9, 9.4, 1.05), Rect(0.6, 2.3, 9.4, 2.45)};
    for (double x = 1.0; x < 9.2; x += 0.5) {
        iron.push_back(Rect(x - 0.05, 0.6, x + 0.05, 2.9));
        iron.push_back(Polygon({{x - 0.13, 0.65}, {x, 0.35}, {x + 0.13, 0.65}}));
    }
    Shape rail = Unite(iron);
    // This outline is white and 0.04 wide so the dark iron stands out.
    c.Fill(rail.Grown(0.04), pal::WHITE);
    c.Fill(rail, Hex(0x2A2E36));
    // The tips get a smaller gold fill, leaving a dark edge around each one.
    for (double x = 1.0; x < 9.2; x += 0.5)
        c.Fill(Polygon({{x - 0.1, 0.63}, {x, 0.4}, {x + 0.1, 0.63}}), pal::GOLD);
    for (double x0 : {0.0, 9.0}) {
        Shape pillar = Rect(x0 + 0.05, 0.6, x0 + 0.95, 3.0);
        Shape cap = Rect(x0, 0.3, x0 + 1.0, 0.65, 0.05);
        c.Fill(Unite(pillar, cap).Grown(0.06), pal::INK);
        c.Fill(pillar, BrickWall(Hex(0xB5523D), Hex(0xE2D3BE), 313));
        c.Fill(cap, Hex(0xE8E1D3));
        // A shadow on the right quarter of each pillar, below its cap.
        c.Fill(Rect(x0 + 0.7, 0.65, x0 + 0.95, 3.0), pal::Shadow(0.25f));
    }
    // A ground strip along the bottom edge, from y 2.85 to 3.
    c.Fill(Rect(0, 2.85, 10, 3.0), Hex(0x8F8A83));
}

// The bag is drawn first so the can, drawn over it, appears in front; the litter comes last, on
// top of both.
void PaintGarbage(Canvas& c) {
    Shape bag = Unite({Ellipse(2.2, 2.35, 0.75, 0.65), Ellipse(2.25, 1.75, 0.45, 0.45),
                       Polygon({{2.05, 1.45}, {2.45, 1.45}, {2.6, 1.0}, {1.95, 1.05}})});
    c.Fill(bag.Grown(0.06), pal::INK);
    c.Fill(bag, Hex(0x3A3F4A));
    c.Fill(Ellipse(1.95, 2.1, 0.18, 0.28), Hex(0x5B6270));
    Shape can = Polygon({{0.35, 0.95}, {1.85, 0.95}, {1.72, 3.0}, {0.48, 3.0}});
    Shape lid = Rect(0.2, 0.72, 2.0, 1.0, 0.08);
    Shape handle = Rect(0.85, 0.45, 1.35, 0.75, 0.1);
    c.Fill(Unite({can, lid, handle}).Grown(0.06), pal::INK);
    c.Fill(can, Hex(0x9AA3AD));
    // Ribs at x 0.6, 0.92, 1.24 and 1.56, each leaning slightly to follow the can's sides.
    for (double x = 0.6; x < 1.7; x += 0.32)
        c.Fill(Polygon({{x, 1.1}, {x + 0.1, 1.1}, {x + 0.08, 2.85}, {x - 0.02, 2.85}}),
               Hex(0x6F7780));
    c.Fill(lid, Hex(0xB5BCC4));
    // The handle is filled with a cut-out left open as its grip.
    c.Fill(Subtract(handle, Rect(0.98, 0.58, 1.22, 0.75)), Hex(0x6F7780));
    Shape peel = Unite(Ellipse(0.55, 2.92, 0.32, 0.08), Ellipse(0.4, 2.75, 0.08, 0.2));
    c.Fill(peel.Grown(0.04), pal::INK);
    c.Fill(peel, pal::YELLOW);
    Shape paper = Polygon({{2.4, 0.85}, {2.8, 0.7}, {2.75, 1.05}, {2.45, 1.1}});
    c.Fill(paper.Grown(0.04), pal::INK);
    c.Fill(paper, pal::WHITE);
}
