// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing primitives and the scene, checked as the sequence of lines, circles and texts
// that they leave on a recording surface of Picture1's size.

#include "model/equations.h"
#include "model/flag.h"
#include "model/motion.h"
#include "view/display_flags.h"
#include "view/primitives.h"
#include "view/recording_surface.h"
#include "view/scene.h"
#include "view/view_state.h"
#include "view_test_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using view::PenDashed;
using view::PenSolid;
using view::Primitive;
using view::ViewPoint;

// Radius of the dot at a vector's tip, in view units; markers default to twice it, 0.8. Both stay
// the same when ViewScale changes, as DotsKeepTheirViewSizeAtEveryZoom checks.
constexpr float TipRadius = 0.4f;

// A point or vector in single precision, the type of the table cells it is read from and written
// to.
struct Vec3 {
    float x, y, z;
};

// A point plus a vector, worked out in double and stored as a single.
Vec3 Plus(Vec3 p, Vec3 v) {
    // Guide box corners and decomposition corners are expected through this double sum, while
    // Expected::Vector sums tips in single precision; Same compares coordinates with ==, so the
    // two roundings cannot be swapped.
    return {static_cast<float>(static_cast<double>(p.x) + v.x),
            static_cast<float>(static_cast<double>(p.y) + v.y),
            static_cast<float>(static_cast<double>(p.z) + v.z)};
}

Vec3 Minus(Vec3 p, Vec3 v) {
    // Rounds once, as Plus does; used for the radius vector from the centre S back to the point r.
    return {static_cast<float>(static_cast<double>(p.x) - v.x),
            static_cast<float>(static_cast<double>(p.y) - v.y),
            static_cast<float>(static_cast<double>(p.z) - v.z)};
}

Vec3 Get(const model::VectorTab& t, int j) {
    // Tables are indexed [component][sample]: t[0][j] is x at sample j.
    return {t[0][j], t[1][j], t[2][j]};
}

void Set(model::VectorTab& t, int j, Vec3 p) {
    t[0][j] = p.x;
    t[1][j] = p.y;
    t[2][j] = p.z;
}

// The three paths of a guide box from B along V: the nine edges that do not start at B.
std::vector<std::vector<Vec3>> GuideBoxRuns(Vec3 b, Vec3 d) {
    // With b the base and t = b + d the far corner, the box has twelve edges; the three that start
    // at b are the component vectors, so the runs cover the other nine: six in the first run, two
    // in the second, one in the third, in the order the scene is expected to draw them.
    const Vec3 t = Plus(b, d); // far corner
    return {{{t.x, b.y, b.z},
             {t.x, t.y, b.z},
             {b.x, t.y, b.z},
             {b.x, t.y, t.z},
             {b.x, b.y, t.z},
             {t.x, b.y, t.z},
             {t.x, b.y, b.z}},
            {{t.x, t.y, b.z}, {t.x, t.y, t.z}, {b.x, t.y, t.z}},
            {{t.x, b.y, t.z}, {t.x, t.y, t.z}}};
}

std::vector<Vec3> PositionRun(const model::MotionTables& tab, int first, int last) {
    // Samples first to last inclusive; empty when last < first, which Path turns into no line.
    std::vector<Vec3> points;
    for (int j = first; j <= last; ++j)
        points.push_back(Get(tab.PosTab, j));
    return points;
}

std::vector<Vec3> ArcRun(const model::MotionTables& tab, int arc, int j) {
    // ArcPointMax + 1 points, so a path through them has ArcPointMax lines.
    std::vector<Vec3> points;
    for (int k = 0; k <= model::ArcPointMax; ++k)
        points.push_back({tab.Arc(arc, 0, k, j), tab.Arc(arc, 1, k, j), tab.Arc(arc, 2, k, j)});
    return points;
}

bool Drawable(ViewPoint p) {
    // A projection that overflows single precision gives an infinite or NaN view coordinate; such
    // a point gets no line to or from it.
    return std::isfinite(p.u) && std::isfinite(p.w);
}

// Kind filters passed to Only as plain function pointers.
bool IsLine(const Primitive& p) {
    return p.kind == Primitive::Line;
}
bool IsCircle(const Primitive& p) {
    return p.kind == Primitive::Circle;
}
bool IsText(const Primitive& p) {
    return p.kind == Primitive::Text;
}

// What a drawing is expected to leave, built from the projection of the view under test.
// Only what matters for each kind is compared: a line's pen width and style, a circle's too
// with its fill, a text's place.
class Expected {
public:
    // The ViewState is copied, so a change to the test's view after Expect() is not seen; each
    // test builds its Expected after setting the view.
    Expected(const view::ViewState& v, bool labels, float pointRadius)
        : v_(v)
        , labels_(labels)
        , pointRadius_(pointRadius) {}

    // Uses the same Project3D as the scene, so expected coordinates equal the drawn ones exactly
    // when the float inputs are the same.
    ViewPoint At(Vec3 p) const { return view::Project3D(v_, p.x, p.y, p.z); }

    // Same looks only at the kind of a Clear, so the pen it records is not expected.
    void Clear() { items.push_back({.kind = Primitive::Clear}); }
    // Fill members stay at their defaults because Same compares a line only on its ends, colour,
    // pen width and style.
    void Line(ViewPoint a, ViewPoint b, int16_t colour, int16_t width, int16_t style) {
        items.push_back({.kind = Primitive::Line,
                         .x1 = a.u,
                         .y1 = a.w,
                         .x2 = b.u,
                         .y2 = b.w,
                         .colour = colour,
                         .pen = {.width = width, .style = style}});
    }
    // Same compares a circle's whole pen, so the expected pen spells out solid style, the fill
    // colour and solid fill.
    void Circle(ViewPoint c, float radius, int16_t outline, int16_t width, int16_t fill) {
        items.push_back({.kind = Primitive::Circle,
                         .x1 = c.u,
                         .y1 = c.w,
                         .radius = radius,
                         .colour = outline,
                         .pen = {.width = width,
                                 .style = PenSolid,
                                 .fillColour = fill,
                                 .fillStyle = view::FillSolid}});
    }
    // Labels sit in view units beside the point: (2, 2) from a vector's tip, (2, -2) from
    // a marker's centre. Empty labels show nothing and are not expected.
    void Text(ViewPoint at, double du, double dw, std::string_view text) {
        // With labels off no text is expected at all; empty ones are never expected, matching
        // Visible, which drops them from the drawing before comparing.
        if (!labels_ || text.empty()) return;
        items.push_back({.kind = Primitive::Text,
                         .x1 = static_cast<float>(at.u + du),
                         .y1 = static_cast<float>(at.w + dw),
                         .text = std::string(text)});
    }

    // Order matters for SameSequence: the shaft, then the tip dot outlined and filled in the
    // vector's colour with the shaft's pen width, then the label.
    void Vector(Vec3 from, Vec3 d, int16_t colour, int16_t width, std::string_view label) {
        // The tip is the sum in single precision.
        const ViewPoint tip = At({from.x + d.x, from.y + d.y, from.z + d.z});
        Line(At(from), tip, colour, width, PenSolid);
        Circle(tip, TipRadius, colour, width, colour);
        Text(tip, 2.0, 2.0, label);
    }
    void Marker(Vec3 p, int16_t outline, int16_t width, int16_t fill, std::string_view label,
                float radius = 2.0f * TipRadius) {
        // The circle comes before its label, and the label offset is taken from the projected
        // centre, not from the rim.
        Circle(At(p), radius, outline, width, fill);
        Text(At(p), 2.0, -2.0, label);
    }
    // The moving point: black outline, pen width 1, fill colour 2, no label, and the radius given
    // to the constructor, which the scene tests set to ViewScale / 10.
    void Body(Vec3 r) { Marker(r, 0, 1, 2, "", pointRadius_); }
    // One Segment3D and LineTo3D through the rest: each line starts at the previous end. A
    // point that cannot be drawn draws no line to or from it; the path goes on after it.
    void Path(const std::vector<Vec3>& points, int16_t colour, int16_t width, int16_t style) {
        // Each neighbouring pair gives at most one line. With points A, B, C, D and B undrawable,
        // A-B and B-C are left out and only C-D is expected; A is never joined to C.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const ViewPoint from = At(points[i - 1]);
            const ViewPoint to = At(points[i]);
            if (Drawable(from) && Drawable(to)) Line(from, to, colour, width, style);
        }
    }

    // Public so tests can add to the expected sequence or cut the trajectory off its end.
    std::vector<Primitive> items;

