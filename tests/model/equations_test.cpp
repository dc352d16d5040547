// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "equation_cases.h"
#include "exact_kinematics.h"
#include "reference_motion.h"
#include "table_cells.h"

#include "model/equations.h"
#include "model/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using model::Equations;
using Function = float (*)(const Equations&, float, int16_t);

// Pairs a model factor function with its reference twin and the switch it depends on. offValue is
// what the function must return when that switch is off: 1 for a value, which leaves the product
// of factors unchanged, and 0 for a derivative.
struct FactorFunction {
    const char* name;
    Function model;
    Function reference;
    model::Factor factor;
    float offValue;
};

const FactorFunction FactorFunctions[] = {
    {"PolyVal", model::PolyVal, reference::PolyVal, model::FactorPoly, 1.0f},
    {"PolyD1", model::PolyD1, reference::PolyD1, model::FactorPoly, 0.0f},
    {"PolyD2", model::PolyD2, reference::PolyD2, model::FactorPoly, 0.0f},
    {"SinVal", model::SinVal, reference::SinVal, model::FactorSin, 1.0f},
    {"SinD1", model::SinD1, reference::SinD1, model::FactorSin, 0.0f},
    {"SinD2", model::SinD2, reference::SinD2, model::FactorSin, 0.0f},
    {"CosVal", model::CosVal, reference::CosVal, model::FactorCos, 1.0f},
    {"CosD1", model::CosD1, reference::CosD1, model::FactorCos, 0.0f},
    {"CosD2", model::CosD2, reference::CosD2, model::FactorCos, 0.0f},
    {"ExpVal", model::ExpVal, reference::ExpVal, model::FactorExp, 1.0f},
    {"ExpD1", model::ExpD1, reference::ExpD1, model::FactorExp, 0.0f},
    {"ExpD2", model::ExpD2, reference::ExpD2, model::FactorExp, 0.0f},
};

// derivative indexes the exact jet: 0 for the value, 1 for velocity, 2 for acceleration.
struct CoordOperation {
    const char* name;
    Function model;
    Function reference;
    int derivative;
};

const CoordOperation CoordOperations[] = {
    {"CoordVal", model::CoordVal, reference::CoordVal, 0},
    {"CoordD1", model::CoordD1, reference::CoordD1, 1},
    {"CoordD2", model::CoordD2, reference::CoordD2, 2},
};

// Sample times, the times one difference step later, and a few beyond the sampled span.
std::vector<float> Times() {
    // Each time is computed in double and rounded to single once, so sample i does not carry the
    // error of a running float sum. The +0.001 step is also added in double.
    std::vector<float> times;
    for (int i = 0; i <= model::SampleMax; ++i) {
        const float t = static_cast<float>(i * static_cast<double>(model::TimeStep));
        times.push_back(t);
        times.push_back(static_cast<float>(t + 0.001));
    }
    for (float t : {-3.5f, 1e-30f, 20.5f, 37.25f})
        times.push_back(t);
    return times;
}

// Non-zero everywhere, so that an off factor that still read its coefficients would show.
Equations Junk() {
    // No entry is zero. For example, j = 0, k = 0 gives 0.3, and j = 2, k = 3 gives −0.5 + 0.51 =
    // 0.01. The switches keep their default-constructed values.
    Equations eq;
    for (int j = 0; j < model::CoordCount; ++j)
        for (int k = 0; k < model::CoefCount; ++k)
            eq.Coef[j][k] = 0.3f + 0.17f * static_cast<float>(k) - 0.4f * static_cast<float>(j);
    return eq;
}

TEST(DefaultEquations, HoldExactlyTheListedCoefficientsAndSwitches) {
    Equations eq;
    model::SetDefaultEquations(eq);
    Equations want;
    // Expected defaults: x = 2 cos 2t, y = 2 sin 2t and z = 0.5t. Coef[2][6] is set, but the sine
    // factor of z stays off.
    want.Coef[0][7] = 2.0f;
    want.Coef[0][8] = 2.0f;
    want.Coef[1][2] = 5.0f;
    want.Coef[1][4] = 2.0f;
    want.Coef[1][5] = 2.0f;
    want.Coef[2][2] = 0.5f;
    want.Coef[2][6] = 1.0f;
    want.bFactorOn[0][model::FactorCos] = model::FlagOn;
    want.bFactorOn[1][model::FactorSin] = model::FlagOn;
    want.bFactorOn[2][model::FactorPoly] = model::FlagOn;
    EXPECT_EQ(eq.Coef, want.Coef);
    EXPECT_EQ(eq.bFactorOn, want.bFactorOn);
}

