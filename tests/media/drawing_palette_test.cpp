// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/drawing_palette.h"

#include "view/palette16.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using media::DrawingPalette;

QRgb Entry(const DrawingPalette& p, std::uint8_t index) {
    return p.Colours()[index];
}

QRgb Over(const view::Rgb& c, double coverage) {
    const auto mix = [coverage](int channel) {
        return static_cast<int>(std::lround(255.0 + coverage * (channel - 255)));
    };
    return qRgb(mix(c.r), mix(c.g), mix(c.b));
}

TEST(DrawingPalette, EveryDrawingColourAndWhiteAreExact) {
    const DrawingPalette p;
    for (const view::Rgb& c : view::Palette16)
        EXPECT_EQ(Entry(p, p.Nearest(qRgb(c.r, c.g, c.b))), qRgb(c.r, c.g, c.b));
    EXPECT_EQ(p.Nearest(qRgb(255, 255, 255)), DrawingPalette::WhiteIndex);
    EXPECT_LE(p.Used(), 256);
}

// An antialiased edge is a drawing colour over white at some coverage: it must come out
// close to that, within most of one step of coverage in every channel.
TEST(DrawingPalette, EdgesOverWhiteComeOutClose) {
    const DrawingPalette p;
    for (const view::Rgb& c : view::Palette16) {
        for (int percent = 0; percent <= 100; ++percent) {
            const double coverage = percent / 100.0;
            const QRgb edge = Over(c, coverage);
            const QRgb got = Entry(p, p.Nearest(edge));
            const double step = 255.0 / DrawingPalette::Strengths * 0.75;
            EXPECT_LE(std::abs(qRed(got) - qRed(edge)), step) << coverage;
            EXPECT_LE(std::abs(qGreen(got) - qGreen(edge)), step) << coverage;
            EXPECT_LE(std::abs(qBlue(got) - qBlue(edge)), step) << coverage;
        }
    }
}

TEST(DrawingPalette, EntriesPastTheUsedOnesAreNeverChosenAndOpaque) {
    DrawingPalette p;
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(qAlpha(Entry(p, static_cast<std::uint8_t>(i))), 255) << i;
    std::mt19937 random(7);
    for (int k = 0; k < 20000; ++k)
        EXPECT_LT(p.Nearest(random() & 0xFFFFFFu), p.Used());
}

// Rows repeat colours and the remembered choices share slots: every pixel must still get
// what a full search gives, whatever came before it.
TEST(DrawingPalette, RowsMapAsTheFullSearchDoes) {
    DrawingPalette p;
    std::mt19937 random(11);
    std::vector<QRgb> row(4096);
    std::vector<std::uint8_t> indices(row.size());
    for (int pass = 0; pass < 8; ++pass) {
        for (QRgb& pixel : row) {
            // A few colours again and again, and many seen once.
            pixel = random() % 3 == 0 ? 0xFF000000u | (random() & 0xFFFFFFu)
                                      : 0xFF000000u | (random() % 16) * 0x0F0F0Fu;
        }
        p.MapRow(row.data(), static_cast<int>(row.size()), indices.data());
        for (std::size_t x = 0; x < row.size(); ++x)
            ASSERT_EQ(indices[x], p.Nearest(row[x])) << pass << ' ' << x;
    }
}

} // namespace
