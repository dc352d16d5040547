// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using view::Point2D;
using view::Rect2D;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A 300 x 500 view plus a margin of 3 pixels.
const Rect2D Area{-3.0, -3.0, 303.0, 503.0};

// The comparisons are inclusive, so points exactly on an edge or corner count as inside, which the
// on_edge and touches_corner results need.
bool Inside(Point2D p, const Rect2D& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Distance from p to the infinite line through a and b.
double DistanceToLine(Point2D p, Point2D a, Point2D b) {
    // The cross product of b - a and p - a is twice the area of the triangle they span; dividing
    // by the base length gives its height, the distance.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy);
}

// An empty expected value means ClipSegment must return nothing; otherwise both ends must match it
// in the given order.
struct SegmentCase {
    std::string name;
    Point2D a, b;
    std::optional<view::Segment2D> expected; // nothing: dropped
};

void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipSegmentCases : public testing::TestWithParam<SegmentCase> {};

// Each coordinate is compared to 1e-9, and a and b separately, so a clipped segment must keep the
// direction from a to b.
TEST_P(ClipSegmentCases, KeepsThePartInside) {
    const SegmentCase& c = GetParam();
    const auto got = view::ClipSegment(c.a, c.b, Area);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) return;
    EXPECT_NEAR(got->a.x, c.expected->a.x, 1e-9);
    EXPECT_NEAR(got->a.y, c.expected->a.y, 1e-9);
    EXPECT_NEAR(got->b.x, c.expected->b.x, 1e-9);
    EXPECT_NEAR(got->b.y, c.expected->b.y, 1e-9);
}

// Worked cases: out_through_corner runs from (203, 123) by (-335.78, 619.4) and reaches y 503 at t
// = 380 / 619.4, where x = 203 - 206 = -3, exactly the corner; far_through_origin lies on y =
// 1.5x, entering at y -3 (x -2) and leaving at x 303 (y 454.5); touches_corner lies on x + y = -6
// and meets the area only at (-3, -3); misses_corner lies on y = x - 310, which is at -7 when x is
// 303, above the top edge.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClipSegmentCases,
    testing::Values(
        SegmentCase{"inside", {10, 20}, {200, 400}, view::Segment2D{{10, 20}, {200, 400}}},
        SegmentCase{"point", {5, 5}, {5, 5}, view::Segment2D{{5, 5}, {5, 5}}},
        SegmentCase{"end_out", {100, 100}, {100, 1000}, view::Segment2D{{100, 100}, {100, 503}}},
        SegmentCase{"start_out", {-97, 50}, {3, 50}, view::Segment2D{{-3, 50}, {3, 50}}},
        SegmentCase{"across", {-1000, 250}, {1000, 250}, view::Segment2D{{-3, 250}, {303, 250}}},
        SegmentCase{
            "diagonal_across", {-103, -103}, {603, 603}, view::Segment2D{{-3, -3}, {303, 303}}},
        SegmentCase{"reversed_keeps_order",
                    {1000, 250},
                    {-1000, 250},
                    view::Segment2D{{303, 250}, {-3, 250}}},
        SegmentCase{
            "far_across", {-1e30, 100}, {1e30, 100}, view::Segment2D{{-3, 100}, {303, 100}}},
        SegmentCase{"on_edge", {-3, 0}, {-3, 600}, view::Segment2D{{-3, 0}, {-3, 503}}},
        SegmentCase{"out_through_corner",
                    {203, 123},
                    {-132.78, 742.4},
                    view::Segment2D{{203, 123}, {-3, 503}}},
        SegmentCase{"far_through_origin",
                    {-0x1p100, -0x1.8p100},
                    {0x1p100, 0x1.8p100},
                    view::Segment2D{{-2, -3}, {303, 454.5}}},
        SegmentCase{"touches_corner", {-13, 7}, {7, -13}, view::Segment2D{{-3, -3}, {-3, -3}}},
        SegmentCase{"ends_on_edge", {-50, 100}, {-3, 120}, view::Segment2D{{-3, 120}, {-3, 120}}},
        SegmentCase{"left_of", {-10, 0}, {-4, 500}, std::nullopt},
        SegmentCase{"below", {0, 600}, {300, 504}, std::nullopt},
        SegmentCase{"misses_corner", {290, -20}, {320, 10}, std::nullopt},
        SegmentCase{"far_beside", {1e30, 1e30}, {2e30, -1e30}, std::nullopt},
        SegmentCase{"nan_start", {NaN, 10}, {10, 10}, std::nullopt},
        SegmentCase{"nan_end", {10, 10}, {10, NaN}, std::nullopt},
        SegmentCase{"inf_end", {10, 10}, {Inf, 10}, std::nullopt},
        SegmentCase{"infinite_span", {-1e308, 10}, {1e308, 10}, std::nullopt}),
    [](const testing::TestParamInfo<SegmentCase>& test) { return test.param.name; });

