// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The motion in double precision from the closed-form derivatives of each factor, up to the
// third (the jerk), combined by Leibniz's rule. It shares no code and no rounding order with
// the model, so it checks the formulas themselves rather than their evaluation.

#include "model/equations.h"

#include <array>
#include <cmath>

namespace exact {

using Vec3 = std::array<double, 3>;

struct Kinematics {
    Vec3 r, v, a, jerk;
};

// Value and first three time derivatives of one coordinate.
std::array<double, 4> Coordinate(const model::Equations& eq, double t, int j);
// The same sums with every factor derivative taken by its magnitude: the size of the terms
// that a rounded evaluation adds up, whatever cancels between them.
std::array<double, 4> CoordinateBound(const model::Equations& eq, double t, int j);
Kinematics At(const model::Equations& eq, double t);

inline double Dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline double Norm(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Vec3 Scaled(const Vec3& a, double k) {
    return {a[0] * k, a[1] * k, a[2] * k};
}
inline Vec3 Unit(const Vec3& a) {
    return Scaled(a, 1.0 / Norm(a));
}

} // namespace exact
