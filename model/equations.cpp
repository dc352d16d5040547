// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/equations.h"

#include <cmath>

namespace model {

namespace {

using CoefRow = std::array<float, CoefCount>;

// Each helper below is the one place where its formula is written, left to right in double
// precision as the product rule gives it; the public factor functions and EvalFactors both
// use them, so the combined evaluation cannot drift from the single ones.

double Square(double t) {
    // Every square in this file, of t or of c11, goes through here, so the combined and the single
    // evaluations square in the same way.
    return std::pow(t, 2);
}

float PolyValOf(const CoefRow& c, const TimePowers& p) {
    // The powers come precomputed in double; each float coefficient widens in its product and only
    // the sum is rounded to single. With the default z row (c2 = 0.5) at t = 2 this gives 1.
    return static_cast<float>(((c[0] * p.t3 + c[1] * p.t2) + c[2] * p.t) + c[3]);
}
float PolyD1Of(const CoefRow& c, double t) {
    // P′ = 3c0·t² + 2c1·t + c2, summed left to right in double; c3 drops out of both derivatives.
    return static_cast<float>((3.0 * c[0] * Square(t) + 2.0 * c[1] * t) + c[2]);
}
float PolyD2Of(const CoefRow& c, double t) {
    return static_cast<float>(6.0 * c[0] * t + 2.0 * c[1]);
}

double SinPhase(const CoefRow& c, double t) {
    // The sine phase φ = c12·t² + c5·t + c6; SinRate below is its derivative φ′.
    return (c[12] * Square(t) + c[5] * t) + c[6];
}
double SinRate(const CoefRow& c, double t) {
    return 2.0 * c[12] * t + c[5];
}
float SinValOf(const CoefRow& c, double sinPhi) {
    return static_cast<float>(c[4] * sinPhi);
}
float SinD1Of(const CoefRow& c, double t, double cosPhi) {
    // S′ = c4·φ′·cos φ by the chain rule.
    return static_cast<float>(SinRate(c, t) * c[4] * cosPhi);
}
float SinD2Of(const CoefRow& c, double t, double sinPhi, double cosPhi) {
    // S″ = c4·(φ″·cos φ − φ′²·sin φ) with φ″ = 2c12; the φ″ part is rounded to single on its own
    // before it is added in double to the φ′² part.
    const float a = static_cast<float>(2.0 * c[12] * c[4] * cosPhi);
    const double k = SinRate(c, t);
    return static_cast<float>(-k * c[4] * k * sinPhi + a);
}

double CosPhase(const CoefRow& c, double t) {
    // The cosine phase ψ = c13·t² + c8·t + c9, with ψ′ from CosRate; the default x row (c7 = 2, c8
    // = 2) gives C = 2·cos 2t, so 2 at t = 0.
    return (c[13] * Square(t) + c[8] * t) + c[9];
}
double CosRate(const CoefRow& c, double t) {
    return 2.0 * c[13] * t + c[8];
}
float CosValOf(const CoefRow& c, double cosPsi) {
    return static_cast<float>(c[7] * cosPsi);
}
float CosD1Of(const CoefRow& c, double t, double sinPsi) {
    return static_cast<float>(-CosRate(c, t) * c[7] * sinPsi);
}
float CosD2Of(const CoefRow& c, double t, double sinPsi, double cosPsi) {
    // C″ = c7·(−ψ″·sin ψ − ψ′²·cos ψ) with ψ″ = 2c13, the ψ″ part again rounded to single first.
    const float a = static_cast<float>(-2.0 * c[13] * c[7] * sinPsi);
    const double k = CosRate(c, t);
    return static_cast<float>(-k * c[7] * k * cosPsi + a);
}

double ExpOf(const CoefRow& c, double t) {
    // e^(c11·t) is found once and shared: E = c10·e, E′ = c11·E, E″ = c11²·E.
    return std::exp(c[11] * t);
}
float ExpValOf(const CoefRow& c, double e) {
    return static_cast<float>(c[10] * e);
}
float ExpD1Of(const CoefRow& c, double e) {
    // c11 is widened first so that the whole product is formed in double.
    return static_cast<float>(static_cast<double>(c[11]) * c[10] * e);
}
float ExpD2Of(const CoefRow& c, double e) {
    return static_cast<float>(Square(c[11]) * c[10] * e);
}

bool On(const Equations& eq, int16_t j, Factor f) {
    // Any non-zero switch counts as on, not only FlagOn.
    return eq.bFactorOn[j][f] != 0;
}

// Product of four factor results, always multiplied in the order P·S·C·E.
double Term(float p, float s, float c, float e) {
    // The singles are widened to double and multiplied left to right; rounding to single is left
    // to the caller.
    return static_cast<double>(p) * s * c * e;
}

// The single-precision accumulator: the first term starts it, each further term is added
// in double and the sum rounded again.
class Accumulator {
public:
    explicit Accumulator(double first)
        : sum_(static_cast<float>(first)) {}
    // The order of Add calls changes the result, because the sum is rounded to single after every
    // term.
    void Add(double term) { sum_ = static_cast<float>(term + sum_); }
    float Sum() const { return sum_; }

private:
    float sum_;
};

FactorSet OffFactors() {
    // Value 1 and derivatives 0: a switched-off factor leaves the product and the product rule's
    // terms as if it were absent.
    return FactorSet{{1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
}

// With WithD2 false the second derivatives keep the zeros of OffFactors.
template <bool WithD2> FactorSet Evaluate(const Equations& eq, const TimePowers& p, int16_t j) {
    const CoefRow& c = eq.Coef[j];
    // Both paths widen the same float t, and the single PolyVal builds its TimePowers from that
    // float too, so the cubic's powers agree.
    const double td = p.t;
    FactorSet f = OffFactors();
    if (On(eq, j, FactorPoly)) {
        f.val[FactorPoly] = PolyValOf(c, p);
        f.d1[FactorPoly] = PolyD1Of(c, td);
        if constexpr (WithD2) f.d2[FactorPoly] = PolyD2Of(c, td);
    }
    if (On(eq, j, FactorSin)) {
        const double phi = SinPhase(c, td);
        // sin and cos of the phase are computed once and serve the value and both derivatives.
        const double s = std::sin(phi);
        const double co = std::cos(phi);
        f.val[FactorSin] = SinValOf(c, s);
        f.d1[FactorSin] = SinD1Of(c, td, co);
        if constexpr (WithD2) f.d2[FactorSin] = SinD2Of(c, td, s, co);
    }
    if (On(eq, j, FactorCos)) {
        const double psi = CosPhase(c, td);
        const double s = std::sin(psi);
        const double co = std::cos(psi);
        f.val[FactorCos] = CosValOf(c, co);
        f.d1[FactorCos] = CosD1Of(c, td, s);
        if constexpr (WithD2) f.d2[FactorCos] = CosD2Of(c, td, s, co);
    }
    if (On(eq, j, FactorExp)) {
        const double e = ExpOf(c, td);
        f.val[FactorExp] = ExpValOf(c, e);
        f.d1[FactorExp] = ExpD1Of(c, e);
        if constexpr (WithD2) f.d2[FactorExp] = ExpD2Of(c, e);
    }
    return f;
}

} // namespace

void SetDefaultEquations(Equations& eq) {
    // Only these entries are written; any other coefficient or switch keeps what eq held, so a
    // freshly value-initialized Equations yields just the helix x = 2·cos 2t, y = 2·sin 2t, z =
    // 0.5·t (10 at t = 20).
    eq.Coef[0][7] = 2.0f;
    eq.Coef[0][8] = 2.0f;
    eq.bFactorOn[0][FactorCos] = FlagOn;

    eq.Coef[1][2] = 5.0f;
    eq.Coef[1][4] = 2.0f;
    eq.Coef[1][5] = 2.0f;
    eq.bFactorOn[1][FactorSin] = FlagOn;

    eq.Coef[2][2] = 0.5f;
    eq.Coef[2][6] = 1.0f;
    eq.bFactorOn[2][FactorPoly] = FlagOn;
}

float PolyVal(const Equations& eq, float t, int16_t j) {
    return On(eq, j, FactorPoly) ? PolyValOf(eq.Coef[j], TimePowers(t)) : 1.0f;
}
float PolyD1(const Equations& eq, float t, int16_t j) {
    return On(eq, j, FactorPoly) ? PolyD1Of(eq.Coef[j], t) : 0.0f;
}
float PolyD2(const Equations& eq, float t, int16_t j) {
    return On(eq, j, FactorPoly) ? PolyD2Of(eq.Coef[j], t) : 0.0f;
}
float SinVal(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, FactorSin)) return 1.0f;
    return SinValOf(eq.Coef[j], std::sin(SinPhase(eq.Coef[j], t)));
}
float SinD1(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, FactorSin)) return 0.0f;
    return SinD1Of(eq.Coef[j], t, std::cos(SinPhase(eq.Coef[j], t)));
}
float SinD2(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, FactorSin)) return 0.0f;
    const CoefRow& c = eq.Coef[j];
    return SinD2Of(c, t, std::sin(SinPhase(c, t)), std::cos(SinPhase(c, t)));
}
float CosVal(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, FactorCos)) return 1.0f;
    return CosValOf(eq.Coef[j], std::cos(CosPhase(eq.Coef[j], t)));
}
float CosD1(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, FactorCos)) return 0.0f;
    return CosD1Of(eq.Coef[j], t, std::sin(CosPhase(eq.Coef[j], t)));
}
float CosD2(const Equations& eq, float t, int16_t j) {
    if (!On(eq, j, FactorCos)) return 0.0f;
    const CoefRow& c = eq.Coef[j];
    return CosD2Of(c, t, std::sin(CosPhase(c, t)), std::cos(CosPhase(c, t)));
}
float ExpVal(const Equations& eq, float t, int16_t j) {
    return On(eq, j, FactorExp) ? ExpValOf(eq.Coef[j], ExpOf(eq.Coef[j], t)) : 1.0f;
}
float ExpD1(const Equations& eq, float t, int16_t j) {
    return On(eq, j, FactorExp) ? ExpD1Of(eq.Coef[j], ExpOf(eq.Coef[j], t)) : 0.0f;
}
float ExpD2(const Equations& eq, float t, int16_t j) {
    return On(eq, j, FactorExp) ? ExpD2Of(eq.Coef[j], ExpOf(eq.Coef[j], t)) : 0.0f;
}

