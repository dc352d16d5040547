// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphs/graphs.h"

#include "model/equations.h"
#include "model/motion.h"
#include "model/quantities.h"
#include "view/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using graphs::GraphChoices;
using graphs::GraphLabels;
using model::SampleMax;
using view::PenState;
using view::Primitive;
using view::RecordingSurface;

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The value the tests store in bBreakAfterTab and bOutOfRangeTab to mark a sample.
constexpr int16_t Flagged = -1;

// Graph 1 is x against t and graph 2 z against t at start-up.
constexpr int16_t QuantityT = 0;
// Indices matching the list texts checked in ChooserTextsAndAxisTitles.
constexpr int16_t QuantityX = 1;
constexpr int16_t QuantityZ = 3;
constexpr int16_t QuantityV = 4;
constexpr int16_t QuantityRho = 14;

// All other pen fields keep PenState's defaults, so the expected pens differ in width only.
PenState Pen(int16_t width) {
    PenState pen;
    pen.width = width;
    return pen;
}

// A line with no colour is a curve segment, as IsCurve tests.
Primitive Line(float x1, float y1, float x2, float y2, std::optional<int16_t> colour,
               int16_t penWidth) {
    return {.kind = Primitive::Line,
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2,
            .colour = colour,
            .pen = Pen(penWidth)};
}

// Colour 8 is the colour ExpectedGraph gives the two cursor lines.
bool IsCursorLine(const Primitive& p) {
    return p.kind == Primitive::Line && p.colour == std::optional<int16_t>(8);
}

bool IsCurve(const Primitive& p) {
    return p.kind == Primitive::Line && !p.colour;
}

// The radius is checked too, so a primitive that is not a circle must also carry a finite radius;
// the first failing primitive is reported through Primitive's operator<<.
testing::AssertionResult AllFinite(const RecordingSurface& surface) {
    const auto& ps = surface.Primitives();
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const Primitive& p = ps[i];
        if (!std::isfinite(p.x1) || !std::isfinite(p.y1) || !std::isfinite(p.x2) ||
            !std::isfinite(p.y2) || !std::isfinite(p.radius))
            return testing::AssertionFailure() << "primitive " << i << ": " << p;
    }
    return testing::AssertionSuccess();
}

// Both graph surfaces at the size the window gives Picture2 and Picture3, tables zeroed
// except for the sample times.
class GraphsTest : public testing::Test {
public:
    std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    GraphChoices gc;
    RecordingSurface picture2{4275.0f, 1995.0f};
    RecordingSurface picture3{4275.0f, 1995.0f};

    // Sets only the start-up choices and the sample times; ComputeHelix fills the rest.
    void SetUp() override {
        graphs::SetStartChoices(gc);
        // j * TimeStep is formed in double and rounded once, so no error builds up as it would
        // with repeated additions.
        for (int j = 0; j <= SampleMax; ++j)
            tab->TimeTab[j] = static_cast<float>(j * static_cast<double>(model::TimeStep));
    }

    void ComputeHelix() {
        model::Equations eq;
        model::SetDefaultEquations(eq);
        model::ComputeMotion(eq, *tab);
    }

    // x runs evenly from lo at the first sample to hi at the last.
    void FillX(double lo, double hi) {
        // For example, lo 0 and hi 1 put 0.5 at the middle sample.
        for (int j = 0; j <= SampleMax; ++j)
            tab->PosTab[0][j] = static_cast<float>(lo + (hi - lo) * j / SampleMax);
    }

    // Fills gc.Series and the axis labels and sets each surface's coordinate system; it draws
    // nothing, as a later test checks.
    GraphLabels Build() { return graphs::BuildGraphData(gc, *tab, picture2, picture3); }

    void Draw(int16_t curSample) {
        // The old primitives are forgotten first, so each check sees only those of the latest
        // draw.
        picture2.ForgetPrimitives();
        picture3.ForgetPrimitives();
        graphs::DrawGraphs(gc, *tab, curSample, picture2, picture3);
    }
};

