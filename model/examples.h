// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ready-made equations of the classic motions of school physics, for a teacher to pick from a
// menu instead of typing forty-two coefficients.

#include "model/equations.h"

#include <span>
#include <string_view>

namespace model {

struct Example {
    std::string_view name; // Czech, UTF-8; the menu shows it translated in context "Examples"
    Equations equations;
};

// In the order a teacher meets them: straight motions, the throw, circles, helices and
// spirals, oscillations. Every coefficient but the throw's g/2 = 4.905 has at most two
// decimals, so that the editor's "0.00" shows it exactly. Every motion stays in range and,
// the throw after its landing aside, in the start-up view.
std::span<const Example> Examples();

} // namespace model
