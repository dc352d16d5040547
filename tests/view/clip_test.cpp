#include "view/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using view::Point2D;
using view::Rect2D;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A 300 x 500 view plus a margin of 3 pixels.
const Rect2D Area{-3.0, -3.0, 303.0, 503.0};

bool Inside(Point2D p, const Rect2D& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Distance from p to the infinite line through a and b.
double DistanceToLine(Point2D p, Point2D a, Point2D b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy);
}

struct SegmentCase {
    std::string name;
    Point2D a, b;
    std::optional<view::Segment2D> expected; // nothing: dropped
};

void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipSegmentCases : public testing::TestWithParam<SegmentCase> {};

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
        SegmentCase{"left_of", {-10, 0}, {-4, 500}, std::nullopt},
        SegmentCase{"below", {0, 600}, {300, 504}, std::nullopt},
        SegmentCase{"misses_corner", {290, -20}, {320, 10}, std::nullopt},
        SegmentCase{"far_beside", {1e30, 1e30}, {2e30, -1e30}, std::nullopt},
        SegmentCase{"nan_start", {NaN, 10}, {10, 10}, std::nullopt},
        SegmentCase{"nan_end", {10, 10}, {10, NaN}, std::nullopt},
        SegmentCase{"inf_end", {10, 10}, {Inf, 10}, std::nullopt},
        SegmentCase{"infinite_span", {-1e308, 10}, {1e308, 10}, std::nullopt}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

// Both ends so far out that their difference swamps the view: whatever rounding does, the
// result stays in the area and on the line as far as doubles can tell.
TEST(ClipSegment, FarEndsThroughTheViewStayInTheArea) {
    const Point2D a{-3e29, -5e29};
    const Point2D b{3e29, 5e29 + 500.0};
    const auto got = view::ClipSegment(a, b, Area);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(Inside(got->a, Area));
    EXPECT_TRUE(Inside(got->b, Area));
}

TEST(ClipSegment, ResultLiesOnTheOriginalLine) {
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
    [](const testing::TestParamInfo<CircleCase>& info) { return info.param.name; });

bool InPolygon(Point2D p, const std::vector<Point2D>& poly) {
    bool in = false;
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
    ASSERT_EQ(plan.fill.size(), plan.arc.size() + 2);

    const Rect2D near = view::Inflated(Area, 5000.0);
    for (const Point2D& p : plan.arc) {
        EXPECT_TRUE(Inside(p, near)) << p.x << ", " << p.y;
        EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), r, 1e-3 + r * 1e-15);
    }
    for (const Point2D& p : plan.fill)
        EXPECT_TRUE(Inside(p, near)) << p.x << ", " << p.y;

    int checked = 0;
    for (double x = Area.left; x <= Area.right; x += 10.0) {
        for (double y = Area.top; y <= Area.bottom; y += 10.0) {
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
