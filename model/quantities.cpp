// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/quantities.h"

#include <cmath>
#include <limits>

namespace model::reading {

// Reads derived values at one sample from the stored frame: the tangential part projected on the
// tangent, so its sign shows, the normal part's length, and the radius, with non-positive values
// turned into NaN.
float SignedTangential(const MotionTables& tab, int i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
        sum += static_cast<double>(tab.AccTanTab[j][i]) * tab.TangentTab[j][i];
    return static_cast<float>(sum);
}

float NormalMagnitude(const MotionTables& tab, int i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
        sum += static_cast<double>(tab.AccNormTab[j][i]) * tab.AccNormTab[j][i];
    return static_cast<float>(std::sqrt(sum));
}

float CurvatureRadius(const MotionTables& tab, int i) {
    const float radius = tab.RadiusTab[i];
    // Covers both markers: 0 where the speed is zero and −1 on a straight stretch.
    return radius > 0.0f ? radius : std::numeric_limits<float>::quiet_NaN();
}

} // namespace model::reading