TEST(DefaultEquations, StartOnTheHelixAtTimeZero) {
    const Equations eq = cases::Helix();
    // From the defaults at t = 0: x = 2 cos 0 = 2, x′ = 0 and x″ = −2·2²·1 = −8; y = 0, y′ =
    // 2·2·cos 0 = 4 and y″ = 0; z′ = 0.5.
    const float r[3] = {2.0f, 0.0f, 0.0f}, v[3] = {0.0f, 4.0f, 0.5f}, a[3] = {-8.0f, 0.0f, 0.0f};
    for (int16_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(model::CoordVal(eq, 0.0f, j), r[j]);
        EXPECT_EQ(model::CoordD1(eq, 0.0f, j), v[j]);
        EXPECT_EQ(model::CoordD2(eq, 0.0f, j), a[j]);
    }
}

TEST(DefaultEquations, SecondDerivativeOfTheSineIsMinusEightSinTwoT) {
    // With c12 = 0 the first step of SinD2 is 0, and −2·2·2·sin 2t is −8 sin 2t exactly.
    const Equations eq = cases::Helix();
    for (float t : Times())
        ASSERT_EQ(model::SinD2(eq, t, 1), static_cast<float>(-8.0 * std::sin(2.0 * t))) << t;
}

TEST(DefaultEquations, SwitchingOnTheYPolynomialUsesTheStoredCoefficient) {
    const Equations eq = cases::HelixWithYPolynomial();
    for (float t : {0.05f, 1.0f, 7.3f, 20.0f}) {
        SCOPED_TRACE(t);
        // The tolerance 4e-7 relative is about 6.7 single ulps (2^-24 ≈ 6e-8). PolyVal must equal
        // 5t rounded once, because the other polynomial terms are zero.
        const double y = 5.0 * t * 2.0 * std::sin(2.0 * t);
        EXPECT_NEAR(model::CoordVal(eq, t, 1), y, 4e-7 * std::abs(y));
        EXPECT_EQ(model::PolyVal(eq, t, 1), static_cast<float>(5.0 * t));
    }
}

TEST(FactorFunctions, GiveTheOffValueWhenTheirOwnFactorIsOff) {
    for (const FactorFunction& f : FactorFunctions) {
        SCOPED_TRACE(f.name);
        Equations eq = Junk();
        // Every factor except the tested one is switched on in every coordinate, so the function
        // must depend only on its own switch.
        for (auto& flags : eq.bFactorOn) {
            flags.fill(model::FlagOn);
            flags[f.factor] = model::FlagOff;
        }
        for (int16_t j = 0; j < 3; ++j)
            for (float t : {0.0f, 0.05f, 3.3f, 20.0f, -7.0f})
                EXPECT_EQ(f.model(eq, t, j), f.offValue);
    }
}

TEST(FactorFunctions, EvaluateWhenOnlyTheirOwnFactorIsOn) {
    for (const FactorFunction& f : FactorFunctions) {
        SCOPED_TRACE(f.name);
        Equations eq = Junk();
        // Only the tested factor is switched on. EXPECT_NE confirms that Junk gives a value other
        // than offValue at these times, so the equality check below is meaningful.
        for (auto& flags : eq.bFactorOn)
            flags[f.factor] = model::FlagOn;
        for (int16_t j = 0; j < 3; ++j)
            for (float t : {0.05f, 3.3f, 20.0f}) {
                EXPECT_NE(f.model(eq, t, j), f.offValue);
                EXPECT_EQ(f.model(eq, t, j), f.reference(eq, t, j));
            }
    }
}

TEST(FactorFunctions, CountAnyNonZeroFlagAsOn) {
    // Covers 1, 2 and both ends of the int16 range. Each of these flags must give exactly the
    // FlagOn result.
    for (int16_t flag : {int16_t{1}, int16_t{2}, int16_t{0x7fff}, int16_t{-32768}}) {
        SCOPED_TRACE(flag);
        Equations on = Junk(), odd = Junk();
        for (int j = 0; j < 3; ++j) {
            on.bFactorOn[j].fill(model::FlagOn);
            odd.bFactorOn[j].fill(flag);
        }
        for (const FactorFunction& f : FactorFunctions)
            EXPECT_EQ(f.model(odd, 2.5f, 1), f.model(on, 2.5f, 1)) << f.name;
        for (const CoordOperation& op : CoordOperations)
            EXPECT_EQ(op.model(odd, 2.5f, 1), op.model(on, 2.5f, 1)) << op.name;
    }
}

