// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "equation_cases.h"
#include "exact_kinematics.h"
#include "reference_motion.h"
#include "table_cells.h"

#include "model/motion.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using model::Equations;
using model::MotionTables;
using model::SampleMax;
using Tables = std::unique_ptr<MotionTables>;

using cells::Computed;

Tables ReferenceComputed(const Equations& eq) {
    Tables tab = model::AllocateMotionTables();
    reference::ComputeMotion(eq, *tab);
    return tab;
}

Tables Copy(const MotionTables& tab) {
    return std::make_unique<MotionTables>(tab);
}

exact::Vec3 Column(const model::VectorTab& tab, int i) {
    return {tab[0][i], tab[1][i], tab[2][i]};
}

exact::Vec3 ArcPoint(const MotionTables& tab, int arc, int k, int i) {
    return {tab.Arc(arc, 0, k, i), tab.Arc(arc, 1, k, i), tab.Arc(arc, 2, k, i)};
}

double Distance(const exact::Vec3& a, const exact::Vec3& b) {
    return exact::Norm({a[0] - b[0], a[1] - b[1], a[2] - b[2]});
}

bool AnyMarked(const MotionTables& tab) {
    for (int16_t flag : tab.bOutOfRangeTab)
        if (flag != 0) return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// Sample grid and kinematics

TEST(MotionTables, AreAllocatedFilledWithZeros) {
    const Tables tab = model::AllocateMotionTables();
    for (int i = 0; i <= SampleMax; ++i) {
        ASSERT_TRUE(cells::AllZero(*tab, i, cells::All));
        ASSERT_EQ(tab->bOutOfRangeTab[i], 0);
    }
}

TEST(MotionTables, SampleTimesAreTheIndexTimesTheSingleStep) {
    const struct {
        int sample;
        float time;
    } times[] = {{0, 0.0f}, {1, 0.05f}, {20, 1.0f}, {200, 10.0f}, {400, 20.0f}};
    const Tables tab = Computed(cases::Helix());
    for (const auto& c : times)
        EXPECT_EQ(tab->TimeTab[c.sample], c.time) << c.sample;
}

TEST(HelixMotion, StartsWhereTheEquationsStart) {
    const Tables tab = Computed(cases::Helix());
    const float r[3] = {2.0f, 0.0f, 0.0f}, v[3] = {0.0f, 4.0f, 0.5f}, a[3] = {-8.0f, 0.0f, 0.0f};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(tab->PosTab[j][0], r[j]) << j;
        EXPECT_EQ(tab->VelTab[j][0], v[j]) << j;
        EXPECT_EQ(tab->AccTab[j][0], a[j]) << j;
    }
}

TEST(HelixMotion, KeepsItsSpeedAndAccelerationAtEverySample) {
    const Tables tab = Computed(cases::Helix());
    for (int i = 0; i <= SampleMax; ++i) {
        EXPECT_FLOAT_EQ(tab->SpeedTab[i], std::sqrt(16.25f)) << i;
        EXPECT_FLOAT_EQ(tab->AccMagTab[i], 8.0f) << i;
    }
}

TEST(HelixMotion, EndsAfterTwentySeconds) {
    const Tables tab = Computed(cases::Helix());
    EXPECT_NEAR(tab->PosTab[0][400], -1.3339, 5e-5);
    EXPECT_NEAR(tab->PosTab[1][400], 1.4902, 5e-5);
    EXPECT_EQ(tab->PosTab[2][400], 10.0f);
}

TEST(MotionTables, AllFactorsOffGiveRestWithoutAFrameAndKeepTheArcs) {
    const Tables tab = Computed(cases::Helix());
    const Tables before = Copy(*tab);
    model::ComputeMotion(cases::AllOff(), *tab);
    for (int i = 0; i <= SampleMax; ++i) {
        ASSERT_TRUE(cells::AllZero(*tab, i, cells::Kinematics)) << i;
        ASSERT_TRUE(cells::NoDirection(*tab, i)) << i; // at rest: radius 0, not −1
        ASSERT_TRUE(cells::SameBits(*tab, *before, i, cells::Time | cells::Arcs));
    }
}

// A run writes every cell of every table but ArcTab, whatever the tables held; ArcTab
// changes only where the new run has a positive radius.
struct Earlier {
    const char* name;
    void (*prepare)(MotionTables&);
};
void PrintTo(const Earlier& e, std::ostream* out) {
    *out << e.name;
}

