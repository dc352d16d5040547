// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Equations the model tests share: the defaults and their variants, straight motions and
// reproducible random sets.

#include "model/equations.h"

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace cases {

model::Equations Helix();
// The defaults with the y polynomial switched on: y = 5t·2 sin 2t.
model::Equations HelixWithYPolynomial();
model::Equations AllOff();
// Only the x polynomial, c1·t² + c2·t.
model::Equations StraightAlongX(float c1, float c2);
// Every factor of every coordinate on, with non-zero quadratic phases and coefficients small
// enough that nothing overflows; variant picks one of several such sets.
model::Equations EveryFactorOn(int variant);

struct RandomLimits {
    float coefLimit = 100.0f;   // coefficients uniform in ±coefLimit
    float rateLimit = 100.0f;   // exponential rate c11 uniform in ±rateLimit
    bool randomSwitches = true; // otherwise every factor on
};

// The same generator state always gives the same equations on any platform.
class RandomEquations {
public:
    explicit RandomEquations(std::uint32_t seed)
        : gen_(seed) {}
    model::Equations Next(const RandomLimits& limits);

private:
    float Uniform(float limit);
    std::mt19937 gen_;
};

struct Named {
    std::string name;
    model::Equations eq;
};
inline void PrintTo(const Named& named, std::ostream* out) {
    *out << named.name;
}

// Equations for the checks that must hold for any input that stays in the single range:
// the defaults and their variant, every factor on with curved phases, and reproducible
// random sets, some with every factor on and some with random switches, with exponential
// rates low enough that nothing overflows.
std::vector<Named> Ordinary();

// Each coordinate given as the expression of its template, named with a suffix.
std::vector<Named> AsExpressions(std::vector<Named> table);

} // namespace cases
