// Regions of the design plane as signed distance functions (negative inside), so outlines,
// unions and cut-outs are one line each: grow a region by d to get its outline.
#pragma once

#include <functional>
#include <memory>
#include <vector>

struct Box {
    double x0, y0, x1, y1;
};

struct Point {
    double x, y;
};

class Shape {
  public:
    Shape(Box bounds, std::function<double(double, double)> distance);
    double Distance(double x, double y) const { return (*dist_)(x, y); }
    bool Contains(double x, double y) const { return Distance(x, y) <= 0.0; }
    const Box& Bounds() const { return bounds_; }

    Shape Grown(double d) const;
    Shape Moved(double dx, double dy) const;

  private:
    Box bounds_;
    std::shared_ptr<const std::function<double(double, double)>> dist_;
};

Shape Rect(double x0, double y0, double x1, double y1, double radius = 0.0);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Circle(double cx, double cy, double r);
Shape Polygon(std::vector<Point> points);
// A star with the given number of points, one pointing up.
Shape Star(double cx, double cy, double outer, double inner, int points);
// A stroke of the given width between two points, with round ends.
Shape Line(Point a, Point b, double width);
// A polyline of strokes.
Shape Path(const std::vector<Point>& points, double width);

Shape Unite(const Shape& a, const Shape& b);
Shape Unite(const std::vector<Shape>& shapes);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