const Earlier EarlierStates[] = {
    {"Garbage",
     [](MotionTables& tab) {
         std::memset(static_cast<void*>(&tab), 0x5a, sizeof tab); // a finite float pattern
     }},
    {"Helix", [](MotionTables& tab) { model::ComputeMotion(cases::Helix(), tab); }},
    {"EveryFactorOn",
     [](MotionTables& tab) { model::ComputeMotion(cases::EveryFactorOn(1), tab); }},
};

const cases::Named LaterEquations[] = {
    {"Helix", cases::Helix()},
    {"EveryFactorOn", cases::EveryFactorOn(0)},
    {"Accelerated", cases::StraightAlongX(1.0f, 0.0f)},
    {"AllOff", cases::AllOff()},
};

class SecondRun : public testing::TestWithParam<std::tuple<Earlier, cases::Named>> {};

TEST_P(SecondRun, ReplacesEveryCellButTheArcsOfSamplesWithoutCurvature) {
    const auto& [earlier, later] = GetParam();
    Tables tab = model::AllocateMotionTables();
    earlier.prepare(*tab);
    const Tables before = Copy(*tab);
    model::ComputeMotion(later.eq, *tab);
    const Tables fresh = Computed(later.eq);

    EXPECT_TRUE(cells::SameBits(*tab, *fresh, cells::AllButArcs));
    EXPECT_EQ(tab->bOutOfRangeTab, fresh->bOutOfRangeTab);
    for (int i = 0; i <= SampleMax; ++i) {
        const MotionTables& arcs = fresh->RadiusTab[i] > 0.0f ? *fresh : *before;
        ASSERT_TRUE(cells::SameBits(*tab, arcs, i, cells::Arcs));
    }
}

INSTANTIATE_TEST_SUITE_P(, SecondRun,
                         testing::Combine(testing::ValuesIn(EarlierStates),
                                          testing::ValuesIn(LaterEquations)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "Then" +
                                    std::get<1>(test.param).name;
                         });

// ---------------------------------------------------------------------------------------
// Moving frame

TEST(HelixFrame, FirstSampleHasTheExactNormalAndRadius) {
    const Tables tab = Computed(cases::Helix());
    const MotionTables& t = *tab;
    // v = (0, 4, 0.5) and a = (−8, 0, 0) are exact singles, and so is everything that follows
    // from them here: n points straight at the axis and ρ = 16.25/8.
    const struct {
        const char* name;
        float got;
        float want;
    } exact[] = {
        {"n x", t.NormalTab[0][0], -1.0f},    {"n y", t.NormalTab[1][0], 0.0f},
        {"n z", t.NormalTab[2][0], 0.0f},     {"ni x", t.BinormalTab[0][0], 0.0f},
        {"rho", t.RadiusTab[0], 2.03125f},    {"S x", t.CentreTab[0][0], -0.03125f},
        {"S y", t.CentreTab[1][0], 0.0f},     {"S z", t.CentreTab[2][0], 0.0f},
        {"a_n x", t.AccNormTab[0][0], -8.0f},
    };
    for (const auto& v : exact)
        EXPECT_EQ(v.got, v.want) << v.name;
    // The scalar accelerations come back from their vectors along the unit τ and n.
    const double at = exact::Dot(Column(t.AccTanTab, 0), Column(t.TangentTab, 0));
    const double an = exact::Dot(Column(t.AccNormTab, 0), Column(t.NormalTab, 0));
    const struct {
        const char* name;
        float got;
        double want;
        double tolerance; // half a unit of the last digit given
    } values[] = {
        {"tau x", t.TangentTab[0][0], 0.0, 5e-6},
        {"tau y", t.TangentTab[1][0], 0.99228, 5e-6},
        {"tau z", t.TangentTab[2][0], 0.12403, 5e-6},
        {"ni y", t.BinormalTab[1][0], -0.12403, 5e-6},
        {"ni z", t.BinormalTab[2][0], 0.99228, 5e-6},
        {"a_t", static_cast<float>(at), 0.0, 5e-5},
        {"a_n", static_cast<float>(an), 8.0, 5e-7},
        {"arc 0 point 0 x", t.Arc(0, 0, 0, 0), 2.0, 5e-5},
        {"arc 0 point 0 y", t.Arc(0, 1, 0, 0), 0.0, 5e-5},
        {"arc 0 point 0 z", t.Arc(0, 2, 0, 0), 0.0, 5e-5},
        {"arc 0 point 100 x", t.Arc(0, 0, 100, 0), -0.8193, 5e-5},
        {"arc 0 point 100 y", t.Arc(0, 1, 100, 0), 1.8577, 5e-5},
        {"arc 0 point 100 z", t.Arc(0, 2, 100, 0), 0.2322, 5e-5},
    };
    for (const auto& v : values)
        EXPECT_NEAR(v.got, v.want, v.tolerance) << v.name;
}

