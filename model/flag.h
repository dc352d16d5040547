// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every flag of the program, in the model, the view and the window alike, is a 16-bit truth
// value: -1 on, 0 off; any non-zero counts as on.

#include <cstdint>

namespace model {

constexpr int16_t FlagOn = -1;
constexpr int16_t FlagOff = 0;

} // namespace model
