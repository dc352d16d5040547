// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spatial view's start-up, projection, presets, mouse navigation and widening, worked
// on a recording surface of Picture1's size.

#include "model/flag.h"
#include "model/motion.h"
#include "view/recording_surface.h"
#include "view/view_state.h"
#include "view_test_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace {

using view::ViewPoint;

class ViewStateTest : public testing::Test {
protected:
    // Start view first, then the coordinate system: SetViewCoordinates reads the saved scale
    // ViewScale0, as CoordinateSystemFollowsTheSavedScale shows, so it must see the start-up
    // values.
    void SetUp() override {
        view::SetStartView(v);
        view::SetViewCoordinates(picture, v);
    }

    // Projects through the current angles, scale and offsets, giving u across and w up in view
    // units, the same units the picture's Scale properties use.
    ViewPoint At(float x, float y, float z) const { return view::Project3D(v, x, y, z); }

    // One move, counting the redraws it asks for.
    int Move(float x, float y) {
        // The callback runs once for each redraw MouseMove requests, so the count tells how many
        // modes acted on this move; RedrawsPerMove expects one per mode that is on.
        int redraws = 0;
        view::MouseMove(v, x, y, [&redraws] { ++redraws; });
        return redraws;
    }

    // Press, one move, release. The release saves the current view as the base, so consecutive
    // Drags add up: two zoom drags of 5 take the scale from 10 to 20. Buttons 1, 2 and 4 turn,
    // zoom and pan in these tests.
    void Drag(int16_t button, float x0, float y0, float x1, float y1) {
        view::MouseDown(v, button, x0, y0);
        Move(x1, y1);
        view::MouseUp(v);
    }

    view::ViewState v;
    view::RecordingSurface picture{PictureWidth, PictureHeight};
};

// After a MouseUp, a preset, a wheel turn, a fit or a reset, each base field (suffix 0) must hold
// exactly the current value, so the next drag starts from what is on screen.
void ExpectSavedEqualsCurrent(const view::ViewState& v) {
    EXPECT_EQ(v.ViewPhi0, v.ViewPhi);
    EXPECT_EQ(v.ViewTheta0, v.ViewTheta);
    EXPECT_EQ(v.ViewScale0, v.ViewScale);
    EXPECT_EQ(v.ViewOffX0, v.ViewOffX);
    EXPECT_EQ(v.ViewOffY0, v.ViewOffY);
}

// The start angles are 2.8·Pi/4 and 1.4·Pi/4, worked out in double from the single Pi and then
// rounded to float; EXPECT_EQ pins that exact rounding, and EXPECT_NEAR gives the readable values.
TEST_F(ViewStateTest, StartsAtTheFixedViewWithTheBaseEqualToIt) {
    EXPECT_EQ(v.Pi, 3.1415927f);
    EXPECT_EQ(v.ViewPhi, static_cast<float>(2.8 * static_cast<double>(3.1415927f) / 4.0));
    EXPECT_NEAR(v.ViewPhi, 2.1991148, 1e-6);
    EXPECT_EQ(v.ViewTheta, static_cast<float>(1.4 * static_cast<double>(3.1415927f) / 4.0));
    EXPECT_NEAR(v.ViewTheta, 1.0995574, 1e-6);
    EXPECT_EQ(v.ViewScale, 10.0f);
    EXPECT_EQ(v.ViewOffX, 0.0f);
    EXPECT_EQ(v.ViewOffY, 0.0f);
    ExpectSavedEqualsCurrent(v);
    EXPECT_EQ(v.bRotating, Off);
    EXPECT_EQ(v.bZooming, Off);
    EXPECT_EQ(v.bPanning, Off);
    EXPECT_EQ(v.bWideView, Off);
}

// At scale 10 the height is -160 view units with the top at 120, and the width follows from equal
// units per twip both ways: 160 · PictureWidth / PictureHeight ≈ 92.10. The left edge at minus
// half the width puts u = 0 in the middle.
TEST_F(ViewStateTest, CoordinateSystemMakesAViewUnitAsLongAcrossAsDown) {
    EXPECT_EQ(picture.ScaleHeight(), -160.0f);
    EXPECT_EQ(picture.ScaleTop(), 120.0f);
    EXPECT_NEAR(picture.ScaleWidth(), 92.10, 0.005);
    EXPECT_EQ(picture.ScaleLeft(), -picture.ScaleWidth() / 2.0f);
    EXPECT_EQ(picture.OuterWidth(), PictureWidth);
    EXPECT_EQ(picture.OuterHeight(), PictureHeight);
    // Same length per twip both ways.
    EXPECT_NEAR(picture.ScaleWidth() / PictureWidth, -picture.ScaleHeight() / PictureHeight, 1e-7);
}

// Doubling ViewScale0 to 20 doubles the height, top and width (-320, 240, ≈184.20), so the
// coordinate system is taken from the saved scale rather than the current one.
TEST_F(ViewStateTest, CoordinateSystemFollowsTheSavedScale) {
    v.ViewScale0 = 20.0f;
    view::SetViewCoordinates(picture, v);
    EXPECT_EQ(picture.ScaleHeight(), -320.0f);
    EXPECT_EQ(picture.ScaleTop(), 240.0f);
    EXPECT_NEAR(picture.ScaleWidth(), 184.20, 0.01);
}

// The tip of one axis in world units, where it should land on screen, and whether its u lies
// within the narrow picture's half width.
struct AxisTip {
    const char* name;
    float x, y, z;
    double u, w;
    bool insideNarrow;
};

