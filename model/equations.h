// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The coordinate equations: each coordinate is P(t)·S(t)·C(t)·E(t), a cubic, a sine and a
// cosine of quadratic phases and an exponential, each factor switched on or off.

#include "model/flag.h"

#include <array>
#include <cstdint>
#include <string>

namespace model {

constexpr int CoordCount = 3;  // x, y, z
constexpr int CoefCount = 14;  // c0..c13
constexpr int FactorCount = 4; // polynomial, sine, cosine, exponential

enum Factor : int16_t { FactorPoly = 0, FactorSin = 1, FactorCos = 2, FactorExp = 3 };

struct Equations {
    std::array<std::array<float, CoefCount>, CoordCount> Coef{};
    std::array<std::array<int16_t, FactorCount>, CoordCount> bFactorOn{};
    // A coordinate with a non-empty text is that expression in t (model/expression.h) in
    // place of its template, whose coefficients and switches stay as they are.
    std::array<std::string, CoordCount> ExprText{};
    // The sampled span in seconds.
    float TimeStart = 0.0f;
    float TimeEnd = 20.0f;
};

// The sample grid: samples 0 .. SampleMax over the span.
constexpr int16_t SampleMax = 400;
constexpr int SampleCount = SampleMax + 1;
constexpr float TimeSpan = 20.0f;
constexpr float TimeStep = TimeSpan / SampleMax; // 0.05 held as a single, the default step

constexpr float TimeLimit = 1000.0f;

// The time of sample i of the span [t0, t1]. The default 0 to 20 s keeps i·TimeStep rounded
// to single; any other span takes the single nearest t0 + (t1 − t0)·i/SampleMax, so that
// both ends are exact and the middle of a symmetric span is 0, where a step rounded to
// single would drift past the end and miss 0.
float SampleTime(float t0, float t1, int i);

enum class SpanFault : std::uint8_t {
    None,
    OutOfLimit,    // an end beyond ±TimeLimit
    NotIncreasing, // t0 ≥ t1
    TooShort,      // t0 < t1, but fewer than SampleCount distinct singles between them
};
// The span as typed (before rounding to single), then as the singles it is kept as.
SpanFault CheckTimeSpan(double t0, double t1);
// −TimeLimit ≤ TimeStart < TimeEnd ≤ TimeLimit, with SampleCount distinct sample times.
bool TimeSpanValid(const Equations& eq);

// The helix of radius 2 about z; the y polynomial (c2 = 5) and the z sine phase (c6 = 1)
// are stored but switched off, so they take effect only when their factor is switched on.
void SetDefaultEquations(Equations& eq);

// The twelve factor functions: each returns 1 (value) or 0 (derivative) when its factor is off.
float PolyVal(const Equations& eq, float t, int16_t j);
float PolyD1(const Equations& eq, float t, int16_t j);
float PolyD2(const Equations& eq, float t, int16_t j);
float SinVal(const Equations& eq, float t, int16_t j);
float SinD1(const Equations& eq, float t, int16_t j);
float SinD2(const Equations& eq, float t, int16_t j);
float CosVal(const Equations& eq, float t, int16_t j);
float CosD1(const Equations& eq, float t, int16_t j);
float CosD2(const Equations& eq, float t, int16_t j);
float ExpVal(const Equations& eq, float t, int16_t j);
float ExpD1(const Equations& eq, float t, int16_t j);
float ExpD2(const Equations& eq, float t, int16_t j);

// Coordinate value and its derivatives by the product rule; exactly 0 when every factor is off.
float CoordVal(const Equations& eq, float t, int16_t j);
float CoordD1(const Equations& eq, float t, int16_t j);
float CoordD2(const Equations& eq, float t, int16_t j);

// All twelve factor results of one coordinate at one time: index 0..3 is P, S, C, E.
// The factor functions are pure, so evaluating them together gives the very same singles
// as calling each one, at a fraction of the cost.
struct FactorSet {
    std::array<float, FactorCount> val;
    std::array<float, FactorCount> d1;
    std::array<float, FactorCount> d2;
};
// A time with its powers, which every coordinate evaluated at that time shares.
struct TimePowers {
    explicit TimePowers(float time);
    double t;
    double t2;
    double t3;
};
FactorSet EvalFactors(const Equations& eq, const TimePowers& t, int16_t j);
// Value and first derivative only, for the velocity one difference step later.
FactorSet EvalFactorsD1(const Equations& eq, const TimePowers& t, int16_t j);

bool AnyFactorOn(const Equations& eq, int16_t j);
float ProductVal(const FactorSet& f);
float ProductD1(const FactorSet& f);
float ProductD2(const FactorSet& f);

} // namespace model