TEST(HelixFrame, ArcsStepAlongTheOsculatingCircleBothWays) {
    // Point k of the forward arc is S − ρ·cos(kδ)·n + ρ·sin(kδ)·τ and the backward arc the
    // mirror image across the normal, with δ = 0.04/ρ ≈ 0.019692 at the first sample.
    const Tables tab = Computed(cases::Helix());
    const int i = 0;
    const double rho = tab->RadiusTab[i];
    const double delta = static_cast<float>(0.04 / rho);
    EXPECT_NEAR(delta, 0.019692, 5e-7);
    const exact::Vec3 s = Column(tab->CentreTab, i), n = Column(tab->NormalTab, i),
                      tau = Column(tab->TangentTab, i);
    for (int k = 0; k <= model::ArcPointMax; ++k) {
        const double c = rho * std::cos(k * delta), sn = rho * std::sin(k * delta);
        for (int arc = 0; arc < 2; ++arc) {
            const double side = arc == 0 ? 1.0 : -1.0;
            const exact::Vec3 want = {s[0] - c * n[0] + side * sn * tau[0],
                                      s[1] - c * n[1] + side * sn * tau[1],
                                      s[2] - c * n[2] + side * sn * tau[2]};
            ASSERT_LT(Distance(ArcPoint(*tab, arc, k, i), want), 2e-6) << arc << ' ' << k;
        }
    }
    EXPECT_NEAR(Distance(ArcPoint(*tab, 0, 1, i), ArcPoint(*tab, 0, 0, i)),
                2 * rho * std::sin(delta / 2), 1e-6);
}

// Straight motion along x: no normal, no curvature; the arcs of an earlier run stay.
struct StraightCase {
    const char* name;
    float c1, c2;
    float accTan;      // tangential acceleration along x
    bool restsAtStart; // speed 0 at sample 0
};
void PrintTo(const StraightCase& c, std::ostream* out) {
    *out << c.name;
}

class StraightMotion : public testing::TestWithParam<StraightCase> {};

