// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/recording_surface.h"

#include <gtest/gtest.h>

namespace {

using view::Primitive;

// The spatial view's surface as the window lays it out.
class RecordingSurfaceTest : public testing::Test {
protected:
    // The outer size is in twips; at 15 twips a pixel, as 4395/293 and 12075/805 in the mapping
    // test show, this is the 293 x 509 pixel picture of the start view.
    view::RecordingSurface surface{4395.0f, 7635.0f};

    // Sets the four scale values one at a time; since each setter leaves the others as they were,
    // the end state is left -46.05, top 120, width 92.1 and height -160, the same as StartView in
    // the mapping test, with y growing upward.
    void SetStartView() {
        surface.SetScaleHeight(-160.0f);
        surface.SetScaleTop(120.0f);
        surface.SetScaleWidth(92.1f);
        surface.SetScaleLeft(-46.05f);
    }
};

TEST_F(RecordingSurfaceTest, LinesLeaveTheCurrentPositionAtTheirEnd) {
    // Line records its own colour and moves the current position to its end, so the next LineTo
    // starts from (3, 4).
    surface.Line(1.0f, 2.0f, 3.0f, 4.0f, 5);
    EXPECT_EQ(surface.CurrentX(), 3.0f);
    EXPECT_EQ(surface.CurrentY(), 4.0f);
    surface.LineTo(6.0f, 7.0f);
    surface.LineTo(8.0f, 9.0f, 12);
    EXPECT_EQ(surface.CurrentX(), 8.0f);
    EXPECT_EQ(surface.CurrentY(), 9.0f);

    // Primitives holds the recording in drawing order; each LineTo added one Line from the current
    // position before it.
    const auto& p = surface.Primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], (Primitive{
                        .kind = Primitive::Line, .x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .colour = 5}));
    EXPECT_EQ(p[1], (Primitive{.kind = Primitive::Line, .x1 = 3, .y1 = 4, .x2 = 6, .y2 = 7}))
        << "no colour: the foreground colour";
    EXPECT_EQ(
        p[2],
        (Primitive{.kind = Primitive::Line, .x1 = 6, .y1 = 7, .x2 = 8, .y2 = 9, .colour = 12}));
}

TEST_F(RecordingSurfaceTest, LineToStartsFromAPositionSetByHand) {
    // The current position can be set directly, and LineTo then starts from it with no earlier
    // line.
    surface.SetCurrentX(-1.5f);
    surface.SetCurrentY(2.5f);
    surface.LineTo(0.0f, 0.0f);
    ASSERT_EQ(surface.Primitives().size(), 1u);
    EXPECT_EQ(surface.Primitives()[0].x1, -1.5f);
    EXPECT_EQ(surface.Primitives()[0].y1, 2.5f);
}

TEST_F(RecordingSurfaceTest, EachPrimitiveCarriesThePenItWasDrawnWith) {
    // Each primitive keeps the pen as it stood when drawn, so the later setters leave p[0] alone;
    // before any fill setter the fill colour is 0 and the fill style transparent, as p[0] shows.
    surface.SetPenWidth(3);
    surface.SetPenStyle(view::PenDashed);
    surface.Line(0.0f, 0.0f, 1.0f, 1.0f, 2);
    surface.SetPenWidth(1);
    surface.SetPenStyle(view::PenSolid);
    surface.SetFillStyle(view::FillSolid);
    surface.SetFillColour(13);
    surface.Circle(5.0f, 6.0f, 0.4f, 4);
    surface.SetCurrentX(7.0f);
    surface.SetCurrentY(-2.0f);
    surface.Print("a_t");
    // Cls is recorded too, as a Clear carrying the pen in force, which is still the filled state
    // set before the circle.
    surface.Cls();

    const auto& p = surface.Primitives();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].pen, (view::PenState{3, view::PenDashed, 0, view::FillTransparent}));
    const view::PenState filled{1, view::PenSolid, 13, view::FillSolid};
    EXPECT_EQ(p[1], (Primitive{.kind = Primitive::Circle,
                               .x1 = 5,
                               .y1 = 6,
                               .radius = 0.4f,
                               .colour = 4,
                               .pen = filled}));
    EXPECT_EQ(p[2], (Primitive{
                        .kind = Primitive::Text, .x1 = 7, .y1 = -2, .pen = filled, .text = "a_t"}));
    EXPECT_EQ(p[3], (Primitive{.kind = Primitive::Clear, .pen = filled}));
}