private:
    view::ViewState v_;
    bool labels_;
    float pointRadius_;
};

// Floats are compared with ==, so any difference in rounding between the scene and the expectation
// fails.
bool Same(const Primitive& a, const Primitive& e) {
    if (a.kind != e.kind) return false;
    switch (e.kind) {
    case Primitive::Clear:
        return true;
    case Primitive::Line:
        return a.x1 == e.x1 && a.y1 == e.y1 && a.x2 == e.x2 && a.y2 == e.y2 &&
               a.colour == e.colour && a.pen.width == e.pen.width && a.pen.style == e.pen.style;
    case Primitive::Circle:
        return a.x1 == e.x1 && a.y1 == e.y1 && a.radius == e.radius && a.colour == e.colour &&
               a.pen == e.pen;
    case Primitive::Text:
        return a.x1 == e.x1 && a.y1 == e.y1 && a.text == e.text;
    }
    // Reached only for a kind outside the four handled above.
    return false;
}

// Empty texts show nothing; whether they are printed at all is not looked at.
std::vector<Primitive> Visible(const std::vector<Primitive>& drawn) {
    std::vector<Primitive> out;
    for (const Primitive& p : drawn)
        if (!(IsText(p) && p.text.empty())) out.push_back(p);
    return out;
}

// Only the drawn side goes through Visible, since Expected holds no empty texts. The first
// differing index is reported; failing that, a length difference with the first extra or missing
// primitive.
testing::AssertionResult SameSequence(const std::vector<Primitive>& drawn,
                                      const std::vector<Primitive>& expected) {
    const std::vector<Primitive> actual = Visible(drawn);
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!Same(actual[i], expected[i]))
            return testing::AssertionFailure()
                   << "primitive " << i << " of " << actual.size() << " (expected "
                   << expected.size() << ")\n  drawn    " << actual[i] << "\n  expected "
                   << expected[i];
    }
    if (actual.size() != expected.size()) {
        auto failure = testing::AssertionFailure();
        failure << actual.size() << " primitives drawn, " << expected.size() << " expected";
        if (actual.size() > n) failure << "; first extra: " << actual[n];
        if (expected.size() > n) failure << "; first missing: " << expected[n];
        return failure;
    }
    return testing::AssertionSuccess();
}

// Keeps drawing order, so indices into the result follow the order in which that kind was drawn.
std::vector<Primitive> Only(const std::vector<Primitive>& drawn, bool (*keep)(const Primitive&)) {
    std::vector<Primitive> out;
    for (const Primitive& p : drawn)
        if (keep(p)) out.push_back(p);
    return out;
}

// ---------------------------------------------------------------------------------------
// Primitives

class PrimitivesTest : public testing::Test {
protected:
    void SetUp() override {
        // The start view also sets the surface's coordinate system, so projected points land in
        // the view units the recording holds.
        view::SetStartView(v);
        view::SetViewCoordinates(picture, v);
        picture.SetFillStyle(view::FillSolid);
        // A point radius of 1 keeps DrawBody's expected circle apart from a marker's 0.8.
        marks.TipRadius = TipRadius;
        marks.PointRadius = 1.0f;
        // Whatever an earlier drawing left: every routine must set what it uses.
        picture.SetPenWidth(3);
        picture.SetPenStyle(PenDashed);
        picture.SetFillColour(9);
    }

    // Built per call from the current v, labels and marks, so a test that changes them before
    // calling Canvas draws with the new values.
    view::Canvas3D Canvas() { return {picture, view::Projection(v), labels, marks}; }
    Expected Expect() const { return Expected(v, labels != 0, marks.PointRadius); }

    view::ViewState v;
    view::RecordingSurface picture{PictureWidth, PictureHeight};
    view::SceneMarks marks;
    int16_t labels = On;
};

// A named draw call and the drawing it should leave; the name becomes the test's suffix and
// PrintTo's output.
struct PrimitiveCase {
    const char* name;
    std::function<void(const view::Canvas3D&)> draw;
    std::function<void(Expected&)> expect;
};

void PrintTo(const PrimitiveCase& c, std::ostream* out) {
    *out << c.name;
}

class EachPrimitive : public PrimitivesTest, public testing::WithParamInterface<PrimitiveCase> {};

// Every case starts from the dashed width-3 pen and fill colour 9 left by SetUp, so a routine that
// relies on the pen it finds fails here.
TEST_P(EachPrimitive, SetsItsOwnPenAndDrawsWhereProjected) {
    GetParam().draw(Canvas());
    Expected e = Expect();
    GetParam().expect(e);
    EXPECT_TRUE(SameSequence(picture.Primitives(), e.items));
}

// P and Q have distinct, nonzero coordinates, so a swapped or dropped component shows.
const Vec3 P{1, 2, 3};
const Vec3 Q{-2, 0.5f, 4};

// Each case draws once on a fresh picture; DrawMarker is expected at the default 0.8 radius,
// DrawBody at marks.PointRadius, 1.
const PrimitiveCase PrimitiveCases[] = {
    {"LineTo3DDashed",
     [](const view::Canvas3D& c) {
         // LineTo3D starts at the current position as it stands, in view units, not at a projected
         // point.
         c.surface.SetCurrentX(5);
         c.surface.SetCurrentY(-6);
         view::LineTo3D(c, P.x, P.y, P.z, 4, 2, PenDashed);
     },
     [](Expected& e) {
         e.Line({5, -6}, e.At(P), 4, 2, PenDashed);
     }},
    {"LineTo3DSolid",
     [](const view::Canvas3D& c) { view::LineTo3D(c, P.x, P.y, P.z, 0, 1, PenSolid); },
     [](Expected& e) {
         // On a fresh surface the current position is (0, 0).
         e.Line({0, 0}, e.At(P), 0, 1, PenSolid);
     }},
    {"Segment3D",
     [](const view::Canvas3D& c) {
         view::Segment3D(c, P.x, P.y, P.z, Q.x, Q.y, Q.z, 6, 1, PenSolid);
     },
     [](Expected& e) { e.Line(e.At(P), e.At(Q), 6, 1, PenSolid); }},
    {"DrawVector",
     [](const view::Canvas3D& c) {
         // Q is the vector added to P; the tip is P + Q summed in single precision.
         view::DrawVector(c, P.x, P.y, P.z, Q.x, Q.y, Q.z, 13, 2, "tau");
     },
     [](Expected& e) { e.Vector(P, Q, 13, 2, "tau"); }},
    {"DrawMarker",
     [](const view::Canvas3D& c) { view::DrawMarker(c, P.x, P.y, P.z, 0, 1, 15, "O"); },
     [](Expected& e) { e.Marker(P, 0, 1, 15, "O"); }},
    {"DrawBody", [](const view::Canvas3D& c) { view::DrawBody(c, P.x, P.y, P.z, 4, 2, 11, "B"); },
     [](Expected& e) { e.Marker(P, 4, 2, 11, "B", 1.0f); }},
};

