// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The motion with free-form coordinates and a sampled span of the user's choice.
#include "equation_cases.h"
#include "table_cells.h"

#include "model/expression.h"
#include "model/motion.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace {

using model::Equations;
using model::MotionTables;
using model::SampleMax;
using Tables = std::unique_ptr<MotionTables>;

using cells::Computed;

Equations WithSpan(float t0, float t1) {
    Equations eq = cases::Helix();
    eq.TimeStart = t0;
    eq.TimeEnd = t1;
    return eq;
}

// ---------------------------------------------------------------------------------------
// The span

struct SpanCase {
    const char* name;
    float t0, t1;
    bool valid;
};
void PrintTo(const SpanCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

const SpanCase Spans[] = {
    {"Default", 0.0f, 20.0f, true},
    {"Widest", -1000.0f, 1000.0f, true},
    {"Shorter", 0.0f, 10.0f, true},
    {"AroundZero", -1.0f, 1.0f, true},
    {"Uneven", -3.7f, 12.1f, true},
    {"NearTheEnd", 999.5f, 1000.0f, true},
    {"TwoPiRounded", 0.0f, 6.28f, true},
    {"Fifteen", 0.0f, 15.0f, true},
    {"AroundTwoPi", -2 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>, true},
    {"Tiny", 0.0f, 1e-30f, true},
    {"Empty", 5.0f, 5.0f, false},
    {"TooShortForDistinctTimes", 999.99f, 1000.0f, false},
    {"BelowTheSmallestSteps", 0.0f, 1e-45f, false},
    {"Backwards", 10.0f, 0.0f, false},
    {"StartsTooEarly", -1000.5f, 0.0f, false},
    {"EndsTooLate", 0.0f, 1000.1f, false},
    {"Infinite", -Inf, 0.0f, false},
    {"NotANumber", 0.0f, NaN, false},
};

class SampledSpan : public testing::TestWithParam<SpanCase> {};

// Sample i is the single nearest t0 + (t1 − t0)·i/400: both ends exact, the middle of a
// symmetric span 0, and every time after the one before. The default span keeps i·TimeStep.
TEST_P(SampledSpan, PlacesTheSamplesAtTheNearestSingles) {
    const SpanCase& c = GetParam();
    const Equations eq = WithSpan(c.t0, c.t1);
    ASSERT_EQ(model::TimeSpanValid(eq), c.valid);
    const Tables tab = Computed(eq);
    if (!c.valid) {
        // Nothing to sample: every sample marked, the times those of the default span.
        for (int i = 0; i <= SampleMax; ++i) {
            ASSERT_EQ(tab->TimeTab[i],
                      static_cast<float>(i * static_cast<double>(model::TimeStep)));
            ASSERT_EQ(tab->bOutOfRangeTab[i], model::FlagOn) << i;
        }
        EXPECT_TRUE(cells::Usable(*tab));
        return;
    }
    const bool byDefault = c.t0 == 0.0f && c.t1 == model::TimeSpan;
    for (int i = 0; i <= SampleMax; ++i) {
        const double exactTime = c.t0 + (static_cast<double>(c.t1) - c.t0) * i / SampleMax;
        const float want = byDefault ? static_cast<float>(i * static_cast<double>(model::TimeStep))
                                     : static_cast<float>(exactTime);
        ASSERT_EQ(tab->TimeTab[i], want) << i;
        if (i > 0) {
            ASSERT_LT(tab->TimeTab[i - 1], tab->TimeTab[i]) << i;
        }
    }
    EXPECT_EQ(tab->TimeTab[0], c.t0);
    EXPECT_EQ(tab->TimeTab[SampleMax], c.t1);
    if (c.t0 == -c.t1) {
        EXPECT_EQ(tab->TimeTab[SampleMax / 2], 0.0f);
    }
    EXPECT_TRUE(cells::Usable(*tab));
}

INSTANTIATE_TEST_SUITE_P(, SampledSpan, testing::ValuesIn(Spans),
                         [](const auto& test) { return test.param.name; });

TEST(SampleStep, OfTheDefaultSpanIsTheTimeStep) {
    EXPECT_EQ(model::SampleTimeStep(Equations{}), model::TimeStep);
}

// The template at other times: the same arithmetic at the new sample times.
TEST(TemplateOverASpan, IsTheSameArithmeticAtTheNewTimes) {
    const Equations eq = WithSpan(-40.0f, 60.0f);
    const Tables tab = Computed(eq);
    for (int i = 0; i <= SampleMax; ++i) {
        const float t = tab->TimeTab[i];
        for (int16_t j = 0; j < model::CoordCount; ++j) {
            ASSERT_EQ(tab->PosTab[j][i], model::CoordVal(eq, t, j));
            ASSERT_EQ(tab->VelTab[j][i], model::CoordD1(eq, t, j));
            ASSERT_EQ(tab->AccTab[j][i], model::CoordD2(eq, t, j));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Expressions in the motion

// Each coordinate's cells are its expression's jet at the sample time, rounded once; a
// sample is marked exactly where some coordinate has no jet there or one that does not fit
// a single; the template coordinates stay as they were.
struct FreeFormCase {
    const char* name;
    const char* x; // "" for the template
    const char* y;
    float t0 = 0.0f, t1 = 20.0f;
};
void PrintTo(const FreeFormCase& c, std::ostream* out) {
    *out << c.name;
}

const FreeFormCase FreeForms[] = {
    {"Line", "t", ""},
    {"Spiral", "t cos(t)", "t sin(t)"},
    {"CornerAtTen", "abs(t - 10)", ""},
    {"PoleAtFive", "1/(t - 5)", "t"},
    {"RootAtStart", "sqrt(t)", "t"},
    {"OverflowingLate", "exp(t^2)", ""},
    {"OverflowingTheSingle", "t^30", ""},
    {"NowhereDefined", "ln(-1 - t^2)", ""},
    {"NotAnExpression", "2*", ""},
    {"WideSpan", "t/1000", "sin(t/100)", -1000.0f, 1000.0f},
    {"AcrossZero", "1/t", "t^2", -1.0f, 1.0f},
};

class FreeFormMotion : public testing::TestWithParam<FreeFormCase> {};

TEST_P(FreeFormMotion, TakesEachCoordinateFromItsExpression) {
    const FreeFormCase& c = GetParam();
    Equations eq = cases::Helix();
    eq.ExprText[0] = c.x;
    eq.ExprText[1] = c.y;
    eq.TimeStart = c.t0;
    eq.TimeEnd = c.t1;
    const Tables tab = Computed(eq);
    const Tables templ = Computed(WithSpan(c.t0, c.t1));

    for (int i = 0; i <= SampleMax; ++i) {
        SCOPED_TRACE(testing::Message() << "sample " << i);
        const double t = tab->TimeTab[i];
        bool fits = true;
        for (int16_t j = 0; j < model::CoordCount; ++j) {
            const float* cell[3] = {&tab->PosTab[j][i], &tab->VelTab[j][i], &tab->AccTab[j][i]};
            if (eq.ExprText[j].empty()) {
                ASSERT_TRUE(cells::SameBits(*cell[0], templ->PosTab[j][i]));
                ASSERT_TRUE(cells::SameBits(*cell[1], templ->VelTab[j][i]));
                ASSERT_TRUE(cells::SameBits(*cell[2], templ->AccTab[j][i]));
                continue;
            }
            model::Expression e(eq.ExprText[j]);
            const std::optional<model::Jet> q = e.Evaluate(t);
            if (!q) {
                fits = false;
                continue;
            }
            const float want[3] = {static_cast<float>(q->value), static_cast<float>(q->d1),
                                   static_cast<float>(q->d2)};
            for (int d = 0; d < 3; ++d) {
                ASSERT_TRUE(cells::SameBits(*cell[d], want[d])) << "coordinate " << j;
                fits = fits && std::isfinite(want[d]);
            }
        }
        ASSERT_EQ(tab->bOutOfRangeTab[i] != 0, !fits);
    }
    EXPECT_TRUE(cells::Usable(*tab));
}

INSTANTIATE_TEST_SUITE_P(, FreeFormMotion, testing::ValuesIn(FreeForms),
                         [](const auto& test) { return test.param.name; });

TEST(FreeFormMarks, AreOnlyOnTheSamplesWithoutAValue) {
    const struct {
        const char* x;
        std::vector<int> marked;
    } cases[] = {
        {"abs(t - 10)", {200}},
        {"1/(t - 5)", {100}},
        {"sqrt(t)", {0}},
        {"t^2", {}},
    };
    for (const auto& c : cases) {
        Equations eq = cases::Helix();
        eq.ExprText[0] = c.x;
        const Tables tab = Computed(eq);
        std::vector<int> marked;
        for (int i = 0; i <= SampleMax; ++i)
            if (tab->bOutOfRangeTab[i] != 0) marked.push_back(i);
        EXPECT_EQ(marked, c.marked) << c.x;
    }
}

TEST(FreeFormFrame, OfTheHelixWrittenOutIsTheHelixFrame) {
    // The default motion with x = 2 cos 2t and y = 2 sin 2t typed in: the frame follows
    // from the expressions alone, one difference step later included.
    Equations eq = cases::Helix();
    eq.bFactorOn[0].fill(model::FlagOff);
    eq.bFactorOn[1].fill(model::FlagOff);
    eq.ExprText[0] = "2cos(2t)";
    eq.ExprText[1] = "2sin(2t)";
    const Tables tab = Computed(eq);
    for (int i = 0; i <= SampleMax; i += 40) {
        EXPECT_NEAR(tab->SpeedTab[i], std::sqrt(16.25), 2e-6) << i;
        EXPECT_NEAR(tab->AccMagTab[i], 8.0, 4e-6) << i;
        EXPECT_NEAR(tab->RadiusTab[i], 16.25 / 8.0, 1e-3) << i;
    }
}

// ---------------------------------------------------------------------------------------
// Any expression: usable tables, and no division by zero on the way

// Reproducible random texts over every operation, function and constant.
class RandomText {
public:
    explicit RandomText(std::uint32_t seed)
        : gen_(seed) {}
    std::string Next(int depth) {
        static const char* const leaves[] = {"t", "2", "0.5", "pi", "e", "-1", "0", "10"};
        static const char* const functions[] = {"sin",  "cos",  "tan",  "asin", "acos",
                                                "atan", "sinh", "cosh", "tanh", "exp",
                                                "ln",   "log",  "sqrt", "cbrt", "abs"};
        static const char* const operators[] = {" + ", " - ", "*", "/", "^"};
        const unsigned pick = gen_() % 8;
        if (depth == 0 || pick < 2) return leaves[gen_() % std::size(leaves)];
        if (pick < 5)
            return std::string(functions[gen_() % std::size(functions)]) + "(" + Next(depth - 1) +
                   ")";
        return "(" + Next(depth - 1) + operators[gen_() % std::size(operators)] + Next(depth - 1) +
               ")";
    }

private:
    std::mt19937 gen_;
};

TEST(RandomExpressions, GiveUsableTablesAndNeverDivideByZero) {
    RandomText random(20240917u);
    int marked = 0;
    int refused = 0;
    for (int n = 0; n < 300; ++n) {
        Equations eq = cases::Helix();
        for (auto& text : eq.ExprText)
            text = random.Next(5);
        SCOPED_TRACE(eq.ExprText[0] + " | " + eq.ExprText[1] + " | " + eq.ExprText[2]);
        // A text is read, or refused only for a part that has no value anywhere.
        for (const std::string& text : eq.ExprText) {
            const model::Expression e(text);
            if (e.Valid()) continue;
            ASSERT_EQ(e.Error().fault, model::ExpressionFault::NoValue) << text;
            ++refused;
        }
        const Tables tab = model::AllocateMotionTables();
        std::feclearexcept(FE_ALL_EXCEPT);
        model::ComputeMotion(eq, *tab);
        ASSERT_FALSE(std::fetestexcept(FE_DIVBYZERO));
        ASSERT_TRUE(cells::Usable(*tab));
        for (int16_t flag : tab->bOutOfRangeTab)
            marked += flag != 0;
    }
    EXPECT_GT(marked, 0);  // the sweep does meet points without a value
    EXPECT_GT(refused, 0); // and parts without one
}

} // namespace