// At start-up only the z tip fits across the narrow picture: the x tip at u ≈ -58.78 and the y tip
// at ≈ 80.90 lie beyond its half width of about 46.05, but within the wide one of about 126.52.
TEST_F(ViewStateTest, AxisTipsAtStartUp) {
    const AxisTip tips[] = {
        {"x", 10, 0, 0, -58.78, -36.73, false},
        {"y", 0, 10, 0, 80.90, -26.68, false},
        {"z", 0, 0, 10, 0.0, 89.10, true},
    };
    // Read before the toggle, since ToggleWideView changes ScaleWidth.
    const float narrowHalf = picture.ScaleWidth() / 2.0f;
    view::ToggleWideView(v, picture);
    const float wideHalf = picture.ScaleWidth() / 2.0f;
    for (const AxisTip& tip : tips) {
        SCOPED_TRACE(tip.name);
        const ViewPoint p = At(tip.x, tip.y, tip.z);
        EXPECT_NEAR(p.u, tip.u, 0.005);
        EXPECT_NEAR(p.w, tip.w, 0.005);
        EXPECT_EQ(std::fabs(p.u) < narrowHalf, tip.insideNarrow);
        EXPECT_LT(std::fabs(p.u), wideHalf);
    }
}

// Offsets (3, -7) move the origin's image to exactly (3, -7). The checks use the unit vectors the
// projection takes as right, (cos φ, sin φ, 0), and up, (-cos θ sin φ, cos θ cos φ, sin θ). With
// scale 10, one step along right moves u by 10 and leaves w; one step along up does the reverse.
TEST_F(ViewStateTest, ProjectionIsLinearAroundTheImageOfTheOrigin) {
    v.ViewOffX = 3.0f;
    v.ViewOffY = -7.0f;
    const ViewPoint o = At(0, 0, 0);
    EXPECT_EQ(o.u, 3.0f);
    EXPECT_EQ(o.w, -7.0f);
    // The screen's right and up directions are unit vectors: one world unit along them is
    // ViewScale view units.
    const double phi = v.ViewPhi;
    const double theta = v.ViewTheta;
    const ViewPoint right =
        At(static_cast<float>(std::cos(phi)), static_cast<float>(std::sin(phi)), 0);
    EXPECT_NEAR(right.u - o.u, 10.0, 1e-5);
    EXPECT_NEAR(right.w - o.w, 0.0, 1e-5);
    const ViewPoint up = At(static_cast<float>(-std::cos(theta) * std::sin(phi)),
                            static_cast<float>(std::cos(theta) * std::cos(phi)),
                            static_cast<float>(std::sin(theta)));
    EXPECT_NEAR(up.u - o.u, 0.0, 1e-5);
    EXPECT_NEAR(up.w - o.w, 10.0, 1e-5);
}

// The projection written out step by step on its own: sines and cosines worked out in
// double from the single angles and kept as Kept, each sum worked out in double and kept as
// a single, then scaled and shifted in double and kept as a single again. Kept = float is
// the projection; Kept = double is what one that forgets to round them draws.
template <typename Kept>
ViewPoint ProjectedByHand(const view::ViewState& s, float x, float y, float z) {
    // Each sine and cosine is rounded to Kept and then widened back to double, so with Kept =
    // float the products below carry single-precision factors, just as the projection does.
    const double cp = static_cast<Kept>(std::cos(static_cast<double>(s.ViewPhi)));
    const double sp = static_cast<Kept>(std::sin(static_cast<double>(s.ViewPhi)));
    const double ct = static_cast<Kept>(std::cos(static_cast<double>(s.ViewTheta)));
    const double st = static_cast<Kept>(std::sin(static_cast<double>(s.ViewTheta)));
    // The two sums are rounded to float before scaling; only the scale and offset step is done in
    // double and rounded once more.
    const float across = static_cast<float>(cp * x + sp * y);
    const float up = static_cast<float>((-ct) * sp * x + ct * cp * y + st * z);
    return {static_cast<float>(static_cast<double>(across) * s.ViewScale + s.ViewOffX),
            static_cast<float>(static_cast<double>(up) * s.ViewScale + s.ViewOffY)};
}

// Compares bit patterns, so 0.0 and -0.0 count as different and two NaNs with the same bits count
// as equal, which == on floats would not give.
bool SameBits(ViewPoint a, ViewPoint b) {
    return std::bit_cast<std::uint32_t>(a.u) == std::bit_cast<std::uint32_t>(b.u) &&
           std::bit_cast<std::uint32_t>(a.w) == std::bit_cast<std::uint32_t>(b.w);
}