// The lambda names each instance after its case instead of an index.
INSTANTIATE_TEST_SUITE_P(View, EachPrimitive, testing::ValuesIn(PrimitiveCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The segment leaves the pen dashed; DrawVector must set solid style and its own width for both
// shaft and dot.
TEST_F(PrimitivesTest, VectorAfterADashedSegmentIsSolid) {
    const view::Canvas3D c = Canvas();
    view::Segment3D(c, 0, 0, 0, 1, 1, 1, 0, 1, PenDashed);
    view::DrawVector(c, 0, 0, 0, 2, 0, 0, 4, 3, "v");
    const auto lines = Only(picture.Primitives(), IsLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.style, PenDashed);
    EXPECT_EQ(lines[1].pen.style, PenSolid);
    EXPECT_EQ(lines[1].pen.width, 3);
    const auto circles = Only(picture.Primitives(), IsCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].pen.style, PenSolid);
}

// Each LineTo3D starts where the previous call ended, at the projected Q and then at (7, 8, 9), so
// the three lines form one path.
TEST_F(PrimitivesTest, LineTo3DContinuesFromTheEndOfASegment) {
    const view::Canvas3D c = Canvas();
    view::Segment3D(c, P.x, P.y, P.z, Q.x, Q.y, Q.z, 0, 1, PenSolid);
    view::LineTo3D(c, 7, 8, 9, 0, 1, PenSolid);
    view::LineTo3D(c, 0, 0, 0, 0, 1, PenSolid);
    Expected e = Expect();
    e.Path({P, Q, {7, 8, 9}, {0, 0, 0}}, 0, 1, PenSolid);
    EXPECT_TRUE(SameSequence(picture.Primitives(), e.items));
}

// A zero vector still draws: a zero-length shaft at the projected P, then the dot at the same
// place.
TEST_F(PrimitivesTest, ZeroVectorIsATipDotAtTheStart) {
    view::DrawVector(Canvas(), P.x, P.y, P.z, 0, 0, 0, 5, 3, "a_t");
    const auto& drawn = picture.Primitives();
    ASSERT_GE(drawn.size(), 2u);
    const ViewPoint at = view::Project3D(v, P.x, P.y, P.z);
    EXPECT_EQ(drawn[0].kind, Primitive::Line);
    EXPECT_EQ(drawn[0].x1, at.u);
    EXPECT_EQ(drawn[0].x2, at.u);
    EXPECT_EQ(drawn[0].y1, at.w);
    EXPECT_EQ(drawn[0].y2, at.w);
    EXPECT_EQ(drawn[1].kind, Primitive::Circle);
    EXPECT_EQ(drawn[1].x1, at.u);
    EXPECT_EQ(drawn[1].y1, at.w);
}

TEST_F(PrimitivesTest, LabelsOnlyWhileLabelsAreShown) {
    for (const int16_t shown : {On, Off}) {
        SCOPED_TRACE(shown);
        // The flag is set before Canvas is built, so each pass draws with its own setting.
        labels = shown;
        picture.ForgetPrimitives();
        const view::Canvas3D c = Canvas();
        view::DrawVector(c, P.x, P.y, P.z, Q.x, Q.y, Q.z, 1, 3, "r");
        view::DrawMarker(c, Q.x, Q.y, Q.z, 0, 1, 1, "S");
        view::DrawBody(c, 0, 0, 0, 0, 1, 2, "M");
        // An empty label gives at most an empty text, which Visible drops, so three texts remain
        // when shown.
        view::DrawVector(c, 0, 0, 0, 1, 1, 1, 0, 1, "");
        const auto texts = Only(Visible(picture.Primitives()), IsText);
        if (shown) {
            ASSERT_EQ(texts.size(), 3u);
            // Float sums, as Expected::Vector uses, so the tip matches the drawn one.
            const ViewPoint tip = view::Project3D(v, P.x + Q.x, P.y + Q.y, P.z + Q.z);
            const ViewPoint centre = view::Project3D(v, Q.x, Q.y, Q.z);
            const ViewPoint origin = view::Project3D(v, 0, 0, 0);
            EXPECT_EQ(texts[0].text, "r");
            EXPECT_FLOAT_EQ(texts[0].x1, tip.u + 2.0f) << "right of the tip";
            EXPECT_FLOAT_EQ(texts[0].y1, tip.w + 2.0f) << "above the tip";
            EXPECT_EQ(texts[1].text, "S");
            EXPECT_FLOAT_EQ(texts[1].x1, centre.u + 2.0f) << "right of the centre";
            EXPECT_FLOAT_EQ(texts[1].y1, centre.w - 2.0f) << "below the centre";
            EXPECT_EQ(texts[2].text, "M");
            EXPECT_FLOAT_EQ(texts[2].x1, origin.u + 2.0f);
            EXPECT_FLOAT_EQ(texts[2].y1, origin.w - 2.0f);
        } else {
            // Checks the raw recording, not Visible: with labels off not even an empty text may be
            // recorded.
            EXPECT_TRUE(Only(picture.Primitives(), IsText).empty());
        }
    }
}

TEST_F(PrimitivesTest, DotsKeepTheirViewSizeAtEveryZoom) {
    // Radii are in view units after projection, so they stay 0.4 for the tip and 0.8 for the
    // marker whatever ViewScale is.
    for (const float scale : {10.0f, 100.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        v.ViewScale = scale;
        picture.ForgetPrimitives();
        const view::Canvas3D c = Canvas();
        view::DrawVector(c, 0, 0, 0, 1, 2, 3, 1, 3, "r");
        view::DrawMarker(c, 1, 1, 1, 0, 1, 15, "O");
        const auto circles = Only(picture.Primitives(), IsCircle);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[0].radius, 0.4f);
        EXPECT_EQ(circles[1].radius, 0.8f);
    }
}

TEST_F(PrimitivesTest, APointBeyondTheSingleRangeDrawsNothing) {
    // At scale 1e6 a coordinate of 3e38 overflows the projection; each call then records nothing,
    // and Segment3D and LineTo3D return false.
    v.ViewScale = 1e6f;
    const view::Canvas3D c = Canvas();
    EXPECT_FALSE(view::Segment3D(c, 0, 0, 0, 3e38f, 0, 0, 0, 1, PenSolid));
    EXPECT_FALSE(view::LineTo3D(c, 0, 3e38f, 0, 0, 1, PenSolid));
    view::DrawVector(c, 0, 0, 0, 0, 0, 3e38f, 2, 1, "z");
    view::DrawMarker(c, 3e38f, 3e38f, 3e38f, 0, 1, 15, "O");
    view::DrawBody(c, -3e38f, 0, 0, 0, 1, 2, "");
    EXPECT_TRUE(picture.Primitives().empty());
    // A drawable segment returns true, so the false results above come from the far points.
    EXPECT_TRUE(view::Segment3D(c, 0, 0, 0, 1, 0, 0, 0, 1, PenSolid));
}

// ---------------------------------------------------------------------------------------
// Scene

// Sample whose values are set by hand.
constexpr int16_t J = 7;

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Tables come from the default equations, so every sample holds computed motion until a
        // test overrides it.
        tab = model::AllocateMotionTables();
        model::Equations eq;
        model::SetDefaultEquations(eq);
        model::ComputeMotion(eq, *tab);
        view::SetStartView(v);
        view::SetViewCoordinates(picture, v);
        picture.SetFillStyle(view::FillSolid);
        view::SetStartFlags(f);
        // PointRadius is left unset; DrawScene sets it from ViewScale, as
        // StartUpSceneIsAxesOriginTrajectoryAndPoint checks.
        marks.TipRadius = TipRadius;
    }

    const std::vector<Primitive>& Draw(int16_t sample) {
        // The returned reference is to the surface's own list, which the next Draw clears; tests
        // that keep a drawing copy it first.
        picture.ForgetPrimitives();
        view::DrawScene(picture, v, f, marks, *tab, sample);
        return picture.Primitives();
    }

    Expected Expect() const {
        // The expected point radius is ViewScale / 10 worked out in double and rounded to float:
        // 10 gives 1, 2.5 gives 0.25.
        return Expected(v, f.bShowLabels != 0,
                        static_cast<float>(static_cast<double>(v.ViewScale) / 10.0));
    }

    std::vector<Vec3> Positions(int first, int last) const {
        return PositionRun(*tab, first, last);
    }

    // Clear, the axes z, y, x, the origin and, if shown, the whole trajectory.
    Expected Base() const {
        // The trajectory lines come last; the tests count them as 400 and cut exactly that many
        // off the end before expecting pieces.
        Expected e = Expect();
        e.Clear();
        // Axes have length 10, colour 2 and pen width 1, drawn z first.
        e.Vector({0, 0, 0}, {0, 0, 10}, 2, 1, "z");
        e.Vector({0, 0, 0}, {0, 10, 0}, 2, 1, "y");
        e.Vector({0, 0, 0}, {10, 0, 0}, 2, 1, "x");
        e.Marker({0, 0, 0}, 0, 1, 15, "O");
        if (f.bShowTrajectory) e.Path(Positions(0, model::SampleMax), 0, 1, PenSolid);
        return e;
    }

    // Distinct, easily told apart values at sample J.
    void SetSampleByHand() {
        // Distinct values in every table at sample J, so a vector read from the wrong table or
        // with swapped components does not match.
        Set(tab->PosTab, J, {1, 2, 3});
        Set(tab->VelTab, J, {0.5f, -1.25f, 2});
        Set(tab->AccTab, J, {-3, 1.5f, 0.75f});
        Set(tab->TangentTab, J, {0.6f, 0.8f, 0});
        Set(tab->NormalTab, J, {0, -0.6f, 0.8f});
        Set(tab->BinormalTab, J, {1, 0, -0.25f});
        Set(tab->AccTanTab, J, {-1, 0.25f, 0.5f});
        Set(tab->AccNormTab, J, {-2, 1.25f, 0.25f});
        tab->RadiusTab[J] = 2.5f;
        // The arcs lie on the circle of centre (-1, 2, 3) and radius 2 in the plane z = 3; at k =
        // 0 both pass through r = (1, 2, 3), then arc 0 goes with growing angle and arc 1 with
        // falling angle, 0.04 rad a step.
        Set(tab->CentreTab, J, {-1, 2, 3});
        for (int arc = 0; arc <= 1; ++arc)
            for (int k = 0; k <= model::ArcPointMax; ++k) {
                const double angle = (arc == 0 ? 1 : -1) * 0.04 * k;
                tab->Arc(arc, 0, k, J) = static_cast<float>(-1 + 2 * std::cos(angle));
                tab->Arc(arc, 1, k, J) = static_cast<float>(2 + 2 * std::sin(angle));
                tab->Arc(arc, 2, k, J) = 3.0f;
            }
        // 0 marks sample J as in range.
        tab->bOutOfRangeTab[J] = 0;
    }

    std::vector<Vec3> ArcPoints(int arc, int j) const { return ArcRun(*tab, arc, j); }

    void AllOn() {
        // All thirteen display flags, so every part of the scene is drawn.
        for (int16_t* flag : {&f.bShowR, &f.bShowV, &f.bShowA, &f.bShowTau, &f.bShowN, &f.bShowNi,
                              &f.bShowAt, &f.bShowAn, &f.bShowTrajectory, &f.bShowComponents,
                              &f.bShowLabels, &f.bShowGuides, &f.bShowCircle})
            *flag = On;
    }

    std::unique_ptr<model::MotionTables> tab;
    view::ViewState v;
    view::DisplayFlags f;
    view::SceneMarks marks;
    view::RecordingSurface picture{PictureWidth, PictureHeight};
};

