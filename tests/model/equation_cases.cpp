// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "equation_cases.h"

#include "model/expression.h"

namespace cases {

// Builds the default equations through SetDefaultEquations. HelixWithYPolynomial and AllOff start
// from this one, so any change to the defaults carries over to them.
model::Equations Helix() {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    return eq;
}

model::Equations HelixWithYPolynomial() {
    model::Equations eq = Helix();
    // Only the switch changes. The y polynomial then uses the coefficient the defaults already
    // store (Coef[1][2] = 5, the t term), so y becomes 5t times the default sine.
    eq.bFactorOn[1][model::FactorPoly] = model::FlagOn;
    return eq;
}

model::Equations AllOff() {
    model::Equations eq = Helix();
    // Clears every switch of every coordinate but keeps the default coefficients. A function that
    // read coefficients of an off factor would still return a non-zero value here.
    for (auto& flags : eq.bFactorOn)
        flags.fill(model::FlagOff);
    return eq;
}

model::Equations StraightAlongX(float c1, float c2) {
    model::Equations eq;
    // Coefficients 1 and 2 are the t² and t terms of the polynomial, the same places the exact
    // jets read as c[1]·t² + c[2]·t. The constant and cubic terms keep their default-constructed
    // values.
    eq.Coef[0][1] = c1;
    eq.Coef[0][2] = c2;
    eq.bFactorOn[0][model::FactorPoly] = model::FlagOn;
    return eq;
}

model::Equations EveryFactorOn(int variant) {
    model::Equations eq;
    for (int j = 0; j < model::CoordCount; ++j) {
        // s grows with both j and variant. For example, variant 1 and j = 2 give s = 1 + 0.37·5 =
        // 2.85, and (2 + 1) % 2 = 1 gives sign = −1.
        const float s = 1.0f + 0.37f * static_cast<float>(j + 3 * variant);
        const float sign = (j + variant) % 2 == 0 ? 1.0f : -1.0f;
        // Entries 12 and 13 are the quadratic phase terms, so both phases curve. Entry 11 is the
        // exponential rate, 0.04·sign/s. With s = 1 at t = 37.25 that gives e^1.49 ≈ 4.4, far from
        // overflow.
        eq.Coef[j] = {0.004f * s * sign,
                      -0.05f * s,
                      0.6f,
                      1.5f + 0.1f * s,
                      1.1f * s,
                      0.8f / s,
                      0.3f * sign,
                      0.9f,
                      0.45f * s,
                      -0.7f,
                      1.3f,
                      0.04f * sign / s,
                      0.013f * s,
                      -0.009f * s * sign};
        eq.bFactorOn[j].fill(model::FlagOn);
    }
    return eq;
}

float RandomEquations::Uniform(float limit) {
    // Dividing the 32-bit mt19937 draw by 2^32 gives u in [0, 1), and 2u − 1 maps it to [−1, 1)
    // before scaling. The standard fixes the mt19937 sequence, and this mapping avoids
    // std::uniform_real_distribution, whose results differ between libraries.
    const double u = static_cast<double>(gen_()) / 4294967296.0; // [0, 1)
    return static_cast<float>((2.0 * u - 1.0) * limit);
}

model::Equations RandomEquations::Next(const RandomLimits& limits) {
    model::Equations eq;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k)
            eq.Coef[j][k] = Uniform(k == 11 ? limits.rateLimit : limits.coefLimit);
        for (auto& flag : eq.bFactorOn[j])
            flag = !limits.randomSwitches || (gen_() & 1u) ? model::FlagOn : model::FlagOff;
    }
    return eq;
}

std::vector<Named> Ordinary() {
    std::vector<Named> table = {{"Helix", Helix()},
                                {"HelixWithYPolynomial", HelixWithYPolynomial()}};
    for (int v = 0; v < 3; ++v)
        table.push_back({"EveryFactorOn" + std::to_string(v), EveryFactorOn(v)});
    // The fixed seed and the fixed order of Next calls keep the table the same from run to run.
    RandomEquations random(20240611u);
    for (int k = 0; k < 6; ++k) {
        const bool allOn = k < 3;
        // The first three sets have every factor on, the last three random switches. The rate
        // limit of 1 keeps e^(c11·t) at t = 37.25 below about 1.5e16, inside the single range.
        table.push_back({(allOn ? "RandomAllOn" : "RandomSwitches") + std::to_string(k),
                         random.Next({100.0f, 1.0f, !allOn})});
    }
    return table;
}

std::vector<Named> AsExpressions(std::vector<Named> table) {
    for (Named& named : table) {
        // The suffix keeps these parameter names distinct from those of the plain table.
        named.name += "AsExpressions";
        for (int16_t j = 0; j < model::CoordCount; ++j)
            named.eq.ExprText[j] = model::TemplateExpression(named.eq, j);
    }
    return table;
}

} // namespace cases
