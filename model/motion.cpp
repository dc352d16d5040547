// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/motion.h"

#include "model/arc_terms.h"
#include "model/expression.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace model {

namespace {

// ρ·cos θ and ρ·sin θ along both arcs of one radius. The arcs depend on ρ alone, and a
// steady motion comes back to the same few radii sample after sample.
//
// The backward arc steps θ by −δ from 0, and rounding to nearest is symmetric, so its
// angles are exactly the negated forward ones: the same ρ·cos θ and the negated ρ·sin θ,
// except at θ = 0, where both arcs have ρ·sin 0 = +0.
struct ArcTerms {
    float radius = 0.0f; // 0: empty
    bool finite = true;  // false when ρ is so small that the angles overflow
    // Singles, as the arc formula rounds them, held widened once for the three components.
    std::array<double, ArcPointCount> cos{};
    std::array<double, ArcPointCount> sinForward{};
    std::array<double, ArcPointCount> sinBackward{};
};

struct FrameScratch {
    std::array<ArcTerms, 4> arcs{};
    std::size_t nextArc = 0;
};

// The three coordinates as the samples evaluate them: each from its template or, when it has
// a text, from the expression read from it, evaluated at every sample time in one go before
// the samples are taken, which shares each pass over its nodes among many times.
class Coordinates {
public:
    explicit Coordinates(const Equations& eq)
        : eq_(eq) {
        for (int16_t j = 0; j < CoordCount; ++j)
            if (!eq.ExprText[j].empty()) expr_[j].emplace(eq.ExprText[j]);
    }

    // Also marks where an expression is discontinuous between two samples.
    void EvaluateExpressions(const ScalarTab& times, FlagTab& breakAfter) {
        std::array<double, SampleCount> now;
        for (int i = 0; i < SampleCount; ++i)
            now[i] = times[i];
        for (int16_t j = 0; j < CoordCount; ++j) {
            if (!expr_[j]) continue;
            jets_[j].resize(SampleCount);
            expr_[j]->EvaluateMany(now, jets_[j], breaks_);
            for (int i = 0; i < SampleCount; ++i)
                if (breaks_[i]) breakAfter[i] = FlagOn;
        }
    }

    // Position, velocity and acceleration of sample i; NaN where the expression has none.
    void Sample(MotionTables& tab, int i, const TimePowers& now) const {
        for (int16_t j = 0; j < CoordCount; ++j) {
            float& pos = tab.PosTab[j][i];
            float& vel = tab.VelTab[j][i];
            float& acc = tab.AccTab[j][i];
            if (expr_[j]) {
                const Jet& q = jets_[j][i];
                pos = static_cast<float>(q.value);
                vel = static_cast<float>(q.d1);
                acc = static_cast<float>(q.d2);
            } else if (AnyFactorOn(eq_, j)) {
                const FactorSet f = EvalFactors(eq_, now, j);
                pos = ProductVal(f);
                vel = ProductD1(f);
                acc = ProductD2(f);
            } else {
                pos = vel = acc = 0.0f;
            }
        }
    }

private:
    const Equations& eq_;
    std::array<std::optional<Expression>, CoordCount> expr_;
    std::array<std::vector<Jet>, CoordCount> jets_; // at the sample times
    std::array<bool, SampleCount> breaks_{};
};

bool Fits(double x) {
    return std::isfinite(static_cast<float>(x));
}

float Magnitude(float x, float y, float z) {
    return static_cast<float>(std::sqrt((std::pow(x, 2) + std::pow(y, 2)) + std::pow(z, 2)));
}

template <typename Tab> void Clear(Tab& tab) {
    tab = Tab{};
}

// Everything a sample's frame writes except the arcs, which are kept across runs.
void ClearFrameSample(MotionTables& tab, int i) {
    for (int j = 0; j < 3; ++j) {
        tab.TangentTab[j][i] = tab.NormalTab[j][i] = tab.BinormalTab[j][i] = 0.0f;
        tab.AccTanTab[j][i] = tab.AccNormTab[j][i] = tab.CentreTab[j][i] = 0.0f;
    }
    tab.RadiusTab[i] = 0.0f;
}

// A sample computed from nothing: no value of it may be used.
void MarkUnusable(MotionTables& tab, int i) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (int j = 0; j < 3; ++j)
        tab.PosTab[j][i] = tab.VelTab[j][i] = tab.AccTab[j][i] = nan;
    tab.SpeedTab[i] = tab.AccMagTab[i] = nan;
    tab.bOutOfRangeTab[i] = FlagOn;
}

