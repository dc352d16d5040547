// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_kinematics.h"

#include <vector>

namespace exact {

namespace {

using Jet = std::array<double, 4>;

// Leibniz rule up to the third derivative. A Jet holds a value and its first three derivatives, so
// (fg)‴ = f‴g + 3f″g′ + 3f′g″ + fg‴.
Jet Product(const Jet& f, const Jet& g) {
    return {f[0] * g[0], f[1] * g[0] + f[0] * g[1], f[2] * g[0] + 2 * f[1] * g[1] + f[0] * g[2],
            f[3] * g[0] + 3 * f[2] * g[1] + 3 * f[1] * g[2] + f[0] * g[3]};
}

// c·sin of a quadratic phase with rate k = φ′ and curvature m = φ″.
Jet SineJet(double c, double phi, double k, double m) {
    // The phase φ is quadratic in t, so φ‴ = 0. The derivatives of c sin φ are then c k cos φ, c(m
    // cos φ − k² sin φ) and c(−3km sin φ − k³ cos φ).
    const double s = std::sin(phi), co = std::cos(phi);
    return {c * s, c * k * co, c * (m * co - k * k * s), c * (-3 * k * m * s - k * k * k * co)};
}
Jet CosineJet(double c, double psi, double k, double m) {
    const double s = std::sin(psi), co = std::cos(psi);
    return {c * co, -c * k * s, -c * (m * s + k * k * co), -c * (3 * k * m * co - k * k * k * s)};
}

} // namespace

namespace {

// The jets of the factors that are switched on; none when every factor is off.
std::vector<Jet> FactorJets(const model::Equations& eq, double t, int j) {
    // The coefficients are copied into doubles so that every product below runs in double.
    const auto& on = eq.bFactorOn[j];
    std::array<double, 14> c{};
    for (int k = 0; k < 14; ++k)
        c[k] = eq.Coef[j][k];
    std::vector<Jet> jets;
    // Polynomial c0·t³ + c1·t² + c2·t + c3 with its derivatives.
    if (on[model::FactorPoly])
        jets.push_back({c[0] * t * t * t + c[1] * t * t + c[2] * t + c[3],
                        3 * c[0] * t * t + 2 * c[1] * t + c[2], 6 * c[0] * t + 2 * c[1], 6 * c[0]});
    if (on[model::FactorSin])
        jets.push_back(
            SineJet(c[4], c[12] * t * t + c[5] * t + c[6], 2 * c[12] * t + c[5], 2 * c[12]));
    if (on[model::FactorCos])
        jets.push_back(
            CosineJet(c[7], c[13] * t * t + c[8] * t + c[9], 2 * c[13] * t + c[8], 2 * c[13]));
    if (on[model::FactorExp]) {
        // c10·e^(c11·t). Each derivative multiplies by c11 once more.
        const double e = c[10] * std::exp(c[11] * t);
        jets.push_back({e, c[11] * e, c[11] * c[11] * e, c[11] * c[11] * c[11] * e});
    }
    return jets;
}

Jet Combine(const std::vector<Jet>& jets, bool absolute) {
    // With no factor on, the coordinate and all its derivatives are 0, as the model's coordinate
    // functions must give.
    if (jets.empty()) return {0, 0, 0, 0};
    Jet q{1, 0, 0, 0};
    for (Jet f : jets) {
        // Taking absolute values of every entry before the products gives the sum of absolute
        // terms that the tolerance test scales by. No cancellation can make it small.
        if (absolute)
            for (double& x : f)
                x = std::abs(x);
        q = Product(q, f);
    }
    return q;
}

} // namespace

std::array<double, 4> Coordinate(const model::Equations& eq, double t, int j) {
    return Combine(FactorJets(eq, t, j), false);
}

std::array<double, 4> CoordinateBound(const model::Equations& eq, double t, int j) {
    return Combine(FactorJets(eq, t, j), true);
}

// Fills position, velocity, acceleration and jerk for coordinates 0 to 2 from the jet of each
// coordinate.
Kinematics At(const model::Equations& eq, double t) {
    Kinematics k{};
    for (int j = 0; j < 3; ++j) {
        const auto q = Coordinate(eq, t, j);
        k.r[j] = q[0];
        k.v[j] = q[1];
        k.a[j] = q[2];
        k.jerk[j] = q[3];
    }
    return k;
}

} // namespace exact