TEST(GraphQuantities, ChooserTextsAndAxisTitles) {
    // The twelve first entries keep their order; the three after them carry units, as time
    // does, where the others' titles are their list texts.
    const char* const texts[] = {"t", "x",   "y",   "z",   "v",   "v_x", "v_y", "v_z",
                                 "a", "a_x", "a_y", "a_z", "a_t", "a_n", "rho"};
    const std::map<int, const char*> withUnit{
        {0, "t (s)"}, {12, "a_t (m/s²)"}, {13, "a_n (m/s²)"}, {14, "rho (m)"}};
    ASSERT_EQ(graphs::QuantityCount, static_cast<int>(std::size(texts)));
    for (int16_t q = 0; q < graphs::QuantityCount; ++q) {
        EXPECT_EQ(graphs::ListText(q), texts[q]) << q;
        const auto unit = withUnit.find(q);
        EXPECT_EQ(graphs::AxisTitle(q), unit == withUnit.end() ? texts[q] : unit->second) << q;
    }
    // Just below the table's fifteen indices and just past them.
    for (int16_t q : {int16_t{-1}, int16_t{15}}) {
        EXPECT_EQ(graphs::ListText(q), "") << q;
        EXPECT_EQ(graphs::AxisTitle(q), "") << q;
    }
}

// GraphSel is indexed by axis, then graph, while Series and the labels go by graph, then axis;
// CurGraph 1 with CurGraphAxis 0 therefore selects GraphSel[0][1], graph 2's horizontal axis.
TEST_F(GraphsTest, TheChooserFollowsTheAxisBeingConfigured) {
    EXPECT_EQ(graphs::ChooserText(gc), "x") << "graph 1, vertical axis at start-up";
    EXPECT_EQ(gc.GraphSel[0][0], QuantityT);
    EXPECT_EQ(gc.GraphSel[1][1], QuantityZ);

    gc.CurGraph = 1;
    gc.CurGraphAxis = 0;
    EXPECT_EQ(graphs::ChooserText(gc), "t");

    // Changes that one selection and leaves the other three as they were.
    graphs::PickQuantity(gc, QuantityV);
    EXPECT_EQ(graphs::ChooserText(gc), "v");
    EXPECT_EQ(gc.GraphSel[0][1], QuantityV);
    EXPECT_EQ(gc.GraphSel[0][0], QuantityT);
    EXPECT_EQ(gc.GraphSel[1][0], QuantityX);
    EXPECT_EQ(gc.GraphSel[1][1], QuantityZ);

    // Indices outside the table are ignored, and the earlier pick is kept.
    for (int16_t notAQuantity : {int16_t{-1}, int16_t{15}}) {
        graphs::PickQuantity(gc, notAQuantity);
        EXPECT_EQ(gc.GraphSel[0][1], QuantityV) << notAQuantity;
    }
    graphs::PickQuantity(gc, QuantityRho);
    EXPECT_EQ(graphs::ChooserText(gc), "rho");

    // A selection past the table shows no text in the chooser.
    gc.GraphSel[0][1] = 15;
    EXPECT_EQ(graphs::ChooserText(gc), "");
}

TEST_F(GraphsTest, PickingSpeedForGraph2HorizontalLeavesGraph1AsItWas) {
    ComputeHelix();
    const GraphLabels before = Build();
    // A copy of graph 1's two series, compared after the second build.
    const auto graph1Series = gc.Series[0];
    const float left2 = picture2.ScaleLeft(), width2 = picture2.ScaleWidth();
    const float top2 = picture2.ScaleTop(), height2 = picture2.ScaleHeight();

    gc.CurGraph = 1;
    gc.CurGraphAxis = 0;
    graphs::PickQuantity(gc, QuantityV);
    const GraphLabels after = Build();

    EXPECT_TRUE(picture2.Primitives().empty() && picture3.Primitives().empty())
        << "building never draws";
    // Series[1] is graph 2: speed on the horizontal axis, and z, still PosTab[2], on the vertical
    // one.
    EXPECT_EQ(gc.Series[1][0], tab->SpeedTab);
    EXPECT_EQ(gc.Series[1][1], tab->PosTab[2]);
    EXPECT_EQ(after.axis[1][0].title, "v");
    EXPECT_EQ(gc.GraphTitle[0][1], "v");

    EXPECT_EQ(gc.Series[0], graph1Series);
    EXPECT_EQ(picture2.ScaleLeft(), left2);
    EXPECT_EQ(picture2.ScaleWidth(), width2);
    EXPECT_EQ(picture2.ScaleTop(), top2);
    EXPECT_EQ(picture2.ScaleHeight(), height2);
    for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(after.axis[0][a].min, before.axis[0][a].min);
        EXPECT_EQ(after.axis[0][a].max, before.axis[0][a].max);
        EXPECT_EQ(after.axis[0][a].title, before.axis[0][a].title);
    }
}