TEST_P(StraightMotion, HasATangentButNoNormalAndNoCurvature) {
    const StraightCase& c = GetParam();
    const Tables tab = Computed(cases::Helix());
    const Tables before = Copy(*tab);
    model::ComputeMotion(cases::StraightAlongX(c.c1, c.c2), *tab);
    for (int i = 0; i <= SampleMax; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(cells::SameBits(*tab, *before, i, cells::Arcs));
        if (i == 0 && c.restsAtStart) {
            ASSERT_TRUE(cells::NoDirection(*tab, i));
            continue;
        }
        ASSERT_EQ(tab->TangentTab[0][i], 1.0f);
        ASSERT_EQ(tab->AccTanTab[0][i], c.accTan);
        ASSERT_EQ(tab->RadiusTab[i], -1.0f);
        ASSERT_TRUE(cells::AllZero(
            *tab, i, cells::Normal | cells::Binormal | cells::AccNorm | cells::Centre));
        for (int j : {1, 2}) {
            ASSERT_EQ(tab->TangentTab[j][i], 0.0f);
            ASSERT_EQ(tab->AccTanTab[j][i], 0.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StraightMotion,
                         testing::Values(StraightCase{"Uniform", 0.0f, 1.0f, 0.0f, false},
                                         StraightCase{"UniformlyAccelerated", 1.0f, 0.0f, 2.0f,
                                                      true}),
                         [](const auto& test) { return test.param.name; });

TEST(OsculatingArcs, KeepTheLastPositiveRadiusArcsThroughLaterRuns) {
    const Tables tab = Computed(cases::Helix());
    const Tables helix = Copy(*tab);
    for (const Equations& eq : {cases::StraightAlongX(0.0f, 1.0f), cases::AllOff()}) {
        model::ComputeMotion(eq, *tab);
        for (int i = 0; i <= SampleMax; ++i) {
            ASSERT_LE(tab->RadiusTab[i], 0.0f);
            ASSERT_TRUE(cells::SameBits(*tab, *helix, i, cells::Arcs)) << i;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Exactness and geometry

class MotionOnOrdinaryInput : public testing::TestWithParam<cases::Named> {};

TEST_P(MotionOnOrdinaryInput, EveryCellMatchesTheReferenceBitForBit) {
    const Equations& eq = GetParam().eq;
    const Tables got = Computed(eq);
    ASSERT_FALSE(AnyMarked(*got));
    EXPECT_TRUE(cells::SameBits(*got, *ReferenceComputed(eq), cells::All));
}

INSTANTIATE_TEST_SUITE_P(, MotionOnOrdinaryInput, testing::ValuesIn(cases::Ordinary()),
                         [](const auto& test) { return test.param.name; });

std::vector<cases::Named> GenericEquations() {
    std::vector<cases::Named> table;
    table.reserve(3 + 2);
    for (int v = 0; v < 3; ++v)
        table.push_back({"EveryFactorOn" + std::to_string(v), cases::EveryFactorOn(v)});
    cases::RandomEquations random(77u);
    for (int k = 0; k < 2; ++k)
        table.push_back({"Random" + std::to_string(k), random.Next({2.0f, 0.1f, false})});
    return table;
}

class FrameGeometry : public testing::TestWithParam<cases::Named> {};

// The frame follows from the stored v and a alone, so its error is theirs: with δv and δa
// the rounding of the singles, v × a is off by about |δv|·|a| + |v|·|δa|, and n, ν, a_n
// and ρ by that relative to |v × a| plus δv relative to |v|; the tolerances take twice
// that, plus a few units of the last place of the singles written.
TEST_P(FrameGeometry, AgreesWithTheCurvatureOfTheExactMotion) {
    const Equations& eq = GetParam().eq;
    const Tables tab = Computed(eq);
    constexpr double u = 0x1p-24;
    int checked = 0;
    for (int i = 0; i <= SampleMax; ++i) {
        if (!(tab->RadiusTab[i] > 0.0f)) continue;
        ++checked;
        const double t = tab->TimeTab[i];
        const exact::Kinematics k = exact::At(eq, t);
        const exact::Vec3 vxa = exact::Cross(k.v, k.a);
        const double speed = exact::Norm(k.v), turn = exact::Norm(vxa);
        const double rho = std::pow(speed, 3) / turn;

        double dv = 0, da = 0; // rounding of the single velocity and acceleration
        for (int j = 0; j < 3; ++j) {
            const auto bound = exact::CoordinateBound(eq, t, j);
            dv += 32 * u * bound[1];
            da += 32 * u * bound[2];
        }
        const double relative = (dv * exact::Norm(k.a) + speed * da) / turn + dv / speed;
        const double tangentError = 2 * u + dv / speed;
        const double tolerance = 2 * relative + 8 * u;

        const exact::Vec3 tau = Column(tab->TangentTab, i), n = Column(tab->NormalTab, i),
                          nu = Column(tab->BinormalTab, i);
        SCOPED_TRACE(testing::Message() << "sample " << i);
        EXPECT_NEAR(tab->RadiusTab[i], rho, rho * (2 * tolerance));
        EXPECT_NEAR(exact::Norm(Column(tab->AccNormTab, i)), turn / speed,
                    turn / speed * tolerance);
        EXPECT_LT(Distance(tau, exact::Unit(k.v)), tangentError);
        EXPECT_LT(Distance(n, exact::Unit(exact::Cross(vxa, k.v))), tolerance);
        EXPECT_LT(Distance(nu, exact::Unit(vxa)), tolerance + tangentError);
        // Orthonormal and right-handed within the same bounds.
        EXPECT_NEAR(exact::Norm(tau), 1.0, tangentError);
        EXPECT_NEAR(exact::Norm(n), 1.0, 4 * u);
        EXPECT_NEAR(exact::Dot(tau, n), 0.0, tolerance + tangentError);
        EXPECT_NEAR(exact::Dot(exact::Cross(tau, n), nu), 1.0, tolerance + tangentError);
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(checked, SampleMax / 2);
}

INSTANTIATE_TEST_SUITE_P(, FrameGeometry, testing::ValuesIn(GenericEquations()),
                         [](const auto& test) { return test.param.name; });
// The frame from expressions.
INSTANTIATE_TEST_SUITE_P(Expressions, FrameGeometry,
                         testing::ValuesIn(cases::AsExpressions(GenericEquations())),
                         [](const auto& test) { return test.param.name; });

// ---------------------------------------------------------------------------------------
// The frame where a difference of the tangent went wrong

Equations FreeForm(const char* x, const char* y, const char* z, float t0 = 0.0f,
                   float t1 = model::TimeSpan) {
    Equations eq = cases::Helix();
    eq.ExprText = {x, y, z};
    eq.TimeStart = t0;
    eq.TimeEnd = t1;
    return eq;
}

int SampleAt(const MotionTables& tab, float t) {
    for (int i = 0; i <= SampleMax; ++i)
        if (tab.TimeTab[i] == t) return i;
    ADD_FAILURE() << "no sample at " << t;
    return 0;
}

float NormalAcceleration(const MotionTables& tab, int i) {
    return static_cast<float>(exact::Norm(Column(tab.AccNormTab, i)));
}

// a_n = |v × a| / |v| of the exact motion, at a few times, where the tangent turns slowly
// against the speed or the motion ends in a long straight stretch.
struct NormalCase {
    const char* name;
    Equations eq;
    std::vector<float> times;
    double (*exactAn)(double t);
};
void PrintTo(const NormalCase& c, std::ostream* out) {
    *out << c.name;
}

const NormalCase NormalCases[] = {
    // v = (e^t, 0, sin t), a = (e^t, 0, cos t)
    {"ExponentialAndCosine",
     FreeForm("exp(t)", "0", "1 - cos(t)"),
     {5.0f, 10.0f, 20.0f},
     [](double t) {
         return std::exp(t) * std::abs(std::sin(t) - std::cos(t)) /
                std::hypot(std::exp(t), std::sin(t));
     }},
    // v = (3t², 1), a = (6t, 0)
    {"CubicAgainstLine",
     FreeForm("t^3", "t", "0"),
     {1.0f, 10.0f, 20.0f},
     [](double t) { return 6 * t / std::hypot(3 * t * t, 1.0); }},
};

class NormalAccelerationExact : public testing::TestWithParam<NormalCase> {};

TEST_P(NormalAccelerationExact, IsTheTurnOfTheVelocityOverTheSpeed) {
    const NormalCase& c = GetParam();
    const Tables tab = Computed(c.eq);
    ASSERT_TRUE(cells::Usable(*tab));
    for (const float t : c.times) {
        const int i = SampleAt(*tab, t);
        const double want = c.exactAn(t);
        EXPECT_NEAR(NormalAcceleration(*tab, i), want, 1e-5 * want) << "t = " << t;
    }
    // A curved path has a radius at every sample where it turns at all.
    for (int i = 0; i <= SampleMax; ++i)
        if (c.exactAn(tab->TimeTab[i]) > 1e-3) {
            ASSERT_GT(tab->RadiusTab[i], 0.0f) << i;
        }
}

INSTANTIATE_TEST_SUITE_P(, NormalAccelerationExact, testing::ValuesIn(NormalCases),
                         [](const auto& test) { return test.param.name; });

// Straight paths, whatever their speed does: no normal and no curvature anywhere, and no
// direction where they stop.
TEST(StraightPath, HasNoCurvatureAnywhere) {
    const Equations straight[] = {
        FreeForm("cos(8t)", "0", "0"),
        FreeForm("sin(3t)", "2 sin(3t)", "0"),
        cases::StraightAlongX(1.0f, -3.0f),
    };
    for (const Equations& eq : straight) {
        SCOPED_TRACE(eq.ExprText[0]);
        const Tables tab = Computed(eq);
        ASSERT_TRUE(cells::Usable(*tab));
        for (int i = 0; i <= SampleMax; ++i) {
            ASSERT_LE(tab->RadiusTab[i], 0.0f) << i;
            if (tab->SpeedTab[i] > 0.0f)
                ASSERT_TRUE(cells::AllZero(*tab, i, cells::Normal | cells::AccNorm)) << i;
            else
                ASSERT_TRUE(cells::NoDirection(*tab, i)) << i;
        }
    }
}

// The cycloid over −2π…2π stops at t = 0, a sample of the grid, and passes ±2π within a
// rounding of single: a_t and a_n split a into its parts there, and ρ = 4|sin(t/2)| is the
// same on both sides of every cusp.
TEST(Cycloid, CuspsHaveNoDirectionOrAFrameThatSplitsTheAcceleration) {
    const float pi2 = 2 * std::numbers::pi_v<float>;
    const Tables tab = Computed(FreeForm("t - sin(t)", "1 - cos(t)", "0", -pi2, pi2));
    ASSERT_TRUE(cells::Usable(*tab));
    EXPECT_EQ(tab->TimeTab[200], 0.0f);
    EXPECT_TRUE(cells::NoDirection(*tab, 200));
    for (int i : {0, 400}) {
        const double at = exact::Dot(Column(tab->AccTanTab, i), Column(tab->TangentTab, i));
        const double an = NormalAcceleration(*tab, i);
        EXPECT_NEAR(at * at + an * an, std::pow(tab->AccMagTab[i], 2), 1e-6) << i;
        EXPECT_LT(an, 1e-6) << i;
        EXPECT_LT(tab->RadiusTab[i], 1e-5) << i;
    }
    for (int i = 1; i < 200; ++i) {
        const double want = 4 * std::abs(std::sin(tab->TimeTab[i] / 2.0));
        ASSERT_NEAR(tab->RadiusTab[i], want, 1e-5 * want + 1e-12) << i;
        ASSERT_EQ(tab->RadiusTab[i], tab->RadiusTab[400 - i]) << i;
    }
}

// ---------------------------------------------------------------------------------------
// The time grid

TEST(TimeSpan, IsCheckedAsTypedAndAsKept) {
    using model::SpanFault;
    const struct {
        double t0, t1;
        SpanFault want;
    } spans[] = {
        {0, 20, SpanFault::None},
        {-1000, 1000, SpanFault::None},
        {0, 1e-3, SpanFault::None},
        {-1000.5, 0, SpanFault::OutOfLimit},
        {0, 1000.001, SpanFault::OutOfLimit},
        {1, 1, SpanFault::NotIncreasing},
        {2, 1, SpanFault::NotIncreasing},
        {0, 1e-45, SpanFault::TooShort},     // 401 rows at t = 0 otherwise
        {999.99, 1000, SpanFault::TooShort}, // only 165 distinct singles
        {0, 1e-300, SpanFault::TooShort},    // rounds to [0, 0], yet t0 < t1 as typed
    };
    for (const auto& c : spans)
        EXPECT_EQ(model::CheckTimeSpan(c.t0, c.t1), c.want) << c.t0 << " .. " << c.t1;
}

// Sampled at 0 exactly, 1/t and sqrt(t) have no value there, where a grid that drifted
// past 0 showed a spike and a speed of a thousand m/s.
TEST(TimeGrid, SymmetricSpanSamplesTheMiddleExactly) {
    const struct {
        const char* x;
        double (*speed)(double t);
    } cases[] = {
        {"1/t", [](double t) { return 1 / (t * t); }},
        {"sqrt(t)", [](double t) { return 0.5 / std::sqrt(t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const Tables tab = Computed(FreeForm(c.x, "0", "0", -1.0f, 1.0f));
        EXPECT_EQ(tab->bOutOfRangeTab[200], model::FlagOn);
        EXPECT_EQ(tab->bOutOfRangeTab[201], 0);
        const double want = c.speed(tab->TimeTab[201]);
        EXPECT_NEAR(tab->SpeedTab[201], want, 1e-6 * want);
    }
}

// tan(t) over −10…10 has six poles between samples; the path breaks there and nowhere else,
// and a template never breaks.
TEST(PathBreaks, AreWhereAnExpressionHasAPoleBetweenSamples) {
    const Tables tab = Computed(FreeForm("t", "tan(t)", "0", -10.0f, 10.0f));
    std::vector<int> breaks;
    for (int i = 0; i <= SampleMax; ++i)
        if (tab->bBreakAfterTab[i] != 0) breaks.push_back(i);
    std::vector<int> poles;
    for (int i = 0; i < SampleMax; ++i)
        if ((std::cos(tab->TimeTab[i]) < 0) != (std::cos(tab->TimeTab[i + 1]) < 0))
            poles.push_back(i);
    EXPECT_EQ(poles.size(), 6u);
    EXPECT_EQ(breaks, poles);

    const Tables helix = Computed(cases::Helix());
    for (int i = 0; i <= SampleMax; ++i)
        ASSERT_EQ(helix->bBreakAfterTab[i], 0) << i;
}

// A second run forgets the breaks of the first.
TEST(PathBreaks, AreClearedByTheNextRun) {
    Tables tab = Computed(FreeForm("1/(t - 3.01)", "0", "0"));
    int count = 0;
    for (int16_t flag : tab->bBreakAfterTab)
        count += flag != 0;
    EXPECT_EQ(count, 1);
    model::ComputeMotion(cases::Helix(), *tab);
    for (int16_t flag : tab->bBreakAfterTab)
        ASSERT_EQ(flag, 0);
}

TEST(CoordinatesWithoutValue, AreThoseWithNoValueAtAnySample) {
    const struct {
        Equations eq;
        std::array<bool, 3> want;
    } cases[] = {
        {FreeForm("ln(-t)", "sqrt(-1 - t^2)", "t"), {true, true, false}},
        {FreeForm("ln(-t)", "0", "1/t", -5.0f, 0.0f), {false, false, false}},
        {FreeForm("asin(t + 5)", "2t + ", "0"), {true, false, false}}, // a mistake is told apart
        {cases::Helix(), {false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::CoordinatesWithoutValue(c.eq), c.want) << c.eq.ExprText[0];
}

// ---------------------------------------------------------------------------------------
// Values beyond the single range

// What the range rule makes of one sample, judged against the unguarded reference run on
// fresh tables: a sample whose kinematics leave the single range is marked and keeps a
// cleared frame; any other sample is exactly the reference, except that a radius, centre or
// arc that does not fit a single leaves no curvature.
testing::AssertionResult SampleFollowsRangeRule(const MotionTables& got, const MotionTables& ref,
                                                int i) {
    using namespace cells;
    const auto fail = [](const char* what, const testing::AssertionResult& r) {
        return testing::AssertionFailure() << what << ": " << r.message();
    };
    if (auto r = SameBits(got, ref, i, Time); !r) return fail("time", r);
    if (!AllFinite(ref, i, Kinematics)) {
        if (got.bOutOfRangeTab[i] != model::FlagOn)
            return testing::AssertionFailure() << "not marked";
        if (auto r = AllZero(got, i, FrameParts); !r) return fail("marked, frame not cleared", r);
        return testing::AssertionSuccess();
    }
    if (got.bOutOfRangeTab[i] != 0) return testing::AssertionFailure() << "marked";
    if (auto r = SameBits(got, ref, i, Kinematics); !r) return fail("kinematics", r);
    if (!(ref.SpeedTab[i] > 0.0f)) {
        if (auto r = SameBits(got, ref, i, FrameParts); !r) return fail("at rest", r);
        return testing::AssertionSuccess();
    }
    if (auto r = AllFinite(got, i, All); !r) return fail("unmarked", r);
    if (auto r = SameBits(got, ref, i, Tangent | Normal | Binormal | AccTan | AccNorm); !r)
        return fail("frame", r);
    if (AllFinite(ref, i, Radius | Centre | (ref.RadiusTab[i] > 0.0f ? Arcs : 0u))) {
        if (auto r = SameBits(got, ref, i, Radius | Centre | Arcs); !r)
            return fail("curvature that fits", r);
        return testing::AssertionSuccess();
    }
    if (got.RadiusTab[i] != -1.0f)
        return testing::AssertionFailure() << "curvature that does not fit (" << ref.RadiusTab[i]
                                           << "), radius " << got.RadiusTab[i];
    if (auto r = AllZero(got, i, Centre | Arcs); !r) return fail("curvature that does not fit", r);
    return testing::AssertionSuccess();
}

testing::AssertionResult FollowsRangeRule(const Equations& eq, const MotionTables& got) {
    const Tables ref = ReferenceComputed(eq);
    for (int i = 0; i <= SampleMax; ++i)
        if (auto r = SampleFollowsRangeRule(got, *ref, i); !r)
            return testing::AssertionFailure() << "sample " << i << ": " << r.message();
    return testing::AssertionSuccess();
}

// Runs the model with the floating-point flags cleared and reports whether it divided by
// zero anywhere.
bool DividesByZero(const Equations& eq, MotionTables& tab) {
    std::feclearexcept(FE_ALL_EXCEPT);
    model::ComputeMotion(eq, tab);
    return std::fetestexcept(FE_DIVBYZERO) != 0;
}

TEST(OutOfRange, ExponentialOverflowMarksTheLateSamplesOnly) {
    // e^(5t) leaves the single range from t ≈ 17.7, its second derivative 25·e^(5t) earlier.
    Equations eq = cases::Helix();
    eq.bFactorOn[0] = {model::FlagOff, model::FlagOff, model::FlagOff, model::FlagOn};
    eq.Coef[0][10] = 1.0f;
    eq.Coef[0][11] = 5.0f;
    Tables tab = model::AllocateMotionTables();
    EXPECT_FALSE(DividesByZero(eq, *tab));

    int firstMarked = SampleMax + 1;
    while (firstMarked > 0 && tab->bOutOfRangeTab[firstMarked - 1] != 0)
        --firstMarked;
    EXPECT_GT(firstMarked, 300);
    EXPECT_LT(firstMarked, 360);
    for (int i = 0; i < firstMarked; ++i)
        ASSERT_EQ(tab->bOutOfRangeTab[i], 0) << i;
    EXPECT_TRUE(cells::Usable(*tab));
    EXPECT_TRUE(FollowsRangeRule(eq, *tab));
}

// x = t, y = ε·t²: a straight line bent so slightly that ρ = 1/(2ε) is near or beyond the
// largest single, while the centre stays on the y axis and the arcs near the point.
struct HugeRadiusCase {
    const char* name;
    float epsilon;
    bool fits;
};
void PrintTo(const HugeRadiusCase& c, std::ostream* out) {
    *out << c.name;
}

class HugeRadius : public testing::TestWithParam<HugeRadiusCase> {};

TEST_P(HugeRadius, IsKeptWhileItFitsAndIsNoCurvatureBeyond) {
    const HugeRadiusCase& c = GetParam();
    Equations eq = cases::StraightAlongX(0.0f, 1.0f);
    eq.Coef[1][1] = c.epsilon;
    eq.bFactorOn[1][model::FactorPoly] = model::FlagOn;
    Tables tab = model::AllocateMotionTables();
    EXPECT_FALSE(DividesByZero(eq, *tab));
    EXPECT_TRUE(cells::Usable(*tab));
    EXPECT_TRUE(FollowsRangeRule(eq, *tab));
    for (int i : {0, 200, 400}) {
        if (c.fits)
            EXPECT_NEAR(tab->RadiusTab[i], 0.5 / c.epsilon, 1e-3 / c.epsilon) << i;
        else
            EXPECT_EQ(tab->RadiusTab[i], -1.0f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, HugeRadius,
                         testing::Values(HugeRadiusCase{"Large", 1e-30f, true},
                                         HugeRadiusCase{"NearTheLargestSingle", 3.4e-39f, true},
                                         HugeRadiusCase{"BeyondTheLargestSingle", 1e-40f, false}),
                         [](const auto& test) { return test.param.name; });

TEST(OutOfRange, RandomEquationsAcrossTheWholeCoefficientRange) {
    // Coefficients anywhere in the editor's range, random switches: most sets overflow
    // somewhere, many at once in several factors.
    cases::RandomEquations random(0x5eed2024u);
    int marked = 0;
    for (int n = 0; n < 300; ++n) {
        const Equations eq = random.Next({});
        SCOPED_TRACE(n);
        const Tables tab = model::AllocateMotionTables();
        ASSERT_FALSE(DividesByZero(eq, *tab));
        ASSERT_TRUE(cells::Usable(*tab));
        ASSERT_TRUE(FollowsRangeRule(eq, *tab));
        marked += AnyMarked(*tab);
    }
    EXPECT_GT(marked, 30); // the sweep does reach the range limits
}

} // namespace
