// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the spatial view shows: one flag for each check box of the display options, -1 on and
// 0 off.

#include <array>
#include <cstdint>

namespace view {

struct DisplayFlags {
    int16_t bShowR = 0;
    int16_t bShowV = 0;
    int16_t bShowA = 0;
    int16_t bShowTau = 0;
    int16_t bShowN = 0;
    int16_t bShowNi = 0;
    int16_t bShowAt = 0;
    int16_t bShowAn = 0;
    int16_t bShowTrajectory = 0;
    int16_t bShowComponents = 0;
    int16_t bShowLabels = 0;
    int16_t bShowGuides = 0;
    int16_t bShowCircle = 0;
};

// Every flag in the order of the struct, for whatever sets them all or picks one by number.
inline constexpr std::array<int16_t DisplayFlags::*, 13> EveryDisplayFlag{
    &DisplayFlags::bShowR,          &DisplayFlags::bShowV,      &DisplayFlags::bShowA,
    &DisplayFlags::bShowTau,        &DisplayFlags::bShowN,      &DisplayFlags::bShowNi,
    &DisplayFlags::bShowAt,         &DisplayFlags::bShowAn,     &DisplayFlags::bShowTrajectory,
    &DisplayFlags::bShowComponents, &DisplayFlags::bShowLabels, &DisplayFlags::bShowGuides,
    &DisplayFlags::bShowCircle,
};
static_assert(sizeof(DisplayFlags) == EveryDisplayFlag.size() * sizeof(int16_t),
              "every flag of DisplayFlags belongs in EveryDisplayFlag");

// Start-up: the vector flags cleared together, then the trajectory and the labels on; the
// other five keep the off they start with.
void SetStartFlags(DisplayFlags& f);

} // namespace view