TEST_F(GraphsTest, TimeAxisRunsFromZeroToTwentyWithFivePercentMargins) {
    ComputeHelix();
    const GraphLabels labels = Build();
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(labels.axis[g][0].min, 0.0f);
        EXPECT_EQ(labels.axis[g][0].max, 20.0f);
        EXPECT_EQ(labels.axis[g][0].title, "t (s)");
    }
    EXPECT_EQ(labels.axis[0][1].title, "x");
    EXPECT_EQ(labels.axis[1][1].title, "z");
    for (const RecordingSurface* picture : {&picture2, &picture3}) {
        // 5 % of the 20-second range is 1, so the visible time runs from -1 to 21: left -1, width
        // 22.
        EXPECT_EQ(picture->ScaleLeft(), -1.0f);
        EXPECT_EQ(picture->ScaleWidth(), 22.0f);
        EXPECT_LT(picture->ScaleHeight(), 0.0f) << "values grow upward";
    }
}

// x goes on graph 1's vertical axis and on graph 2's horizontal axis, so that every case is
// checked on both kinds of axis.
TEST_F(GraphsTest, RangesAreWidenedAroundTheirMinimumAndGetFivePercentMargins) {
    // The rule the cases work out: when hi - lo is under 1, the labels become min - 5 to min + 5,
    // e.g. 2 to 2.9 gives -3 to 7; a range of 1 or more keeps its ends. The visible range then
    // adds 5 % of the labelled width on each side, e.g. 10 × 0.05 = 0.5 around -3 to 7 gives -3.5
    // to 7.5.
    struct Case {
        const char* name;
        double lo, hi;       // the series
        float min, max;      // labels
        double visLo, visHi; // visible range
    };
    const Case cases[] = {
        {"zero throughout", 0, 0, -5, 5, -5.5, 5.5},
        {"2 to 2.9 centred on 2, not on 2.45", 2, 2.9, -3, 7, -3.5, 7.5},
        {"0 to 1 exactly is not widened", 0, 1, 0, 1, -0.05, 1.05},
        {"just under 1 is widened", 0, 0.999, -5, 5, -5.5, 5.5},
        {"negative and narrow", -3, -2.5, -8, 2, -8.5, 2.5},
        {"falling series", 120, 100, 100, 120, 99, 121},
    };
    // Graph 1's vertical axis (GraphSel[1][0]) and graph 2's horizontal axis (GraphSel[0][1]).
    gc.GraphSel[1][0] = QuantityX;
    gc.GraphSel[0][1] = QuantityX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // When hi is smaller, FillX runs from lo down to hi, as in the falling series; its labels
        // still take 100 as min, and margins of 1 give 99 to 121.
        FillX(c.lo, c.hi);
        const GraphLabels labels = Build();
        for (const graphs::AxisLabels& l : {labels.axis[0][1], labels.axis[1][0]}) {
            EXPECT_EQ(l.min, c.min);
            EXPECT_EQ(l.max, c.max);
            EXPECT_EQ(l.title, "x");
        }
        // Picture3 carries graph 2, whose horizontal scale starts at the lower edge; picture2
        // carries graph 1, whose top is the upper edge, with a negative height.
        EXPECT_FLOAT_EQ(picture3.ScaleLeft(), static_cast<float>(c.visLo));
        EXPECT_FLOAT_EQ(picture3.ScaleWidth(), static_cast<float>(c.visHi - c.visLo));
        EXPECT_FLOAT_EQ(picture2.ScaleTop(), static_cast<float>(c.visHi));
        EXPECT_FLOAT_EQ(picture2.ScaleHeight(), static_cast<float>(c.visLo - c.visHi));
    }
}