TEST_F(RecordingSurfaceTest, CirclePrintAndClsMoveTheCurrentPositionTheirOwnWay) {
    // Circle leaves the current position at its centre, Print leaves it where it was, and Cls
    // moves it back to (0, 0).
    surface.Circle(5.0f, 6.0f, 1.0f, 0);
    EXPECT_EQ(surface.CurrentX(), 5.0f);
    EXPECT_EQ(surface.CurrentY(), 6.0f);
    surface.SetCurrentX(2.0f);
    surface.Print("x");
    EXPECT_EQ(surface.CurrentX(), 2.0f);
    EXPECT_EQ(surface.CurrentY(), 6.0f);
    surface.Cls();
    EXPECT_EQ(surface.CurrentX(), 0.0f);
    EXPECT_EQ(surface.CurrentY(), 0.0f);
}

TEST_F(RecordingSurfaceTest, StartsInTwipsThatFollowTheOuterSize) {
    // Until a scale value is set, the coordinate system is twips from the top-left corner, and the
    // scale width follows the outer width.
    EXPECT_EQ(surface.ScaleLeft(), 0.0f);
    EXPECT_EQ(surface.ScaleTop(), 0.0f);
    EXPECT_EQ(surface.ScaleWidth(), 4395.0f);
    EXPECT_EQ(surface.ScaleHeight(), 7635.0f);
    surface.SetOuterWidth(12075.0f);
    EXPECT_EQ(surface.ScaleWidth(), 12075.0f);
}

TEST_F(RecordingSurfaceTest, ScaleValuesAreSetOneByOne) {
    // Setting only the height keeps left, top and width at the values they showed, here the twips
    // defaults.
    surface.SetScaleHeight(-160.0f);
    EXPECT_EQ(surface.ScaleLeft(), 0.0f);
    EXPECT_EQ(surface.ScaleTop(), 0.0f);
    EXPECT_EQ(surface.ScaleWidth(), 4395.0f) << "the others keep what they showed";
    EXPECT_EQ(surface.ScaleHeight(), -160.0f);
    surface.SetScaleTop(120.0f);
    EXPECT_EQ(surface.ScaleHeight(), -160.0f);
    EXPECT_EQ(surface.ScaleTop(), 120.0f);
}

TEST_F(RecordingSurfaceTest, OuterWidthChangeKeepsTheCoordinateSystem) {
    SetStartView();
    // Once the scale is set by hand, a new outer width keeps the user coordinates; only the pixel
    // size under them changes.
    surface.SetOuterWidth(12075.0f);
    EXPECT_EQ(surface.OuterWidth(), 12075.0f);
    EXPECT_EQ(surface.OuterHeight(), 7635.0f);
    EXPECT_EQ(surface.ScaleTop(), 120.0f);
    EXPECT_EQ(surface.ScaleHeight(), -160.0f);
    EXPECT_EQ(surface.ScaleWidth(), 92.1f);
    EXPECT_EQ(surface.ScaleLeft(), -46.05f);

    // The mapping follows the new size: the same units now spread over 805 pixels.
    const view::UserMapping m = surface.Mapping();
    EXPECT_EQ(m.pixelWidth, 805.0);
    EXPECT_EQ(m.pixelHeight, 509.0);
    // The right edge 46.05 lies the full scale width of 92.1 from the left edge -46.05, so it maps
    // to 92.1 / 92.1 x 805 = 805 pixels; the tolerance allows for the float arguments.
    EXPECT_NEAR(m.toPixel(46.05f, -40.0f).x, 805.0, 1e-3);
}

TEST_F(RecordingSurfaceTest, OuterWidthSnapsToWholePixels) {
    // 4400 twips are 293.33 pixels, which snap to 293; the stored outer width is then 293 x 15 =
    // 4395 twips.
    surface.SetOuterWidth(4400.0f);
    EXPECT_EQ(surface.OuterWidth(), 4395.0f);
}

} // namespace
