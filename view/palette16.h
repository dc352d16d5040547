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

extern const std::array<Rgb, PaletteSize> Palette16;

// An index outside 0..15 comes out black rather than reading past the table.
Rgb PaletteRgb(int16_t index);

} // namespace view
