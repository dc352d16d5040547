// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_motion.h"

#include <cmath>

namespace reference {

namespace {

// The last sample index, so there are 401 samples (0 to 400). ComputeMotion divides 20 by it,
// which gives a step of 0.05 and times from 0 to 20.
constexpr int16_t SampleMax = 400;
// The last point index of an arc, so each arc holds 101 points (k = 0 to 100).
constexpr int16_t ArcPointMax = 100;
// The distance along the circle between neighbouring arc points; the angle step is this over the
// radius. For example, ρ = 2 gives δ = 0.02 rad, so each arc spans 100 × 0.02 = 2 rad, or 4 units
// of length.
constexpr double ArcLengthStep = 0.04;

// Factor 0 is the polynomial, 1 the sine, 2 the cosine and 3 the exponential. Any nonzero flag
// counts as on.
bool On(const Equations& eq, int16_t j, int factor) {
    return eq.bFactorOn[j][factor] != 0;
}
double C(const Equations& eq, int16_t j, int k) {
    return eq.Coef[j][k];
}

// The sine's phase, quadratic in t with coefficients 12, 5 and 6, in double. Its derivative
// 2·C12·t + C5 reappears in SinD1 and SinD2.
double Phi(const Equations& eq, double t, int16_t j) {
    return (C(eq, j, 12) * std::pow(t, 2) + C(eq, j, 5) * t) + C(eq, j, 6);
}
// The cosine's phase, built the same way from coefficients 13, 8 and 9.
double Psi(const Equations& eq, double t, int16_t j) {
    return (C(eq, j, 13) * std::pow(t, 2) + C(eq, j, 8) * t) + C(eq, j, 9);
}

// Product of four factor results, multiplied in double in the order P, S, C, E.
double Term(float p, float s, float c, float e) {
    double x = p;
    x = x * s;
    x = x * c;
    return x * e;
}

// Calls below name reference:: because the equations' own namespace, found through the
// argument, holds functions of the same names.

// The four velocity terms in a single-precision accumulator, without the all-off rule.
float VelocitySum(const Equations& eq, float t, int16_t j) {
    // Product rule: each term differentiates one factor of P·S·C·E. An off factor gives value 1
    // and derivative 0, so its term is zero. Each sum is rounded back to float before the next
    // term is added, so the order of the four terms fixes the result.
    float acc = static_cast<float>(Term(reference::PolyD1(eq, t, j), reference::SinVal(eq, t, j),
                                        reference::CosVal(eq, t, j), reference::ExpVal(eq, t, j)));
    acc = static_cast<float>(Term(reference::PolyVal(eq, t, j), reference::SinD1(eq, t, j),
                                  reference::CosVal(eq, t, j), reference::ExpVal(eq, t, j)) +
                             acc);
    acc = static_cast<float>(Term(reference::PolyVal(eq, t, j), reference::SinVal(eq, t, j),
                                  reference::CosD1(eq, t, j), reference::ExpVal(eq, t, j)) +
                             acc);
    acc = static_cast<float>(Term(reference::PolyVal(eq, t, j), reference::SinVal(eq, t, j),
                                  reference::CosVal(eq, t, j), reference::ExpD1(eq, t, j)) +
                             acc);
    return acc;
}

// std::pow on floats computes in double, so the sum of squares and the root are rounded to float
// only once.
float Magnitude(float x, float y, float z) {
    return static_cast<float>(std::sqrt(std::pow(x, 2) + std::pow(y, 2) + std::pow(z, 2)));
}

// Arc 0 steps θ by +δ, arc 1 by −δ, each with its own angles and its own cos and sin.
void WriteArc(MotionTables& tab, int arc, int i, float rho, float delta) {
    // θ = 0 gives centre − n·ρ, which is the sample's own position, so both arcs start there. Arc
    // 0 then runs forward along the tangent and arc 1 backward.
    float theta = 0.0f;
    for (int k = 0; k <= ArcPointMax; ++k) {
        const float c = static_cast<float>(rho * std::cos(static_cast<double>(theta)));
        const float s = static_cast<float>(rho * std::sin(static_cast<double>(theta)));
        for (int j = 0; j < 3; ++j)
            tab.Arc(arc, j, k, i) = static_cast<float>(
                -static_cast<double>(tab.NormalTab[j][i]) * c +
                static_cast<double>(tab.TangentTab[j][i]) * s + tab.CentreTab[j][i]);
        // θ is kept as a float and rounded at every step, not recomputed as k·δ.
        theta = static_cast<float>(arc == 0 ? theta + static_cast<double>(delta)
                                            : theta - static_cast<double>(delta));
    }
}

void ComputeFrame(MotionTables& tab, int i) {
    // The negated comparison also catches a NaN speed. With no speed there is no frame: the
    // vectors become NaN and the radius becomes 0.
    if (!(tab.SpeedTab[i] > 0.0f)) {
        const float nan = std::nanf("");
        for (int j = 0; j < 3; ++j) {
            tab.TangentTab[j][i] = tab.NormalTab[j][i] = tab.BinormalTab[j][i] = nan;
            tab.AccTanTab[j][i] = tab.AccNormTab[j][i] = nan;
        }
        tab.RadiusTab[i] = 0.0f;
        return;
    }
    // τ = v / |v|, divided in double and rounded once.
    for (int16_t j = 0; j < 3; ++j)
        tab.TangentTab[j][i] = static_cast<float>(static_cast<double>(tab.VelTab[j][i]) /
                                                  static_cast<double>(tab.SpeedTab[i]));

    const auto v = [&](int j) { return static_cast<double>(tab.VelTab[j][i]); };
    const auto a = [&](int j) { return static_cast<double>(tab.AccTab[j][i]); };
    // c = v × a, m = c × v = (v × a) × v
    const double c[3] = {v(1) * a(2) - v(2) * a(1), v(2) * a(0) - v(0) * a(2),
                         v(0) * a(1) - v(1) * a(0)};
    // m = (v × a) × v = a·|v|² − v·(v·a). This is the part of a perpendicular to v, scaled by
    // |v|², so it points along the principal normal.
    const double m[3] = {c[1] * v(2) - c[2] * v(1), c[2] * v(0) - c[0] * v(2),
                         c[0] * v(1) - c[1] * v(0)};
    // cc = |v × a|², which is zero when a is zero or parallel to v. The normal then keeps the
    // zeros set by Clear, and anExact stays 0.
    const double cc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    const double vv = v(0) * v(0) + v(1) * v(1) + v(2) * v(2);
    double anExact = 0.0;
    if (cc > 0.0) {
        const double length = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
        for (int j = 0; j < 3; ++j)
            tab.NormalTab[j][i] = static_cast<float>(m[j] / length);
        // |a_n| = |v × a| / |v|. For example, v = (1,0,0) and a = (0,2,0) give c = (0,0,2), cc = 4
        // and vv = 1, so a_n = 2; m = (0,2,0) normalises to n = (0,1,0).
        anExact = std::sqrt(cc / vv);
    }

    const auto tau = [&](int j) { return static_cast<double>(tab.TangentTab[j][i]); };
    const auto n = [&](int j) { return static_cast<double>(tab.NormalTab[j][i]); };
    // b = τ × n, from the rounded tangent and normal. It is zero wherever the normal was left
    // zero.
    tab.BinormalTab[0][i] = static_cast<float>(tau(1) * n(2) - tau(2) * n(1));
    tab.BinormalTab[1][i] = static_cast<float>(tau(2) * n(0) - tau(0) * n(2));
    tab.BinormalTab[2][i] = static_cast<float>(tau(0) * n(1) - tau(1) * n(0));

    // Signed: it is negative when the motion brakes, so AccTanTab then points against τ.
    const float at = static_cast<float>(a(0) * tau(0) + a(1) * tau(1) + a(2) * tau(2));
    const float an = static_cast<float>(anExact);
    for (int j = 0; j < 3; ++j) {
        tab.AccTanTab[j][i] = static_cast<float>(tau(j) * at);
        tab.AccNormTab[j][i] = static_cast<float>(n(j) * an);
    }

    // The test is on the float value, so an anExact that rounds to zero counts as straight. In the
    // example above, ρ = 1 / 2 = 0.5 and the centre is the position + 0.5·n.
    if (an > 0.0f) {
        tab.RadiusTab[i] = static_cast<float>(vv / anExact);
        for (int j = 0; j < 3; ++j)
            tab.CentreTab[j][i] = static_cast<float>(tab.PosTab[j][i] + n(j) * tab.RadiusTab[i]);
    } else {
        // −1 marks a moving sample without curvature, set apart from the 0 used for a sample with
        // no speed. CentreTab keeps its cleared zeros.
        tab.RadiusTab[i] = -1.0f;
    }

    if (tab.RadiusTab[i] > 0.0f) {
        const float rho = tab.RadiusTab[i];
        // With ρ = 0.5 this gives δ = 0.08 rad.
        const float delta = static_cast<float>(ArcLengthStep / rho);
        WriteArc(tab, 0, i, rho, delta);
        WriteArc(tab, 1, i, rho, delta);
    }
}

// Assigning a value-initialised table sets every element to zero.
template <typename Tab> void Clear(Tab& tab) {
    tab = Tab{};
}

} // namespace

// A cubic with coefficients 0 to 3, evaluated in double. When off it returns 1, so it drops out of
// the product.
float PolyVal(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 0)) return 1.0f;
    const double td = t;
    return static_cast<float>(
        ((C(eq, j, 0) * std::pow(td, 3) + C(eq, j, 1) * std::pow(td, 2)) + C(eq, j, 2) * td) +
        C(eq, j, 3));
}
// When off it returns 0, as the derivative of the constant 1.
float PolyD1(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 0)) return 0.0f;
    const double td = t;
    return static_cast<float>((3 * C(eq, j, 0) * std::pow(td, 2) + 2 * C(eq, j, 1) * td) +
                              C(eq, j, 2));
}
// The double coefficients promote the float t, so the result is rounded only once.
float PolyD2(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 0)) return 0.0f;
    return static_cast<float>(6 * C(eq, j, 0) * t + 2 * C(eq, j, 1));
}

