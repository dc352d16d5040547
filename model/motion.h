// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sampled motion: 401 instants over the equations' span (0 to 20 s unless set otherwise)
// with position, velocity, acceleration, the moving frame and the osculating circle of each.

#include "model/equations.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace model {

// Values beyond the single range round to infinity and are then detected, not trapped.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

constexpr int16_t ArcPointMax = 100;
constexpr int ArcPointCount = ArcPointMax + 1;

// The arc length between two points of an osculating arc.
constexpr double ArcStep = 0.04;

using ScalarTab = std::array<float, SampleCount>;
using VectorTab = std::array<ScalarTab, 3>; // [component][sample]
using FlagTab = std::array<int16_t, SampleCount>;
// One sample's arcs: [arc 0 forward, 1 backward][component][point].
using ArcSample = std::array<std::array<std::array<float, ArcPointCount>, 3>, 2>;

struct MotionTables {
    ScalarTab TimeTab;
    VectorTab PosTab;
    VectorTab VelTab;
    ScalarTab SpeedTab;
    VectorTab AccTab;
    ScalarTab AccMagTab;

    // The moving frame. Where the speed is zero the tangent has no direction: τ, n, ν and
    // both acceleration parts are NaN there and RadiusTab is 0. Where v × a is zero (a
    // straight stretch) there is no normal: n, ν and a_n·n are zero and RadiusTab is −1.
    VectorTab TangentTab;
    VectorTab NormalTab;
    VectorTab BinormalTab;
    VectorTab AccTanTab;
    VectorTab AccNormTab;
    ScalarTab RadiusTab;
    VectorTab CentreTab;
    // Osculating arc points, only meaningful where RadiusTab > 0 and kept from earlier runs
    // elsewhere. Stored sample by sample, so that the 606 points written and drawn together
    // lie together; read and write them through Arc().
    std::array<ArcSample, SampleCount> ArcTab;
    float& Arc(int arc, int j, int k, int i) { return ArcTab[i][arc][j][k]; }
    float Arc(int arc, int j, int k, int i) const { return ArcTab[i][arc][j][k]; }

    // -1 where some value of the sample does not fit a single; nothing drawn or shown may
    // use such a sample. Its frame is left cleared.
    FlagTab bOutOfRangeTab;
    // -1 where the motion is discontinuous between sample i and i + 1 (a pole of an
    // expression between them): paths and curves break there.
    FlagTab bBreakAfterTab;
};

// All tables in one block, zero-filled; about 1.1 MB, so it lives on the heap.
std::unique_ptr<MotionTables> AllocateMotionTables();

// (TimeEnd − TimeStart) / SampleMax rounded to single: TimeStep for the default span.
float SampleTimeStep(const Equations& eq);

// Recomputes every table from the equations: the numeric part of a recomputation. The
// caller refreshes the graphs, the panel and the scene afterwards. Sample i is at
// SampleTime(TimeStart, TimeEnd, i). A coordinate with an expression takes its
// value and derivatives from it; where they do not exist, and everywhere when the text is
// not an expression or the span is not valid, samples are marked as out of range (with an
// invalid span the times are those of the default span).
void ComputeMotion(const Equations& eq, MotionTables& tab);

// For each coordinate: true when it is an expression that reads but has no value at any
// sample of a valid span (ln(−t) over a span after 0, sqrt(−1 − t²)), so that nothing of the
// motion could be shown.
std::array<bool, CoordCount> CoordinatesWithoutValue(const Equations& eq);

} // namespace model