TEST_F(SceneTest, StartUpSceneIsAxesOriginTrajectoryAndPoint) {
    // Start flags and sample 0: the base and the point only.
    const auto& drawn = Draw(0);
    Expected e = Base();
    e.Body(Get(tab->PosTab, 0));
    EXPECT_TRUE(SameSequence(drawn, e.items));
    // DrawScene stores the point radius it used: ViewScale 10 / 10 = 1.
    EXPECT_EQ(marks.PointRadius, 1.0f);

    const auto visible = Visible(drawn);
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.front().kind, Primitive::Clear);
    // Origin and point are circles, so the lines are three axes plus the 400 of one unbroken
    // trajectory.
    EXPECT_EQ(Only(drawn, IsLine).size(), 3u + 400u) << "three axes, one polyline";
    std::vector<std::string> texts;
    for (const Primitive& p : Only(visible, IsText))
        texts.push_back(p.text);
    // The point has no label, so the only texts are the axes' and the origin's.
    EXPECT_EQ(texts, (std::vector<std::string>{"z", "y", "x", "O"}));
}

TEST_F(SceneTest, TrajectoryOffLeavesOnlyAxesOriginAndPoint) {
    f.bShowTrajectory = Off;
    Expected e = Base();
    e.Body(Get(tab->PosTab, 0));
    EXPECT_TRUE(SameSequence(Draw(0), e.items));
}

TEST_F(SceneTest, LabelsOffPrintNoTextButTheSameDrawing) {
    SetSampleByHand();
    AllOn();
    // Copied because the next Draw replaces the list the returned reference points to.
    const std::vector<Primitive> labelled = Draw(J);
    ASSERT_FALSE(Only(labelled, IsText).empty());
    f.bShowLabels = Off;
    const auto& unlabelled = Draw(J);
    EXPECT_TRUE(Only(unlabelled, IsText).empty());
    const auto notText = [](const Primitive& p) { return !IsText(p); };
    std::vector<Primitive> shapes;
    for (const Primitive& p : labelled)
        if (notText(p)) shapes.push_back(p);
    // Taking the texts out of the labelled drawing gives exactly the unlabelled one, so labels
    // change nothing else.
    EXPECT_TRUE(SameSequence(unlabelled, shapes));
}

// fromOrigin marks r, drawn from the origin; every other group is drawn from the point r. flag and
// vector are member pointers into DisplayFlags and MotionTables.
struct GroupCase {
    const char* name;
    int16_t view::DisplayFlags::*flag;
    bool fromOrigin;
    model::VectorTab model::MotionTables::*vector;
    int16_t colour;
    const char* label;
    const char* components[3];
};

void PrintTo(const GroupCase& c, std::ostream* out) {
    *out << c.name;
}

// Colours and labels of the six vector groups, in the order the scene draws them, as
// EverythingOnIsDrawnInOrderWithThePointLast checks by colour.
const GroupCase Groups[] = {
    {"r", &view::DisplayFlags::bShowR, true, &model::MotionTables::PosTab, 1, "r", {"x", "y", "z"}},
    {"v",
     &view::DisplayFlags::bShowV,
     false,
     &model::MotionTables::VelTab,
     4,
     "v",
     {"v_x", "v_y", "v_z"}},
    {"a",
     &view::DisplayFlags::bShowA,
     false,
     &model::MotionTables::AccTab,
     6,
     "a",
     {"a_x", "a_y", "a_z"}},
    {"tau",
     &view::DisplayFlags::bShowTau,
     false,
     &model::MotionTables::TangentTab,
     13,
     "tau",
     {"tau_x", "tau_y", "tau_z"}},
    {"n",
     &view::DisplayFlags::bShowN,
     false,
     &model::MotionTables::NormalTab,
     10,
     "n",
     {"n_x", "n_y", "n_z"}},
    {"ni",
     &view::DisplayFlags::bShowNi,
     false,
     &model::MotionTables::BinormalTab,
     3,
     "ni",
     {"ni_x", "ni_y", "ni_z"}},
};