TEST_F(GraphsTest, TheSameQuantityOnBothAxesGivesTheSameRangeAndADiagonal) {
    ComputeHelix();
    gc.GraphSel[0][0] = QuantityZ;
    gc.GraphSel[1][0] = QuantityZ;
    const GraphLabels labels = Build();
    EXPECT_EQ(labels.axis[0][0].min, labels.axis[0][1].min);
    EXPECT_EQ(labels.axis[0][0].max, labels.axis[0][1].max);
    // Left equals the bottom edge and width equals minus the height, so both axes map a value
    // alike and every point of the curve lands on the diagonal.
    EXPECT_FLOAT_EQ(picture2.ScaleLeft(),
                    static_cast<float>(double{picture2.ScaleTop()} + picture2.ScaleHeight()));
    EXPECT_EQ(picture2.ScaleWidth(), -picture2.ScaleHeight());

    Draw(0);
    int segments = 0;
    for (const Primitive& p : picture2.Primitives()) {
        if (!IsCurve(p)) continue;
        ++segments;
        EXPECT_EQ(p.x1, p.y1);
        EXPECT_EQ(p.x2, p.y2);
    }
    // With no break, each pair of neighbouring samples gives one segment: SampleMax of them for
    // samples 0 to SampleMax.
    EXPECT_EQ(segments, SampleMax);
}

TEST_F(GraphsTest, AnAxisWhoseSelectionIsNoQuantityKeepsItsSeriesAndTitle) {
    ComputeHelix();
    Build();
    const model::ScalarTab z = gc.Series[1][1];
    // QuantityCount is one past the last index and names no quantity.
    gc.GraphSel[1][1] = graphs::QuantityCount;
    // If z were read again its maximum would become 100; the label must still give the old series'
    // maximum.
    tab->PosTab[2].fill(100.0f);
    const GraphLabels labels = Build();
    EXPECT_EQ(gc.Series[1][1], z);
    EXPECT_EQ(labels.axis[1][1].title, "z");
    EXPECT_EQ(labels.axis[1][1].max, *std::max_element(z.begin(), z.end()));
}

// Indices before and past the quantity table name no quantity: an axis set to one reads
// nothing and keeps what it had.
TEST_F(GraphsTest, IndicesOutsideTheTableAreNoQuantity) {
    ComputeHelix();
    Build();
    const model::ScalarTab x = gc.Series[0][1];
    // The extremes of int16_t and the first two indices past the table.
    for (int q : {-1, -32768, model::QuantityCount, model::QuantityCount + 1, 32767}) {
        const auto row = static_cast<int16_t>(q);
        EXPECT_EQ(graphs::ListText(row), "") << q;
        EXPECT_EQ(graphs::AxisTitle(row), "") << q;
        gc.GraphSel[1][0] = row;
        const GraphLabels labels = Build();
        EXPECT_EQ(gc.Series[0][1], x) << q;
        EXPECT_EQ(labels.axis[0][1].title, "x") << q;
    }
}

