// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using model::Expression;
using model::ExpressionFault;
using model::Jet;

// Returns n copies of s concatenated; for n ≤ 0 the result is empty.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k)
        out += s;
    return out;
}

// Joined by appending: g++ 12 warns falsely on a literal + std::string.
std::string Cat(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts)
        out.append(p);
    return out;
}

// Compares all 64 bits, so -0.0 differs from 0.0, and NaNs with the same bits are equal.
bool SameDoubleBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// ---------------------------------------------------------------------------------------
// Values and derivatives, worked out by hand (and checked with a computer algebra system)

struct ValueCase {
    const char* text;
    double t;
    // The value and the first and second derivatives at t.
    double value, d1, d2;
};
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.t;
}

// Worked example: (t+1)/(t−1) at t = 3 gives 4/2 = 2. Its first derivative −2/(t−1)² is −0.5 and
// its second 4/(t−1)³ is 0.5. The text "1,5" shows that a decimal comma is read as a point.
const ValueCase ValueCases[] = {
    {"2t", 3.0, 6, 2, 0},
    {"t^3 - 2t", 2.0, 4, 10, 12},
    {"-t^2", 3.0, -9, -6, -2},
    {"(t+1)/(t-1)", 3.0, 2, -0.5, 0.5},
    {"1,5t^2 + 0.25", 2.0, 6.25, 6, 3},
    {"t^0.5", 4.0, 2, 0.25, -0.03125},
    {"t^-1", 2.0, 0.5, -0.25, 0.25},
    {"2^t", 3.0, 8, 5.5451774444795623, 3.8436241113456115},
    {"t^t", 2.0, 4, 6.7725887222397816, 13.466989500152367},
    {"e^(2t)", 0.5, 2.7182818284590451, 5.4365636569180902, 10.87312731383618},
    {"pi t^2", 2.0, 12.566370614359172, 12.566370614359172, 6.2831853071795862},
    {"sin(2t)", 0.5, 0.8414709848078965, 1.0806046117362795, -3.365883939231586},
    {"cos(t^2)", 1.5, -0.62817362272273913, -2.3342195906637637, 4.0974162107288095},
    {"tan(t)", 0.3, 0.30933624960962325, 1.0956889153225471, 0.67787259960942559},
    {"asin(t/2)", 1.0, 0.52359877559829893, 0.57735026918962573, 0.19245008972987526},
    {"acos(t/2)", 1.0, 1.0471975511965979, -0.57735026918962573, -0.19245008972987526},
    {"atan(t)", 2.0, 1.1071487177940904, 0.2, -0.16},
    {"sinh(t)", 1.0, 1.1752011936438014, 1.5430806348152437, 1.1752011936438014},
    {"cosh(2t)", 0.5, 1.5430806348152437, 2.3504023872876028, 6.1723225392609748},
    {"tanh(t)", 0.5, 0.46211715726000974, 0.7864477329659274, -0.72686198138358726},
    {"exp(-t^2)", 0.7, 0.61262639418441611, -0.85767695185818249, -0.024505055767376643},
    {"ln(t)", 2.0, 0.69314718055994529, 0.5, -0.25},
    {"log(10t)", 10.0, 2, 0.043429448190325182, -0.0043429448190325185},
    {"sqrt(1 + t^2)", 2.0, 2.2360679774997898, 0.89442719099991586, 0.089442719099991588},
    {"abs(t - 3)", 1.0, 2, -1, 0},
    {"abs(t - 3)", 5.0, 2, 1, 0},
    // At its zero abs has a corner, unless the argument touches zero there: then |u| is
    // u″·t²/2 turned up, or flatter still.
    {"abs(t^2)", 0.0, 0, 0, 2},
    {"abs(-t^2)", 0.0, 0, 0, 2},
    {"abs((t-1)^3)", 1.0, 0, 0, 0},
    {"e^-t sin(t)", 1.0, 0.30955987565311222, -0.11079376530669925, -0.3975322206928259},
    {"3 sin(t)", 2.0, 2.7278922804770449, -1.2484405096414271, -2.7278922804770449},
    {"(t+1)(t-1)", 4.0, 15, 8, 2},
    {"2(t+1)^2", 1.0, 8, 8, 4},
    {"sin(t)^2 + cos(t)^2", 0.8, 1, 0, 0},
    {"t sin(t) cos(t)", 1.2, 0.40527790833069055, -0.54714086837391918, -3.0958990644052533},
    // An exponent p/q with q odd takes the real root of a negative base, and so do its
    // derivatives: x^(p/q) is sign(x)^p·|x|^(p/q).
    {"t^(1/3)", -8.0, -2, 1.0 / 12, 1.0 / 144},
    {"t^(1/3)", 8.0, 2, 1.0 / 12, -1.0 / 144},
    {"t^(2/3)", -8.0, 4, -1.0 / 3, -1.0 / 72},
    {"t^(-1/3)", -8.0, -0.5, -1.0 / 48, -1.0 / 288},
    {"t^(5/3)", -8.0, -32, 20.0 / 3, -5.0 / 9},
    {"(2t)^(4/3)", -4.0, 16, -16.0 / 3, 4.0 / 9},
    {"cbrt(t)", -8.0, -2, 1.0 / 12, 1.0 / 144},
    {"cbrt(2t)", 4.0, 2, 1.0 / 6, -1.0 / 36},
};

class ExpressionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ExpressionValue, CarriesBothDerivatives) {
    const ValueCase& c = GetParam();
    Expression e(c.text);
    ASSERT_TRUE(e.Valid()) << e.Error().message;
    const std::optional<Jet> q = e.Evaluate(c.t);
    ASSERT_TRUE(q);
    // The tolerance is relative above magnitude 1 and absolute below it: a wanted value of 12.566
    // allows 1.26e-13, and 0.2 allows 1e-14.
    const auto near = [](double want) { return 1e-14 * std::max(1.0, std::abs(want)); };
    EXPECT_NEAR(q->value, c.value, near(c.value));
    EXPECT_NEAR(q->d1, c.d1, near(c.d1));
    EXPECT_NEAR(q->d2, c.d2, near(c.d2));
}

// The instantiation prefix is empty, so test names are only the suite name and the index.
INSTANTIATE_TEST_SUITE_P(, ExpressionValue, testing::ValuesIn(ValueCases));

// ---------------------------------------------------------------------------------------
// How a text groups: each text must read into the very pool of its fully written form.

struct SameAsCase {
    const char* text;
    const char* explicitForm;
};
void PrintTo(const SameAsCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" as \"" << c.explicitForm << '"';
}

// Each pair must read identically. For example, "-t^2" must mean −(t²) and not (−t)², and "2^-t^2"
// puts the sign on the power t^2.
const SameAsCase SameAsCases[] = {
    // ^ binds tighter than a sign and groups to the right; a sign in an exponent takes in
    // the powers to its right.
    {"-t^2", "-(t^2)"},
    {"-2^t", "-(2^t)"},
    {"t^2^t", "t^(2^t)"},
    {"2^-t^2", "2^(-(t^2))"},
    {"t^-t", "t^(-t)"},
    {"2t^2", "2*(t^2)"},
    // + - * / group to the left.
    {"t-1-t", "(t-1)-t"},
    {"t/2/t", "(t/2)/t"},
    {"t/2*t", "(t/2)*t"},
    {"1 - t + t^2", "(1-t)+(t^2)"},
    {"t + 2*t^2", "t + (2*(t^2))"},
    // Implicit products, as strong as *.
    {"2t", "2*t"},
    {"3 sin(t)", "3*sin(t)"},
    {"2(t+1)", "2*(t+1)"},
    {"(t+1)(t-1)", "(t+1)*(t-1)"},
    {"t(t+1)", "t*(t+1)"},
    {"2pi t", "2*pi*t"},
    {"t t", "t*t"},
    {"2t/3", "(2*t)/3"},
    {"t^2 sin(t)", "(t^2)*sin(t)"},
    {"e^-t cos(t)", "(e^(-t))*cos(t)"},
    // A power of e is the exponential.
    {"e^(-t^2)", "exp(-(t^2))"},
    {"-2t", "(-2)*t"},
    // Signs.
    {"--t", "t"},
    {"+t", "t"},
    {"2 - -t", "2 - (-t)"},
    {"t*-2", "t*(-2)"},
    // Numbers and spaces.
    {"1,5t", "1.5*t"},
    {".5t", "0.5*t"},
    {"0,000001t", "0.000001*t"},
    {"  t\t*\n2  ", "t*2"},
    {"t\u00A0+\u202F1", "t+1"},
    // The minus sign, times, the middle dot and divide as a pasted text may bring them.
    {"2×t − 1", "2*t - 1"},
    {"t·t÷2", "t*t/2"},
    {"−t^−2", "-t^-2"},
    // A fraction exponent may carry its sign inside or outside; one that is not a fraction
    // of whole numbers with an odd denominator, or is whole, is an ordinary power.
    {"t^-(1/3)", "t^( - 1 / 3 )"},
    {"t^(1/2)", "t^0.5"},
    {"t^(6/3)", "t^2"},
    {"t^(1/3)^2", "t^((1/3)^2)"},
};