struct Extras {
    const char* name;
    bool components;
    bool guides;
};

void PrintTo(const Extras& c, std::ostream* out) {
    *out << c.name;
}

// Which of components and guides each VectorGroup case switches on.
const Extras ExtrasCases[] = {
    {"Plain", false, false},
    {"Guides", false, true},
    {"Components", true, false},
    {"ComponentsAndGuides", true, true},
};

class VectorGroup : public SceneTest,
                    public testing::WithParamInterface<std::tuple<GroupCase, Extras>> {};

TEST_P(VectorGroup, DrawsVectorComponentsAndGuideBoxInOrder) {
    const auto& [g, extras] = GetParam();
    SetSampleByHand();
    f.bShowTrajectory = Off;
    // Only this group's vector flag is turned on; the trajectory is off and the other flags stay
    // as the start flags set them.
    f.*g.flag = On;
    f.bShowComponents = extras.components ? On : Off;
    f.bShowGuides = extras.guides ? On : Off;

    const Vec3 r = Get(tab->PosTab, J);
    const Vec3 b = g.fromOrigin ? Vec3{0, 0, 0} : r;
    // Member pointer to this group's table, read at sample J.
    const Vec3 d = Get((*tab).*g.vector, J);
    Expected e = Base();
    // The vector is drawn with pen width 3, its components with width 2 in the same colour, and
    // the guide box dashed with width 1.
    e.Vector(b, d, g.colour, 3, g.label);
    if (extras.components) {
        e.Vector(b, {d.x, 0, 0}, g.colour, 2, g.components[0]);
        e.Vector(b, {0, d.y, 0}, g.colour, 2, g.components[1]);
        e.Vector(b, {0, 0, d.z}, g.colour, 2, g.components[2]);
        // Guides add the box only when components are shown too.
        if (extras.guides)
            for (const std::vector<Vec3>& run : GuideBoxRuns(b, d))
                e.Path(run, g.colour, 1, PenDashed);
    }
    // The point is drawn last, after every vector.
    e.Body(r);
    EXPECT_TRUE(SameSequence(Draw(J), e.items));
}

// Every group with every combination of components and guides: 6 x 4 cases.
INSTANTIATE_TEST_SUITE_P(
    View, VectorGroup, testing::Combine(testing::ValuesIn(Groups), testing::ValuesIn(ExtrasCases)),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
    });

TEST_F(SceneTest, ComponentsAndGuidesAloneDrawNothingMore) {
    SetSampleByHand();
    f.bShowComponents = On;
    f.bShowGuides = On;
    // With no vector flag on, components and guides add nothing; the circle is switched off
    // because sample J's radius of 2.5 would otherwise draw it.
    f.bShowCircle = Off;
    Expected e = Base();
    e.Body(Get(tab->PosTab, J));
    EXPECT_TRUE(SameSequence(Draw(J), e.items));
}

TEST_F(SceneTest, TangentialAndNormalAccelerationHaveNoComponents) {
    SetSampleByHand();
    f.bShowTrajectory = Off;
    // a_t is drawn in colour 5 and a_n in colour 2, both from r with width 3; components and
    // guides, though on, add nothing to them.
    f.bShowAt = f.bShowAn = On;
    f.bShowComponents = f.bShowGuides = On;
    const Vec3 r = Get(tab->PosTab, J);
    Expected e = Base();
    e.Vector(r, Get(tab->AccTanTab, J), 5, 3, "a_t");
    e.Vector(r, Get(tab->AccNormTab, J), 2, 3, "a_n");
    e.Body(r);
    EXPECT_TRUE(SameSequence(Draw(J), e.items));
}

TEST_F(SceneTest, DecompositionClosesTheParallelogramOfTheAcceleration) {
    SetSampleByHand();
    f.bShowTrajectory = Off;
    f.bShowA = f.bShowAt = f.bShowAn = f.bShowGuides = On;
    const Vec3 r = Get(tab->PosTab, J);
    Expected e = Base();
    e.Vector(r, Get(tab->AccTab, J), 6, 3, "a");
    e.Vector(r, Get(tab->AccTanTab, J), 5, 3, "a_t");
    e.Vector(r, Get(tab->AccNormTab, J), 2, 3, "a_n");
    // Two black dashed lines, from r + a_t to r + a and on to r + a_n, close the parallelogram;
    // they follow the three vectors and come before the point.
    e.Path({Plus(r, Get(tab->AccTanTab, J)), Plus(r, Get(tab->AccTab, J)),
            Plus(r, Get(tab->AccNormTab, J))},
           0, 1, PenDashed);
    e.Body(r);
    EXPECT_TRUE(SameSequence(Draw(J), e.items));
}

struct DecompositionCase {
    const char* name;
    bool a, at, an, guides, components;
    bool lines;
};

void PrintTo(const DecompositionCase& c, std::ostream* out) {
    *out << c.name;
}

class Decomposition : public SceneTest, public testing::WithParamInterface<DecompositionCase> {};