// Everything a graph draws, in order, from the series and the surface's coordinate system.
std::vector<Primitive> ExpectedGraph(const GraphChoices& gc, int g, const RecordingSurface& s,
                                     int16_t cur) {
    // The right and bottom edges are summed in double and rounded once to float; the comparisons
    // that follow are exact.
    const float l = s.ScaleLeft(), t = s.ScaleTop(), w = s.ScaleWidth();
    const float r = static_cast<float>(double{l} + w);
    const float b = static_cast<float>(double{t} + s.ScaleHeight());
    const float x = gc.GraphData(cur, 0, g), y = gc.GraphData(cur, 1, g);
    std::vector<Primitive> out = {
        {.kind = Primitive::Clear, .pen = Pen(1)},
        Line(0, t, 0, b, 2, 1),
        Line(l, 0, r, 0, 2, 1),
        Line(x, t, x, b, 8, 1),
        Line(l, y, r, y, 8, 1),
        {.kind = Primitive::Circle,
         .x1 = x,
         .y1 = y,
         .radius = static_cast<float>(w / 100.0),
         .colour = 4,
         .pen = Pen(1)},
    };
    // Then one segment from each sample to the next, uncoloured, with pen width 2.
    for (int j = 1; j <= SampleMax; ++j)
        out.push_back(Line(gc.GraphData(j - 1, 0, g), gc.GraphData(j - 1, 1, g),
                           gc.GraphData(j, 0, g), gc.GraphData(j, 1, g), std::nullopt, 2));
    return out;
}

void ExpectPrimitives(const RecordingSurface& s, const std::vector<Primitive>& expected) {
    const auto& got = s.Primitives();
    // A failed ASSERT returns from this helper only, which stops the comparison at the first
    // difference.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], expected[i]) << "primitive " << i;
}

TEST_F(GraphsTest, EachGraphIsClearedThenZeroLinesCrossHairMarkerAndTheThickCurve) {
    ComputeHelix();
    Build();
    // A width and a style are left on the surfaces beforehand; the expected primitives and the
    // final pens show that drawing does not keep them.
    picture2.SetPenWidth(3);
    picture3.SetPenStyle(view::PenDashed);
    Draw(137);
    {
        SCOPED_TRACE("graph 1 on Picture2");
        ExpectPrimitives(picture2, ExpectedGraph(gc, 0, picture2, 137));
    }
    {
        SCOPED_TRACE("graph 2 on Picture3");
        ExpectPrimitives(picture3, ExpectedGraph(gc, 1, picture3, 137));
    }
    // Primitive 6 is the first curve segment, so its start is sample 0 of each graph's vertical
    // series: x for graph 1, z for graph 2.
    EXPECT_EQ(picture2.Primitives()[6].y1, tab->PosTab[0][0]);
    EXPECT_EQ(picture3.Primitives()[6].y1, tab->PosTab[2][0]);
    EXPECT_EQ(picture2.Pen(), Pen(1));
    EXPECT_EQ(picture3.Pen(), Pen(1));
}

TEST_F(GraphsTest, TheCrossHairPassesThroughTheCurrentPointOfTheCurve) {
    ComputeHelix();
    Build();
    for (int16_t cur : {int16_t{0}, int16_t{400}}) {
        SCOPED_TRACE(cur);
        Draw(cur);
        const auto& p = picture2.Primitives();
        // Six leading primitives plus one segment for each pair of neighbouring samples.
        ASSERT_EQ(p.size(), 6u + SampleMax);
        // Sample 0 starts the first segment; sample 400 ends the last.
        const float curveX = cur == 0 ? p[6].x1 : p.back().x2;
        const float curveY = cur == 0 ? p[6].y1 : p.back().y2;
        EXPECT_EQ(p[3].x1, curveX);
        EXPECT_EQ(p[3].x2, curveX);
        EXPECT_EQ(p[4].y1, curveY);
        EXPECT_EQ(p[4].y2, curveY);
        EXPECT_EQ(p[5].x1, curveX);
        EXPECT_EQ(p[5].y1, curveY);
        EXPECT_EQ(p[5].radius, 0.22f) << "a hundredth of the time axis' 22 units";
    }
}

TEST_F(GraphsTest, ACursorOutsideTheSamplesDrawsNoCrossHairNorMarker) {
    ComputeHelix();
    Build();
    // One sample before the first, one past the last, and the extremes of int16_t.
    for (int16_t cur : {int16_t{-1}, int16_t{401}, std::numeric_limits<int16_t>::min(),
                        std::numeric_limits<int16_t>::max()}) {
        SCOPED_TRACE(cur);
        Draw(cur);
        // The expected list is drawn for cursor 0 and stripped of the cross-hair and the marker
        // (primitives 3 to 5), so it does not depend on where the cursor was.
        std::vector<Primitive> expected = ExpectedGraph(gc, 0, picture2, 0);
        expected.erase(expected.begin() + 3, expected.begin() + 6);
        ExpectPrimitives(picture2, expected);
    }
}

