// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/arc_terms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

using model::arc::SinCosBound;

// Radii from the smallest osculating circles to nearly straight motion, and many around the
// sizes of ordinary motions.
std::vector<float> Radii() {
    std::mt19937 gen(7u);
    std::uniform_real_distribution<double> exponent(-6.0, 6.0), ordinary(0.2, 20.0);
    std::vector<float> radii;
    for (int n = 0; n < 1500; ++n) {
        radii.push_back(static_cast<float>(std::pow(10.0, exponent(gen))));
        radii.push_back(static_cast<float>(ordinary(gen)));
    }
    return radii;
}

// The angles of one arc as the motion steps them, with the walk alongside: the walk stays
// well within the bound the rounding test assumes, and every term comes out as the library
// rounds it.
TEST(ArcTerms, FollowTheLibraryWellWithinTheBoundAndRoundAsIt) {
    double worst = 0.0;
    for (const float rho : Radii()) {
        const float delta = static_cast<float>(0.04 / rho);
        float theta = delta;
        model::arc::AngleWalk walk(theta);
        for (int k = 1; k <= 100; ++k) {
            const double c = std::cos(static_cast<double>(theta));
            const double s = std::sin(static_cast<double>(theta));
            worst = std::max({worst, std::abs(walk.Cos() - c), std::abs(walk.Sin() - s)});
            const float wantC = static_cast<float>(rho * c);
            const float wantS = static_cast<float>(rho * s);
            const float gotC = model::arc::Term(rho, theta, walk.Cos(), false);
            const float gotS = model::arc::Term(rho, theta, walk.Sin(), true);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(gotC), std::bit_cast<std::uint32_t>(wantC))
                << rho << ' ' << k;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(gotS), std::bit_cast<std::uint32_t>(wantS))
                << rho << ' ' << k;
            const float next = static_cast<float>(static_cast<double>(theta) + delta);
            walk.Turn(static_cast<double>(next) - theta);
            theta = next;
        }
    }
    EXPECT_LT(worst, SinCosBound / 32);
}

// The rounding test decides only where no rounding boundary of the single lies within the
// bound of the product.
TEST(ArcTerms, RoundingTestLeavesCloseCallsToTheLibrary) {
    const double midpoint = 1.0 + 0x1p-24; // between 1 and the next single up
    const struct {
        const char* name;
        float rho;
        double v;
        std::optional<float> want;
    } cases[] = {
        {"OnAMidpoint", 1.0f, midpoint, std::nullopt},
        {"WithinTheBoundBelow", 1.0f, midpoint - SinCosBound / 2, std::nullopt},
        {"WithinTheBoundAbove", 1.0f, midpoint + SinCosBound / 2, std::nullopt},
        {"BeyondTheBoundAbove", 1.0f, midpoint + 4 * SinCosBound, 1.0f + 0x1p-23f},
        {"BeyondTheBoundBelow", 1.0f, midpoint - 4 * SinCosBound, 1.0f},
        {"Exact", 4.0f, 0.75, 3.0f},
        {"Negative", 3.0f, -0.5, -1.5f},
        {"ZeroOfUnknownSign", 2.0f, 0.0, std::nullopt},
        {"NearZero", 2.0f, 1e-20, std::nullopt},
        {"HugeRadius", 1e30f, 0.3, static_cast<float>(1e30f * 0.3)},
    };
    for (const auto& c : cases) {
        const std::optional<float> got = model::arc::RoundedSurely(c.rho, c.v);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(*got, *c.want) << c.name;
        }
    }
}

} // namespace
