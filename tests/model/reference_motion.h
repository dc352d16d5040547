// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A plain, unoptimised evaluation of the equations and the sampled motion, written step by
// step in the documented order of operations and points of rounding. The tests hold the
// model to it bit for bit, so it must stay free of any shortcut: every factor function is
// called where the formula calls it, and nothing is cached between samples or arc points.

#include "model/motion.h"

#include <array>
#include <cstdint>

namespace reference {

using model::Equations;
using model::MotionTables;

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

float CoordVal(const Equations& eq, float t, int16_t j);
float CoordD1(const Equations& eq, float t, int16_t j);
float CoordD2(const Equations& eq, float t, int16_t j);

// Fills every table but bOutOfRangeTab and bBreakAfterTab, which it leaves alone. No guard
// against overflow: those cells come out as the arithmetic gives them.
void ComputeMotion(const Equations& eq, MotionTables& tab);

} // namespace reference
