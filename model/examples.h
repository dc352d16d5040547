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

// In the order a teacher meets them: straight motions, the throws, circles and what is
// built on them, helices and spirals, oscillations. Every coefficient but the throws' g/2 =
// 4.905 has at most two decimals, so that the editor's "0.00" shows it exactly; the motions
// that are sums, which the template cannot write, are expressions. The throws end when they
// land. Every motion stays in range and in the start-up view; the window fits the view to it.
std::span<const Example> Examples();

} // namespace model
