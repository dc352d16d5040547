// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The standard 16-colour table that every drawing colour indexes.

#include <array>
#include <cstdint>

namespace view {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr int PaletteSize = 16;

// The entries by name, for code that picks a colour.
namespace palette {
constexpr int16_t Black = 0;
constexpr int16_t DarkBlue = 1;
constexpr int16_t DarkGreen = 2;
constexpr int16_t DarkCyan = 3;
constexpr int16_t DarkRed = 4;
constexpr int16_t DarkMagenta = 5;
constexpr int16_t Olive = 6;
constexpr int16_t LightGrey = 7;
constexpr int16_t Grey = 8;
constexpr int16_t Blue = 9;
constexpr int16_t BrightGreen = 10;
constexpr int16_t Cyan = 11;
constexpr int16_t Red = 12;
constexpr int16_t BrightMagenta = 13;
constexpr int16_t Yellow = 14;
constexpr int16_t White = 15;
} // namespace palette

extern const std::array<Rgb, PaletteSize> Palette16;

// An index outside 0..15 comes out black rather than reading past the table.
Rgb PaletteRgb(int16_t index);

} // namespace view