// States range from the start view and the presets' angles to angles far outside one turn (-7.3,
// 12.9, 100) and scales from 0.37 to 250. Project3D and a Projection built once per state must
// both match the by-hand single-precision result bit for bit. apart counts points where keeping
// doubles gives a different result; it must be above zero, otherwise these inputs could not tell
// the two roundings apart.
TEST_F(ViewStateTest, ProjectionKeepsItsSinesAndCosinesAsSingles) {
    const float halfPi = v.Pi / 2.0f;
    const view::ViewState states[] = {
        v,
        {.Pi = v.Pi, .ViewPhi = 0.0f, .ViewTheta = halfPi, .ViewScale = 10.0f},   // "xz"
        {.Pi = v.Pi, .ViewPhi = halfPi, .ViewTheta = halfPi, .ViewScale = 10.0f}, // "yz"
        {.Pi = v.Pi,
         .ViewPhi = 1.8741148f,
         .ViewTheta = 1.3745574f,
         .ViewScale = 37.0f,
         .ViewOffX = 3.5f,
         .ViewOffY = -12.25f},
        {.Pi = v.Pi, .ViewPhi = -7.3f, .ViewTheta = 12.9f, .ViewScale = 0.37f, .ViewOffX = -11.5f},
        {.Pi = v.Pi, .ViewPhi = 100.0f, .ViewTheta = -0.6f, .ViewScale = 250.0f},
    };
    const float points[][3] = {{1, 2, 3},
                               {10, 0, 0},
                               {0, 10, 0},
                               {0, 0, 10},
                               {-4.75f, 0.125f, 9.5f},
                               {0.3f, -1.7f, 2.9f},
                               {123.456f, -78.9f, 0.001f},
                               {-0.015f, 6.02f, -3.3f}};
    int apart = 0;
    for (const view::ViewState& s : states) {
        const view::Projection projection(s);
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message()
                         << "phi " << s.ViewPhi << " theta " << s.ViewTheta << " point (" << p[0]
                         << ", " << p[1] << ", " << p[2] << ")");
            const ViewPoint expected = ProjectedByHand<float>(s, p[0], p[1], p[2]);
            const ViewPoint got = view::Project3D(s, p[0], p[1], p[2]);
            EXPECT_TRUE(SameBits(got, expected))
                << std::hexfloat << "(" << got.u << ", " << got.w << ") instead of (" << expected.u
                << ", " << expected.w << ")";
            EXPECT_TRUE(SameBits(projection.Project(p[0], p[1], p[2]), expected));
            if (!SameBits(ProjectedByHand<double>(s, p[0], p[1], p[2]), expected)) ++apart;
        }
    }
    EXPECT_GT(apart, 0) << "no case tells singles from doubles";
}

// The cached sines and cosines must not move a single point by a bit.
TEST_F(ViewStateTest, ProjectionObjectAgreesWithProject3DBitForBit) {
    // Extreme angles, offsets of 1e9 and points near float's limit stress the cached path; plain
    // EXPECT_EQ compares values, so both paths must agree even where a result overflows.
    const view::ViewState states[] = {
        v,
        {.Pi = v.Pi,
         .ViewPhi = -7.3f,
         .ViewTheta = 12.9f,
         .ViewScale = 0.37f,
         .ViewOffX = -11.5f,
         .ViewOffY = 1e9f},
        {.Pi = v.Pi,
         .ViewPhi = 1e30f,
         .ViewTheta = -1e-30f,
         .ViewScale = 1e6f,
         .ViewOffX = 1e9f,
         .ViewOffY = -1e9f},
    };
    const float points[][3] = {{0, 0, 0},
                               {1, 2, 3},
                               {-4.75f, 0.125f, 9.5f},
                               {1e-20f, -3e38f, 2.5f},
                               {123456.7f, -0.3f, 8e7f}};
    for (const view::ViewState& s : states) {
        const view::Projection projection(s);
        for (const auto& p : points) {
            const ViewPoint a = view::Project3D(s, p[0], p[1], p[2]);
            const ViewPoint b = projection.Project(p[0], p[1], p[2]);
            EXPECT_EQ(a.u, b.u);
            EXPECT_EQ(a.w, b.w);
        }
    }
}

// The world point (1, 2, 3) at scale 10: XY (φ = 0, θ = 0) gives across 1 and up 2, so (10, 20);
// XZ (θ = π/2) makes up ≈ z, so (10, 30); YZ (φ = π/2 as well) makes across ≈ y, so (20, 30).
struct PresetCase {
    const char* name;
    view::Preset preset;
    double u, w; // where (1, 2, 3) lands at scale 10
};

// Lets googletest print the case name in failure messages instead of the struct's raw bytes.
void PrintTo(const PresetCase& c, std::ostream* out) {
    *out << c.name;
}

class PresetTest : public ViewStateTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(PresetTest, DrawsTheWorldPointInTheCoordinatePlane) {
    // A turned and zoomed view first: the preset sets the angles, not the zoom.
    Drag(1, 0, 0, 13, -21);
    // A zoom drag of 10 from scale 10 gives 20; the ASSERT makes sure the preset is applied to a
    // view that really is zoomed.
    Drag(2, 0, 0, 0, 10);
    ASSERT_EQ(v.ViewScale, 20.0f);
    view::ApplyPreset(v, GetParam().preset);
    EXPECT_EQ(v.ViewScale, 20.0f);
    ExpectSavedEqualsCurrent(v);

    // Scale reset to 10 by hand, so the expected positions in the table hold.
    v.ViewScale = v.ViewScale0 = 10.0f;
    const ViewPoint p = At(1, 2, 3);
    EXPECT_NEAR(p.u, GetParam().u, 1e-5);
    EXPECT_NEAR(p.w, GetParam().w, 1e-5);
}

// The pan drag from (1, 1) to (6, 8) shifts the offsets by (5, 7). Only XY puts the origin back at
// (0, 0); XZ and YZ keep (5, 7). The next pan of (1, 1) then gives (1, 1) or (6, 8), so the preset
// is also saved as the base.
TEST_P(PresetTest, OnlyXyBringsThePannedOriginBack) {
    Drag(4, 1, 1, 6, 8);
    ASSERT_EQ(v.ViewOffX, 5.0f);
    ASSERT_EQ(v.ViewOffY, 7.0f);
    view::ApplyPreset(v, GetParam().preset);
    const bool xy = GetParam().preset == view::Preset::XY;
    const ViewPoint o = At(0, 0, 0);
    EXPECT_EQ(o.u, xy ? 0.0f : 5.0f);
    EXPECT_EQ(o.w, xy ? 0.0f : 7.0f);
    ExpectSavedEqualsCurrent(v);

    // The next drag starts from the preset.
    Drag(4, 0, 0, 1, 1);
    EXPECT_EQ(v.ViewOffX, xy ? 1.0f : 6.0f);
    EXPECT_EQ(v.ViewOffY, xy ? 1.0f : 8.0f);
}

