// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the scene and view-state tests share: the display flags' two values, short, and the
// picture box's size in twips.

#include "model/flag.h"

#include <cstdint>

inline constexpr int16_t Off = model::FlagOff;
inline constexpr int16_t On = model::FlagOn;

inline constexpr float PictureWidth = 4395.0f;
inline constexpr float PictureHeight = 7635.0f;