// Amplitude C4 times the sine of the phase.
float SinVal(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 1)) return 1.0f;
    return static_cast<float>(C(eq, j, 4) * std::sin(Phi(eq, t, j)));
}
// Chain rule: the phase's derivative times C4·cos φ.
float SinD1(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 1)) return 0.0f;
    return static_cast<float>((2 * C(eq, j, 12) * t + C(eq, j, 5)) * C(eq, j, 4) *
                              std::cos(Phi(eq, t, j)));
}
// d/dt[φ'·A·cos φ] = 2·C12·A·cos φ − φ'²·A·sin φ. The first part, a, is rounded to float before it
// is added.
float SinD2(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 1)) return 0.0f;
    const float a = static_cast<float>(2 * C(eq, j, 12) * C(eq, j, 4) * std::cos(Phi(eq, t, j)));
    return static_cast<float>(-(2 * C(eq, j, 12) * t + C(eq, j, 5)) * C(eq, j, 4) *
                                  (2 * C(eq, j, 12) * t + C(eq, j, 5)) * std::sin(Phi(eq, t, j)) +
                              a);
}

float CosVal(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 2)) return 1.0f;
    return static_cast<float>(C(eq, j, 7) * std::cos(Psi(eq, t, j)));
}
// Chain rule: −ψ'·C7·sin ψ.
float CosD1(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 2)) return 0.0f;
    return static_cast<float>(-(2 * C(eq, j, 13) * t + C(eq, j, 8)) * C(eq, j, 7) *
                              std::sin(Psi(eq, t, j)));
}
// 2·C13 comes from differentiating ψ', and −ψ'²·C7·cos ψ from differentiating sin ψ. The part a is
// rounded first, as in SinD2.
float CosD2(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 2)) return 0.0f;
    const float a = static_cast<float>(-2 * C(eq, j, 13) * C(eq, j, 7) * std::sin(Psi(eq, t, j)));
    return static_cast<float>(-(2 * C(eq, j, 13) * t + C(eq, j, 8)) * C(eq, j, 7) *
                                  (2 * C(eq, j, 13) * t + C(eq, j, 8)) * std::cos(Psi(eq, t, j)) +
                              a);
}