TEST(CoordOperations, AreZeroWhenEveryFactorIsOffWhateverTheCoefficients) {
    Equations eq = Junk();
    // Coordinate 1 is fully on, yet coordinates 0 and 2 must still give 0, so a mix-up of j would
    // show.
    eq.bFactorOn[1].fill(model::FlagOn); // neighbours on must not leak in
    for (int16_t j : {int16_t{0}, int16_t{2}})
        for (const CoordOperation& op : CoordOperations)
            for (float t : {0.0f, 0.05f, 11.0f, 20.0f})
                EXPECT_EQ(op.model(eq, t, j), 0.0f) << op.name;
}

TEST(CoordOperations, OnlyThePolynomialWithConstantOneIsTheConstantOne) {
    Equations eq = Junk();
    for (int j = 0; j < 3; ++j) {
        // The polynomial is reduced to the constant 1. It is the only factor switched on, so the
        // value is 1 and both derivatives are 0.
        eq.Coef[j][0] = eq.Coef[j][1] = eq.Coef[j][2] = 0.0f;
        eq.Coef[j][3] = 1.0f;
        eq.bFactorOn[j][model::FactorPoly] = model::FlagOn;
    }
    for (int16_t j = 0; j < 3; ++j)
        for (float t : {0.0f, 0.05f, 11.0f, 20.0f}) {
            EXPECT_EQ(model::CoordVal(eq, t, j), 1.0f);
            EXPECT_EQ(model::CoordD1(eq, t, j), 0.0f);
            EXPECT_EQ(model::CoordD2(eq, t, j), 0.0f);
        }
}

class EquationsOnEveryInput : public testing::TestWithParam<cases::Named> {};

TEST_P(EquationsOnEveryInput, FactorAndCoordinateResultsMatchTheReferenceBitForBit) {
    const Equations& eq = GetParam().eq;
    // Every model function must reproduce the reference exactly, at every time and in every
    // coordinate.
    for (float t : Times())
        for (int16_t j = 0; j < 3; ++j) {
            for (const FactorFunction& f : FactorFunctions)
                ASSERT_TRUE(cells::SameBits(f.model(eq, t, j), f.reference(eq, t, j)))
                    << f.name << " t=" << t << " j=" << j;
            for (const CoordOperation& op : CoordOperations)
                ASSERT_TRUE(cells::SameBits(op.model(eq, t, j), op.reference(eq, t, j)))
                    << op.name << " t=" << t << " j=" << j;
        }
}

TEST_P(EquationsOnEveryInput, CoordinateDerivativesAgreeWithTheClosedForm) {
    // Each term is a product of four singles (four roundings of 2^-24 relative) and the sum
    // is rounded once per term, up to sixteen times: 32·2^-24 of the sum of the absolute
    // terms bounds the error, whatever cancels, and a few of the least subnormals cover
    // results that underflow.
    const Equations& eq = GetParam().eq;
    // want is the double-precision jet. bound is the same product taken over absolute values,
    // which scales the tolerance.
    for (float t : Times())
        for (int16_t j = 0; j < 3; ++j) {
            const auto want = exact::Coordinate(eq, t, j);
            const auto bound = exact::CoordinateBound(eq, t, j);
            for (const CoordOperation& op : CoordOperations) {
                const int n = op.derivative;
                // For example, a bound of 10 allows 32·2^-24·10 ≈ 1.9e-5, plus 16 of the least
                // subnormals.
                ASSERT_NEAR(op.model(eq, t, j), want[n],
                            32 * 0x1p-24 * bound[n] + 16 * std::numeric_limits<float>::denorm_min())
                    << op.name << " t=" << t << " j=" << j;
            }
        }
}

// The empty prefix leaves the test name as the case name, such as RandomAllOn0. These names must
// be valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(, EquationsOnEveryInput, testing::ValuesIn(cases::Ordinary()),
                         [](const auto& test) { return test.param.name; });

} // namespace
