/*
 * Checks rendered pictures against the catalogue's rules and measures how smoothly tile edges
 * join. CheckPicture runs both size checks, then sends the image to the see-through or the opaque
 * alpha check by the entry's kind. Each check appends readable messages to one shared problem
 * list, so an empty list means the picture passes. SeamRatio compares colour steps across a pair
 * of edges with the steps just inside them, walking any side through EdgeTexel and measuring each
 * step with Step. TileSeams lists the edge pairs to test, built once on its first call.
 */
#include "rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// A power of two has exactly one set bit, so clearing its lowest set bit with n & (n - 1) leaves
// zero; zero and negatives are turned away first. Example: 16 & 15 = 0, but 12 & 11 = 8.
bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

namespace {

// A see-through prop's partial alpha must sit on its rim: within this many texels of a clear one.
constexpr int RIM = 2;

// Scans the 5 x 5 window around the texel and stops at the first clear or out-of-picture
// neighbour.
bool NearClear(const Image& im, int x, int y) {
    for (int dy = -RIM; dy <= RIM; ++dy)
        for (int dx = -RIM; dx <= RIM; ++dx) {
            int sx = x + dx, sy = y + dy;
            // Beyond the picture's border there is nothing, as around a clear texel.
            if (sx < 0 || sy < 0 || sx >= im.width || sy >= im.height || im.Alpha(sx, sy) == 0)
                return true;
        }
    return false;
}

void CheckSeeThrough(const Image& image, std::vector<std::string>& problems) {
    // Each texel counts in at most one bucket, and partial texels near a clear one count in none.
    // The rim tolerance below uses integer division: under 1000 solid texels any haze fails, while
    // 20000 solid texels allow up to 20.
    long clear = 0, solid = 0, inner = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t a = image.Alpha(x, y);
            if (a == 0)
                ++clear;
            else if (a == 255)
                ++solid;
            else if (!NearClear(image, x, y))
                ++inner;
        }
    // Problems accumulate rather than stopping the check, so one image can report several.
    if (clear == 0)
        problems.push_back("no transparent texels around the shape");
    if (solid == 0)
        problems.push_back("no solid texels");
    // A few texels may fall in hairline gaps between touching parts.
    if (inner > solid / 1000)
        problems.push_back(std::to_string(inner) + " partly transparent texels away from the rim");
    // Standing needs at least one fully solid texel in the bottom row; partial alpha there does
    // not count.
    bool standing = false;
    for (int x = 0; x < image.width; ++x)
        standing = standing || image.Alpha(x, image.height - 1) == 255;
    if (!standing)
        problems.push_back("the shape does not reach the bottom edge (it would float)");
}

void CheckOpaque(const Image& image, std::vector<std::string>& problems) {
    // Counts every texel below alpha 255; the count goes into the message.
    long seeThrough = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            seeThrough += image.Alpha(x, y) != 255;
    if (seeThrough > 0)
        problems.push_back(std::to_string(seeThrough) + " texels are not fully opaque");
}

// Texel n along an edge (left to right, or top to bottom), and its neighbour one step inside.
const uint8_t* EdgeTexel(const Image& im, Side side, int n, int inward) {
    // inward 0 is the edge row or column itself, and 1 the one next to it inside.
    switch (side) {
    case Side::TOP:
        return im.At(n, inward);
    case Side::BOTTOM:
        return im.At(n, im.height - 1 - inward);
    case Side::LEFT:
        return im.At(inward, n);
    case Side::RIGHT:
        return im.At(im.width - 1 - inward, n);
    }
    // Reached only for a value outside the four sides.
    return nullptr;
}

// Mean absolute difference of red, green and blue, from 0 to 255; alpha is ignored.
double Step(const uint8_t* p, const uint8_t* q) {
    return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 3.0;
}

int EdgeLength(const Image& im, Side side) {
    return side == Side::TOP || side == Side::BOTTOM ? im.width : im.height;
}

} // namespace

// The checks run independently, so a 12 x 16 picture listed as 16 x 16 reports two problems.
std::vector<std::string> CheckPicture(const Picture& entry, const Image& image) {
    std::vector<std::string> problems;
    if (!IsPowerOfTwo(image.width) || !IsPowerOfTwo(image.height))
        problems.push_back("size " + std::to_string(image.width) + " x " +
                           std::to_string(image.height) + " is not a power of two");
    if (image.width != entry.width || image.height != entry.height)
        problems.push_back("size differs from the catalogue's " + std::to_string(entry.width) +
                           " x " + std::to_string(entry.height));
    if (entry.kind == Kind::SEE_THROUGH)
        CheckSeeThrough(image, problems);
    else
        CheckOpaque(image, problems);
    return problems;
}