// What graph 1 draws with its curve in these runs of samples: the first six primitives
// as drawn, then a segment for each pair of neighbours within a run.
std::vector<Primitive> WithCurveRuns(const GraphChoices& gc, const RecordingSurface& s,
                                     std::initializer_list<std::pair<int, int>> runs) {
    // The first six primitives are taken from the surface as drawn, so only the curve is compared.
    std::vector<Primitive> expected(s.Primitives().begin(), s.Primitives().begin() + 6);
    for (auto [first, last] : runs)
        for (int j = first + 1; j <= last; ++j)
            expected.push_back(Line(gc.GraphData(j - 1, 0, 0), gc.GraphData(j - 1, 1, 0),
                                    gc.GraphData(j, 0, 0), gc.GraphData(j, 1, 0), std::nullopt, 2));
    return expected;
}

TEST_F(GraphsTest, TheCurveBreaksWhereTheMotionJumpsBetweenSamples) {
    for (int j = 0; j <= SampleMax; ++j)
        tab->PosTab[0][j] = static_cast<float>(std::sin(j * 0.05));
    // A flag after sample j drops the segment from j to j + 1. Flag 0 drops 0 to 1, flags 120 and
    // 121 leave 121 joined to nothing, and flag 399 drops 399 to 400, which gives runs 1 to 120
    // and 122 to 399.
    for (const int j : {0, 120, 121, 399})
        tab->bBreakAfterTab[j] = Flagged;
    Build();
    Draw(137);
    ExpectPrimitives(picture2, WithCurveRuns(gc, picture2, {{1, 120}, {122, 399}}));
}

TEST_F(GraphsTest, OutOfRangeSamplesBreakTheCurveAndStayOutOfTheRange) {
    for (int j = 0; j <= SampleMax; ++j)
        tab->PosTab[0][j] = static_cast<float>(std::sin(j * 0.05));
    // Flagged samples, some with non-finite values and some with finite ones far outside the rest.
    const std::pair<int, float> unusable[] = {
        {10, Inf}, {11, NaN}, {200, 1000.0f}, {300, -Inf}, {302, -1000.0f}};
    for (auto [j, value] : unusable) {
        tab->bOutOfRangeTab[j] = Flagged;
        tab->PosTab[0][j] = value;
    }
    const GraphLabels labels = Build();
    // Flagged samples, even the finite ±1000, take no part in the range: sin spans about -1 to 1,
    // which is wider than 1, so no widening applies.
    EXPECT_NEAR(labels.axis[0][1].min, -1.0f, 1e-3);
    EXPECT_NEAR(labels.axis[0][1].max, 1.0f, 1e-3);
    EXPECT_EQ(labels.axis[0][0].max, 20.0f) << "the time of a flagged sample still counts";

    Draw(137);
    // Runs of usable samples; 301 stands alone between two flagged ones and joins nothing.
    ExpectPrimitives(picture2,
                     WithCurveRuns(gc, picture2, {{0, 9}, {12, 199}, {201, 299}, {303, 400}}));
    EXPECT_EQ(picture2.Primitives()[5].kind, Primitive::Circle);

    // With the cursor on a flagged sample there are no cursor lines and no marker, but the two
    // zero lines are still drawn.
    for (int16_t cur : {int16_t{11}, int16_t{200}, int16_t{302}}) {
        Draw(cur);
        int cursorLines = 0, circles = 0, zeroLines = 0;
        for (const Primitive& p : picture2.Primitives()) {
            cursorLines += IsCursorLine(p);
            circles += p.kind == Primitive::Circle;
            zeroLines += p.kind == Primitive::Line && p.colour == std::optional<int16_t>(2);
        }
        EXPECT_EQ(cursorLines, 0) << cur;
        EXPECT_EQ(circles, 0) << cur;
        EXPECT_EQ(zeroLines, 2) << cur;
        EXPECT_TRUE(AllFinite(picture2));
    }
    Draw(301);
    EXPECT_EQ(picture2.Primitives()[5].kind, Primitive::Circle) << "an isolated sample is shown";
}

