// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "equation_cases.h"
#include "exact_kinematics.h"

#include "model/expression.h"
#include "model/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using model::Equations;

// Tests the formula text that TemplateExpression writes for one coordinate of a template. Fixed
// cases check the exact text and that Expression parses it back. A seeded random run checks that
// both decimal separators parse to the same nodes, and another test checks the longest possible
// text against the length limit. The last suite runs ComputeMotion on the 16 factor combinations
// of several equation sets, turned into expressions, and holds every position, velocity and
// acceleration to the closed form within a single-precision ulp. Coefs and WithX set only
// coordinate 0.
struct Coefs {
    std::array<float, model::CoefCount> c;
    std::array<int16_t, model::FactorCount> on;
};

Equations WithX(const Coefs& x) {
    Equations eq;
    eq.Coef[0] = x.c;
    eq.bFactorOn[0] = x.on;
    return eq;
}

constexpr int16_t On = model::FlagOn;
constexpr int16_t Off = model::FlagOff;

struct TextCase {
    const char* name;
    Equations eq;
    int16_t j;
    char separator;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// Coefficient indices as the cases use them: 0..3 are the polynomial from t^3 down (so {1,0,-2,1}
// gives t^3 - 2*t + 1); 4..6 and 7..9 are the sine and cosine amplitude, t factor and constant; 10
// and 11 are the exponential's amplitude and rate; 12 and 13 are the t^2 factors of the sine and
// cosine phases. The flags are ordered polynomial, sine, cosine, exponential.
const TextCase TextCases[] = {
    {"HelixX", cases::Helix(), 0, '.', "2*cos(2*t)"},
    {"HelixY", cases::Helix(), 1, '.', "2*sin(2*t)"},
    {"HelixZ", cases::Helix(), 2, '.', "0.5*t"},
    {"HelixZWithComma", cases::Helix(), 2, ',', "0,5*t"},
    {"StoredPolynomialSwitchedOn", cases::HelixWithYPolynomial(), 1, '.', "5*t*2*sin(2*t)"},
    {"AllOff", cases::AllOff(), 0, '.', "0"},
    {"Cubic", WithX({{1, 0, -2, 1}, {On, Off, Off, Off}}), 0, '.', "t^3 - 2*t + 1"},
    {"NegativeFirstTerm", WithX({{-0.25f, 3, 0, -1}, {On, Off, Off, Off}}), 0, '.',
     "-0.25*t^3 + 3*t^2 - 1"},
    {"ZeroPolynomial", WithX({{0, 0, 0, 0}, {On, Off, Off, Off}}), 0, '.', "0"},
    {"QuadraticSinePhase",
     WithX({{0, 0, 0, 0, 3, -2, 0.25f, 0, 0, 0, 0, 0, 0.5f, 0}, {Off, On, Off, Off}}), 0, '.',
     "3*sin(0.5*t^2 - 2*t + 0.25)"},
    {"QuadraticCosinePhase",
     WithX({{0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -0.1f}, {Off, Off, On, Off}}), 0, ',',
     "cos(-0,1*t^2 + 1)"},
    {"Exponential", WithX({{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, -0.5f, 0, 0}, {Off, Off, Off, On}}), 0,
     '.', "2*exp(-0.5*t)"},
    {"ZeroPhaseAndZeroAmplitude",
     WithX({{0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {Off, On, On, Off}}), 0, '.',
     "2*sin(0)*0*cos(t)"},
    {"NegativeUnitAmplitudeAfterAnother",
     WithX({{0, 0, 1, 1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {On, On, Off, Off}}), 0, '.',
     "(t + 1)*(-sin(t))"},
    {"EveryFactor",
     WithX({{0.01f, -0.2f, 1.5f, 2, 1.2f, 0.7f, 0.3f, 0.9f, 1.1f, -0.4f, 1, -0.05f, 0.02f, -0.03f},
            {On, On, On, On}}),
     0, '.',
     "(0.01*t^3 - 0.2*t^2 + 1.5*t + 2)*1.2*sin(0.02*t^2 + 0.7*t + 0.3)*"
     "0.9*cos(-0.03*t^2 + 1.1*t - 0.4)*exp(-0.05*t)"},
    {"SmallestSingle",
     WithX({{0, 0, std::numeric_limits<float>::denorm_min(), 0}, {On, Off, Off, Off}}), 0, '.',
     "0.000000000000000000000000000000000000000000001*t"},
};

class TemplateText : public testing::TestWithParam<TextCase> {};

// Parsing the expected text back means each expected string, including the comma forms, must be
// valid expression syntax.
TEST_P(TemplateText, WritesTheFormulaWithTheFewestDigits) {
    const TextCase& c = GetParam();
    EXPECT_EQ(model::TemplateExpression(c.eq, c.j, c.separator), c.text);
    EXPECT_TRUE(model::Expression(c.text).Valid());
}

INSTANTIATE_TEST_SUITE_P(, TemplateText, testing::ValuesIn(TextCases),
                         [](const auto& test) { return test.param.name; });

// Fifty random equations from seed 99, every coordinate. Matching op and value node by node shows
// that writing ',' instead of '.' changes nothing the parser keeps.
TEST(TemplateTextSeparator, EitherReadsIntoTheSamePool) {
    cases::RandomEquations random(99u);
    for (int n = 0; n < 50; ++n) {
        const Equations eq = random.Next({});
        for (int16_t j = 0; j < model::CoordCount; ++j) {
            const model::Expression point(model::TemplateExpression(eq, j, '.'));
            const model::Expression comma(model::TemplateExpression(eq, j, ','));
            ASSERT_TRUE(point.Valid()) << point.Error().message;
            ASSERT_EQ(point.Nodes().size(), comma.Nodes().size());
            for (std::size_t k = 0; k < point.Nodes().size(); ++k) {
                ASSERT_EQ(point.Nodes()[k].op, comma.Nodes()[k].op);
                ASSERT_EQ(point.Nodes()[k].value, comma.Nodes()[k].value);
            }
        }
    }
}

TEST(TemplateTextLength, OfTheLongestCoefficientsStaysWithinTheLimit) {
    // The largest subnormal needs the most digits of any single in plain decimals.
    Equations eq;
    // Stepping FLT_MIN towards zero gives the largest subnormal. With all 14 coefficients set to
    // its negative and all factors on, the text is as long as a template text can get.
    eq.Coef[0].fill(-std::nextafter(std::numeric_limits<float>::min(), 0.0f));
    eq.bFactorOn[0].fill(model::FlagOn);
    // Called without a separator, so the limit is checked for TemplateExpression's default.
    const std::string text = model::TemplateExpression(eq, 0);
    EXPECT_LE(text.size(), static_cast<std::size_t>(model::ExpressionMaxLength));
    EXPECT_TRUE(model::Expression(text).Valid());
}

// ---------------------------------------------------------------------------------------
// The expression of a template is the template's formula: the tables it gives are within
// one unit in the last place of a single of the closed form, every factor combination with
// all 14 coefficients non-zero. (The template's own tables round each factor and each
// partial sum to single and are further off where terms cancel.)

double UlpOfSingle(double x) {
    // Below FLT_MIN singles are spaced evenly at denorm_min. Above it, frexp gives a = m*2^e with
    // m in [0.5, 1), so the spacing is 2^(e-24). For x = 1, e = 1 and the result is 2^-23.
    const double a = std::abs(x);
    if (a < std::numeric_limits<float>::min()) return std::numeric_limits<float>::denorm_min();
    int e = 0;
    std::frexp(a, &e);
    return std::ldexp(1.0, e - std::numeric_limits<float>::digits);
}

// Every factor combination, all three coordinates alike.
std::vector<cases::Named> FactorCombinations() {
    // Three EveryFactorOn variants and three random draws from seed 314, each expanded below into
    // 16 masks, give 96 cases.
    std::vector<cases::Named> sets;
    sets.reserve(6);
    for (int v = 0; v < 3; ++v)
        sets.push_back({"EveryFactorOn" + std::to_string(v), cases::EveryFactorOn(v)});
    cases::RandomEquations random(314u);
    for (int k = 0; k < 3; ++k)
        sets.push_back({"Random" + std::to_string(k), random.Next({2.0f, 0.1f, false})});
    std::vector<cases::Named> table;
    for (const cases::Named& set : sets) {
        // Bit f of mask switches factor f in all three coordinates alike: mask 0 turns every
        // factor off, mask 15 turns them all on.
        for (int mask = 0; mask < 16; ++mask) {
            cases::Named named{set.name + "Factors" + std::to_string(mask), set.eq};
            for (auto& flags : named.eq.bFactorOn)
                for (int f = 0; f < model::FactorCount; ++f)
                    flags[f] = (mask >> f) & 1 ? model::FlagOn : model::FlagOff;
            table.push_back(named);
        }
    }
    // The tables must be built from the expression form, so the cases pass through
    // cases::AsExpressions before the suite sees them.
    return cases::AsExpressions(table);
}

class TemplateAsExpression : public testing::TestWithParam<cases::Named> {};

TEST_P(TemplateAsExpression, GivesTheClosedFormToOneUnitInTheLastPlace) {
    const Equations& eq = GetParam().eq;
    const auto tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    for (int i = 0; i <= model::SampleMax; ++i) {
        // The time is taken from the model's own TimeTab, so the closed form is evaluated at
        // exactly the t the model used.
        const double t = tab->TimeTab[i];
        for (int j = 0; j < model::CoordCount; ++j) {
            const auto want = exact::Coordinate(eq, t, j);
            const auto size = exact::CoordinateBound(eq, t, j);
            const float got[3] = {tab->PosTab[j][i], tab->VelTab[j][i], tab->AccTab[j][i]};
            for (int d = 0; d < 3; ++d) {
                // One unit of the single, and the rounding of double arithmetic on terms
                // of the size the formula adds up.
                const double tolerance = UlpOfSingle(want[d]) + 0x1p-50 * size[d];
                // For example, want = 1 with a bound of 4 allows 2^-23 + 2^-48.
                ASSERT_NEAR(got[d], want[d], tolerance)
                    << "sample " << i << " coordinate " << j << " derivative " << d << ": "
                    << eq.ExprText[j];
            }
        }
    }
}

// FactorCombinations runs once, when the suite is instantiated, and its case names become the test
// names.
INSTANTIATE_TEST_SUITE_P(, TemplateAsExpression, testing::ValuesIn(FactorCombinations()),
                         [](const auto& test) { return test.param.name; });

} // namespace
