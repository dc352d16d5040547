// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/palette16.h"

namespace view {

// Entry i is the colour that the palette constant with value i names, so this order must match
// those constants.
const std::array<Rgb, PaletteSize> Palette16 = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

Rgb PaletteRgb(int16_t index) {
    // Both bounds are checked before the cast to size_t, so a negative index such as -1 returns
    // entry 0 instead of wrapping round.
    if (index < 0 || index >= PaletteSize) return Palette16[0];
    return Palette16[static_cast<std::size_t>(index)];
}

} // namespace view