bool Finite(int i, std::initializer_list<const ScalarTab*> scalars,
            std::initializer_list<const VectorTab*> vectors) {
    bool ok = true;
    for (const ScalarTab* s : scalars)
        ok = ok && std::isfinite((*s)[i]);
    for (const VectorTab* v : vectors)
        for (int j = 0; j < 3; ++j)
            ok = ok && std::isfinite((*v)[j][i]);
    return ok;
}

bool MotionFinite(const MotionTables& tab, int i) {
    return Finite(i, {&tab.SpeedTab, &tab.AccMagTab}, {&tab.PosTab, &tab.VelTab, &tab.AccTab});
}

bool FrameFinite(const MotionTables& tab, int i) {
    return Finite(i, {&tab.RadiusTab},
                  {&tab.TangentTab, &tab.NormalTab, &tab.BinormalTab, &tab.AccTanTab,
                   &tab.AccNormTab, &tab.CentreTab});
}

const ArcTerms& PrepareArc(FrameScratch& scratch, float rho) {
    for (const ArcTerms& terms : scratch.arcs)
        if (terms.radius == rho) return terms;
    ArcTerms& terms = scratch.arcs[scratch.nextArc];
    scratch.nextArc = (scratch.nextArc + 1) % scratch.arcs.size();
    const float delta = static_cast<float>(ArcStep / rho);
    terms.radius = rho;
    if (!std::isfinite(delta)) { // ρ so small that no angle fits a single
        terms.finite = false;
        return terms;
    }
    terms.cos[0] = rho; // θ = 0
    terms.sinForward[0] = terms.sinBackward[0] = 0.0;
    float theta = delta;
    arc::AngleWalk walk(theta);
    for (int k = 1; k <= ArcPointMax; ++k) {
        terms.cos[k] = arc::Term(rho, theta, walk.Cos(), false);
        terms.sinForward[k] = arc::Term(rho, theta, walk.Sin(), true);
        terms.sinBackward[k] = -terms.sinForward[k];
        const float next = static_cast<float>(static_cast<double>(theta) + delta);
        if (k < ArcPointMax) walk.Turn(static_cast<double>(next) - theta); // exact
        theta = next;
    }
    terms.finite = true;
    for (int k = 0; k <= ArcPointMax; ++k)
        terms.finite =
            terms.finite && std::isfinite(terms.cos[k]) && std::isfinite(terms.sinForward[k]);
    return terms;
}

// Fills one sample's two arcs; false, with nothing stored, when a point would not fit a
// single. Points lie within 2ρ of the centre, so the check is needed only near the limit.
bool WriteArcs(MotionTables& tab, const ArcTerms& terms, int i, const float (&tau)[3],
               const float (&n)[3]) {
    if (!terms.finite) return false;
    bool nearLimit = false;
    for (int j = 0; j < 3; ++j)
        nearLimit = nearLimit || !Fits(std::abs(tab.CentreTab[j][i]) + 2.0 * terms.radius);
    ArcSample nearLimitArcs;
    ArcSample& arcs = nearLimit ? nearLimitArcs : tab.ArcTab[i];
    bool ok = true;
    for (int j = 0; j < 3; ++j) {
        const double nj = n[j];
        const double tj = tau[j];
        const double sj = tab.CentreTab[j][i];
        auto& forward = arcs[0][j];
        auto& backward = arcs[1][j];
        for (int k = 0; k <= ArcPointMax; ++k) {
            const double normal = -nj * terms.cos[k];
            forward[k] = static_cast<float>(normal + tj * terms.sinForward[k] + sj);
            backward[k] = static_cast<float>(normal + tj * terms.sinBackward[k] + sj);
            if (nearLimit) ok = ok && std::isfinite(forward[k]) && std::isfinite(backward[k]);
        }
    }
    if (nearLimit && ok) tab.ArcTab[i] = nearLimitArcs;
    return ok;
}