TEST_P(PresetTest, SetsTheAnglesExactly) {
    view::ApplyPreset(v, GetParam().preset);
    // The float half of Pi (3.1415927f / 2 is exact), which XZ and YZ must store unchanged.
    const float halfPi = 1.5707964f;
    switch (GetParam().preset) {
    case view::Preset::XY:
        EXPECT_EQ(v.ViewTheta, 0.0f);
        EXPECT_EQ(v.ViewPhi, 0.0f);
        break;
    case view::Preset::XZ:
        EXPECT_EQ(v.ViewTheta, halfPi);
        EXPECT_EQ(v.ViewPhi, 0.0f);
        break;
    case view::Preset::YZ:
        EXPECT_EQ(v.ViewTheta, halfPi);
        EXPECT_EQ(v.ViewPhi, halfPi);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(View, PresetTest,
                         testing::Values(PresetCase{"xy", view::Preset::XY, 10, 20},
                                         PresetCase{"xz", view::Preset::XZ, 10, 30},
                                         PresetCase{"yz", view::Preset::YZ, 20, 30}),
                         [](const auto& test) { return std::string(test.param.name); });

// The left drag from (10, -5) to (30, 15) moves 20 each way: θ rises by 20/40 = 0.5 and φ falls by
// 0.5. Only the rotation redraws, and scale and offsets stay.
TEST_F(ViewStateTest, LeftDragTurnsOneRadianPerFortyUnits) {
    const float phi0 = v.ViewPhi;
    const float theta0 = v.ViewTheta;
    view::MouseDown(v, 1, 10, -5);
    EXPECT_EQ(v.bRotating, On);
    EXPECT_EQ(Move(30, 15), 1);
    EXPECT_EQ(v.ViewTheta, static_cast<float>(theta0 + 20.0 / 40.0));
    EXPECT_EQ(v.ViewPhi, static_cast<float>(phi0 - 20.0 / 40.0));
    // Each move works from the base, not from the previous move.
    Move(10, -5);
    EXPECT_EQ(v.ViewTheta, theta0);
    EXPECT_EQ(v.ViewPhi, phi0);
    EXPECT_EQ(v.ViewScale, 10.0f);
    EXPECT_EQ(v.ViewOffX, 0.0f);
}

TEST_F(ViewStateTest, MouseUpSavesTheBaseForTheNextDrag) {
    const float theta0 = v.ViewTheta;
    view::MouseDown(v, 1, 0, 0);
    Move(0, 4);
    EXPECT_EQ(v.ViewTheta0, theta0) << "the base holds during the drag";
    view::MouseUp(v);
    EXPECT_EQ(v.bRotating, Off);
    ExpectSavedEqualsCurrent(v);

    view::MouseDown(v, 1, 50, 50);
    Move(50, 54);
    EXPECT_EQ(v.ViewTheta, static_cast<float>(static_cast<float>(theta0 + 0.1) + 0.1));

    view::MouseUp(v);
    Drag(2, 0, 0, 0, 5);
    Drag(2, 0, 0, 0, 5);
    EXPECT_EQ(v.ViewScale, 20.0f);
    Drag(4, 0, 0, 2, 3);
    Drag(4, 0, 0, 2, 3);
    EXPECT_EQ(v.ViewOffX, 4.0f);
    EXPECT_EQ(v.ViewOffY, 6.0f);
    ExpectSavedEqualsCurrent(v);
}

// After three presses, one MouseUp clears all three modes; a later move then changes nothing and
// asks for no redraw.
TEST_F(ViewStateTest, AnyMouseUpEndsEveryMode) {
    view::MouseDown(v, 1, 0, 0);
    view::MouseDown(v, 2, 0, 0);
    view::MouseDown(v, 4, 0, 0);
    view::MouseUp(v);
    EXPECT_EQ(v.bRotating, Off);
    EXPECT_EQ(v.bZooming, Off);
    EXPECT_EQ(v.bPanning, Off);
    const view::ViewState before = v;
    EXPECT_EQ(Move(30, 30), 0);
    EXPECT_EQ(v.ViewPhi, before.ViewPhi);
    EXPECT_EQ(v.ViewTheta, before.ViewTheta);
    EXPECT_EQ(v.ViewScale, before.ViewScale);
    EXPECT_EQ(v.ViewOffX, before.ViewOffX);
    EXPECT_EQ(v.ViewOffY, before.ViewOffY);
}

// The left press sets DragX and DragY to 5. The right press at (9, 9) moves only DragY, so the
// move to (13, 11) measures dx = 8 from 5 and dy = 2 from 9: φ falls by 0.2, θ rises by 0.05, and
// the scale goes from 10 to 12, with two redraws.
TEST_F(ViewStateTest, RightDownKeepsTheLeftDragsStartAcross) {
    view::MouseDown(v, 1, 5, 5);
    view::MouseDown(v, 2, 9, 9);
    EXPECT_EQ(v.DragX, 5.0f);
    EXPECT_EQ(v.DragY, 9.0f);
    EXPECT_EQ(v.bRotating, On) << "a mode already on stays on";
    EXPECT_EQ(v.bZooming, On);

    const float phi0 = v.ViewPhi;
    const float theta0 = v.ViewTheta;
    EXPECT_EQ(Move(13, 11), 2);
    EXPECT_EQ(v.ViewPhi, static_cast<float>(phi0 - 8.0 / 40.0));
    EXPECT_EQ(v.ViewTheta, static_cast<float>(theta0 + 2.0 / 40.0));
    EXPECT_EQ(v.ViewScale, 12.0f);
}

// The second pan press moves the drag point to (10, 10), so the move to (12, 13) shifts by (2, 3)
// rather than (12, 13).
TEST_F(ViewStateTest, PressingTheSameButtonAgainRestartsItsDragPoint) {
    view::MouseDown(v, 4, 0, 0);
    view::MouseDown(v, 4, 10, 10);
    EXPECT_EQ(v.bPanning, On);
    Move(12, 13);
    EXPECT_EQ(v.ViewOffX, 2.0f);
    EXPECT_EQ(v.ViewOffY, 3.0f);
}

struct RedrawCase {
    const char* name;
    bool left, right, middle;
    int redraws;
};

void PrintTo(const RedrawCase& c, std::ostream* out) {
    *out << c.name;
}

class RedrawsPerMove : public ViewStateTest, public testing::WithParamInterface<RedrawCase> {};

// The two moves keep the zoom above zero (scale 14, then 11), so every active mode redraws each
// time and the count equals the number of buttons pressed.
TEST_P(RedrawsPerMove, OneForEachModeOn) {
    const RedrawCase& c = GetParam();
    if (c.left) view::MouseDown(v, 1, 0, 0);
    if (c.right) view::MouseDown(v, 2, 0, 0);
    if (c.middle) view::MouseDown(v, 4, 0, 0);
    EXPECT_EQ(Move(3, 4), c.redraws);
    EXPECT_EQ(Move(-2, 1), c.redraws);
}

INSTANTIATE_TEST_SUITE_P(View, RedrawsPerMove,
                         testing::Values(RedrawCase{"None", false, false, false, 0},
                                         RedrawCase{"Rotate", true, false, false, 1},
                                         RedrawCase{"Zoom", false, true, false, 1},
                                         RedrawCase{"Pan", false, false, true, 1},
                                         RedrawCase{"RotateAndZoom", true, true, false, 2},
                                         RedrawCase{"ZoomAndPan", false, true, true, 2},
                                         RedrawCase{"All", true, true, true, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

// The zoom is base scale plus dy from the press point and is taken only when positive. From 10: y
// = 3 gives 13, -4 gives 6, -9.5 gives 0.5. y = -10 would give 0 and y = -15 or -1e6 less, so the
// scale stays 0.5 with no redraw. -9.75 gives 0.25 again, and 2 gives 12, which MouseUp saves.
TEST_F(ViewStateTest, ZoomStopsAtTheLastPositiveScaleAndResumes) {
    view::MouseDown(v, 2, 0, 0);
    struct Step {
        float y;
        float scale;
        int redraws;
    };
    const Step steps[] = {
        {3, 13, 1},       {-4, 6, 1},         {-9.5f, 0.5f, 1}, {-10, 0.5f, 0}, {-15, 0.5f, 0},
        {-1e6f, 0.5f, 0}, {-9.75f, 0.25f, 1}, {-12, 0.25f, 0},  {2, 12, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        EXPECT_EQ(Move(0, s.y), s.redraws);
        EXPECT_EQ(v.ViewScale, s.scale);
    }
    view::MouseUp(v);
    EXPECT_EQ(v.ViewScale0, 12.0f);
}

// The first move already asks for 10 - 10 = 0, so the scale never changes from 10 and the base
// keeps 10.
TEST_F(ViewStateTest, ZoomFromRestThatGoesStraightTooFarKeepsTheScale) {
    view::MouseDown(v, 2, 7, 20);
    EXPECT_EQ(Move(7, 10), 0);
    EXPECT_EQ(v.ViewScale, 10.0f);
    view::MouseUp(v);
    EXPECT_EQ(v.ViewScale0, 10.0f);
}

TEST_F(ViewStateTest, ZoomKeepsTheAnglesAndOffsets) {
    const view::ViewState before = v;
    // Press at (3, 0), move to (100, 7): only dy = 7 counts, so 10 becomes 17; the right press
    // leaves DragX at 0.
    Drag(2, 3, 0, 100, 7);
    EXPECT_EQ(v.ViewScale, 17.0f);
    EXPECT_EQ(v.ViewPhi, before.ViewPhi);
    EXPECT_EQ(v.ViewTheta, before.ViewTheta);
    EXPECT_EQ(v.ViewOffX, 0.0f);
    EXPECT_EQ(v.ViewOffY, 0.0f);
    EXPECT_EQ(v.DragX, 0.0f) << "the right button leaves DragX";
}

// A pan from (-3, 4) to (8.5, -6) shifts the offsets by (11.5, -10), and every projected point
// moves by the same amount; FLOAT_EQ allows for the float rounding in the sums.
TEST_F(ViewStateTest, PanMakesThePictureFollowThePointer) {
    const ViewPoint tip = At(0, 0, 10);
    view::MouseDown(v, 4, -3, 4);
    Move(8.5f, -6);
    const ViewPoint moved = At(0, 0, 10);
    EXPECT_FLOAT_EQ(moved.u, tip.u + 11.5f);
    EXPECT_FLOAT_EQ(moved.w, tip.w - 10.0f);
}

// Past pi/2 the view passes over the top: the screen's up direction has turned its
// horizontal part round, so what pointed up in the plane now points down; past pi the z
// axis points down as well.
TEST_F(ViewStateTest, ElevationBeyondAQuarterTurnTurnsThePictureOver) {
    // XZ sets φ = 0 and θ = π/2, and each left move measures from the base: -20 gives θ = π/2 -
    // 0.5, +20 gives π/2 + 0.5, and 40·π/2 + 20 gives π + 0.5. With φ = 0 the x tip lands at u =
    // 10·10 = 100 whatever θ is.
    view::ApplyPreset(v, view::Preset::XZ);
    view::MouseDown(v, 1, 0, 0);
    Move(0, -20); // below pi/2
    EXPECT_GT(At(0, 0, 10).w, 0.0f);
    EXPECT_GT(At(0, 10, 0).w, 0.0f);
    Move(0, 20); // above pi/2
    EXPECT_GT(At(0, 0, 10).w, 0.0f);
    EXPECT_LT(At(0, 10, 0).w, 0.0f) << "the picture has turned over";
    const float halfPi = v.Pi / 2.0f;
    Move(0, 40.0f * halfPi + 20.0f); // beyond pi
    EXPECT_GT(v.ViewTheta, v.Pi);
    EXPECT_LT(At(0, 0, 10).w, 0.0f) << "z axis points down the screen";
    EXPECT_NEAR(At(10, 0, 0).u, 100.0, 1e-4) << "x stays to the right at azimuth 0";
}

// A drag of -4e6 across and 4e6 up adds 1e5 radians to φ and θ with no wrapping. Near 1e5 floats
// are about 0.0078 apart, hence the tolerance of 0.02. A pan of 1e9 is also stored and drawn
// without a limit.
TEST_F(ViewStateTest, AnglesAndOffsetsHaveNoLimits) {
    Drag(1, 0, 0, -4e6f, 4e6f);
    EXPECT_NEAR(v.ViewTheta, 1e5 + 1.0995574, 0.02);
    EXPECT_NEAR(v.ViewPhi, 1e5 + 2.1991148, 0.02);
    Drag(4, 0, 0, 1e9f, -1e9f);
    EXPECT_EQ(v.ViewOffX, 1e9f);
    EXPECT_EQ(v.ViewOffY, -1e9f);
    const ViewPoint o = At(0, 0, 0);
    EXPECT_EQ(o.u, 1e9f);
    EXPECT_EQ(o.w, -1e9f);
}

// Widening keeps units per twip: the outer width becomes WideWidth, ScaleWidth grows to about
// 253.05, centred with left = -width/2, while height, top and the view itself stay.
TEST_F(ViewStateTest, WideViewShowsMoreAcrossAtTheSameScale) {
    const view::ViewState before = v;
    view::ToggleWideView(v, picture);
    EXPECT_EQ(v.bWideView, On);
    EXPECT_EQ(picture.OuterWidth(), view::WideWidth);
    EXPECT_EQ(picture.OuterHeight(), PictureHeight);
    EXPECT_NEAR(picture.ScaleWidth(), 253.05, 0.005);
    EXPECT_NEAR(picture.ScaleLeft(), -126.52, 0.005);
    EXPECT_EQ(picture.ScaleLeft(), -picture.ScaleWidth() / 2.0f);
    EXPECT_EQ(picture.ScaleHeight(), -160.0f);
    EXPECT_EQ(picture.ScaleTop(), 120.0f);
    EXPECT_EQ(v.ViewPhi, before.ViewPhi);
    EXPECT_EQ(v.ViewTheta, before.ViewTheta);
    EXPECT_EQ(v.ViewScale, before.ViewScale);
    EXPECT_EQ(v.ViewOffX, before.ViewOffX);
}

// The layout is captured before a zoom to scale 35 raises ViewScale0. The height and top must
// still come back to -160 and 120 after each pair of toggles, so the toggle does not rebuild them
// from the saved scale. Three rounds show that nothing drifts.
TEST_F(ViewStateTest, TwoToggleWideViewsRestoreTheLayoutExactly) {
    const float left = picture.ScaleLeft();
    const float top = picture.ScaleTop();
    const float width = picture.ScaleWidth();
    const float height = picture.ScaleHeight();
    // A zoom in between changes the saved scale; height and top must still stay.
    Drag(2, 0, 0, 0, 25);
    for (int round = 0; round < 3; ++round) {
        view::ToggleWideView(v, picture);
        view::ToggleWideView(v, picture);
        EXPECT_EQ(v.bWideView, Off);
        EXPECT_EQ(picture.OuterWidth(), PictureWidth);
        EXPECT_EQ(picture.ScaleLeft(), left);
        EXPECT_EQ(picture.ScaleTop(), top);
        EXPECT_EQ(picture.ScaleWidth(), width);
        EXPECT_EQ(picture.ScaleHeight(), height);
    }
    EXPECT_EQ(v.ViewScale, 35.0f);
}

// The wheel's turns as view units up, from the start-up scale 10: the rule of the right
// drag, with the refusals at zero and below.
TEST_F(ViewStateTest, WheelZoomsByTheRightDragsRuleAndStopsAboveZero) {
    struct Turn {
        float dy;
        bool changed;
        float scale;
    };
    // From 10: +3 gives 13 and -12.5 gives 0.5. -0.5 would reach 0 and -1e6 less, so both are
    // refused. -0.25 gives 0.25, and +1e38 gives 1e38 once rounded to float. +3e38 would pass
    // float's range and -1e38 would reach 0, so both are refused. Each turn also updates the base.
    const Turn turns[] = {
        {3, true, 13},         {-12.5f, true, 0.5f}, {-0.5f, false, 0.5f},  {-1e6f, false, 0.5f},
        {-0.25f, true, 0.25f}, {1e38f, true, 1e38f}, {3e38f, false, 1e38f}, {-1e38f, false, 1e38f},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.dy);
        EXPECT_EQ(view::WheelZoom(v, t.dy), t.changed);
        EXPECT_EQ(v.ViewScale, t.scale);
        ExpectSavedEqualsCurrent(v);
    }
}

// A turn in the middle of a right drag moves the drag's base with it: the drag goes on
// from the scale the wheel left.
TEST_F(ViewStateTest, WheelDuringAZoomDragMovesItsBase) {
    // The drag reaches 13 from base 10, and the wheel's +2 gives 15 and moves the base to 12. The
    // next move of 4 from the press point then gives 12 + 4 = 16, not 14.
    view::MouseDown(v, 2, 0, 0);
    Move(0, 3);
    ASSERT_EQ(v.ViewScale, 13.0f);
    EXPECT_TRUE(view::WheelZoom(v, 2));
    EXPECT_EQ(v.ViewScale, 15.0f);
    Move(0, 4);
    EXPECT_EQ(v.ViewScale, 16.0f);
    view::MouseUp(v);
    ExpectSavedEqualsCurrent(v);
}

TEST_F(ViewStateTest, WheelKeepsTheAnglesAndOffsets) {
    Drag(1, 0, 0, 7, -5);
    Drag(4, 0, 0, 2, 3);
    const view::ViewState before = v;
    view::WheelZoom(v, 4);
    EXPECT_EQ(v.ViewPhi, before.ViewPhi);
    EXPECT_EQ(v.ViewTheta, before.ViewTheta);
    EXPECT_EQ(v.ViewOffX, before.ViewOffX);
    EXPECT_EQ(v.ViewOffY, before.ViewOffY);
}

// After turning, zooming, shifting and widening, the default view is the start-up one, bit
// for bit, on the narrow picture with its start-up coordinate system.
TEST_F(ViewStateTest, ResetViewPutsBackTheStartUpView) {
    // The start view, left edge and width are captured once. Each pass first changes every part of
    // the view, and the second pass also widens. ResetView must restore all ten float fields bit
    // for bit, the narrow outer width and the start-up coordinate system, even though the zoom
    // raised ViewScale0.
    const view::ViewState start = v;
    const float left = picture.ScaleLeft();
    const float width = picture.ScaleWidth();
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        Drag(1, 0, 0, 7, -5);
        Drag(2, 0, 0, 0, 25);
        Drag(4, 0, 0, 2, 3);
        view::ApplyPreset(v, view::Preset::XZ);
        view::WheelZoom(v, 3);
        if (wide) view::ToggleWideView(v, picture);

        view::ResetView(v, picture);
        // Pointers to members let one comparison walk the current and base fields alike.
        for (float view::ViewState::*f :
             {&view::ViewState::ViewPhi, &view::ViewState::ViewTheta, &view::ViewState::ViewScale,
              &view::ViewState::ViewOffX, &view::ViewState::ViewOffY, &view::ViewState::ViewPhi0,
              &view::ViewState::ViewTheta0, &view::ViewState::ViewScale0,
              &view::ViewState::ViewOffX0, &view::ViewState::ViewOffY0})
            EXPECT_EQ(std::bit_cast<std::uint32_t>(v.*f), std::bit_cast<std::uint32_t>(start.*f));
        EXPECT_EQ(v.bWideView, Off);
        EXPECT_EQ(picture.OuterWidth(), PictureWidth);
        EXPECT_EQ(picture.ScaleLeft(), left);
        EXPECT_EQ(picture.ScaleWidth(), width);
        EXPECT_EQ(picture.ScaleHeight(), -160.0f);
        EXPECT_EQ(picture.ScaleTop(), 120.0f);
    }
}

// ---------------------------------------------------------------------------------------
// Fitting the view to the whole trajectory

struct FitCase {
    const char* name;
    bool wide;
    float (*x)(int i);
    float (*y)(int i);
    float (*z)(int i);
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

// Turns a sample index into the curve's parameter: sample 40 gives 2.
float Time(int i) {
    return static_cast<float>(i) / 20.0f;
}

class FittedView : public ViewStateTest, public testing::WithParamInterface<FitCase> {
protected:
    // The tables get the case's curve, the picture is widened if the case asks for it, and a turn
    // and a pan of (40, 25) leave a view that the curve does not already fit. The turn comes
    // before the pan, as a drag needs the base the previous MouseUp saved.
    void SetUp() override {
        ViewStateTest::SetUp();
        tables = model::AllocateMotionTables();
        for (int i = 0; i < model::SampleCount; ++i) {
            tables->PosTab[0][i] = GetParam().x(i);
            tables->PosTab[1][i] = GetParam().y(i);
            tables->PosTab[2][i] = GetParam().z(i);
        }
        if (GetParam().wide) view::ToggleWideView(v, picture);
        // A turned view, shifted and zoomed, that the trajectory leaves.
        Drag(1, 0.0f, 0.0f, 13.0f, -7.0f);
        Drag(4, 0.0f, 0.0f, 40.0f, 25.0f);
    }

    // Owned by the fixture for the whole test and filled in SetUp.
    std::unique_ptr<model::MotionTables> tables;
};

// Every sample inside the margin, the larger extent reaching it, the whole centred; the
// turn stays and a drag starts from the fitted view.
TEST_P(FittedView, ShowsTheWholeTrajectoryCentredInsideTheMargin) {
    // The fit must keep the turn, so the angles are read first.
    const float phi = v.ViewPhi;
    const float theta = v.ViewTheta;
    ASSERT_TRUE(view::FitView(v, picture, *tables));
    EXPECT_EQ(v.ViewPhi, phi);
    EXPECT_EQ(v.ViewTheta, theta);
    ExpectSavedEqualsCurrent(v);

    const double left = picture.ScaleLeft();
    const double right = left + picture.ScaleWidth();
    const double top = picture.ScaleTop();
    // ScaleHeight is negative, so top plus height is the bottom edge.
    const double bottom = top + picture.ScaleHeight();
    const double marginX = view::FitMargin * (right - left);
    const double marginY = view::FitMargin * (top - bottom);
    // A tolerance of 0.1% of the picture's width.
    const double tolerance = 1e-3 * (right - left);
    // Sentinels that any finite sample replaces.
    double uMin = 1e30, uMax = -1e30, wMin = 1e30, wMax = -1e30;
    for (int i = 0; i < model::SampleCount; ++i) {
        const ViewPoint p = At(tables->PosTab[0][i], tables->PosTab[1][i], tables->PosTab[2][i]);
        // Skips samples whose u is not finite, such as the NaN samples in SomeSamplesOutOfRange.
        if (!std::isfinite(p.u)) continue;
        uMin = std::min<double>(uMin, p.u);
        uMax = std::max<double>(uMax, p.u);
        wMin = std::min<double>(wMin, p.w);
        wMax = std::max<double>(wMax, p.w);
    }
    EXPECT_GE(uMin, left + marginX - tolerance);
    EXPECT_LE(uMax, right - marginX + tolerance);
    EXPECT_GE(wMin, bottom + marginY - tolerance);
    EXPECT_LE(wMax, top - marginY + tolerance);
    // The curve's aspect decides which way it fills: at least one extent must span the picture
    // minus both margins.
    EXPECT_TRUE(std::abs(uMax - uMin - (right - left - 2 * marginX)) < tolerance ||
                std::abs(wMax - wMin - (top - bottom - 2 * marginY)) < tolerance)
        << "fills the picture one way";
    EXPECT_NEAR((uMin + uMax) / 2, (left + right) / 2, tolerance);
    EXPECT_NEAR((wMin + wMax) / 2, (top + bottom) / 2, tolerance);
    // On the fitted view a second call finds nothing to change and returns false.
    EXPECT_FALSE(view::FitView(v, picture, *tables)) << "fitted already";
}

// A parabola, a helix of radius 0.1 that needs a strong zoom in, a 500-unit line on the wide
// picture, a line along z alone, and a circle whose x is NaN at samples 7, 57, 107 and so on.
INSTANTIATE_TEST_SUITE_P(
    Trajectories, FittedView,
    testing::Values(FitCase{"FarThrow", false, [](int i) { return -60.0f + 6.0f * Time(i); },
                            [](int) { return 0.0f; },
                            [](int i) { return 40.0f * Time(i) - 2.0f * Time(i) * Time(i); }},
                    FitCase{"SmallHelix", false, [](int i) { return 0.1f * std::cos(Time(i)); },
                            [](int i) { return 0.1f * std::sin(Time(i)); },
                            [](int i) { return 0.02f * Time(i); }},
                    FitCase{"LongLineWide", true, [](int i) { return 500.0f * Time(i); },
                            [](int i) { return 3.0f - Time(i); }, [](int) { return 1.0f; }},
                    FitCase{"VerticalLine", false, [](int) { return 2.0f; },
                            [](int) { return 2.0f; }, [](int i) { return Time(i) - 5.0f; }},
                    FitCase{"SomeSamplesOutOfRange", false,
                            [](int i) {
                                return i % 50 == 7 ? static_cast<float>(NaN) : std::cos(Time(i));
                            },
                            [](int i) { return std::sin(Time(i)); }, [](int) { return 4.0f; }}),
    [](const testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

// All samples sit at one point, so the curve has no extent to scale to: the fit keeps scale 10 and
// only shifts the offsets so the point lands in the middle of the picture.
TEST_F(ViewStateTest, FittingAPointCentresItAndKeepsTheScale) {
    auto tables = model::AllocateMotionTables();
    for (int i = 0; i < model::SampleCount; ++i) {
        tables->PosTab[0][i] = 30.0f;
        tables->PosTab[1][i] = -2.0f;
        tables->PosTab[2][i] = 7.0f;
    }
    const float scale = v.ViewScale;
    view::FitView(v, picture, *tables);
    EXPECT_EQ(v.ViewScale, scale);
    const ViewPoint p = At(30.0f, -2.0f, 7.0f);
    EXPECT_NEAR(p.u, picture.ScaleLeft() + picture.ScaleWidth() / 2, 1e-3);
    EXPECT_NEAR(p.w, picture.ScaleTop() + picture.ScaleHeight() / 2, 1e-3);
}

// With every coordinate NaN there is no sample to fit, so FitView returns false and the scale and
// offsets stay as they were.
TEST_F(ViewStateTest, NothingToFitLeavesTheView) {
    auto tables = model::AllocateMotionTables();
    for (auto& component : tables->PosTab)
        component.fill(static_cast<float>(NaN));
    const view::ViewState before = v;
    EXPECT_FALSE(view::FitView(v, picture, *tables));
    EXPECT_EQ(v.ViewScale, before.ViewScale);
    EXPECT_EQ(v.ViewOffX, before.ViewOffX);
    EXPECT_EQ(v.ViewOffY, before.ViewOffY);
}

} // namespace