TEST_P(Decomposition, NeedsAAtAnAndGuidesButNotComponents) {
    const DecompositionCase& c = GetParam();
    SetSampleByHand();
    f.bShowTrajectory = Off;
    f.bShowA = c.a ? On : Off;
    f.bShowAt = c.at ? On : Off;
    f.bShowAn = c.an ? On : Off;
    f.bShowGuides = c.guides ? On : Off;
    f.bShowComponents = c.components ? On : Off;
    // Counts black dashed lines only: guide boxes are dashed in their group's colour, so only the
    // decomposition is counted.
    std::size_t blackDashed = 0;
    for (const Primitive& p : Draw(J))
        if (IsLine(p) && p.pen.style == PenDashed && p.colour == 0) ++blackDashed;
    // Two when all four flags are on, whatever components is; none when any one of them is off.
    EXPECT_EQ(blackDashed, c.lines ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    View, Decomposition,
    testing::Values(DecompositionCase{"AllFour", true, true, true, true, false, true},
                    DecompositionCase{"AllFourAndComponents", true, true, true, true, true, true},
                    DecompositionCase{"WithoutA", false, true, true, true, true, false},
                    DecompositionCase{"WithoutAt", true, false, true, true, true, false},
                    DecompositionCase{"WithoutAn", true, true, false, true, true, false},
                    DecompositionCase{"WithoutGuides", true, true, true, false, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

struct RadiusCase {
    const char* name;
    float radius;
    bool drawn;
};

void PrintTo(const RadiusCase& c, std::ostream* out) {
    *out << c.name;
}

class OsculatingCircle : public SceneTest, public testing::WithParamInterface<RadiusCase> {};

TEST_P(OsculatingCircle, OnlyForARadiusStrictlyBetweenZeroAndTenThousand) {
    SetSampleByHand();
    // Only the radius changes; the centre and arcs stay as set by hand.
    tab->RadiusTab[J] = GetParam().radius;
    f.bShowTrajectory = Off;
    f.bShowCircle = On;
    const Vec3 r = Get(tab->PosTab, J);
    const Vec3 s = Get(tab->CentreTab, J);
    Expected e = Base();
    if (GetParam().drawn) {
        // When drawn: a black width-1 radius vector from the centre S to r with no label, a black
        // marker at S filled with colour 1, then both arcs in colour 8, width 3.
        e.Vector(s, Minus(r, s), 0, 1, "");
        e.Marker(s, 0, 1, 1, "S");
        e.Path(ArcPoints(0, J), 8, 3, PenSolid);
        e.Path(ArcPoints(1, J), 8, 3, PenSolid);
    }
    e.Body(r);
    EXPECT_TRUE(SameSequence(Draw(J), e.items));
}

// 0 and negative radii draw nothing; 1e-6 already draws; 9999.9 draws and 10000 does not, so the
// upper bound is exclusive.
INSTANTIATE_TEST_SUITE_P(
    View, OsculatingCircle,
    testing::Values(RadiusCase{"NoCurvature", -1.0f, false}, RadiusCase{"AtRest", 0.0f, false},
                    RadiusCase{"Tiny", 1e-6f, true}, RadiusCase{"Ordinary", 2.5f, true},
                    RadiusCase{"JustBelowTheBound", 9999.9f, true},
                    RadiusCase{"AtTheBound", 10000.0f, false}, RadiusCase{"Huge", 1e30f, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SceneTest, CircleFlagOffDrawsNoCircle) {
    // bShowCircle stays as the start flags set it; expecting no circle despite radius 2.5 depends
    // on it being off there.
    SetSampleByHand();
    f.bShowTrajectory = Off;
    Expected e = Base();
    e.Body(Get(tab->PosTab, J));
    EXPECT_TRUE(SameSequence(Draw(J), e.items));
}

TEST_F(SceneTest, EverythingOnIsDrawnInOrderWithThePointLast) {
    SetSampleByHand();
    AllOn();
    const auto visible = Visible(Draw(J));
    ASSERT_FALSE(visible.empty());
    const Primitive& last = visible.back();
    // The point r = (1, 2, 3) set by hand for sample J.
    const ViewPoint r = view::Project3D(v, 1, 2, 3);
    EXPECT_EQ(last.kind, Primitive::Circle);
    EXPECT_EQ(last.x1, r.u);
    EXPECT_EQ(last.y1, r.w);
    // Point radius at the start ViewScale of 10.
    EXPECT_EQ(last.radius, 1.0f);
    EXPECT_EQ(last.pen.fillColour, 2);
    // The outline colour is held as an optional; the point's is 0.
    EXPECT_EQ(last.colour, std::optional<int16_t>(0));
    // Groups in the order r, v, a, tau, n, ni, then a_t, a_n: the main vectors by colour.
    std::vector<int16_t> mainColours;
    for (const Primitive& p : visible)
        if (IsLine(p) && p.pen.width == 3 && p.colour != 8) mainColours.push_back(*p.colour);
    EXPECT_EQ(mainColours, (std::vector<int16_t>{1, 4, 6, 13, 10, 3, 5, 2}));
    // 3 axes + 400 trajectory + 6 x (1 + 3 + 9) + 2 + 2 decomposition + 1 radius + 200 arcs
    EXPECT_EQ(Only(visible, IsLine).size(), 3u + 400u + 78u + 2u + 2u + 1u + 200u);
}

TEST_F(SceneTest, PointDiscFollowsTheZoom) {
    for (const float scale : {10.0f, 100.0f, 2.5f}) {
        SCOPED_TRACE(scale);
        v.ViewScale = v.ViewScale0 = scale;
        const auto circles = Only(Draw(0), IsCircle);
        ASSERT_FALSE(circles.empty());
        // The point's disc is ViewScale / 10 in view units, 10 giving 1, 100 giving 10 and 2.5
        // giving 0.25, and marks.PointRadius reports the same value.
        EXPECT_EQ(circles.back().radius, static_cast<float>(scale / 10.0));
        EXPECT_EQ(marks.PointRadius, static_cast<float>(scale / 10.0));
        // The first circle is the z axis tip, which keeps 0.4.
        EXPECT_EQ(circles.front().radius, 0.4f) << "tip dots stay";
    }
}

TEST_F(SceneTest, OutOfRangeSamplesBreakTheTrajectory) {
    // Out-of-range samples get no line to or from them: 100 and 101 together remove 99-100,
    // 100-101 and 101-102; 250 removes two lines; 300 and 302 leave 301 with no neighbour to join.
    for (const int j : {100, 101, 250, 300, 302})
        tab->bOutOfRangeTab[j] = -1;
    Expected e = Base();
    // Base ends with the trajectory, so its last 400 items are the trajectory lines.
    e.items.resize(e.items.size() - 400); // the trajectory is expected piece by piece
    e.Path(Positions(0, 99), 0, 1, PenSolid);
    e.Path(Positions(102, 249), 0, 1, PenSolid);
    e.Path(Positions(251, 299), 0, 1, PenSolid);
    // 301 stands alone: no line.
    e.Path(Positions(303, 400), 0, 1, PenSolid);
    e.Body(Get(tab->PosTab, 0));
    EXPECT_TRUE(SameSequence(Draw(0), e.items));
}

TEST_F(SceneTest, ThePathBreaksWhereTheMotionJumpsBetweenSamples) {
    // A break after sample j removes only the line from j to j + 1: here 0-1, 150-151, 151-152 and
    // 399-400.
    for (const int j : {0, 150, 151, 399})
        tab->bBreakAfterTab[j] = -1;
    Expected e = Base();
    e.items.resize(e.items.size() - 400);
    // 0 stands alone; so do 151 between two breaks and 400 after the last.
    e.Path(Positions(1, 150), 0, 1, PenSolid);
    e.Path(Positions(152, 399), 0, 1, PenSolid);
    e.Body(Get(tab->PosTab, 0));
    EXPECT_TRUE(SameSequence(Draw(0), e.items));
}

// Where the point stops the direction of motion has no value: only r, v and a are drawn,
// with their components and guides, and the point.
TEST_F(SceneTest, AtRestNothingThatFollowsFromTheDirectionIsDrawn) {
    SetSampleByHand();
    AllOn();
    // NaN in every table that depends on the direction of motion, as at rest.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (model::VectorTab* t :
         {&tab->TangentTab, &tab->NormalTab, &tab->BinormalTab, &tab->AccTanTab, &tab->AccNormTab})
        Set(*t, J, {nan, nan, nan});
    // A radius of 0 is outside the drawing range, so no circle either.
    tab->RadiusTab[J] = 0.0f;
    const std::vector<Primitive>& drawn = Draw(J);
    for (const Primitive& p : drawn) {
        ASSERT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                    std::isfinite(p.y2));
        // None of the direction-derived vectors, nor the centre marker S, may print its label.
        for (const char* label : {"tau", "n", "ni", "a_t", "a_n", "S"})
            ASSERT_NE(p.text, label);
    }
    // Copied because the next Draw replaces the list.
    const std::vector<Primitive> with(drawn.begin(), drawn.end());
    // Switching those flags off must give the same drawing, so the NaN parts were skipped, not
    // drawn as something else.
    f.bShowTau = f.bShowN = f.bShowNi = f.bShowAt = f.bShowAn = f.bShowCircle = Off;
    // The same drawing after the Clear, which records the fill the last drawing left.
    const std::vector<Primitive>& off = Draw(J);
    ASSERT_EQ(with.size(), off.size());
    // Element 0 is the Clear; its pen records the state the previous drawing left, which differs
    // between the two runs.
    EXPECT_TRUE(std::equal(with.begin() + 1, with.end(), off.begin() + 1));
}

class OutOfRangeSample : public SceneTest, public testing::WithParamInterface<int16_t> {};

TEST_P(OutOfRangeSample, ShowsOnlyAxesOriginAndTrajectory) {
    SetSampleByHand();
    AllOn();
    const int16_t sample = GetParam();
    // Only an in-range sample is marked out of range; -1, 401 and -32768 lie outside 0..SampleMax
    // and need no mark.
    if (sample >= 0 && sample <= model::SampleMax) tab->bOutOfRangeTab[sample] = -1;
    // Only the base is expected: no vector and no point.
    Expected e = Base();
    if (sample >= 0 && sample <= model::SampleMax) {
        e.items.resize(e.items.size() - 400);
        // For J = 7 the trajectory runs 0 to 6 and 8 to SampleMax, with no line to or from 7.
        e.Path(Positions(0, sample - 1), 0, 1, PenSolid);
        e.Path(Positions(sample + 1, model::SampleMax), 0, 1, PenSolid);
    }
    EXPECT_TRUE(SameSequence(Draw(sample), e.items));
}

INSTANTIATE_TEST_SUITE_P(View, OutOfRangeSample,
                         testing::Values(int16_t{J}, int16_t{-1}, int16_t{401}, int16_t{-32768}));

// Every connected run of lines in the scene, each with one point beyond what the view can
// draw: the run leaves out the lines to and from that point and goes on after it, never
// from wherever an earlier primitive left the current position.
struct RunCase {
    std::string name;
    // Puts one point of the run beyond the drawable range, changing the view, flags or tables as
    // needed.
    std::function<void(view::ViewState&, view::DisplayFlags&, model::MotionTables&)> setUp;
    // The runs as the scene should draw them, read after setUp so the far point is in them.
    std::function<std::vector<std::vector<Vec3>>(const model::MotionTables&)> runs;
    // Colour, width and style pick the run's lines out of the whole drawing.
    int16_t colour;
    int16_t width;
    int16_t style;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

// Far enough that the start view's projection overflows a single.
constexpr float Far = 3e38f;

// 6 groups x 3 axes of guide boxes, one zoomed guide box, 3 decomposition corners, 3 trajectory
// samples and 2 arc points: 27 cases.
std::vector<RunCase> RunCases() {
    std::vector<RunCase> cases;
    const char* const axes[] = {"X", "Y", "Z"};
    for (const GroupCase& g : Groups)
        for (int axis = 0; axis < 3; ++axis)
            cases.push_back(
                {std::string("GuideBoxOf_") + g.name + "_Far" + axes[axis],
                 [g, axis](view::ViewState&, view::DisplayFlags& f, model::MotionTables& t) {
                     // Components must be on for the guide box to be drawn; one component of the
                     // group's vector at J is then set to Far.
                     f.*g.flag = f.bShowComponents = f.bShowGuides = On;
                     ((t.*g.vector)[axis])[J] = Far;
                 },
                 [g](const model::MotionTables& t) {
                     return GuideBoxRuns(g.fromOrigin ? Vec3{0, 0, 0} : Get(t.PosTab, J),
                                         Get(t.*g.vector, J));
                 },
                 g.colour, 1, PenDashed});
    // As met in the window: r of 1.45e37 along x zoomed to 50, with the labels on.
    cases.push_back({"GuideBoxOf_r_Zoomed",
                     [](view::ViewState& v, view::DisplayFlags& f, model::MotionTables& t) {
                         // At zoom 50 the box's far corners overflow the projection, which the
                         // ASSERT_LT in the test checks.
                         v.ViewScale = v.ViewScale0 = 50.0f;
                         f.bShowR = f.bShowComponents = f.bShowGuides = f.bShowLabels = On;
                         Set(t.PosTab, J, {1.45e37f, 0, 0});
                     },
                     [](const model::MotionTables& t) {
                         return GuideBoxRuns({0, 0, 0}, Get(t.PosTab, J));
                     },
                     1, 1, PenDashed});
    // Each decomposition corner in turn gets a far y component.
    const std::pair<const char*, model::VectorTab model::MotionTables::*> corners[] = {
        {"AtEnd", &model::MotionTables::AccTanTab},
        {"AEnd", &model::MotionTables::AccTab},
        {"AnEnd", &model::MotionTables::AccNormTab},
    };
    for (const auto& corner : corners)
        cases.push_back({std::string("Decomposition_Far") + corner.first,
                         [table = corner.second](view::ViewState&, view::DisplayFlags& f,
                                                 model::MotionTables& t) {
                             f.bShowA = f.bShowAt = f.bShowAn = f.bShowGuides = On;
                             (t.*table)[1][J] = Far;
                         },
                         [](const model::MotionTables& t) {
                             const Vec3 r = Get(t.PosTab, J);
                             return std::vector<std::vector<Vec3>>{{Plus(r, Get(t.AccTanTab, J)),
                                                                    Plus(r, Get(t.AccTab, J)),
                                                                    Plus(r, Get(t.AccNormTab, J))}};
                         },
                         0, 1, PenDashed});
    // The first, a middle and the last-but-one sample get a far z.
    for (const int sample : {0, 200, 399})
        cases.push_back({"Trajectory_FarSample" + std::to_string(sample),
                         [sample](view::ViewState&, view::DisplayFlags& f, model::MotionTables& t) {
                             f.bShowTrajectory = On;
                             t.PosTab[2][sample] = Far;
                         },
                         [](const model::MotionTables& t) {
                             return std::vector<std::vector<Vec3>>{
                                 PositionRun(t, 0, model::SampleMax)};
                         },
                         0, 1, PenSolid});
    // The first point of arc 0 and a middle point of arc 1 get an x of -Far.
    for (const std::pair<int, int>& farPoint : {std::pair{0, 0}, std::pair{1, 50}})
        cases.push_back(
            {"Arc" + std::to_string(farPoint.first) + "_FarPoint" + std::to_string(farPoint.second),
             [farPoint](view::ViewState&, view::DisplayFlags& f, model::MotionTables& t) {
                 f.bShowCircle = On;
                 t.Arc(farPoint.first, 0, farPoint.second, J) = -Far;
             },
             [](const model::MotionTables& t) {
                 return std::vector<std::vector<Vec3>>{ArcRun(t, 0, J), ArcRun(t, 1, J)};
             },
             8, 3, PenSolid});
    return cases;
}

class ConnectedRun : public SceneTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ConnectedRun, StartsAgainAfterAPointItCannotDraw) {
    const RunCase& c = GetParam();
    SetSampleByHand();
    // Trajectory off so that only the run's own lines share its colour, width and style.
    f.bShowTrajectory = Off;
    c.setUp(v, f, *tab);
    Expected e = Expect();
    std::size_t lineCount = 0;
    for (const std::vector<Vec3>& run : c.runs(*tab)) {
        e.Path(run, c.colour, c.width, c.style);
        // Lines the runs would give if every point were drawable.
        lineCount += run.size() - 1;
    }
    // Checks the case itself: if the far point still projected, the comparison would not test a
    // break.
    ASSERT_LT(e.items.size(), lineCount) << "the far point must leave lines out";
    std::vector<Primitive> lines;
    for (const Primitive& p : Draw(J))
        if (IsLine(p) && p.colour == c.colour && p.pen.width == c.width && p.pen.style == c.style)
            lines.push_back(p);
    // No Clear or base is expected here; the drawing's lines are filtered to the run's pen before
    // comparing in order.
    EXPECT_TRUE(SameSequence(lines, e.items));
}

INSTANTIATE_TEST_SUITE_P(View, ConnectedRun, testing::ValuesIn(RunCases()),
                         [](const auto& test) { return test.param.name; });

// Start uses the start view's angles and zoom; the others push the zoom, the offsets or the angles
// to extremes.
struct ExtremeView {
    const char* name;
    float phi, theta, scale, offX, offY;
};

void PrintTo(const ExtremeView& c, std::ostream* out) {
    *out << c.name;
}

struct ExtremeTable {
    const char* name;
    float value;
};

void PrintTo(const ExtremeTable& c, std::ostream* out) {
    *out << c.name;
}

class NoNonFiniteCoordinate
    : public SceneTest,
      public testing::WithParamInterface<std::tuple<ExtremeView, ExtremeTable>> {};

TEST_P(NoNonFiniteCoordinate, EvenAtTheEdgesOfTheSingleRange) {
    const auto& [ev, et] = GetParam();
    v.ViewPhi = ev.phi;
    v.ViewTheta = ev.theta;
    v.ViewScale = ev.scale;
    v.ViewOffX = ev.offX;
    v.ViewOffY = ev.offY;
    AllOn();
    // 0 keeps the computed tables; any other value overwrites every cell of the vector tables.
    if (et.value != 0.0f) {
        // Alternating signs so that sums overflow as well as single values.
        float value = et.value;
        for (model::VectorTab* t :
             {&tab->PosTab, &tab->VelTab, &tab->AccTab, &tab->TangentTab, &tab->NormalTab,
              &tab->BinormalTab, &tab->AccTanTab, &tab->AccNormTab, &tab->CentreTab})
            for (auto& component : *t)
                for (float& cell : component) {
                    cell = value;
                    // Flipping the sign each cell makes neighbouring cells opposite, so sums of
                    // table values overflow as well as single values.
                    value = -value;
                }
        // Arc points take the value without alternation.
        for (auto& sample : tab->ArcTab)
            for (auto& arc : sample)
                for (auto& component : arc)
                    component.fill(et.value);
    }
    // A radius of 5 lies inside the drawing range, so the circle is attempted in every case.
    tab->RadiusTab.fill(5.0f);
    // Samples 0, 7 and SampleMax.
    for (const int16_t sample : {int16_t{0}, int16_t{J}, model::SampleMax}) {
        const auto& drawn = Draw(sample);
        ASSERT_FALSE(drawn.empty());
        for (const Primitive& p : drawn) {
            // Every recorded coordinate and radius must be finite; the failing primitive is
            // printed.
            ASSERT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) &&
                        std::isfinite(p.y2) && std::isfinite(p.radius))
                << p;
        }
    }
}

constexpr float FloatInf = std::numeric_limits<float>::infinity();
constexpr float FloatNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    View, NoNonFiniteCoordinate,
    testing::Combine(testing::Values(ExtremeView{"Start", 2.1991148f, 1.0995574f, 10, 0, 0},
                                     ExtremeView{"HugeScale", 2.1991148f, 1.0995574f, 1e6f, 0, 0},
                                     ExtremeView{"FarOffsets", 0.3f, -0.2f, 10, 1e9f, -1e9f},
                                     ExtremeView{"Everything", 1e30f, -1e30f, 1e6f, -1e9f, 1e9f},
                                     ExtremeView{"PlaneXY", 0, 0, 3e38f, 0, 0}),
                     testing::Values(ExtremeTable{"Computed", 0.0f}, ExtremeTable{"Huge", 3e38f},
                                     ExtremeTable{"Largest", std::numeric_limits<float>::max()},
                                     ExtremeTable{"Infinite", FloatInf},
                                     ExtremeTable{"NaN", FloatNaN})),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
    });

