// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What must hold for the motion tables after any run of ComputeMotion: every sample finite,
// or marked in bOutOfRangeTab with its frame cleared; at rest no direction (NaN) and radius
// 0; arcs finite where the radius is positive; times rising.

#include "fuzz/fuzz_check.h"
#include "model/motion.h"

#include <cmath>
#include <cstdint>

namespace fuzz {

// Tables are indexed [component][sample], so column i is the x, y and z of sample i; true only if
// all three are finite.
template <typename Tab> bool ColumnFinite(const Tab& t, int i) {
    for (int j = 0; j < 3; ++j)
        if (!std::isfinite(t[j][i])) return false;
    return true;
}

// All three NaN is how a sample at rest marks that it has no direction.
template <typename Tab> bool ColumnNaN(const Tab& t, int i) {
    for (int j = 0; j < 3; ++j)
        if (!std::isnan(t[j][i])) return false;
    return true;
}

template <typename Tab> bool ColumnZero(const Tab& t, int i) {
    for (int j = 0; j < 3; ++j)
        if (t[j][i] != 0.0f) return false;
    return true;
}

// Each sample is sorted into one of three cases, checked in this order: flagged out of range, at
// rest (speed not above zero), or moving; only a moving sample with a positive radius has its arcs
// checked.
inline void CheckMotionTables(const model::MotionTables& tab) {
    for (int i = 0; i < model::SampleCount; ++i) {
        FUZZ_REQUIRE(std::isfinite(tab.TimeTab[i]));
        // Strictly rising, so two equal times fail as well.
        FUZZ_REQUIRE(i == 0 || tab.TimeTab[i - 1] < tab.TimeTab[i]);
        const std::int16_t out = tab.bOutOfRangeTab[i];
        // Any flag value other than the two named ones fails here, even though the test below
        // treats every nonzero value as on.
        FUZZ_REQUIRE(out == model::FlagOn || out == model::FlagOff);
        // A flagged sample needs only its frame, centre and radius cleared; its position, velocity
        // and acceleration may hold anything.
        if (out != 0) {
            FUZZ_REQUIRE(ColumnZero(tab.TangentTab, i) && ColumnZero(tab.NormalTab, i) &&
                         ColumnZero(tab.BinormalTab, i) && ColumnZero(tab.AccTanTab, i) &&
                         ColumnZero(tab.AccNormTab, i) && ColumnZero(tab.CentreTab, i) &&
                         tab.RadiusTab[i] == 0.0f);
            continue;
        }
        FUZZ_REQUIRE(ColumnFinite(tab.PosTab, i) && ColumnFinite(tab.VelTab, i) &&
                     ColumnFinite(tab.AccTab, i) && std::isfinite(tab.SpeedTab[i]) &&
                     std::isfinite(tab.AccMagTab[i]));
        // Speed is already known to be finite here, so this branch takes zero and any negative
        // speed.
        if (!(tab.SpeedTab[i] > 0.0f)) {
            FUZZ_REQUIRE(ColumnNaN(tab.TangentTab, i) && ColumnNaN(tab.NormalTab, i) &&
                         ColumnNaN(tab.BinormalTab, i) && ColumnNaN(tab.AccTanTab, i) &&
                         ColumnNaN(tab.AccNormTab, i) && ColumnZero(tab.CentreTab, i) &&
                         tab.RadiusTab[i] == 0.0f);
            continue;
        }
        FUZZ_REQUIRE(ColumnFinite(tab.TangentTab, i) && ColumnFinite(tab.NormalTab, i) &&
                     ColumnFinite(tab.BinormalTab, i) && ColumnFinite(tab.AccTanTab, i) &&
                     ColumnFinite(tab.AccNormTab, i) && ColumnFinite(tab.CentreTab, i) &&
                     std::isfinite(tab.RadiusTab[i]));
        // A radius of exactly zero leaves the arc points unchecked.
        if (tab.RadiusTab[i] > 0.0f) {
            for (int arc = 0; arc < 2; ++arc)
                for (int j = 0; j < 3; ++j)
                    for (int k = 0; k < model::ArcPointCount; ++k)
                        FUZZ_REQUIRE(std::isfinite(tab.Arc(arc, j, k, i)));
        }
    }
}

} // namespace fuzz
