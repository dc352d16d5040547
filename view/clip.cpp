// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Error-free transformations: hi is the rounded result, hi + lo the exact one.
struct Split {
    double hi = 0.0;
    double lo = 0.0;
};

Split TwoSum(double a, double b) {
    const double s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    return {s, (a - av) + (b - bv)};
}

Split TwoProduct(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

int Sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

// The exact sum of up to six products of doubles, kept as parts that do not overlap,
// smallest first: the last part carries the sign and the sum of all is the value to within
// an ulp or so.
class ExactSum {
public:
    void AddProduct(double a, double b) {
        const Split p = TwoProduct(a, b);
        Add(p.lo);
        Add(p.hi);
    }
    int Sign() const { return size_ == 0 ? 0 : view::Sign(parts_[size_ - 1]); }
    double Value() const {
        double v = 0.0;
        for (std::size_t i = 0; i < size_; ++i)
            v += parts_[i];
        return v;
    }

private:
    // Each addition leaves at most one more part.
    void Add(double x) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const Split s = TwoSum(x, parts_[i]);
            x = s.hi;
            if (s.lo != 0.0) parts_[n++] = s.lo;
        }
        if (x != 0.0) parts_[n++] = x;
        size_ = n;
    }

    std::array<double, 12> parts_{};
    std::size_t size_ = 0;
};

// Clips the segment from p to q, parametrised p + t·(q - p). Where it enters and leaves the
// rectangle is decided by exact comparisons of t, so no rounding ever drops a visible part
// or loses a corner it passes through; only the crossing points themselves are rounded, once.
// Lines drawn from far away make every naive formula cancel: the predicates and crossings
// here are exact sums of products of the given coordinates instead.
class SegmentClipper {
public:
    SegmentClipper(Point2D p, Point2D q, const Rect2D& r)
        : p0_(p)
        , q0_(q)
        , r0_(r) {
        // Products of coordinates must neither overflow nor lose their low halves below the
        // normal range; where they might, a power of two moves them without changing a bit.
        const double largest = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x),
                                         std::fabs(q.y), std::fabs(r.left), std::fabs(r.top),
                                         std::fabs(r.right), std::fabs(r.bottom)});
        const int exponent = std::ilogb(largest);
        if (exponent > MaxExponent || exponent < MinExponent) shift_ = MaxExponent - exponent;
        p_ = {Scaled(p.x), Scaled(p.y)};
        q_ = {Scaled(q.x), Scaled(q.y)};
        r_ = {Scaled(r.left), Scaled(r.top), Scaled(r.right), Scaled(r.bottom)};
        sx_ = Sign(q_.x - p_.x);
        sy_ = Sign(q_.y - p_.y);
    }

    std::optional<Segment2D> Clip() const {
        if (sx_ == 0 && (p_.x < r_.left || p_.x > r_.right)) return std::nullopt;
        if (sy_ == 0 && (p_.y < r_.top || p_.y > r_.bottom)) return std::nullopt;

        // Liang-Barsky: the last place to come in and the first to go out.
        Place enter{Start, 0.0};
        Place leave{End, 0.0};
        if (sx_ != 0) {
            Latest(enter, {AtX, sx_ > 0 ? r_.left : r_.right});
            Earliest(leave, {AtX, sx_ > 0 ? r_.right : r_.left});
        }
        if (sy_ != 0) {
            Latest(enter, {AtY, sy_ > 0 ? r_.top : r_.bottom});
            Earliest(leave, {AtY, sy_ > 0 ? r_.bottom : r_.top});
        }
        const int order = Compare(enter, leave);
        if (order > 0) return std::nullopt;
        const Point2D from = Locate(enter);
        return Segment2D{from, order == 0 ? from : Locate(leave)};
    }