float SampleTime(float t0, float t1, int i) {
    // Default span: i·TimeStep in double, rounded once; for i = 400 the single 0.05 times 400 is
    // just above 20 and rounds back to 20.
    if (t0 == 0.0f && t1 == TimeSpan) return static_cast<float>(i * static_cast<double>(TimeStep));
    // Each product is exact in double; the ends come out as they are.
    const double weighted = static_cast<double>(t0) * (SampleMax - i) + static_cast<double>(t1) * i;
    return static_cast<float>(weighted / SampleMax);
}

SpanFault CheckTimeSpan(double t0, double t1) {
    // Written negated so that a NaN end fails here rather than passing every check.
    if (!(t0 >= -TimeLimit && t1 <= TimeLimit)) return SpanFault::OutOfLimit;
    if (!(t0 < t1)) return SpanFault::NotIncreasing;
    const auto start = static_cast<float>(t0);
    const auto end = static_cast<float>(t1);
    float previous = start;
    // Every sample must be strictly later than the one before; for [1, 1.00001] the singles near 1
    // are about 1.2·10⁻⁷ apart, fewer than SampleCount fit, neighbours repeat and the span is
    // TooShort.
    for (int i = 1; i <= SampleMax; ++i) {
        const float t = SampleTime(start, end, i);
        if (!(previous < t)) return SpanFault::TooShort;
        previous = t;
    }
    return SpanFault::None;
}

