// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How each example is best seen: the view it is looked at from and what the two graphs plot,
// row for row beside model::Examples().

#include "view/view_state.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct ExampleShowing {
    std::string_view example;          // the example's name, as a check on the row
    std::optional<view::Preset> along; // none: the start-up view
    // The chooser's quantities, [graph][axis]: horizontal, then vertical.
    int16_t graph[2][2];
    // The view's scale and shift fitted to the whole motion; else those of the start-up.
    bool fit;
};

// One row per example, in the order of model::Examples().
std::span<const ExampleShowing> ExampleShowings();