// Both ends so far out that their difference swamps the view: whatever rounding does, the
// result stays in the area and on the line as far as doubles can tell.
TEST(ClipSegment, FarEndsThroughTheViewStayInTheArea) {
    // The two ends differ by about 6e29 in x, so any step that subtracts them loses everything the
    // view's few hundred units could contribute.
    const Point2D a{-3e29, -5e29};
    const Point2D b{3e29, 5e29 + 500.0};
    const auto got = view::ClipSegment(a, b, Area);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(Inside(got->a, Area));
    EXPECT_TRUE(Inside(got->b, Area));
}

TEST(ClipSegment, ResultLiesOnTheOriginalLine) {
    // Both ends lie far outside the area on opposite sides, so the result must be a clip through
    // the interior, and the length check below confirms both ends were moved onto the border.
    const Point2D a{-5000.0, -7000.0};
    const Point2D b{4000.0, 6000.0};
    const auto got = view::ClipSegment(a, b, Area);
    ASSERT_TRUE(got.has_value());
    EXPECT_LT(DistanceToLine(got->a, a, b), 1e-9);
    EXPECT_LT(DistanceToLine(got->b, a, b), 1e-9);
    EXPECT_TRUE(Inside(got->a, Area));
    EXPECT_TRUE(Inside(got->b, Area));
    // Both ends are on the border: the line runs right across.
    EXPECT_GT(std::hypot(got->b.x - got->a.x, got->b.y - got->a.y), 300.0);
}

// An exact binary fraction, sign · magnitude · 2^exp with the magnitude in 32-bit limbs,
// lowest first: enough to clip by the book without a single rounding.
class Exact {
public:
    Exact() = default;
    // frexp gives a mantissa in [0.5, 1) with exponent e, and scaling it by 2^64 turns its 53 bits
    // into an exact integer, so the value is bits · 2^(e - 64); for 3.0, frexp gives 0.75 and e 2,
    // bits is 3 · 2^62, exp_ is -62, and Normalise then drops the zero low limb to leave
    // 0xC0000000 with exp_ -30.
    explicit Exact(double v) {
        // Zero is represented by an empty magnitude, and every operation below tests for that
        // rather than for a sign.
        if (v == 0.0) return;
        neg_ = v < 0.0;
        int e = 0;
        const auto bits = static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(v), &e), 64));
        exp_ = e - 64;
        mag_ = {static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
        Normalise();
    }

    int Sign() const { return mag_.empty() ? 0 : neg_ ? -1 : 1; }

    Exact operator-() const {
        Exact r = *this;
        // Negating zero leaves it non-negative, so zero keeps the single form that Normalise gives
        // it.
        if (!r.mag_.empty()) r.neg_ = !r.neg_;
        return r;
    }

    // The operands are first aligned to the smaller exponent, so both shifts are non-negative and
    // no bits are lost; the magnitudes are then added or subtracted as in sign-magnitude
    // arithmetic.
    friend Exact operator+(const Exact& a, const Exact& b) {
        if (a.mag_.empty()) return b;
        if (b.mag_.empty()) return a;
        const int e = std::min(a.exp_, b.exp_);
        const Limbs x = Shifted(a.mag_, a.exp_ - e);
        const Limbs y = Shifted(b.mag_, b.exp_ - e);
        Exact r;
        r.exp_ = e;
        if (a.neg_ == b.neg_) {
            r.mag_ = Added(x, y);
            r.neg_ = a.neg_;
        } else if (Compared(x, y) >= 0) {
            r.mag_ = Subtracted(x, y);
            r.neg_ = a.neg_;
        } else {
            r.mag_ = Subtracted(y, x);
            r.neg_ = b.neg_;
        }
        r.Normalise();
        return r;
    }

    friend Exact operator-(const Exact& a, const Exact& b) { return a + -b; }

    // Schoolbook multiplication: the product of an n-limb and an m-limb number fits in n + m
    // limbs, and the exponents simply add.
    friend Exact operator*(const Exact& a, const Exact& b) {
        Exact r;
        if (a.mag_.empty() || b.mag_.empty()) return r;
        r.mag_.assign(a.mag_.size() + b.mag_.size(), 0);
        for (std::size_t i = 0; i < a.mag_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.mag_.size(); ++j) {
                // This cannot overflow: (2^32 - 1)^2 plus two more 32-bit terms equals 2^64 - 1 at
                // most.
                const std::uint64_t t =
                    std::uint64_t{a.mag_[i]} * b.mag_[j] + r.mag_[i + j] + carry;
                r.mag_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            r.mag_[i + b.mag_.size()] = static_cast<std::uint32_t>(carry);
        }
        r.neg_ = a.neg_ != b.neg_;
        r.exp_ = a.exp_ + b.exp_;
        r.Normalise();
        return r;
    }

    // Correct to within a unit in the last place of a long double.
    long double Approx() const {
        if (mag_.empty()) return 0.0L;
        long double v = 0.0L;
        // Only the top three limbs, up to 96 bits, are folded in, from the highest down; the limbs
        // skipped below them enter only through the exponent given to ldexp.
        const std::size_t low = mag_.size() > 3 ? mag_.size() - 3 : 0;
        for (std::size_t i = mag_.size(); i-- > low;)
            v = v * 4294967296.0L + mag_[i];
        v = std::ldexp(v, exp_ + 32 * static_cast<int>(low));
        return neg_ ? -v : v;
    }

