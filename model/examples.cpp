// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/examples.h"

#include "model/translatable.h"

#include <array>
#include <cmath>
#include <numbers>

namespace model {

namespace {

enum Axis : int16_t { X = 0, Y = 1, Z = 2 };

// Each switches its factor on and takes the coefficients in the order the formula is written.

// c0·t³ + c1·t² + c2·t + c3
void Poly(Equations& eq, Axis j, float t3, float t2, float t1, float c) {
    eq.bFactorOn[j][FactorPoly] = FlagOn;
    eq.Coef[j][0] = t3;
    eq.Coef[j][1] = t2;
    eq.Coef[j][2] = t1;
    eq.Coef[j][3] = c;
}

// c4·sin(c12·t² + c5·t + c6)
void Sine(Equations& eq, Axis j, float amplitude, float t2, float t1, float phase) {
    eq.bFactorOn[j][FactorSin] = FlagOn;
    eq.Coef[j][4] = amplitude;
    eq.Coef[j][12] = t2;
    eq.Coef[j][5] = t1;
    eq.Coef[j][6] = phase;
}

// c7·cos(c13·t² + c8·t + c9)
void Cosine(Equations& eq, Axis j, float amplitude, float t2, float t1, float phase) {
    eq.bFactorOn[j][FactorCos] = FlagOn;
    eq.Coef[j][7] = amplitude;
    eq.Coef[j][13] = t2;
    eq.Coef[j][8] = t1;
    eq.Coef[j][9] = phase;
}

// c10·exp(c11·t)
void Exponential(Equations& eq, Axis j, float amplitude, float rate) {
    eq.bFactorOn[j][FactorExp] = FlagOn;
    eq.Coef[j][10] = amplitude;
    eq.Coef[j][11] = rate;
}

// Constant velocity on a slanting line, so that the picture is plainly three-dimensional.
Equations UniformLine() {
    Equations eq;
    Poly(eq, X, 0, 0, -0.2f, 2);
    Poly(eq, Y, 0, 0, 0.3f, -3);
    Poly(eq, Z, 0, 0, 0.5f, 0);
    return eq;
}

// From rest along a parallel to x; parallel to an axis, so the tangent stays exactly constant
// and no curvature comes from rounding.
Equations AcceleratedLine() {
    Equations eq;
    Poly(eq, X, 0, 0.02f, 0, -4);
    Poly(eq, Z, 0, 0, 0, 2);
    return eq;
}

// The same path braked to rest at 20 s.
Equations DeceleratedLine() {
    Equations eq;
    Poly(eq, X, 0, -0.02f, 0.8f, -4);
    Poly(eq, Z, 0, 0, 0, 2);
    return eq;
}

// The time at which z = -g/2·t² + vz·t + z0 comes back to 0, from the coefficients as stored;
// the span ends there, since a polynomial cannot stop and would fall on below the ground.
float Landing(const Equations& eq) {
    const double a = eq.Coef[Z][1];
    const double b = eq.Coef[Z][2];
    const double c = eq.Coef[Z][3];
    return static_cast<float>((-b - std::sqrt(b * b - 4 * a * c)) / (2 * a));
}

// v0 = (4.5, 0, 13) m/s under g = 9.81 m/s²: up 8.6 and across 11.9 in 2.65 s. Thrown from
// x = -6 so that the flight is centred on the z axis and lies in view.
Equations ObliqueThrow() {
    Equations eq;
    Poly(eq, X, 0, 0, 4.5f, -6);
    Poly(eq, Z, 0, -4.905f, 13, 0);
    eq.TimeEnd = Landing(eq);
    return eq;
}

// From a tower 10 m high at v0 = (3, 0, 4) m/s: lands 5.7 m away after 1.89 s.
Equations ThrowFromHeight() {
    Equations eq;
    Poly(eq, X, 0, 0, 3, -3);
    Poly(eq, Z, 0, -4.905f, 4, 10);
    eq.TimeEnd = Landing(eq);
    return eq;
}

// Radius 4 at 0.5 rad/s: speed 2, centripetal acceleration 1, a turn in 12.6 s. Raised to
// z = 4, the middle of the view, with the z axis through its centre.
Equations UniformCircle() {
    Equations eq;
    Cosine(eq, X, 4, 0, 0.5f, 0);
    Sine(eq, Y, 4, 0, 0.5f, 0);
    Poly(eq, Z, 0, 0, 0, 4);
    return eq;
}

// Radius 4, angular velocity 0.2 + 0.04·t rad/s: constant tangential acceleration 0.16.
Equations AcceleratedCircle() {
    Equations eq;
    Cosine(eq, X, 4, 0.02f, 0.2f, 0);
    Sine(eq, Y, 4, 0.02f, 0.2f, 0);
    Poly(eq, Z, 0, 0, 0, 4);
    return eq;
}

// A circle of radius 1.5 at 1 rad/s carried along x at 0.3 m/s: a sum, which the template's
// product cannot make. The x of the circle stays with its template, switched off beneath.
Equations CircleWithDrift() {
    Equations eq;
    eq.ExprText[X] = "1.5 cos(t) + 0.3t - 3";
    eq.ExprText[Y] = "1.5 sin(t)";
    Poly(eq, Z, 0, 0, 0, 4);
    return eq;
}

// A point on the rim of a wheel of radius 1 rolling along x: two arches with the cusp at
// t = 0 in the middle, where the point stands still and its acceleration points up.
Equations Cycloid() {
    Equations eq;
    eq.ExprText[X] = "t - sin(t)";
    eq.ExprText[Z] = "1 - cos(t)";
    eq.TimeStart = -2 * std::numbers::pi_v<float>;
    eq.TimeEnd = 2 * std::numbers::pi_v<float>;
    return eq;
}

// A circle of radius 1 turning six times as fast as its centre goes round one of radius 3:
// the loops of a planet seen from the Earth, once round in 2π s.
Equations Epicycle() {
    Equations eq;
    eq.ExprText[X] = "3 cos(t) + cos(6t)";
    eq.ExprText[Y] = "3 sin(t) + sin(6t)";
    Poly(eq, Z, 0, 0, 0, 4);
    eq.TimeEnd = 2 * std::numbers::pi_v<float>;
    return eq;
}

Equations DefaultHelix() {
    Equations eq;
    SetDefaultEquations(eq);
    return eq;
}

// Radius growing 0.2 per second while rising 0.5 per second: a helix on a cone.
Equations ConicalHelix() {
    Equations eq;
    Poly(eq, X, 0, 0, 0.2f, 0);
    Cosine(eq, X, 1, 0, 1, 0);
    Poly(eq, Y, 0, 0, 0.2f, 0);
    Sine(eq, Y, 1, 0, 1, 0);
    Poly(eq, Z, 0, 0, 0.5f, 0);
    return eq;
}

// Radius 4·e^(-0.1·t) winding in towards the z axis, at the height of the circles.
Equations DampedSpiral() {
    Equations eq;
    Cosine(eq, X, 4, 0, 1, 0);
    Exponential(eq, X, 1, -0.1f);
    Sine(eq, Y, 4, 0, 1, 0);
    Exponential(eq, Y, 1, -0.1f);
    Poly(eq, Z, 0, 0, 0, 4);
    return eq;
}

// Up and down about z = 0 beside the z axis, as a weight on a spring; a product has no
// offset, so the vertical line stands at x = -3, which the view shows right of the axis.
Equations HarmonicOscillation() {
    Equations eq;
    Poly(eq, X, 0, 0, 0, -3);
    Sine(eq, Z, 3, 0, 1, 0);
    return eq;
}

// The same spring with friction: the amplitude falls to e^(-2) of its start by 20 s.
Equations DampedOscillation() {
    Equations eq;
    Poly(eq, X, 0, 0, 0, -3);
    Sine(eq, Z, 3, 0, 1.5f, 0);
    Exponential(eq, Z, 1, -0.1f);
    return eq;
}

// Frequencies 2 : 3 in the y–z plane, which the start-up view shows almost face on.
Equations Lissajous() {
    Equations eq;
    Sine(eq, Y, 4, 0, 1, 0);
    Sine(eq, Z, 3, 0, 1.5f, 0);
    return eq;
}

} // namespace

std::span<const Example> Examples() {
    static const std::array<Example, 16> examples{{
        {TRANSLATABLE("Examples", "Rovnoměrný přímočarý pohyb"), UniformLine()},
        {TRANSLATABLE("Examples", "Rovnoměrně zrychlený přímočarý pohyb"), AcceleratedLine()},
        {TRANSLATABLE("Examples", "Rovnoměrně zpomalený přímočarý pohyb"), DeceleratedLine()},
        {TRANSLATABLE("Examples", "Šikmý vrh"), ObliqueThrow()},
        {TRANSLATABLE("Examples", "Šikmý vrh z výšky"), ThrowFromHeight()},
        {TRANSLATABLE("Examples", "Rovnoměrný pohyb po kružnici"), UniformCircle()},
        {TRANSLATABLE("Examples", "Rovnoměrně zrychlený pohyb po kružnici"), AcceleratedCircle()},
        {TRANSLATABLE("Examples", "Pohyb po kružnici s posuvem"), CircleWithDrift()},
        {TRANSLATABLE("Examples", "Cykloida"), Cycloid()},
        {TRANSLATABLE("Examples", "Epicykl"), Epicycle()},
        {TRANSLATABLE("Examples", "Pohyb po šroubovici"), DefaultHelix()},
        {TRANSLATABLE("Examples", "Pohyb po kuželové šroubovici"), ConicalHelix()},
        {TRANSLATABLE("Examples", "Tlumená spirála"), DampedSpiral()},
        {TRANSLATABLE("Examples", "Harmonické kmitání"), HarmonicOscillation()},
        {TRANSLATABLE("Examples", "Tlumené kmitání"), DampedOscillation()},
        {TRANSLATABLE("Examples", "Lissajousův obrazec"), Lissajous()},
    }};
    return examples;
}

} // namespace model
