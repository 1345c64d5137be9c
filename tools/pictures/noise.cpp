/*
 * Makes repeatable pseudo-random values from integer hashes and builds value noise from them.
 * TileNoise blends hashed lattice corners with smoothstep weights, wrapping lattice indices by the
 * period so the result tiles; the Fbm functions add octaves at doubled frequency and halved
 * weight. Noise3 does the same blending in three dimensions without wrapping.
 */
#include "noise.h"

#include <cmath>

uint32_t Hash32(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Random01(uint32_t a, uint32_t b, uint32_t c) {
    // Dividing by 2^32 keeps the largest hash just below 1.
    return Hash32(a, b, c) / 4294967296.0;
}

static double Smooth(double t) {
    // Smoothstep has zero slope at 0 and 1, so lattice lines leave no creases.
    return t * t * (3 - 2 * t);
}

static int Wrap(int v, int period) {
    // C++ % keeps the sign of v; e.g. Wrap(-1, 6) gives (-1 + 6) % 6 = 5.
    return ((v % period) + period) % period;
}

double TileNoise(double x, double y, int period, uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    double tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto at = [&](int i, int j) {
        return Random01(seed, uint32_t(Wrap(i, period)), uint32_t(Wrap(j, period)));
    };
    double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double TileFbm(double x, double y, int period, int octaves, uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * TileNoise(x, y, period, seed + uint32_t(o) * 101u);
        total += weight;
        x *= 2;
        y *= 2;
        // The period doubles with the coordinates, so every octave still repeats at the first
        // period.
        period *= 2;
        weight *= 0.5;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in [0, 1].
    return sum / total;
}

double Noise3(double x, double y, double z, uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int ix = int(fx), iy = int(fy), iz = int(fz);
    double tx = Smooth(x - fx), ty = Smooth(y - fy), tz = Smooth(z - fz);
    auto at = [&](int i, int j, int k) {
        // The z lattice index is folded into the seed, so each z layer gets its own lattice.
        return Random01(seed ^ Hash32(uint32_t(k)), uint32_t(i), uint32_t(j));
    };
    auto plane = [&](int k) {
        double a = at(ix, iy, k), b = at(ix + 1, iy, k);
        double c = at(ix, iy + 1, k), d = at(ix + 1, iy + 1, k);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    };
    double p0 = plane(iz), p1 = plane(iz + 1);
    return p0 + (p1 - p0) * tz;
}

double Fbm3(double x, double y, double z, int octaves, uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * Noise3(x, y, z, seed + uint32_t(o) * 101u);
        total += weight;
        x *= 2;
        y *= 2;
        z *= 2;
        weight *= 0.5;
    }
    return sum / total;
}