private:
    using Limbs = std::vector<std::uint32_t>;

    // Stripping zero limbs at the top keeps Compared and Approx reading the real leading limb, and
    // moving low zero limbs into the exponent keeps products short.
    void Normalise() {
        while (!mag_.empty() && mag_.back() == 0)
            mag_.pop_back();
        std::size_t zeros = 0;
        while (zeros < mag_.size() && mag_[zeros] == 0)
            ++zeros;
        mag_.erase(mag_.begin(), mag_.begin() + static_cast<std::ptrdiff_t>(zeros));
        exp_ += 32 * static_cast<int>(zeros);
        // An empty magnitude is reset to sign false and exponent 0, so every zero compares and
        // adds like every other zero.
        if (mag_.empty()) {
            neg_ = false;
            exp_ = 0;
        }
    }

    // Shifts left by a non-negative bit count: whole limbs move the index and the rest moves
    // within 64-bit words, with one spare limb for the bits that spill over the top.
    static Limbs Shifted(const Limbs& m, int bits) {
        const auto limbs = static_cast<std::size_t>(bits / 32);
        const int rest = bits % 32;
        Limbs r(m.size() + limbs + 1, 0);
        for (std::size_t i = 0; i < m.size(); ++i) {
            const std::uint64_t t = std::uint64_t{m[i]} << rest;
            r[i + limbs] |= static_cast<std::uint32_t>(t);
            r[i + limbs + 1] |= static_cast<std::uint32_t>(t >> 32);
        }
        return r;
    }

    // Compares magnitudes from the highest limb down, treating missing limbs as zero, so the two
    // vectors may differ in length.
    static int Compared(const Limbs& x, const Limbs& y) {
        for (std::size_t i = std::max(x.size(), y.size()); i-- > 0;) {
            const std::uint32_t a = i < x.size() ? x[i] : 0;
            const std::uint32_t b = i < y.size() ? y[i] : 0;
            if (a != b) return a < b ? -1 : 1;
        }
        return 0;
    }

    // The result has one more limb than the longer operand, to hold the final carry.
    static Limbs Added(const Limbs& x, const Limbs& y) {
        Limbs r(std::max(x.size(), y.size()) + 1, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i + 1 < r.size(); ++i) {
            const std::uint64_t t =
                std::uint64_t{i < x.size() ? x[i] : 0u} + (i < y.size() ? y[i] : 0u) + carry;
            r[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        r.back() = static_cast<std::uint32_t>(carry);
        return r;
    }

    // x >= y
    static Limbs Subtracted(const Limbs& x, const Limbs& y) {
        Limbs r(x.size(), 0);
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // The borrow from the previous limb is 0 or 1, and a negative difference takes 2^32
            // from the next limb up; high zero limbs left in the result are removed by the
            // caller's Normalise.
            std::int64_t t = std::int64_t{x[i]} - (i < y.size() ? y[i] : 0) - borrow;
            borrow = t < 0;
            if (t < 0) t += std::int64_t{1} << 32;
            r[i] = static_cast<std::uint32_t>(t);
        }
        return r;
    }

    bool neg_ = false;
    Limbs mag_;
    int exp_ = 0;
};