double SeamRatio(const Image& a, Side sideOfA, const Image& b, Side sideOfB) {
    // Edges of different lengths cannot be compared texel by texel, so 1e9 marks them as not
    // joining.
    int n = EdgeLength(a, sideOfA);
    if (n != EdgeLength(b, sideOfB))
        return 1e9;
    // Example: tiles that are flat inside and one level apart give an across mean of 1 and an
    // inside mean of 0, raised to the floor of 2, for a ratio of 0.5.
    double across = 0, inside = 0;
    // across compares the two texels that would touch; inside adds each tile's edge texel against
    // its inner neighbour, giving 2n terms in all.
    for (int i = 0; i < n; ++i) {
        across += Step(EdgeTexel(a, sideOfA, i, 0), EdgeTexel(b, sideOfB, i, 0));
        inside += Step(EdgeTexel(a, sideOfA, i, 0), EdgeTexel(a, sideOfA, i, 1));
        inside += Step(EdgeTexel(b, sideOfB, i, 0), EdgeTexel(b, sideOfB, i, 1));
    }
    // A floor keeps flat, calm edges from turning a one-level difference into a large ratio.
    return (across / n) / std::max(inside / (2.0 * n), 2.0);
}

// The names and the list are function statics built on the first call, so every call returns the
// same vector.
const std::vector<Seam>& TileSeams() {
    static const char* grass = "Images/Map/Grass.png";
    static const char* flowers = "Images/Map/Flowers.png";
    static const char* path = "Images/Map/Path.png";
    static const char* hor = "Images/Map/PathHor.png";
    static const char* corner = "Images/Map/PathTR.png";
    static const char* road = "Images/Map/road.png";
    static const char* mid = "Images/Map/roadMiddle.png";
    static const char* mid2 = "Images/Map/roadMiddle2.png";
    static const char* walk = "Images/Map/Sidewalk.png";
    // Each entry pairs a side of a with the side of b it touches. A tile paired with itself on
    // opposite sides checks that it repeats without a visible seam.
    static const std::vector<Seam> seams = {
        {grass, Side::RIGHT, grass, Side::LEFT},     {grass, Side::BOTTOM, grass, Side::TOP},
        {flowers, Side::LEFT, grass, Side::RIGHT},   {flowers, Side::RIGHT, grass, Side::LEFT},
        {flowers, Side::TOP, grass, Side::BOTTOM},   {flowers, Side::BOTTOM, grass, Side::TOP},
        {flowers, Side::RIGHT, flowers, Side::LEFT}, {flowers, Side::BOTTOM, flowers, Side::TOP},
        {path, Side::BOTTOM, path, Side::TOP},       {path, Side::LEFT, grass, Side::RIGHT},
        {path, Side::RIGHT, grass, Side::LEFT},      {hor, Side::RIGHT, hor, Side::LEFT},
        {hor, Side::TOP, grass, Side::BOTTOM},       {hor, Side::BOTTOM, grass, Side::TOP},
        {corner, Side::TOP, path, Side::BOTTOM},     {corner, Side::RIGHT, hor, Side::LEFT},
        {corner, Side::LEFT, grass, Side::RIGHT},    {corner, Side::BOTTOM, grass, Side::TOP},
        {road, Side::RIGHT, road, Side::LEFT},       {road, Side::BOTTOM, road, Side::TOP},
        {mid, Side::BOTTOM, mid, Side::TOP},         {mid, Side::LEFT, road, Side::RIGHT},
        {mid, Side::RIGHT, road, Side::LEFT},        {mid, Side::TOP, road, Side::BOTTOM},
        {mid, Side::BOTTOM, road, Side::TOP},        {mid2, Side::RIGHT, mid2, Side::LEFT},
        {mid2, Side::TOP, road, Side::BOTTOM},       {mid2, Side::BOTTOM, road, Side::TOP},
        {mid2, Side::LEFT, road, Side::RIGHT},       {mid2, Side::RIGHT, road, Side::LEFT},
        {walk, Side::RIGHT, walk, Side::LEFT},       {walk, Side::BOTTOM, walk, Side::TOP},
    };
    return seams;
}
