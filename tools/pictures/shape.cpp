/*
 * Builds the signed distance shapes declared in shape.h. Each primitive captures its numbers in a
 * closure that returns a negative value inside, zero on the outline and a positive value outside,
 * alongside a bounding box. The combinators wrap other shapes: union takes the minimum distance,
 * intersection the maximum, subtraction the maximum with the second shape's distance negated, and
 * growing subtracts a constant. A Shape holds its function through a shared pointer to const, so
 * copies of a shape share one function and combinators can capture shapes by value.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>

static double Length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

Shape::Shape(Box bounds, std::function<double(double, double)> distance)
    : bounds_(bounds),
      dist_(std::make_shared<const std::function<double(double, double)>>(std::move(distance))) {}

// Growing by d moves the zero level outward by d, and a negative d shrinks the shape; the box
// moves out by d on each side to keep covering it.
Shape Shape::Grown(double d) const {
    auto inner = dist_;
    Box b{bounds_.x0 - d, bounds_.y0 - d, bounds_.x1 + d, bounds_.y1 + d};
    return Shape(b, [inner, d](double x, double y) { return (*inner)(x, y) - d; });
}

Shape Shape::Moved(double dx, double dy) const {
    auto inner = dist_;
    Box b{bounds_.x0 + dx, bounds_.y0 + dy, bounds_.x1 + dx, bounds_.y1 + dy};
    // A moved shape evaluates the original at the point moved back by the offset.
    return Shape(b, [inner, dx, dy](double x, double y) { return (*inner)(x - dx, y - dy); });
}

Shape Rect(double x0, double y0, double x1, double y1, double radius) {
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    double hx = std::abs(x1 - x0) / 2, hy = std::abs(y1 - y0) / 2;
    // The radius is capped at half the shorter side, so a 4 x 1 rect with radius 3 becomes a
    // capsule with radius 0.5.
    radius = std::min(radius, std::min(hx, hy));
    return Shape({cx - hx, cy - hy, cx + hx, cy + hy}, [=](double x, double y) {
        // q is the point's offset from a box shrunk by the radius. Outside, the distance is the
        // length of q's positive part; inside, it is q's larger component. Subtracting the radius
        // then rounds the corners.
        double qx = std::abs(x - cx) - hx + radius, qy = std::abs(y - cy) - hy + radius;
        double outside = Length(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    });
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
    double scale = std::min(rx, ry);
    return Shape({cx - rx, cy - ry, cx + rx, cy + ry}, [=](double x, double y) {
        // The normalised radius minus one, scaled by the smaller semi-axis, gives the right
        // outline and sign and the exact distance for circles; away from the outline of a flat
        // ellipse it only approximates, so growing one thickens it unevenly.
        return (Length((x - cx) / rx, (y - cy) / ry) - 1.0) * scale;
    });
}

Shape Circle(double cx, double cy, double r) {
    return Ellipse(cx, cy, r, r);
}

static double SegmentDistance(double px, double py, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t projects the point onto the segment, clamped to its ends; a zero-length segment is treated
    // as its first point.
    double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return Length(px - (a.x + t * dx), py - (a.y + t * dy));
}

static Box BoundsOf(const std::vector<Point>& points, double pad) {
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

Shape Polygon(std::vector<Point> points) {
    Box b = BoundsOf(points, 0.0);
    return Shape(b, [pts = std::move(points)](double x, double y) {
        double best = 1e30;
        bool inside = false;
        // Each edge joins point i to the one before it, starting from the last, so the polygon
        // closes itself. Inside is found by the even-odd count of edges crossed by a ray to the
        // right, and that sign is applied to the nearest edge distance.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Point &a = pts[i], &c = pts[j];
            best = std::min(best, SegmentDistance(x, y, a, c));
            if ((a.y > y) != (c.y > y) && x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    });
}

Shape Star(double cx, double cy, double outer, double inner, int points) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Angles start at minus half pi, straight up since y grows downward, and alternate outer
        // and inner radii every pi / points. Five points give ten vertices 36 degrees apart.
        double a = -1.5707963267948966 + i * 3.14159265358979323846 / points;
        double r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(pts);
}

Shape Line(Point a, Point b, double width) {
    return Path({a, b}, width);
}

Shape Path(const std::vector<Point>& points, double width) {
    double half = width / 2;
    // The bounds are padded by half the width so the round ends fit.
    return Shape(BoundsOf(points, half), [pts = points, half](double x, double y) {
        double best = 1e30;
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            best = std::min(best, SegmentDistance(x, y, pts[i], pts[i + 1]));
        return best - half;
    });
}

static Box BoxUnion(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape Unite(const Shape& a, const Shape& b) {
    return Unite(std::vector<Shape>{a, b});
}

Shape Unite(const std::vector<Shape>& shapes) {
    // front() needs at least one shape.
    Box b = shapes.front().Bounds();
    for (const Shape& s : shapes)
        b = BoxUnion(b, s.Bounds());
    return Shape(b, [shapes](double x, double y) {
        double best = 1e30;
        for (const Shape& s : shapes) {
            const Box& sb = s.Bounds();
            // Far outside a part's bounds its exact distance cannot win.
            double gap = std::max({sb.x0 - x, x - sb.x1, sb.y0 - y, y - sb.y1, 0.0});
            if (gap < best)
                best = std::min(best, s.Distance(x, y));
        }
        return best;
    });
}

Shape Intersect(const Shape& a, const Shape& b) {
    Box ab = a.Bounds(), bb = b.Bounds();
    // The box is the overlap of both boxes.
    Box box{std::max(ab.x0, bb.x0), std::max(ab.y0, bb.y0), std::min(ab.x1, bb.x1),
            std::min(ab.y1, bb.y1)};
    return Shape(
        box, [a, b](double x, double y) { return std::max(a.Distance(x, y), b.Distance(x, y)); });
}

Shape Subtract(const Shape& a, const Shape& b) {
    // a's box is kept, since cutting part of a away never makes it larger.
    return Shape(a.Bounds(), [a, b](double x, double y) {
        return std::max(a.Distance(x, y), -b.Distance(x, y));
    });
}