struct RefPoint {
    long double x, y;
};
struct RefSegment {
    RefPoint a, b;
};

// Liang-Barsky from a towards b, every step exact, the end points rounded once to long double.
std::optional<RefSegment> ReferenceClip(Point2D a, Point2D b, const Rect2D& r) {
    // Non-finite inputs make the reference report nothing, which matches what ClipSegment is
    // expected to do with them.
    for (const double v : {a.x, a.y, b.x, b.y, r.left, r.top, r.right, r.bottom})
        if (!std::isfinite(v)) return std::nullopt;
    const Exact ax(a.x);
    const Exact ay(a.y);
    // The differences are exact, so even ends near 1e308 apart give the true direction without
    // overflow.
    const Exact dx = Exact(b.x) - ax;
    const Exact dy = Exact(b.y) - ay;
    // Inside where t·p <= q on every side.
    const std::pair<Exact, Exact> sides[] = {{-dx, ax - Exact(r.left)},
                                             {dx, Exact(r.right) - ax},
                                             {-dy, ay - Exact(r.top)},
                                             {dy, Exact(r.bottom) - ay}};
    // t = num / den, den > 0
    Exact inNum(0.0), inDen(1.0), outNum(1.0), outDen(1.0);
    for (const auto& [p, q] : sides) {
        const int s = p.Sign();
        // A zero p means the segment is parallel to that side, and a negative q then puts all of
        // it outside.
        if (s == 0) {
            if (q.Sign() < 0) return std::nullopt;
        } else if (s < 0) {
            // A negative p is an entry bound t >= q / p = -q / -p; it replaces the current entry
            // when -q / -p > inNum / inDen, tested as -q·inDen - inNum·(-p) > 0 since both
            // denominators are positive.
            if ((-q * inDen - inNum * -p).Sign() > 0) {
                inNum = -q;
                inDen = -p;
            }
        } else if ((q * outDen - outNum * p).Sign() < 0) {
            outNum = q;
            outDen = p;
        }
    }
    // An entry later than the exit means nothing is visible; equal values are kept and give a
    // single point, as in touches_corner.
    if ((inNum * outDen - outNum * inDen).Sign() > 0) return std::nullopt;
    // Each end is (a·den + num·d) / den, built exactly, so the only roundings are the two
    // conversions to long double and the one division.
    const auto at = [&](const Exact& num, const Exact& den) {
        const long double d = den.Approx();
        return RefPoint{(ax * den + num * dx).Approx() / d, (ay * den + num * dy).Approx() / d};
    };
    return RefSegment{at(inNum, inDen), at(outNum, outDen)};
}

// Start-up mapping of the spatial view, as the program holds it in singles, and the user
// rectangle of its picture box with the drawing margin.
view::UserMapping StartupMapping() {
    // The casts round -46.05 and 92.1 to float before widening, so the rectangle derived from them
    // is the one the program's singles give, not the one for the exact decimals.
    return {static_cast<float>(-46.05), 120.0f, static_cast<float>(92.1), -160.0f, 293.0, 509.0};
}
// The pixel rectangle runs from -3 to 296 by -3 to 512, the 293 x 509 view widened by 3 pixels on
// each side.
const Rect2D StartupRect = view::UserRect(StartupMapping(), {-3.0, -3.0, 296.0, 512.0});
// Deep zoom far from the origin: coordinates a million times the rectangle's size.
const Rect2D ZoomedRect{1000.25, 1999.998, 1000.251, 2000.0};

