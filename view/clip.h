// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Clipping in double precision before anything reaches a painter: a zoomed view easily puts
// points a great many pixels away, and rasterisers crawl over such lines or drop them.
// Lines are best clipped in user units, where the given ends are exact, and mapped after.

#include "view/surface.h"

#include <optional>
#include <vector>

namespace view {

struct Rect2D {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The user-unit rectangle whose image is the given pixel rectangle, left <= right and
// top <= bottom whatever the signs of the scales.
Rect2D UserRect(const UserMapping& m, const Rect2D& pixels);

Rect2D Inflated(const Rect2D& r, double margin);

// Whether two rectangles share a point; false for any NaN.
bool Meets(const Rect2D& a, const Rect2D& b);

struct Segment2D {
    Point2D a;
    Point2D b;
};

// The part of the segment inside the rectangle, its ends kept in their order; nothing when
// none is inside or when a coordinate is not finite.
std::optional<Segment2D> ClipSegment(Point2D a, Point2D b, const Rect2D& r);

// How to draw a circle so that only bounded coordinates reach the painter.
struct CirclePlan {
    enum Kind {
        Hidden,  // cannot touch the rectangle
        Ellipse, // small enough to draw as it is
        Covers,  // the rectangle lies inside: only the fill shows
        Arc,     // too large to draw whole: the visible arc as a polyline
    };
    Kind kind = Hidden;
    std::vector<Point2D> arc;  // Arc: the outline through the rectangle
    std::vector<Point2D> fill; // Arc: closed polygon that covers the disc inside it
};

// The rectangle should already allow for the pen width.
CirclePlan PlanCircle(Point2D centre, double radius, const Rect2D& r);

} // namespace view