// C10·e^(C11·t). The exponent is taken in double because C returns a double.
float ExpVal(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 3)) return 1.0f;
    return static_cast<float>(C(eq, j, 10) * std::exp(C(eq, j, 11) * t));
}
float ExpD1(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 3)) return 0.0f;
    return static_cast<float>(C(eq, j, 11) * C(eq, j, 10) * std::exp(C(eq, j, 11) * t));
}
// Each derivative brings another factor of C11, hence C11².
float ExpD2(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, 3)) return 0.0f;
    return static_cast<float>(std::pow(C(eq, j, 11), 2) * C(eq, j, 10) *
                              std::exp(C(eq, j, 11) * t));
}

namespace {
// With every factor off, the product would be 1·1·1·1 = 1, so callers use this test to force 0
// instead.
bool AllOff(const Equations& eq, int16_t j) {
    return !On(eq, j, 0) && !On(eq, j, 1) && !On(eq, j, 2) && !On(eq, j, 3);
}
} // namespace

float CoordVal(const Equations& eq, float t, int16_t j) {
    if (AllOff(eq, j)) return 0.0f;
    // Term rounds once, at this cast.
    return static_cast<float>(Term(reference::PolyVal(eq, t, j), reference::SinVal(eq, t, j),
                                   reference::CosVal(eq, t, j), reference::ExpVal(eq, t, j)));
}