double Size(const Rect2D& r) {
    return std::max(r.right - r.left, r.bottom - r.top);
}

// What doubles can hold of a crossing: a few units in the last place of the coordinates,
// and never more than a trillionth of the rectangle's size beyond that.
double Tolerance(const Rect2D& r) {
    // For Area, the size 506 gives about 5.06e-10 and the ulp term 8 · 2.2e-16 · 503 only about
    // 8.9e-13; for ZoomedRect the size 0.002 gives 2e-15 while 2000 · 8 · 2.2e-16 gives about
    // 3.6e-12, so far from the origin the ulp term decides.
    const double largest =
        std::max({std::fabs(r.left), std::fabs(r.right), std::fabs(r.top), std::fabs(r.bottom)});
    return 1e-12 * Size(r) + 8.0 * std::numeric_limits<double>::epsilon() * largest;
}

// The gap is the larger of the two coordinate differences, taken in long double and then narrowed.
double Gap(Point2D p, RefPoint q) {
    return static_cast<double>(std::max(std::fabs(p.x - q.x), std::fabs(p.y - q.y)));
}

std::string Describe(Point2D a, Point2D b, const Rect2D& r) {
    std::ostringstream s;
    // Hexfloat prints every input exactly, so a failing segment can be reproduced from the message
    // alone.
    s << std::hexfloat << "(" << a.x << ", " << a.y << ") -> (" << b.x << ", " << b.y << ") in ["
      << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
    return s.str();
}

// The clipped part agrees with the exact one, and the reversed segment gives the same part
// reversed, to the bit. Returns the larger gap of the two ends to the exact ones.
double ExpectMatchesReference(Point2D a, Point2D b, const Rect2D& r) {
    const auto got = view::ClipSegment(a, b, r);
    // Clipping the reversed segment must give exactly the same ends swapped; the comparisons below
    // use EXPECT_EQ, not a tolerance.
    const auto back = view::ClipSegment(b, a, r);
    const auto want = ReferenceClip(a, b, r);
    EXPECT_EQ(got.has_value(), want.has_value()) << Describe(a, b, r);
    EXPECT_EQ(back.has_value(), want.has_value()) << Describe(b, a, r);
    // A mismatch in visibility has already failed above; returning 0 keeps such a segment from
    // affecting the worst gap.
    if (!got || !want) return 0.0;
    if (back) {
        EXPECT_EQ(back->a, got->b) << Describe(a, b, r);
        EXPECT_EQ(back->b, got->a) << Describe(a, b, r);
    }
    EXPECT_TRUE(Inside(got->a, r) && Inside(got->b, r)) << Describe(a, b, r);
    const double gap = std::max(Gap(got->a, want->a), Gap(got->b, want->b));
    EXPECT_LE(gap, Tolerance(r)) << Describe(a, b, r);
    return gap;
}