bool TimeSpanValid(const Equations& eq) {
    return CheckTimeSpan(eq.TimeStart, eq.TimeEnd) == SpanFault::None;
}

bool AnyFactorOn(const Equations& eq, int16_t j) {
    for (int16_t f : eq.bFactorOn[j])
        if (f != 0) return true;
    return false;
}

TimePowers::TimePowers(float time)
    : t(time)
    , t2(Square(time))
    , t3(std::pow(static_cast<double>(time), 3)) {}

FactorSet EvalFactors(const Equations& eq, const TimePowers& t, int16_t j) {
    return Evaluate<true>(eq, t, j);
}
FactorSet EvalFactorsD1(const Equations& eq, const TimePowers& t, int16_t j) {
    // The same evaluation without the second derivatives, whose d2 stays zero.
    return Evaluate<false>(eq, t, j);
}

float ProductVal(const FactorSet& f) {
    return static_cast<float>(Term(f.val[0], f.val[1], f.val[2], f.val[3]));
}

float ProductD1(const FactorSet& f) {
    const auto& [p, s, c, e] = f.val;
    const auto& [p1, s1, c1, e1] = f.d1;
    // One term per factor, that factor replaced by its derivative, added in the order P, S, C, E.
    Accumulator acc(Term(p1, s, c, e));
    acc.Add(Term(p, s1, c, e));
    acc.Add(Term(p, s, c1, e));
    acc.Add(Term(p, s, c, e1));
    return acc.Sum();
}

