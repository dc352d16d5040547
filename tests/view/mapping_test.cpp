// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/palette16.h"
#include "view/surface.h"

#include <gtest/gtest.h>

namespace {

// The spatial view at start-up: 4395 x 7635 twips, 293 x 509 pixels, 160 view units high
// with y growing upward, a view unit as long across as down.
const view::UserMapping StartView{-46.05, 120.0, 92.1, -160.0, 293.0, 509.0};

struct MappedPoint {
    double x, y;   // user units
    double px, py; // pixels
};

class StartViewMapping : public testing::TestWithParam<MappedPoint> {};

TEST_P(StartViewMapping, MapsBothWays) {
    const MappedPoint c = GetParam();
    const view::Point2D p = StartView.toPixel(c.x, c.y);
    EXPECT_NEAR(p.x, c.px, 1e-9);
    EXPECT_NEAR(p.y, c.py, 1e-9);
    const view::Point2D u = StartView.fromPixel(c.px, c.py);
    EXPECT_NEAR(u.x, c.x, 1e-9);
    EXPECT_NEAR(u.y, c.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    YGrowsUpward, StartViewMapping,
    testing::Values(MappedPoint{-46.05, 120.0, 0.0, 0.0},        // top-left corner
                    MappedPoint{46.05, -40.0, 293.0, 509.0},     // bottom-right corner
                    MappedPoint{0.0, 0.0, 146.5, 381.75},        // view origin
                    MappedPoint{0.0, 80.0, 146.5, 127.25},       // higher y, nearer the top
                    MappedPoint{-23.025, -40.0, 73.25, 509.0})); // quarter across

TEST(UserMapping, RadiusIsMeasuredAcross) {
    // A graph: 22 units across 285 pixels, 5 units down 133 pixels, so the scales differ.
    const view::UserMapping graph{-1.0, 4.0, 22.0, -5.0, 285.0, 133.0};
    // 0.22 units are 2.85 pixels across; measured down they would be 5.85.
    const double r = graph.radiusToPixels(0.22);
    EXPECT_NEAR(r, 2.85, 1e-12);
    EXPECT_NEAR(graph.radiusToPixels(-0.22), r, 1e-12) << "a negative radius is drawn the same";
    const view::UserMapping mirrored{21.0, 4.0, -22.0, -5.0, 285.0, 133.0};
    EXPECT_NEAR(mirrored.radiusToPixels(0.22), r, 1e-12) << "a negative width is drawn the same";
}

TEST(TwipsToPixels, SnapsToWholePixels) {
    EXPECT_EQ(view::TwipsToPixels(4395.0), 293);
    EXPECT_EQ(view::TwipsToPixels(12075.0), 805);
    EXPECT_EQ(view::TwipsToPixels(4400.0), 293);
    EXPECT_EQ(view::TwipsToPixels(0.0), 0);
    EXPECT_EQ(view::TwipsToPixels(-15.0), 0);
}

TEST(Palette16, HoldsTheStandardColours) {
    EXPECT_EQ(view::PaletteRgb(0), (view::Rgb{0, 0, 0}));
    EXPECT_EQ(view::PaletteRgb(7), (view::Rgb{192, 192, 192}));
    EXPECT_EQ(view::PaletteRgb(8), (view::Rgb{128, 128, 128}));
    EXPECT_EQ(view::PaletteRgb(13), (view::Rgb{255, 0, 255}));
    EXPECT_EQ(view::PaletteRgb(15), (view::Rgb{255, 255, 255}));
    EXPECT_EQ(view::PaletteRgb(16), (view::Rgb{0, 0, 0}));
    EXPECT_EQ(view::PaletteRgb(-1), (view::Rgb{0, 0, 0}));
}

} // namespace