struct ReferenceCase {
    std::string name;
    Point2D a, b;
    Rect2D rect;
    bool visible;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipSegmentExact : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ClipSegmentExact, MatchesExactClipInBothOrders) {
    const ReferenceCase& c = GetParam();
    ExpectMatchesReference(c.a, c.b, c.rect);
    // The expected visibility is also checked directly, so a reference that agrees with a wrong
    // ClipSegment is still caught.
    EXPECT_EQ(view::ClipSegment(c.a, c.b, c.rect).has_value(), c.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ClipSegmentExact,
    testing::Values(
        ReferenceCase{"far_end_first_startup", {-1e18, 3e18}, {60, 10}, StartupRect, true},
        ReferenceCase{"far_end_first_3e15", {-3e15, 2e15}, {-10, 50}, StartupRect, true},
        ReferenceCase{"far_end_first_float", {-1e30f, 7e29f}, {30, -20}, StartupRect, true},
        ReferenceCase{"far_end_nearly_level", {1e25, 100.5}, {-20, 80}, StartupRect, true},
        ReferenceCase{
            "far_opposite_sides", {-0x1p100, -0x1.8p100}, {0x1p100, 0x1.8p100}, StartupRect, true},
        ReferenceCase{"far_opposite_sides_miss", {-1e30, -1e30}, {1e30, 1.1e30}, Area, false},
        ReferenceCase{"exits_through_corner", {203, 123}, {-132.78, 742.4}, Area, true},
        ReferenceCase{
            "crosses_two_corners", {-13, -13}, {313, 513}, Rect2D{-3, -3, 303, 503}, true},
        ReferenceCase{"touches_corner", {-13, 7}, {7, -13}, Area, true},
        ReferenceCase{
            "passes_corner_by_an_ulp", {-13, 7}, {7, std::nextafter(-13.0, -14.0)}, Area, false},
        ReferenceCase{"ends_on_edge", {-50, 100}, {-3, 120}, Area, true},
        ReferenceCase{"vertical_far", {100, 1e30}, {100, -1e30}, Area, true},
        ReferenceCase{"level_on_edge_far", {1e20, -3}, {-1e20, -3}, Area, true},
        ReferenceCase{
            "level_beside", {-1e20, -3.0000000000001}, {1e20, -3.0000000000001}, Area, false},
        ReferenceCase{"outside_far", {1e18, -1e18}, {2e18, 5e17}, StartupRect, false},
        ReferenceCase{"zoomed_far", {-1e30, 2000}, {1000.2505, 1999.999}, ZoomedRect, true}),
    [](const testing::TestParamInfo<ReferenceCase>& test) { return test.param.name; });

// The case reported from the view: a line drawn from its far end must show just as the same
// line drawn from its near end, a good many pixels of it.
TEST(ClipSegment, FarEndFirstShowsOnTheStartupView) {
    // The clipped ends are mapped back to pixels with the start-up mapping, so the length check
    // below is in pixels on the view.
    const view::UserMapping m = StartupMapping();
    const auto forward = view::ClipSegment({-1e18, 3e18}, {60, 10}, StartupRect);
    const auto backward = view::ClipSegment({60, 10}, {-1e18, 3e18}, StartupRect);
    ASSERT_TRUE(forward && backward);
    EXPECT_EQ(forward->a, backward->b);
    EXPECT_EQ(forward->b, backward->a);
    const Point2D from = m.toPixel(forward->a.x, forward->a.y);
    const Point2D to = m.toPixel(forward->b.x, forward->b.y);
    EXPECT_GT(std::hypot(to.x - from.x, to.y - from.y), 200.0);
}

class Random {
public:
    explicit Random(std::uint64_t seed)
        : engine_(seed) {}
    // The top 53 bits of each 64-bit draw, scaled by 2^-53, give a value in [0, 1) that a double
    // holds exactly.
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // 1 .. 1e30, evenly over the decades
    double Magnitude() { return std::pow(10.0, 30.0 * Unit()); }

private:
    std::mt19937_64 engine_;
};

// g++ 12 at -O2 vectorises a pair of double -> float -> double round trips into nothing;
// going through memory keeps the rounding.
Point2D Single(Point2D p) {
    volatile float x = static_cast<float>(p.x);
    volatile float y = static_cast<float>(p.y);
    // The volatile floats force each coordinate through single precision, so the returned point
    // carries the float rounding.
    return {x, y};
}

std::pair<Point2D, Point2D> RandomSegment(Random& rnd, const Rect2D& r) {
    const double w = r.right - r.left;
    const double h = r.bottom - r.top;
    // The centre falls within the rectangle widened by a fifth of its size on each side, since
    // 1.4u - 0.2 runs over [-0.2, 1.2).
    const Point2D c{r.left + w * (1.4 * rnd.Unit() - 0.2), r.top + h * (1.4 * rnd.Unit() - 0.2)};
    const double angle = 2.0 * std::acos(-1.0) * rnd.Unit();
    Point2D dir{std::cos(angle), std::sin(angle)};
    Point2D a, b;
    switch (rnd.Below(5)) {
    case 0: // across c, ends on either side
        a = {c.x + rnd.Magnitude() * dir.x, c.y + rnd.Magnitude() * dir.y};
        b = {c.x - rnd.Magnitude() * dir.x, c.y - rnd.Magnitude() * dir.y};
        break;
    case 1: // both ends on one side of c
        a = {c.x + rnd.Magnitude() * dir.x, c.y + rnd.Magnitude() * dir.y};
        b = {c.x + rnd.Magnitude() * dir.x, c.y + rnd.Magnitude() * dir.y};
        break;
    case 2: // from near the view to far away
        a = c;
        b = {c.x + rnd.Magnitude() * dir.x, c.y + rnd.Magnitude() * dir.y};
        break;
    case 3: { // parallel to an axis
        const double m = rnd.Below(2) ? rnd.Magnitude() : -rnd.Magnitude();
        if (rnd.Below(2)) {
            a = {c.x + m, c.y};
            b = {c.x - rnd.Magnitude(), c.y};
        } else {
            a = {c.x, c.y + m};
            b = {c.x, c.y - rnd.Magnitude()};
        }
        break;
    }
    default: { // exactly through the origin with both ends far out
        // p and q are integers in [-2^20, 2^20), and scaling them by powers of two is exact, so a
        // and b lie exactly on the line through the origin with direction (p, q).
        const double p = rnd.Below(1 << 21) - (1 << 20);
        const double q = rnd.Below(1 << 21) - (1 << 20);
        const int near = rnd.Below(60);
        const int far = near + rnd.Below(80 - near); // up to 2^100
        a = {std::ldexp(p, near), std::ldexp(q, near)};
        b = {-std::ldexp(p, far), -std::ldexp(q, far)};
        break;
    }
    }
    // Half the segments are rounded to float, and the returned order is swapped half the time, so
    // neither end is favoured.
    if (rnd.Below(2)) { // as the program passes them
        a = Single(a);
        b = Single(b);
    }
    return rnd.Below(2) ? std::pair{a, b} : std::pair{b, a};
}

struct SweepRect {
    const char* name;
    Rect2D rect;
};

void PrintTo(const SweepRect& r, std::ostream* os) {
    *os << r.name;
}

class ClipSegmentSweep : public testing::TestWithParam<SweepRect> {};

TEST_P(ClipSegmentSweep, MatchesExactClipWhicheverEndComesFirst) {
    const Rect2D r = GetParam().rect;
    // A fixed seed makes every run test the same 20000 segments, so a failure can be repeated.
    Random rnd(20240611);
    int visible = 0;
    double worst = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const auto [a, b] = RandomSegment(rnd, r);
        worst = std::max(worst, ExpectMatchesReference(a, b, r));
        visible += view::ClipSegment(a, b, r).has_value();
        // The loop stops at the first failing segment rather than reporting thousands of similar
        // ones.
        if (HasFailure()) break;
    }
    // The sweep must exercise crossings, not only misses.
    EXPECT_GT(visible, 2000);
    // The worst gap is recorded relative to the rectangle's size, so the three rectangles can be
    // compared.
    RecordProperty("worst_gap_over_size", testing::PrintToString(worst / Size(r)));
}