TEST_F(SceneTest, AnotherSampleMovesTheVectorsButNotTheBase) {
    AllOn();
    // All flags on with computed tables; samples 10 and 200.
    const std::vector<Primitive> first = Visible(Draw(10));
    const std::vector<Primitive> second = Visible(Draw(200));
    // Length of the visible base, from an expectation built with the same flags.
    const std::size_t base = Base().items.size();
    ASSERT_GT(first.size(), base);
    ASSERT_GT(second.size(), base);
    EXPECT_TRUE(SameSequence(std::vector<Primitive>(second.begin(), second.begin() + base),
                             std::vector<Primitive>(first.begin(), first.begin() + base)));
    // The first vector after the base (r) and the point at the end both moved.
    EXPECT_NE(first[base], second[base]);
    // r's shaft is the first item after the base and the point is the last; both move with the
    // sample.
    EXPECT_NE(first.back(), second.back());
    // The point is drawn exactly at the projection of sample 200's position.
    const ViewPoint r =
        view::Project3D(v, tab->PosTab[0][200], tab->PosTab[1][200], tab->PosTab[2][200]);
    EXPECT_EQ(second.back().x1, r.u);
    EXPECT_EQ(second.back().y1, r.w);
}

// The key stands for everything the axes, the origin and the trajectory are drawn from.
struct KeyChange {
    const char* name;
    std::function<void(view::ViewState&, view::DisplayFlags&, view::SceneMarks&,
                       model::MotionTables&)>
        change;
    bool changesKey;
};

