// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colour of everything the spatial view draws; the help's key to the colours shows the
// same.

#include "view/palette16.h"

#include <cstdint>

namespace view {

struct SceneColours {
    int16_t position;               // r, its components and guide box
    int16_t velocity;               // v, likewise
    int16_t acceleration;           // a, likewise
    int16_t tangent;                // tau, likewise
    int16_t normal;                 // n, likewise
    int16_t binormal;               // ni, likewise
    int16_t tangentialAcceleration; // a_t
    int16_t normalAcceleration;     // a_n
    int16_t osculatingCircle;       // its arcs
    int16_t axes;
    int16_t trajectory;
    int16_t construction; // the radius to the centre S and the decomposition of a
    int16_t outline;      // of the origin, the centre S and the point
    int16_t originFill;
    int16_t centreFill;
    int16_t pointFill;
};

inline constexpr SceneColours SceneColour{
    .position = palette::DarkBlue,
    .velocity = palette::DarkRed,
    .acceleration = palette::Olive,
    .tangent = palette::BrightMagenta,
    .normal = palette::BrightGreen,
    .binormal = palette::DarkCyan,
    .tangentialAcceleration = palette::DarkMagenta,
    .normalAcceleration = palette::DarkGreen,
    .osculatingCircle = palette::Grey,
    .axes = palette::DarkGreen,
    .trajectory = palette::Black,
    .construction = palette::Black,
    .outline = palette::Black,
    .originFill = palette::White,
    .centreFill = palette::DarkBlue,
    .pointFill = palette::DarkGreen,
};

} // namespace view