struct Vec {
    double x, y, z;
};

Vec Cross(const Vec& p, const Vec& q) {
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

double Dot(const Vec& p, const Vec& q) {
    return (p.x * q.x + p.y * q.y) + p.z * q.z;
}

Vec Stored(const VectorTab& tab, int i) {
    return {tab[0][i], tab[1][i], tab[2][i]};
}

// Where the speed is zero the direction of motion is not defined, and nothing that follows
// from it has a value.
void MarkNoDirection(MotionTables& tab, int i) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (int j = 0; j < 3; ++j)
        tab.TangentTab[j][i] = tab.NormalTab[j][i] = tab.BinormalTab[j][i] = tab.AccTanTab[j][i] =
            tab.AccNormTab[j][i] = nan;
    tab.RadiusTab[i] = 0.0f;
}

// The frame from the velocity and acceleration of the sample itself: n lies along
// (v × a) × v and a_n = |v × a| / |v|, both exact up to the rounding of the stored singles,
// where a difference of the tangent over a time step would drown in that rounding.
void ComputeFrame(MotionTables& tab, int i, FrameScratch& scratch) {
    const float speed = tab.SpeedTab[i];
    if (!(speed > 0.0f)) {
        MarkNoDirection(tab, i);
        return;
    }

    const Vec v = Stored(tab.VelTab, i);
    const Vec a = Stored(tab.AccTab, i);
    float tau[3];
    for (int16_t j = 0; j < 3; ++j) {
        tau[j] = static_cast<float>(static_cast<double>(tab.VelTab[j][i]) / speed);
        tab.TangentTab[j][i] = tau[j];
    }

    // Products of singles are exact in double, so a straight motion gives v × a = 0 exactly
    // and has no normal.
    const Vec c = Cross(v, a);
    const double cc = Dot(c, c);
    const double vv = Dot(v, v);
    float n[3] = {0.0f, 0.0f, 0.0f};
    double an = 0.0;
    if (cc > 0.0) {
        const Vec m = Cross(c, v);
        const double length = std::sqrt(Dot(m, m));
        n[0] = static_cast<float>(m.x / length);
        n[1] = static_cast<float>(m.y / length);
        n[2] = static_cast<float>(m.z / length);
        an = std::sqrt(cc / vv);
    }
    for (int j = 0; j < 3; ++j)
        tab.NormalTab[j][i] = n[j];

    tab.BinormalTab[0][i] =
        static_cast<float>(static_cast<double>(tau[1]) * n[2] - static_cast<double>(tau[2]) * n[1]);
    tab.BinormalTab[1][i] =
        static_cast<float>(static_cast<double>(tau[2]) * n[0] - static_cast<double>(tau[0]) * n[2]);
    tab.BinormalTab[2][i] =
        static_cast<float>(static_cast<double>(tau[0]) * n[1] - static_cast<double>(tau[1]) * n[0]);

    const float at = static_cast<float>((a.x * tau[0] + a.y * tau[1]) + a.z * tau[2]);
    const auto anStored = static_cast<float>(an);
    for (int j = 0; j < 3; ++j) {
        tab.AccTanTab[j][i] = static_cast<float>(static_cast<double>(tau[j]) * at);
        tab.AccNormTab[j][i] = static_cast<float>(static_cast<double>(n[j]) * anStored);
    }

    tab.RadiusTab[i] = -1.0f;
    if (!(anStored > 0.0f)) return;
    // A radius, a centre or an arc that does not fit a single counts as no curvature.
    const auto rho = static_cast<float>(vv / an);
    if (!std::isfinite(rho)) return;
    float centre[3];
    for (int j = 0; j < 3; ++j) {
        centre[j] = static_cast<float>(static_cast<double>(tab.PosTab[j][i]) +
                                       static_cast<double>(n[j]) * rho);
        if (!std::isfinite(centre[j])) return;
    }
    tab.RadiusTab[i] = rho;
    for (int j = 0; j < 3; ++j)
        tab.CentreTab[j][i] = centre[j];

    if (rho > 0.0f && !WriteArcs(tab, PrepareArc(scratch, rho), i, tau, n)) {
        tab.RadiusTab[i] = -1.0f;
        for (int j = 0; j < 3; ++j)
            tab.CentreTab[j][i] = 0.0f;
    }
}

} // namespace