void PrintTo(const KeyChange& c, std::ostream* out) {
    *out << c.name;
}

class BaseKey : public SceneTest, public testing::WithParamInterface<KeyChange> {};

TEST_P(BaseKey, ChangesExactlyWithWhatTheBaseShows) {
    // The key depends only on its inputs: asked twice it gives the same value.
    const std::uint64_t before = view::SceneBaseKey(v, f, marks, *tab);
    EXPECT_EQ(view::SceneBaseKey(v, f, marks, *tab), before);
    GetParam().change(v, f, marks, *tab);
    const std::uint64_t after = view::SceneBaseKey(v, f, marks, *tab);
    // A change to something the base is drawn from must change the key; any other change must
    // leave it.
    if (GetParam().changesKey)
        EXPECT_NE(after, before);
    else
        EXPECT_EQ(after, before);
}

using VS = view::ViewState;
using DF = view::DisplayFlags;
using SM = view::SceneMarks;
using MT = model::MotionTables;

// Changes to view angles, zoom, offsets, the trajectory and labels flags, positions, out-of-range
// and break marks, and the tip radius all alter the key; vector flags, velocities, radii, the drag
// base and the point radius do not.
const KeyChange KeyChanges[] = {
    {"Azimuth", [](VS& v, DF&, SM&, MT&) { v.ViewPhi += 0.01f; }, true},
    {"Elevation", [](VS& v, DF&, SM&, MT&) { v.ViewTheta -= 0.01f; }, true},
    {"Scale", [](VS& v, DF&, SM&, MT&) { v.ViewScale = 11.0f; }, true},
    {"OffsetX", [](VS& v, DF&, SM&, MT&) { v.ViewOffX = 1.0f; }, true},
    {"OffsetY", [](VS& v, DF&, SM&, MT&) { v.ViewOffY = -1.0f; }, true},
    {"Trajectory", [](VS&, DF& f, SM&, MT&) { f.bShowTrajectory = Off; }, true},
    {"Labels", [](VS&, DF& f, SM&, MT&) { f.bShowLabels = Off; }, true},
    {"OnePosition", [](VS&, DF&, SM&, MT& t) { t.PosTab[2][399] += 0.5f; }, true},
    {"OutOfRange", [](VS&, DF&, SM&, MT& t) { t.bOutOfRangeTab[123] = -1; }, true},
    {"Break", [](VS&, DF&, SM&, MT& t) { t.bBreakAfterTab[45] = -1; }, true},
    {"TipRadius", [](VS&, DF&, SM& m, MT&) { m.TipRadius = 0.5f; }, true},
    {"VelocityFlag", [](VS&, DF& f, SM&, MT&) { f.bShowV = On; }, false},
    {"ComponentsAndGuides", [](VS&, DF& f, SM&, MT&) { f.bShowComponents = f.bShowGuides = On; },
     false},
    {"CircleFlag", [](VS&, DF& f, SM&, MT&) { f.bShowCircle = On; }, false},
    {"Velocity", [](VS&, DF&, SM&, MT& t) { t.VelTab[0][0] += 1.0f; }, false},
    {"Radius", [](VS&, DF&, SM&, MT& t) { t.RadiusTab[0] = -1.0f; }, false},
    {"DragBase",
     [](VS& v, DF&, SM&, MT&) {
         // Setting ViewScale0 and bZooming without touching ViewScale leaves the key as it was.
         v.ViewScale0 = 50.0f;
         v.bZooming = On;
     },
     false},
    {"PointRadius", [](VS&, DF&, SM& m, MT&) { m.PointRadius = 7.0f; }, false},
};

INSTANTIATE_TEST_SUITE_P(View, BaseKey, testing::ValuesIn(KeyChanges),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