class ReadsAs : public testing::TestWithParam<SameAsCase> {};

TEST_P(ReadsAs, TheFullyWrittenForm) {
    const SameAsCase& c = GetParam();
    const Expression a(c.text), b(c.explicitForm);
    ASSERT_TRUE(a.Valid()) << a.Error().message;
    ASSERT_TRUE(b.Valid()) << b.Error().message;
    // Both texts must read into the same node list, with the same operation and the same value
    // bits at each position: the same pool, not merely the same result.
    ASSERT_EQ(a.Nodes().size(), b.Nodes().size());
    for (std::size_t k = 0; k < a.Nodes().size(); ++k) {
        EXPECT_EQ(a.Nodes()[k].op, b.Nodes()[k].op) << k;
        EXPECT_TRUE(SameDoubleBits(a.Nodes()[k].value, b.Nodes()[k].value)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(, ReadsAs, testing::ValuesIn(SameAsCases));

// Parts without t become one constant while the text is read.
struct FoldCase {
    // The text, which contains no t.
    const char* text;
    double value;
};
void PrintTo(const FoldCase& c, std::ostream* out) {
    *out << c.text;
}

// "2^3^2" groups to the right: 2^9 = 512, not 8² = 64. "0^0" folds to 1.
const FoldCase FoldCases[] = {
    {"2*pi", 6.283185307179586},
    {"2^3^2", 512},
    {"-2^2", -4},
    {"sqrt(0)", 0},
    {"asin(1)", 1.5707963267948966},
    {"abs(-3)", 3},
    {"0^0", 1},
    {"1,5 - 0.5", 1},
    {"(-8)^(1/3)", -2},
    {"(-8)^(2/3)", 4},
    {"(-8)^-(1/3)", -0.5},
    {"cbrt(-27)", -3},
    {"cbrt(0)", 0},
};

class Folding : public testing::TestWithParam<FoldCase> {};

TEST_P(Folding, LeavesOneConstant) {
    const FoldCase& c = GetParam();
    Expression e(c.text);
    ASSERT_TRUE(e.Valid()) << e.Error().message;
    // Three times, one of them negative, show that the folded constant does not depend on t.
    for (double t : {0.0, 1.0, -7.5}) {
        const std::optional<Jet> q = e.Evaluate(t);
        // The size is checked after each evaluation, so evaluating must not change the pool.
        ASSERT_EQ(e.Nodes().size(), 1u);
        ASSERT_TRUE(q);
        EXPECT_DOUBLE_EQ(q->value, c.value);
        EXPECT_EQ(q->d1, 0.0);
        EXPECT_EQ(q->d2, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(, Folding, testing::ValuesIn(FoldCases));

// Each number is rounded to float and then widened. 16777217 = 2^24 + 1 rounds to 2^24. 1e-45
// rounds to the smallest subnormal float, one more leading zero rounds to 0, and the last text is
// the largest finite float.
TEST(Numbers, AreRoundedToSingleLikeTypedCoefficients) {
    const struct {
        const char* text;
        float value;
    } numbers[] = {
        {"0.1", 0.1f},
        {"0,3", 0.3f},
        {"16777217", 16777216.0f}, // the first whole number a single cannot hold
        {"0.000000000000000000000000000000000000000000001", 1e-45f},
        {"0.0000000000000000000000000000000000000000000001", 0.0f},
        {"340282346638528859811704183484516925440", 3.40282347e38f},
    };
    for (const auto& n : numbers) {
        Expression e(n.text);
        ASSERT_TRUE(e.Valid()) << n.text << ": " << e.Error().message;
        EXPECT_TRUE(SameDoubleBits(e.Evaluate(0.0)->value, n.value)) << n.text;
    }
}

// ---------------------------------------------------------------------------------------
// Where the value or a derivative does not exist

struct MissingCase {
    const char* text;
    double t;
};
void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.t;
}

// An exponent of 2/6 has an even denominator as written, so no real root of −8 is taken. exp(27²)
// = exp(729) overflows a double. Both 1/exp(t²) and atan(exp(t²)) at t = 30 are refused because
// they pass through an infinity, even though their limits are finite.
const MissingCase MissingCases[] = {
    {"1/t", 0.0},
    {"1/(t - t)", 3.0},
    {"ln(t)", 0.0},
    {"ln(t)", -1.0},
    {"log(t - 1)", 1.0},
    {"sqrt(t)", 0.0},
    {"sqrt(t)", -1.0},
    {"abs(t)", 0.0},
    {"abs(t - 1)*t", 1.0},
    {"asin(t)", 1.0},
    {"acos(t)", -1.0},
    {"asin(t)", 2.0},
    {"t^0.5", 0.0},
    {"(t - 1)^-1", 1.0},
    {"t^t", 0.0},
    {"(t - 2)^t", 1.0},
    {"t^1.5", 0.0},
    {"t^(1/3)", 0.0},
    {"t^(-1/3)", 0.0},
    {"t^(4/3)", 0.0},
    {"cbrt(t)", 0.0},
    // Only a fraction of whole numbers with an odd denominator has a real root below zero.
    {"t^(1/2)", -4.0},
    {"t^(2/6)", -8.0},
    {"t^(1.0/3)", -8.0},
    {"t^(1/3)^2", -8.0},
    {"exp(t)", 710.0},        // beyond the double range
    {"exp(t^2)", 27.0},       // the same inside
    {"1/exp(t^2)", 30.0},     // 0 in the end, through an infinity
    {"atan(exp(t^2))", 30.0}, // likewise
};

class NoDerivative : public testing::TestWithParam<MissingCase> {};

TEST_P(NoDerivative, LeavesTheTimeWithoutAValue) {
    const MissingCase& c = GetParam();
    Expression e(c.text);
    // Asserted valid first, so that the missing value comes from evaluation, not from reading the
    // text.
    ASSERT_TRUE(e.Valid()) << e.Error().message;
    EXPECT_FALSE(e.Evaluate(c.t));
}

INSTANTIATE_TEST_SUITE_P(, NoDerivative, testing::ValuesIn(MissingCases));

// Many times at once are each exactly what one time alone gives; a time without a value
// spoils no other time of its block, and blocks end anywhere.
TEST(EvaluateMany, GivesEachTimeWhatItGivesAlone) {
    const char* const texts[] = {
        "abs(t - 3) + 1/(t - 5)",
        "sqrt(t)*ln(t) - t^t",
        "3*sin(2t + 0.01t^2)*exp(-0.05t) + (t - 10)^2/40 - 2*cos(pi*t/5)/(1.5 + sin(t))",
        "7",
    };
    // The steps −2 + 0.05k need not land exactly on 3 or 5, so those two times are appended. At 3
    // lies the corner of abs(t − 3), and at 5 the pole of 1/(t − 5).
    std::vector<double> times;
    times.reserve(205);
    for (int k = 0; k < 203; ++k)
        times.push_back(-2.0 + 0.05 * k);
    times.push_back(3.0);
    times.push_back(5.0);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Expression e(text);
        ASSERT_TRUE(e.Valid());
        std::vector<Jet> many(times.size());
        e.EvaluateMany(times, many);
        for (std::size_t k = 0; k < times.size(); ++k) {
            const std::optional<Jet> one = e.Evaluate(times[k]);
            if (!one) {
                // A time without a value must leave NaN in the value and in both derivatives.
                ASSERT_TRUE(std::isnan(many[k].value) && std::isnan(many[k].d1) &&
                            std::isnan(many[k].d2))
                    << times[k];
                continue;
            }
            // Bit identity, not nearness: a batched evaluation must round exactly as a single one
            // does.
            ASSERT_TRUE(SameDoubleBits(many[k].value, one->value)) << times[k];
            ASSERT_TRUE(SameDoubleBits(many[k].d1, one->d1)) << times[k];
            ASSERT_TRUE(SameDoubleBits(many[k].d2, one->d2)) << times[k];
        }
    }
}

// Where a curve through the samples must break: at a pole strictly between two samples,
// told from the expression, not from the values.
struct BreakCase {
    const char* text;
    double t0, t1;                // 401 samples, spaced as the motion spaces them
    // Whether a pole lies strictly between two sample times.
    bool (*pole)(double, double); // whether one lies between two times
    // The expected number of breaks over the 400 gaps.
    int count;
};
void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" over " << c.t0 << " to " << c.t1;
}

bool Never(double, double) {
    return false;
}
// A strict sign change. A sample exactly at 0 gives a product of 0, so no break is expected there.
bool ZeroBetween(double a, double b) {
    return a * b < 0.0;
}

// For "1/t" over −1.01 to 1 the step is 0.005025, and 0 falls at k ≈ 200.99, strictly between two
// samples. Over −1 to 1 sample 200 is exactly 0. For tan the zeros of cos at ±π/2, ±3π/2 and ±5π/2
// give 6 breaks. For the shifted pole, 3.175 / 0.05 = 63.5 falls between samples 63 and 64.
const BreakCase BreakCases[] = {
    {"1/t", -1.01, 1.0, ZeroBetween, 1},
    {"1/t", -1.0, 1.0, Never, 0}, // a sample at the pole itself: a gap there instead
    {"t^-2", -1.01, 1.0, ZeroBetween, 1},
    {"t^(-1/3)", -1.01, 1.0, ZeroBetween, 1},
    {"atan(1/t) + 1", -1.01, 1.0, ZeroBetween, 1},
    {"abs(t)/t", -1.01, 1.0, ZeroBetween, 1},
    {"sin(t)/t", -1.01, 1.0, Never, 0}, // its numerator changes sign too: no pole
    {"tan(t)", -10.0, 10.0, [](double a, double b) { return std::cos(a) * std::cos(b) < 0.0; }, 6},
    // Between the 64th and 65th sample, where the evaluation's blocks meet.
    {"1/(t - 3.175)", 0.0, 20.0, [](double a, double b) { return (a - 3.175) * (b - 3.175) < 0.0; },
     1},
    {"t^2 - 3 sin(t)", -10.0, 10.0, Never, 0},
};

class Breaks : public testing::TestWithParam<BreakCase> {};

TEST_P(Breaks, LieExactlyAtThePolesBetweenSamples) {
    const BreakCase& c = GetParam();
    std::array<double, 401> times{};
    const double step = (c.t1 - c.t0) / 400.0;
    for (std::size_t k = 0; k < times.size(); ++k)
        times[k] = static_cast<float>(c.t0 + static_cast<double>(k) * step);
    Expression e(c.text);
    ASSERT_TRUE(e.Valid()) << e.Error().message;
    std::vector<Jet> plain(times.size()), out(times.size());
    std::array<bool, 401> breaks{};
    // Every entry starts as true, so an entry that the evaluation fails to set to false shows up
    // as a break.
    breaks.fill(true);
    e.EvaluateMany(times, plain);
    // The values with breaks are compared bit for bit with the plain run below, so asking for
    // breaks must change no value.
    e.EvaluateMany(times, out, breaks);
    int count = 0;
    for (std::size_t k = 0; k + 1 < times.size(); ++k) {
        // A break is expected only where both neighbours have a value and a pole lies between
        // them.
        const bool both = !std::isnan(out[k].value) && !std::isnan(out[k + 1].value);
        EXPECT_EQ(breaks[k], both && c.pole(times[k], times[k + 1])) << times[k];
        count += breaks[k];
    }
    EXPECT_EQ(count, c.count);
    // The last sample has no following sample and never carries a break.
    EXPECT_FALSE(breaks.back());
    for (std::size_t k = 0; k < times.size(); ++k) {
        ASSERT_TRUE(SameDoubleBits(out[k].value, plain[k].value)) << times[k];
        ASSERT_TRUE(SameDoubleBits(out[k].d1, plain[k].d1)) << times[k];
        ASSERT_TRUE(SameDoubleBits(out[k].d2, plain[k].d2)) << times[k];
    }
}

INSTANTIATE_TEST_SUITE_P(, Breaks, testing::ValuesIn(BreakCases));

TEST(EvaluateMany, OfAnInvalidTextGivesNoValueAndNoBreak) {
    // The trailing + makes the text invalid.
    Expression e("1/(t - 0.5) +");
    const double t[] = {0.0, 1.0};
    Jet out[2];
    bool breaks[2] = {true, true};
    e.EvaluateMany(t, out, breaks);
    EXPECT_TRUE(std::isnan(out[0].value) && std::isnan(out[1].d2));
    EXPECT_FALSE(breaks[0]);
    EXPECT_FALSE(e.Evaluate(0.0));
}

// ---------------------------------------------------------------------------------------
// Mistakes: the message, the place and the part to underline

struct MistakeCase {
    const char* text;
    ExpressionFault fault;
    const char* message;
    // position counts characters from 1. begin and end give a half-open range of characters
    // counted from 0: for "t + sinx" they are 5, 4 and 8, which underlines "sinx".
    int position, begin, end;
};
void PrintTo(const MistakeCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

using F = ExpressionFault;
// For an unclosed parenthesis, position points just past the text and the range covers the open
// group. Characters are counted, not bytes, so "ř" in "t·2 + ř" is character 7. A control
// character is shown as U+ and a stray byte as 0x with its hex value. A constant part that has no
// value at any time is reported as NoValue with its own range.
const MistakeCase Mistakes[] = {
    {"", F::Empty, "Výraz je prázdný", 1, 0, 0},
    {"  \t", F::Empty, "Výraz je prázdný", 1, 0, 3},
    {"t + sinx", F::UnknownFunction, "Neznámá funkce „sinx“ (znak 5)", 5, 4, 8},
    {"sinx(t)", F::UnknownFunction, "Neznámá funkce „sinx“ (znak 1)", 1, 0, 4},
    {"2 foo (t)", F::UnknownFunction, "Neznámá funkce „foo“ (znak 3)", 3, 2, 5},
    {"2x + 1", F::UnknownName, "Neznámý název „x“, proměnná je t (znak 2)", 2, 1, 2},
    {"t2", F::UnknownName, "Neznámý název „t2“, proměnná je t (znak 1)", 1, 0, 2},
    {"Sin(t)", F::UnknownFunction, "Neznámá funkce „Sin“ (znak 1)", 1, 0, 3},
    {"sin t", F::NoArgument, "Za funkcí „sin“ chybí argument v závorkách (znak 1)", 1, 0, 3},
    {"sin^2(t)", F::NoArgument, "Za funkcí „sin“ chybí argument v závorkách (znak 1)", 1, 0, 3},
    {"2*(t+1)+", F::ExpectedOperand, "Očekávám číslo nebo t (znak 9)", 9, 8, 8},
    {"*t", F::ExpectedOperand, "Očekávám číslo nebo t (znak 1)", 1, 0, 1},
    {"sin()", F::ExpectedOperand, "Očekávám číslo nebo t (znak 5)", 5, 4, 5},
    {"t^", F::ExpectedOperand, "Očekávám číslo nebo t (znak 3)", 3, 2, 2},
    {"(t+1", F::MissingRightParen, "Chybí pravá závorka (znak 5)", 5, 0, 4},
    {"2 sin(t ", F::MissingRightParen, "Chybí pravá závorka (znak 9)", 9, 5, 8},
    {"t+1)", F::ExtraRightParen, "Přebývá pravá závorka (znak 4)", 4, 3, 4},
    {"t 2", F::ExpectedOperator, "Očekávám operátor (znak 3)", 3, 2, 3},
    {"(t)2", F::ExpectedOperator, "Očekávám operátor (znak 4)", 4, 3, 4},
    {"(t 2)", F::ExpectedOperator, "Očekávám operátor (znak 4)", 4, 3, 4},
    {"5.", F::BadNumber, "Chybné číslo „5.“ (znak 1)", 1, 0, 2},
    {"t + 1,2.3", F::BadNumber, "Chybné číslo „1,2.3“ (znak 5)", 5, 4, 9},
    {"1000000000000000000000000000000000000000", F::NumberTooLarge,
     "Číslo „1000000000000000000000000000000000000000“ je příliš velké (znak 1)", 1, 0, 40},
    {"2e-3", F::AmbiguousExponent,
     "Nejednoznačný zápis „2e-3“: e je konstanta, mocninu deseti pište 10^ (znak 1)", 1, 0, 4},
    {"t + 1.5E3", F::AmbiguousExponent,
     "Nejednoznačný zápis „1.5E3“: e je konstanta, mocninu deseti pište 10^ (znak 5)", 5, 4, 9},
    {"1/2t", F::AmbiguousProduct, "Nejednoznačný zápis „1/2t“, doplňte * nebo závorky (znak 4)", 4,
     0, 4},
    {"e^2t", F::AmbiguousProduct, "Nejednoznačný zápis „e^2t“, doplňte * nebo závorky (znak 4)", 4,
     0, 4},
    {"t + e^-t(1+t)", F::AmbiguousProduct,
     "Nejednoznačný zápis „e^-t(1+t)“, doplňte * nebo závorky (znak 9)", 9, 4, 13},
    {"sin(t)/2 cos(t)", F::AmbiguousProduct,
     "Nejednoznačný zápis „sin(t)/2 cos(t)“, doplňte * nebo závorky (znak 10)", 10, 0, 15},
    {"2e−3", F::AmbiguousExponent,
     "Nejednoznačný zápis „2e−3“: e je konstanta, mocninu deseti pište 10^ (znak 1)", 1, 0, 4},
    // A part that has no value at any time.
    {"sqrt(-1)", F::NoValue, "Výraz „sqrt(-1)“ nemá hodnotu (znak 1)", 1, 0, 8},
    {"t + 1/0", F::NoValue, "Výraz „1/0“ nemá hodnotu (znak 5)", 5, 4, 7},
    {"(1/0)", F::NoValue, "Výraz „1/0“ nemá hodnotu (znak 2)", 2, 1, 4},
    {"2 ln(0) t", F::NoValue, "Výraz „ln(0)“ nemá hodnotu (znak 3)", 3, 2, 7},
    {"acos(2)*t", F::NoValue, "Výraz „acos(2)“ nemá hodnotu (znak 1)", 1, 0, 7},
    {"t - exp(1000)", F::NoValue, "Výraz „exp(1000)“ nemá hodnotu (znak 5)", 5, 4, 13},
    {"e^1000", F::NoValue, "Výraz „e^1000“ nemá hodnotu (znak 1)", 1, 0, 6},
    {"sin(t) + log(−1)", F::NoValue, "Výraz „log(−1)“ nemá hodnotu (znak 10)", 10, 9, 16},
    {"t*0^-1", F::NoValue, "Výraz „0^-1“ nemá hodnotu (znak 3)", 3, 2, 6},
    {"2^-0^-1", F::NoValue, "Výraz „0^-1“ nemá hodnotu (znak 4)", 4, 3, 7},
    {"t^(0^(-1/3))", F::NoValue, "Výraz „0^(-1/3)“ nemá hodnotu (znak 4)", 4, 3, 11},
    {"t/0", F::NoValue, "Výraz „t/0“ nemá hodnotu (znak 1)", 1, 0, 3},
    {"sin(t)/(2 - 2)", F::NoValue, "Výraz „sin(t)/(2 - 2)“ nemá hodnotu (znak 1)", 1, 0, 14},
    {"0^t", F::NoValue, "Výraz „0^t“ nemá hodnotu (znak 1)", 1, 0, 3},
    {"1 + (-2)^t", F::NoValue, "Výraz „(-2)^t“ nemá hodnotu (znak 5)", 5, 4, 10},
    // Places count characters, not bytes.
    {"t·2 + ř", F::UnknownCharacter, "Neznámý znak „ř“ (znak 7)", 7, 6, 7},
    {"2×t −", F::ExpectedOperand, "Očekávám číslo nebo t (znak 6)", 6, 5, 5},
    {"t\u00A0+\u00A0x", F::UnknownName, "Neznámý název „x“, proměnná je t (znak 5)", 5, 4, 5},
    {"t + ř", F::UnknownCharacter, "Neznámý znak „ř“ (znak 5)", 5, 4, 5},
    {"t\x01", F::UnknownCharacter, "Neznámý znak „U+0001“ (znak 2)", 2, 1, 2},
    {"t\xff", F::UnknownCharacter, "Neznámý znak „0xFF“ (znak 2)", 2, 1, 2},
    {"t\xc3", F::UnknownCharacter, "Neznámý znak „0xC3“ (znak 2)", 2, 1, 2},
    // The first mistake from the left wins.
    {"sinx(t) + $", F::UnknownFunction, "Neznámá funkce „sinx“ (znak 1)", 1, 0, 4},
};

class Mistake : public testing::TestWithParam<MistakeCase> {};

TEST_P(Mistake, IsReportedWithItsPlace) {
    const MistakeCase& c = GetParam();
    Expression e(c.text);
    ASSERT_FALSE(e.Valid());
    const model::ExpressionError& err = e.Error();
    EXPECT_EQ(err.fault, c.fault);
    EXPECT_EQ(err.message, c.message);
    EXPECT_EQ(err.position, c.position);
    EXPECT_EQ(err.begin, c.begin);
    EXPECT_EQ(err.end, c.end);
    // A refused text leaves no nodes.
    EXPECT_TRUE(e.Nodes().empty());
}

INSTANTIATE_TEST_SUITE_P(, Mistake, testing::ValuesIn(Mistakes));

TEST(MistakeMessage, ShowsALongPartCut) {
    const std::string name(60, 'a');
    // The 60-character name after "2*" appears in the message cut to 40 characters and an
    // ellipsis. The range still ends at 2 + 60 = 62, so the whole name is underlined.
    Expression e(Cat({"2*", name}));
    EXPECT_EQ(e.Error().message,
              Cat({"Neznámý název „", std::string(40, 'a'), "…“, proměnná je t (znak 3)"}));
    EXPECT_EQ(e.Error().end, 62);
}

// ---------------------------------------------------------------------------------------
// Limits: length and depth are refused with a message, and nothing long recurses.

TEST(Limits, ATextOfAThousandCharactersIsReadAndOneMoreIsNot) {
    // 1 + 333 × 3 = 1000 characters. At t = 1 the 334 terms give value 334, and the slope is also
    // 334.
    const std::string sum = Cat({"t", Repeat(" +t", 333)}); // 1000 characters
    ASSERT_EQ(sum.size(), 1000u);
    Expression ok(sum);
    ASSERT_TRUE(ok.Valid()) << ok.Error().message;
    EXPECT_EQ(ok.Evaluate(1.0)->value, 334.0);
    EXPECT_EQ(ok.Evaluate(1.0)->d1, 334.0);

    // One trailing space makes 1001 characters; the error underlines that last character, [1000,
    // 1001).
    Expression tooLong(Cat({sum, " "}));
    EXPECT_EQ(tooLong.Error().fault, ExpressionFault::TooLong);
    EXPECT_EQ(tooLong.Error().message, "Výraz je delší než 1000 znaků");
    EXPECT_EQ(tooLong.Error().position, 1001);
    EXPECT_EQ(tooLong.Error().begin, 1000);
    EXPECT_EQ(tooLong.Error().end, 1001);
}

TEST(Limits, LengthCountsCharactersNotBytes) {
    // Two-byte no-break spaces: 1000 characters, 1333 bytes.
    const std::string sum = Cat({"t", Repeat("\u00A0+t", 333)});
    EXPECT_TRUE(Expression(sum).Valid());
    EXPECT_EQ(Expression(Cat({sum, "\u00A0"})).Error().fault, ExpressionFault::TooLong);
}

TEST(Limits, AHundredParenthesesDeepIsReadAndOneMoreIsNot) {
    // Function calls count towards the same depth as plain parentheses.
    EXPECT_TRUE(Expression(Cat({Repeat("(", 100), "t", Repeat(")", 100)})).Valid());
    EXPECT_TRUE(Expression(Cat({Repeat("sin(", 100), "t", Repeat(")", 100)})).Valid());

    Expression parens(Cat({Repeat("(", 101), "t", Repeat(")", 101)}));
    EXPECT_EQ(parens.Error().fault, ExpressionFault::TooDeep);
    EXPECT_EQ(parens.Error().message, "Závorky jsou vnořené hlouběji než do 100 úrovní (znak 101)");
    EXPECT_EQ(parens.Error().begin, 100);
    EXPECT_EQ(parens.Error().end, 101);

    Expression calls(Cat({Repeat("sin(", 101), "t", Repeat(")", 101)}));
    EXPECT_EQ(calls.Error().fault, ExpressionFault::TooDeep);
    // Each "sin(" is 4 characters, so the 101st opening parenthesis is at index 403, position 404.
    EXPECT_EQ(calls.Error().position, 404);
}

TEST(Limits, LongChainsOfSignsPowersAndProductsAreRead) {
    const struct {
        std::string text;
        double value, d1; // at t = 1
    } chains[] = {
        {Cat({Repeat("-", 999), "t"}), -1, -1},
        {Cat({Repeat("-", 998), "t"}), 1, 1},
        {Cat({Repeat("t^", 499), "t"}), 1, 1}, // t^(t^(...)): 1 at t = 1, slope 1
        {Cat({"t", Repeat("*t", 499)}), 1, 500},
        {Cat({"t", Repeat(" t", 499)}), 1, 500},
        {Cat({Repeat("(t+", 100), "t", Repeat(")", 100)}), 101, 101},
    };
    for (const auto& c : chains) {
        Expression e(c.text);
        ASSERT_TRUE(e.Valid()) << c.text.substr(0, 20) << ": " << e.Error().message;
        const std::optional<Jet> q = e.Evaluate(1.0);
        ASSERT_TRUE(q) << c.text.substr(0, 20);
        EXPECT_DOUBLE_EQ(q->value, c.value) << c.text.substr(0, 20);
        EXPECT_DOUBLE_EQ(q->d1, c.d1) << c.text.substr(0, 20);
    }
}

} // namespace