float SampleTimeStep(const Equations& eq) {
    return static_cast<float>((static_cast<double>(eq.TimeEnd) - eq.TimeStart) / SampleMax);
}

std::unique_ptr<MotionTables> AllocateMotionTables() {
    return std::make_unique<MotionTables>();
}

void ComputeMotion(const Equations& eq, MotionTables& tab) {
    FrameScratch scratch;
    Clear(tab.TangentTab);
    Clear(tab.BinormalTab);
    Clear(tab.NormalTab);
    Clear(tab.RadiusTab);
    Clear(tab.CentreTab);
    Clear(tab.AccTanTab);
    Clear(tab.AccNormTab);
    Clear(tab.bOutOfRangeTab);
    Clear(tab.bBreakAfterTab);

    const bool valid = TimeSpanValid(eq);
    const float start = valid ? eq.TimeStart : 0.0f;
    const float end = valid ? eq.TimeEnd : TimeSpan;
    for (int i = 0; i <= SampleMax; ++i)
        tab.TimeTab[i] = SampleTime(start, end, i);
    Coordinates coords(eq);
    if (valid) coords.EvaluateExpressions(tab.TimeTab, tab.bBreakAfterTab);
    for (int i = 0; i <= SampleMax; ++i) {
        if (!valid) {
            MarkUnusable(tab, i);
            continue;
        }
        coords.Sample(tab, i, TimePowers(tab.TimeTab[i]));
        tab.SpeedTab[i] = Magnitude(tab.VelTab[0][i], tab.VelTab[1][i], tab.VelTab[2][i]);
        tab.AccMagTab[i] = Magnitude(tab.AccTab[0][i], tab.AccTab[1][i], tab.AccTab[2][i]);

        if (!MotionFinite(tab, i)) {
            tab.bOutOfRangeTab[i] = FlagOn;
            continue;
        }
        ComputeFrame(tab, i, scratch);
        if (tab.SpeedTab[i] > 0.0f && !FrameFinite(tab, i)) {
            tab.bOutOfRangeTab[i] = FlagOn;
            ClearFrameSample(tab, i);
        }
    }
}

std::array<bool, CoordCount> CoordinatesWithoutValue(const Equations& eq) {
    std::array<bool, CoordCount> none{};
    if (!TimeSpanValid(eq)) return none;
    std::array<double, SampleCount> times;
    for (int i = 0; i < SampleCount; ++i)
        times[i] = SampleTime(eq.TimeStart, eq.TimeEnd, i);
    std::vector<Jet> jets(SampleCount);
    for (int16_t j = 0; j < CoordCount; ++j) {
        if (eq.ExprText[j].empty()) continue;
        Expression expression(eq.ExprText[j]);
        if (!expression.Valid()) continue;
        expression.EvaluateMany(times, jets);
        none[j] = std::none_of(jets.begin(), jets.end(),
                               [](const Jet& q) { return std::isfinite(q.value); });
    }
    return none;
}

} // namespace model