// The radius of curvature has no value where the path is straight (radius -1) or the point
// at rest (0): those samples break the curve and take no part in the range, though no sample
// is out of range; the cursor on one draws no cross-hair.
TEST_F(GraphsTest, RadiusOfCurvatureLeavesGapsWhereThereIsNone) {
    ComputeHelix();
    // rho runs from 2.0 up to 2 + 400 × 0.01 = 6.0, a range over 1, so the labels keep its ends.
    for (int j = 0; j <= SampleMax; ++j)
        tab->RadiusTab[j] = static_cast<float>(2.0 + j * 0.01);
    for (int j = 100; j < 150; ++j)
        tab->RadiusTab[j] = -1.0f;
    tab->RadiusTab[300] = 0.0f;
    gc.GraphSel[1][0] = QuantityRho;
    const GraphLabels labels = Build();
    EXPECT_EQ(labels.axis[0][1].title, "rho (m)");
    EXPECT_FLOAT_EQ(labels.axis[0][1].min, 2.0f);
    EXPECT_FLOAT_EQ(labels.axis[0][1].max, 6.0f);

    Draw(50);
    // Gaps are left by the samples with no radius: 100 to 149, and 300.
    ExpectPrimitives(picture2, WithCurveRuns(gc, picture2, {{0, 99}, {150, 299}, {301, 400}}));

    for (int16_t cur : {int16_t{120}, int16_t{300}}) {
        SCOPED_TRACE(cur);
        Draw(cur);
        for (const Primitive& p : picture2.Primitives()) {
            EXPECT_FALSE(IsCursorLine(p));
            EXPECT_NE(p.kind, Primitive::Circle);
        }
        EXPECT_TRUE(AllFinite(picture2));
    }
}

TEST_F(GraphsTest, AnAxisWithoutAnyUsableSampleTakesTheWindowAroundZero) {
    // With every sample flagged, both axes of graph 1, time included, fall back to -5 to 5, shown
    // as -5.5 to 5.5.
    tab->bOutOfRangeTab.fill(Flagged);
    tab->PosTab[0].fill(Inf);
    const GraphLabels labels = Build();
    for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(labels.axis[0][a].min, -5.0f) << a;
        EXPECT_EQ(labels.axis[0][a].max, 5.0f) << a;
    }
    EXPECT_EQ(picture2.ScaleLeft(), -5.5f);
    EXPECT_EQ(picture2.ScaleTop(), 5.5f);
    Draw(0);
    EXPECT_EQ(picture2.Primitives().size(), 3u) << "clear and the two zero lines";
    EXPECT_TRUE(AllFinite(picture2));
}

