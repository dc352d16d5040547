#include "view/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace view {

namespace {

// Largest gap, in pixels, between a drawn arc and the true circle.
constexpr double ArcTolerance = 0.1;
constexpr int MinArcSegments = 8;
constexpr int MaxArcSegments = 1024;

bool Finite(Point2D p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Inside(Point2D p, const Rect2D& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// An arc around a centre very far away loses its precision; its points are kept near the
// rectangle all the same, so that no stray coordinate escapes.
Point2D Clamped(Point2D p, const Rect2D& r) {
    return {std::clamp(p.x, r.left, r.right), std::clamp(p.y, r.top, r.bottom)};
}

double Diagonal(const Rect2D& r) {
    return std::hypot(r.right - r.left, r.bottom - r.top);
}

// The circle's outline crosses the rectangle and its centre lies outside it, so the
// rectangle fills less than a half-turn as seen from the centre: sample that part of the
// circle, and close a polygon a little beyond the rectangle on the inner side.
void PlanArc(CirclePlan& plan, Point2D c, double radius, const Rect2D& r) {
    const double towards =
        std::atan2((r.top + r.bottom) / 2.0 - c.y, (r.left + r.right) / 2.0 - c.x);
    double lo = 0.0;
    double hi = 0.0;
    const std::array<Point2D, 4> corners{
        {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
    for (const Point2D& k : corners) {
        const double a =
            std::remainder(std::atan2(k.y - c.y, k.x - c.x) - towards, 2.0 * std::numbers::pi);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    // A little beyond the corners, so that the polygon's sides stay outside the rectangle.
    const double pad = 0.01 * (hi - lo) + 1.0 / radius;
    lo -= pad;
    hi += pad;

    const double diag = Diagonal(r);
    const Rect2D bound = Inflated(r, 4.0 * diag);
    const double chord = std::sqrt(8.0 * ArcTolerance * radius);
    const int n = static_cast<int>(std::clamp(std::ceil(radius * (hi - lo) / chord),
                                              double{MinArcSegments}, double{MaxArcSegments}));
    plan.arc.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = towards + lo + (hi - lo) * i / n;
        plan.arc.push_back(
            Clamped({c.x + radius * std::cos(a), c.y + radius * std::sin(a)}, bound));
    }

    // Every point of the rectangle lies within a diagonal of the outline, so an inner edge
    // two diagonals in leaves none of the disc's part in it uncovered.
    const double inward = std::min(radius, 2.0 * diag) / radius;
    const auto inner = [&](Point2D p) {
        return Clamped({p.x + (c.x - p.x) * inward, p.y + (c.y - p.y) * inward}, bound);
    };
    plan.fill = plan.arc;
    plan.fill.push_back(inner(plan.arc.back()));
    plan.fill.push_back(inner(plan.arc.front()));
    plan.kind = CirclePlan::Arc;
}

} // namespace

Rect2D UserRect(const UserMapping& m, const Rect2D& pixels) {
    const Point2D a = m.fromPixel(pixels.left, pixels.top);
    const Point2D b = m.fromPixel(pixels.right, pixels.bottom);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect2D Inflated(const Rect2D& r, double margin) {
    return {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
}

bool Meets(const Rect2D& a, const Rect2D& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::optional<Segment2D> ClipSegment(Point2D a, Point2D b, const Rect2D& r) {
    if (!Finite(a) || !Finite(b) || !Finite({r.left, r.top}) || !Finite({r.right, r.bottom}))
        return std::nullopt;
    const bool aInside = Inside(a, r);
    const bool bInside = Inside(b, r);
    if (aInside && bInside) return Segment2D{a, b};

    // The line as dx·y - dy·x = c, solved for where it meets each edge: exact for lines
    // parallel to an axis, and free of the cancellation that a + t·(b - a) suffers when
    // both ends are far out on opposite sides.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double c = dx * a.y - dy * a.x;
    // Position along the segment, to keep the ends in order and within it.
    const double sa = a.x * dx + a.y * dy;
    const double sb = b.x * dx + b.y * dy;
    if (!std::isfinite(c) || !std::isfinite(sa) || !std::isfinite(sb)) return std::nullopt;

    std::optional<Point2D> first;
    std::optional<Point2D> last;
    double sFirst = 0.0;
    double sLast = 0.0;
    const auto consider = [&](Point2D p) {
        if (!Inside(p, r)) return;
        const double s = p.x * dx + p.y * dy;
        if (s < sa || s > sb) return;
        if (!first || s < sFirst) {
            first = p;
            sFirst = s;
        }
        if (!last || s > sLast) {
            last = p;
            sLast = s;
        }
    };
    if (aInside) consider(a);
    if (bInside) consider(b);
    if (dx != 0.0)
        for (const double e : {r.left, r.right})
            consider({e, (c + dy * e) / dx});
    if (dy != 0.0)
        for (const double e : {r.top, r.bottom})
            consider({(dx * e - c) / dy, e});
    if (!first) return std::nullopt;
    return Segment2D{*first, *last};
}

CirclePlan PlanCircle(Point2D centre, double radius, const Rect2D& r) {
    CirclePlan plan;
    radius = std::fabs(radius);
    if (!Finite(centre) || !std::isfinite(radius)) return plan;

    const double nearX = std::clamp(centre.x, r.left, r.right) - centre.x;
    const double nearY = std::clamp(centre.y, r.top, r.bottom) - centre.y;
    if (std::hypot(nearX, nearY) > radius) return plan;

    const double farX = std::max(std::fabs(centre.x - r.left), std::fabs(centre.x - r.right));
    const double farY = std::max(std::fabs(centre.y - r.top), std::fabs(centre.y - r.bottom));
    if (std::hypot(farX, farY) < radius) {
        plan.kind = CirclePlan::Covers;
    } else if (radius <= Diagonal(r)) {
        plan.kind = CirclePlan::Ellipse;
    } else {
        PlanArc(plan, centre, radius, r);
    }
    return plan;
}

} // namespace view