// A coordinate with all factors off also has zero velocity.
float CoordD1(const Equations& eq, float t, int16_t j) {
    if (AllOff(eq, j)) return 0.0f;
    return VelocitySum(eq, t, j);
}

// Applying the product rule twice gives 16 terms: four second derivatives, and each of the six
// mixed pairs twice. They are summed in the listed order, rounding to float after each addition.
float CoordD2(const Equations& eq, float t, int16_t j) {
    if (AllOff(eq, j)) return 0.0f;
    const float p = reference::PolyVal(eq, t, j), p1 = reference::PolyD1(eq, t, j),
                p2 = reference::PolyD2(eq, t, j);
    const float s = reference::SinVal(eq, t, j), s1 = reference::SinD1(eq, t, j),
                s2 = reference::SinD2(eq, t, j);
    const float c = reference::CosVal(eq, t, j), c1 = reference::CosD1(eq, t, j),
                c2 = reference::CosD2(eq, t, j);
    const float e = reference::ExpVal(eq, t, j), e1 = reference::ExpD1(eq, t, j),
                e2 = reference::ExpD2(eq, t, j);
    const double terms[16] = {
        Term(p2, s, c, e),  Term(p1, s1, c, e), Term(p1, s, c1, e), Term(p1, s, c, e1),
        Term(p1, s1, c, e), Term(p, s2, c, e),  Term(p, s1, c1, e), Term(p, s1, c, e1),
        Term(p1, s, c1, e), Term(p, s1, c1, e), Term(p, s, c2, e),  Term(p, s, c1, e1),
        Term(p1, s, c, e1), Term(p, s1, c, e1), Term(p, s, c1, e1), Term(p, s, c, e2)};
    float acc = static_cast<float>(terms[0]);
    for (int k = 1; k < 16; ++k)
        acc = static_cast<float>(terms[k] + acc);
    return acc;
}

// The frame tables are cleared first because ComputeFrame leaves the normal unwritten when cc is 0
// and the centre unwritten when a_n is 0; those entries must read as zero.
void ComputeMotion(const Equations& eq, MotionTables& tab) {
    Clear(tab.TangentTab);
    Clear(tab.BinormalTab);
    Clear(tab.NormalTab);
    Clear(tab.RadiusTab);
    Clear(tab.CentreTab);
    Clear(tab.AccTanTab);
    Clear(tab.AccNormTab);

    // 20 / 400 = 0.05. t is i × 0.05 in double, rounded once, so i = 400 gives 20.
    const float timeStep = 20.0f / static_cast<float>(SampleMax);
    // The bound is inclusive, so every table needs room for SampleMax + 1 samples.
    for (int16_t i = 0; i <= SampleMax; ++i) {
        const float t = static_cast<float>(i * static_cast<double>(timeStep));
        tab.TimeTab[i] = t;
        for (int16_t j = 0; j < 3; ++j)
            tab.PosTab[j][i] = reference::CoordVal(eq, t, j);
        for (int16_t j = 0; j < 3; ++j)
            tab.VelTab[j][i] = reference::CoordD1(eq, t, j);
        for (int16_t j = 0; j < 3; ++j)
            tab.AccTab[j][i] = reference::CoordD2(eq, t, j);
        tab.SpeedTab[i] = Magnitude(tab.VelTab[0][i], tab.VelTab[1][i], tab.VelTab[2][i]);
        tab.AccMagTab[i] = Magnitude(tab.AccTab[0][i], tab.AccTab[1][i], tab.AccTab[2][i]);
        // The frame reads the position, velocity, acceleration and speed of sample i, so it must
        // run after they are stored.
        ComputeFrame(tab, i);
    }
}

} // namespace reference