INSTANTIATE_TEST_SUITE_P(Rects, ClipSegmentSweep,
                         testing::Values(SweepRect{"area", Area}, SweepRect{"startup", StartupRect},
                                         SweepRect{"zoomed", ZoomedRect}),
                         [](const auto& test) { return std::string(test.param.name); });

struct CircleCase {
    std::string name;
    Point2D centre;
    double radius;
    view::CirclePlan::Kind kind;
};

void PrintTo(const CircleCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanCircleCases : public testing::TestWithParam<CircleCase> {};

TEST_P(PlanCircleCases, ChoosesHowToDraw) {
    const CircleCase& c = GetParam();
    EXPECT_EQ(view::PlanCircle(c.centre, c.radius, Area).kind, c.kind);
}

// Worked cases: with the centre at x -10 and the left edge at -3, the gap is 7, so radius 8
// overlaps and 6.9 misses; beside_a_corner is hidden because the corner (-3, -3) lies 7·√2, about
// 9.9, from (-10, -10); huge_through_view has its edge exactly at x 150.
INSTANTIATE_TEST_SUITE_P(
    Circles, PlanCircleCases,
    testing::Values(CircleCase{"dot", {150, 250}, 1.3, view::CirclePlan::Ellipse},
                    CircleCase{"zero_radius", {150, 250}, 0.0, view::CirclePlan::Ellipse},
                    CircleCase{"overlapping_edge", {-10, 250}, 8.0, view::CirclePlan::Ellipse},
                    CircleCase{"just_outside", {-10, 250}, 6.9, view::CirclePlan::Hidden},
                    CircleCase{"beside_a_corner", {-10, -10}, 9.8, view::CirclePlan::Hidden},
                    CircleCase{"far_away", {1e30, 1e30}, 1e3, view::CirclePlan::Hidden},
                    CircleCase{"covering", {150, 250}, 1000.0, view::CirclePlan::Covers},
                    CircleCase{"covering_from_afar", {1e12, 250}, 2e12, view::CirclePlan::Covers},
                    CircleCase{"huge_through_view", {150 + 1e9, 250}, 1e9, view::CirclePlan::Arc},
                    CircleCase{"large_through_view", {-600, 250}, 700.0, view::CirclePlan::Arc},
                    CircleCase{"negative_radius", {150, 250}, -1.3, view::CirclePlan::Ellipse},
                    CircleCase{"nan_centre", {NaN, 250}, 1.0, view::CirclePlan::Hidden},
                    CircleCase{"inf_centre", {150, -Inf}, 1.0, view::CirclePlan::Hidden},
                    CircleCase{"nan_radius", {150, 250}, NaN, view::CirclePlan::Hidden},
                    CircleCase{"inf_radius", {150, 250}, Inf, view::CirclePlan::Hidden}),
    [](const testing::TestParamInfo<CircleCase>& test) { return test.param.name; });

bool InPolygon(Point2D p, const std::vector<Point2D>& poly) {
    bool in = false;
    // j starts at the last vertex, so the closing edge is counted; each edge that straddles p.y
    // and crosses p's row to the right of p flips the state (the even-odd rule).
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point2D& a = poly[i];
        const Point2D& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// A big disc whose edge crosses the view: the arc must follow the circle near the view,
// stay near the view itself, and the fill must cover exactly the disc's part of the view.
class LargeCircle : public testing::TestWithParam<std::pair<Point2D, double>> {};

TEST_P(LargeCircle, ArcFollowsTheCircleAndFillCoversTheDisc) {
    const auto [c, r] = GetParam();
    const view::CirclePlan plan = view::PlanCircle(c, r, Area);
    ASSERT_EQ(plan.kind, view::CirclePlan::Arc);
    ASSERT_GE(plan.arc.size(), 2u);
    // The fill is expected to be the arc plus two more points closing it around the view.
    ASSERT_EQ(plan.fill.size(), plan.arc.size() + 2);

    // All arc and fill points must stay within 5000 units of the area, however large the circle.
    const Rect2D near = view::Inflated(Area, 5000.0);
    for (const Point2D& p : plan.arc) {
        EXPECT_TRUE(Inside(p, near)) << p.x << ", " << p.y;
        // The allowed radius error grows with r: 1e-3 + 1e-6 for r = 1e9.
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), r, 1e-3 + r * 1e-15);
    }
    for (const Point2D& p : plan.fill)
        EXPECT_TRUE(Inside(p, near)) << p.x << ", " << p.y;

    int checked = 0;
    // The grid steps 10 units, giving 31 columns across 306 and 51 rows down 506, 1581 points in
    // all; those within half a unit of the circle are skipped, and more than 1000 must remain.
    const int across = static_cast<int>((Area.right - Area.left) / 10.0);
    const int down = static_cast<int>((Area.bottom - Area.top) / 10.0);
    for (int i = 0; i <= across; ++i) {
        for (int k = 0; k <= down; ++k) {
            const double x = Area.left + 10.0 * i;
            const double y = Area.top + 10.0 * k;
            const double d = std::hypot(x - c.x, y - c.y) - r;
            if (std::fabs(d) < 0.5) continue; // on the outline, which the pen draws
            EXPECT_EQ(InPolygon({x, y}, plan.fill), d < 0.0) << x << ", " << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Circles, LargeCircle,
    testing::Values(std::pair{Point2D{150.0 + 1e9, 250.0}, 1e9},  // edge upright
                    std::pair{Point2D{150.0, -2e6}, 2e6 + 100.0}, // edge level
                    std::pair{Point2D{-600.0, -600.0}, 1200.0},   // corner cut off
                    std::pair{Point2D{-700.0, 250.0}, 800.0},     // centre near the view
                    std::pair{Point2D{1e12, 1e12}, std::hypot(1e12, 1e12) - 20.0}));

} // namespace