// A range a single cannot hold a coordinate system for falls back to the window around
// zero; the labels then give that window, as the picture and the read-out do.
TEST_F(GraphsTest, ARangeTooWideForASingleFallsBackToTheWindowAroundZero) {
    struct Case {
        const char* name;
        float lo, hi;
    };
    // FLT_MAX is about 3.4028e38. -3e38 to 3e38 spans 6e38; 0 to 3.2e38 fits, but 1.1 times it is
    // 3.52e38; 1e38 to 3.3e38 gets an upper edge of 3.3e38 + 0.05 × 2.3e38 = 3.415e38; the last
    // case mirrors this below zero.
    const Case cases[] = {
        {"the range itself overflows", -3e38f, 3e38f},
        {"1.1 times the range overflows", 0.0f, 3.2e38f},
        {"the upper edge overflows", 1e38f, 3.3e38f},
        {"the lower edge overflows", -3.3e38f, -1e38f},
    };
    gc.GraphSel[1][0] = QuantityX;
    gc.GraphSel[0][1] = QuantityX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tab->PosTab[0].fill(c.lo);
        // One sample holds hi, so each series has exactly the range lo to hi.
        tab->PosTab[0][350] = c.hi;
        const GraphLabels labels = Build();
        for (const graphs::AxisLabels& l : {labels.axis[0][1], labels.axis[1][0]}) {
            EXPECT_EQ(l.min, -5.0f);
            EXPECT_EQ(l.max, 5.0f);
        }
        EXPECT_EQ(picture3.ScaleLeft(), -5.5f);
        EXPECT_EQ(picture3.ScaleWidth(), 11.0f);
        EXPECT_EQ(picture2.ScaleTop(), 5.5f);
        EXPECT_EQ(picture2.ScaleHeight(), -11.0f);
        Draw(50);
        EXPECT_TRUE(AllFinite(picture2));
        EXPECT_TRUE(AllFinite(picture3));
    }

    // 0 to 3e38 gives a width of 3.3e38 and a top of 3.15e38, both under FLT_MAX.
    SCOPED_TRACE("a huge range that still fits keeps its own scale");
    tab->PosTab[0].fill(0.0f);
    tab->PosTab[0][350] = 3e38f;
    const GraphLabels labels = Build();
    EXPECT_EQ(labels.axis[1][0].max, 3e38f);
    // Compared exactly: the width is 1.1 × 3e38 rounded once to float.
    EXPECT_EQ(picture3.ScaleWidth(), static_cast<float>(1.1 * 3e38f));
    EXPECT_EQ(picture2.ScaleTop(), static_cast<float>(3e38f + 0.05 * 3e38f));
}

// Whatever the tables and the surfaces hold, no primitive gets a coordinate beyond the reals.
TEST_F(GraphsTest, NoNonFiniteValueEverReachesASurface) {
    // Each case starts from fresh tables; the setters then change only some samples.
    const std::pair<const char*, std::function<void(GraphsTest&)>> cases[] = {
        {"the default helix", [](GraphsTest& t) { t.ComputeHelix(); }},
        {"infinite values in flagged samples",
         [](GraphsTest& t) {
             // Every seventh sample is flagged, alternately with NaN and with infinity.
             for (int j = 0; j <= SampleMax; j += 7) {
                 t.tab->bOutOfRangeTab[j] = Flagged;
                 // Not a conditional: clang-tidy 14 takes infinity there for a narrowing.
                 if (j % 2)
                     t.tab->PosTab[0][j] = Inf;
                 else
                     t.tab->PosTab[0][j] = NaN;
             }
         }},
        {"non-finite values the model failed to flag",
         [](GraphsTest& t) {
             // Non-finite values without flags, at the first two samples and at the last.
             t.tab->PosTab[0][0] = NaN;
             t.tab->PosTab[0][1] = Inf;
             t.tab->PosTab[0][400] = -Inf;
         }},
        {"extreme finite values",
         [](GraphsTest& t) {
             // Finite values, but their range and margins overflow a float.
             t.tab->PosTab[0][0] = std::numeric_limits<float>::max();
             t.tab->PosTab[0][1] = std::numeric_limits<float>::lowest();
         }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        // The fixture's SetUp ran once for the whole test, so it is called again after the tables
        // are replaced, to restore the start-up choices and sample times.
        tab = model::AllocateMotionTables();
        SetUp();
        setUp(*this);
        Build();
        // In the second case samples 0 and 7 are flagged, so cursors both on and off flagged
        // samples are drawn.
        for (int16_t cur : {int16_t{0}, int16_t{1}, int16_t{7}, int16_t{400}}) {
            Draw(cur);
            EXPECT_TRUE(AllFinite(picture2)) << cur;
            EXPECT_TRUE(AllFinite(picture3)) << cur;
        }
    }

    SCOPED_TRACE("a surface whose coordinate system was never given finite values");
    // Set directly and not rebuilt, so Draw meets a width of infinity and a top that is NaN.
    picture2.SetScaleWidth(Inf);
    picture2.SetScaleTop(NaN);
    Draw(0);
    EXPECT_TRUE(AllFinite(picture2));
}

} // namespace