private:
    // Largest coordinate's exponent: products stay below 2^1006, and their rounding errors
    // normal down to coordinates some 2^400 smaller.
    static constexpr int MaxExponent = 500;
    static constexpr int MinExponent = -300;

    enum Kind { Start, End, AtX, AtY };
    // An end (t = 0 or 1), or where the line crosses x = v or y = v.
    struct Place {
        Kind kind;
        double v;
    };

    double Scaled(double v) const { return shift_ == 0 ? v : std::scalbn(v, shift_); }
    double Unscaled(double v) const { return shift_ == 0 ? v : std::scalbn(v, -shift_); }

    void Latest(Place& best, Place p) const {
        if (Compare(p, best) > 0) best = p;
    }
    void Earliest(Place& best, Place p) const {
        if (Compare(p, best) < 0) best = p;
    }

    // Sign of t(u) - t(w).
    int Compare(Place u, Place w) const {
        if (u.kind > w.kind) return -Compare(w, u);
        switch (u.kind) {
        case Start:
            switch (w.kind) {
            case Start:
                return 0;
            case End:
                return -1;
            case AtX:
                return -Sign(w.v - p_.x) * sx_;
            case AtY:
                return -Sign(w.v - p_.y) * sy_;
            }
            break;
        case End:
            switch (w.kind) {
            case AtX:
                return -Sign(w.v - q_.x) * sx_;
            case AtY:
                return -Sign(w.v - q_.y) * sy_;
            default:
                return 0;
            }
        case AtX:
            if (w.kind == AtX) return Sign(u.v - w.v) * sx_;
            return Side(u.v, w.v) * sx_ * sy_;
        case AtY:
            return Sign(u.v - w.v) * sy_;
        }
        return 0;
    }

    // Sign of (x - p.x)·dy - (y - p.y)·dx: which side of the line the point lies on.
    int Side(double x, double y) const {
        const double left = (p_.x - x) * (q_.y - y);
        const double right = (p_.y - y) * (q_.x - x);
        const double det = left - right;
        // The usual bound on the rounding of a 2 x 2 orientation determinant.
        constexpr double Eps = 0x1p-53;
        if (std::fabs(det) > (3.0 + 16.0 * Eps) * Eps * (std::fabs(left) + std::fabs(right)))
            return -Sign(det);
        ExactSum s;
        s.AddProduct(x, q_.y);
        s.AddProduct(-x, p_.y);
        s.AddProduct(-y, q_.x);
        s.AddProduct(y, p_.x);
        s.AddProduct(p_.y, q_.x);
        s.AddProduct(-p_.x, q_.y);
        return s.Sign();
    }

    Point2D Locate(Place u) const {
        if (u.kind == Start || Compare(u, {Start, 0.0}) == 0) return p0_;
        if (u.kind == End || Compare(u, {End, 0.0}) == 0) return q0_;
        if (u.kind == AtX) {
            if (sy_ != 0)
                for (const double f : {r_.top, r_.bottom})
                    if (Compare(u, {AtY, f}) == 0) return {Unscaled(u.v), Unscaled(f)};
            return {Unscaled(u.v), std::clamp(Unscaled(YAt(u.v)), r0_.top, r0_.bottom)};
        }
        if (sx_ != 0)
            for (const double e : {r_.left, r_.right})
                if (Compare(u, {AtX, e}) == 0) return {Unscaled(e), Unscaled(u.v)};
        return {std::clamp(Unscaled(XAt(u.v)), r0_.left, r0_.right), Unscaled(u.v)};
    }

    // The line is x·dy - y·dx + (p.y·q.x - p.x·q.y) = 0: each crossing is an exact sum
    // divided once.
    double YAt(double x) const {
        if (sy_ == 0) return p_.y;
        ExactSum s;
        s.AddProduct(x, q_.y);
        s.AddProduct(-x, p_.y);
        s.AddProduct(p_.y, q_.x);
        s.AddProduct(-p_.x, q_.y);
        return s.Value() / (q_.x - p_.x);
    }
    double XAt(double y) const {
        if (sx_ == 0) return p_.x;
        ExactSum s;
        s.AddProduct(y, q_.x);
        s.AddProduct(-y, p_.x);
        s.AddProduct(-p_.y, q_.x);
        s.AddProduct(p_.x, q_.y);
        return s.Value() / (q_.y - p_.y);
    }

    Point2D p0_, q0_;
    Rect2D r0_;
    int shift_ = 0;
    Point2D p_, q_;
    Rect2D r_;
    int sx_ = 0;
    int sy_ = 0;
};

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
    if (Inside(a, r) && Inside(b, r)) return Segment2D{a, b};
    if (a == b || r.left > r.right || r.top > r.bottom) return std::nullopt;
    // Ends whose distance is no double lie beyond anything a view can show.
    if (!std::isfinite(b.x - a.x) || !std::isfinite(b.y - a.y)) return std::nullopt;

    // Both orders of the ends take the very same steps.
    const bool swapped = b.x < a.x || (b.x == a.x && b.y < a.y);
    const auto part = SegmentClipper(swapped ? b : a, swapped ? a : b, r).Clip();
    if (!part || !swapped) return part;
    return Segment2D{part->b, part->a};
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