float ProductD2(const FactorSet& f) {
    const auto& [p, s, c, e] = f.val;
    const auto& [p1, s1, c1, e1] = f.d1;
    const auto& [p2, s2, c2, e2] = f.d2;
    // Each first-derivative term differentiated by P, S, C, E in turn: mixed terms appear
    // twice and are added separately, never doubled, because the rounding differs.
    Accumulator acc(Term(p2, s, c, e));
    // The four groups of four come from P′SCE, PS′CE, PSC′E and PSCE′ in that order, so the Add
    // calls must not be regrouped or merged.
    acc.Add(Term(p1, s1, c, e));
    acc.Add(Term(p1, s, c1, e));
    acc.Add(Term(p1, s, c, e1));
    acc.Add(Term(p1, s1, c, e));
    acc.Add(Term(p, s2, c, e));
    acc.Add(Term(p, s1, c1, e));
    acc.Add(Term(p, s1, c, e1));
    acc.Add(Term(p1, s, c1, e));
    acc.Add(Term(p, s1, c1, e));
    acc.Add(Term(p, s, c2, e));
    acc.Add(Term(p, s, c1, e1));
    acc.Add(Term(p1, s, c, e1));
    acc.Add(Term(p, s1, c, e1));
    acc.Add(Term(p, s, c1, e1));
    acc.Add(Term(p, s, c, e2));
    return acc.Sum();
}

namespace {
FactorSet FromSingleFunctions(const Equations& eq, float t, int16_t j) {
    // Builds the set from the twelve single functions, each of which evaluates its phase or
    // exponential again on its own.
    return FactorSet{{PolyVal(eq, t, j), SinVal(eq, t, j), CosVal(eq, t, j), ExpVal(eq, t, j)},
                     {PolyD1(eq, t, j), SinD1(eq, t, j), CosD1(eq, t, j), ExpD1(eq, t, j)},
                     {PolyD2(eq, t, j), SinD2(eq, t, j), CosD2(eq, t, j), ExpD2(eq, t, j)}};
}
} // namespace

float CoordVal(const Equations& eq, float t, int16_t j) {
    // With every factor off ProductVal would give 1·1·1·1 = 1; this test is what makes such a
    // coordinate exactly 0.
    return AnyFactorOn(eq, j) ? ProductVal(FromSingleFunctions(eq, t, j)) : 0.0f;
}
float CoordD1(const Equations& eq, float t, int16_t j) {
    return AnyFactorOn(eq, j) ? ProductD1(FromSingleFunctions(eq, t, j)) : 0.0f;
}
float CoordD2(const Equations& eq, float t, int16_t j) {
    return AnyFactorOn(eq, j) ? ProductD2(FromSingleFunctions(eq, t, j)) : 0.0f;
}

} // namespace model
