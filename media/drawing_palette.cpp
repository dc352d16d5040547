// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/drawing_palette.h"

#include "view/palette16.h"

#include <cmath>
#include <limits>

namespace media {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t WhiteRgb = 0xFFFFFFu;
// The colour memory has 1 << 15 = 32768 slots.
constexpr int MemoryBits = 15;

// Mixes a colour toward white by strength / Strengths: the full strength gives the colour itself.
// For example, channel 0 at half strength gives lround(255 - 127.5) = 128.
std::uint32_t Blend(const view::Rgb& c, int strength) {
    const auto part = [strength](int channel) {
        const double s = static_cast<double>(strength) / DrawingPalette::Strengths;
        return static_cast<std::uint32_t>(std::lround(255.0 + s * (channel - 255)));
    };
    return Opaque | part(c.r) << 16 | part(c.g) << 8 | part(c.b);
}

// Squared RGB distance; at most 3 * 255 * 255 = 195075, well within int.
int Distance(std::uint32_t a, std::uint32_t b) {
    const int dr = static_cast<int>(a >> 16 & 0xFF) - static_cast<int>(b >> 16 & 0xFF);
    const int dg = static_cast<int>(a >> 8 & 0xFF) - static_cast<int>(b >> 8 & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// Multiplicative hash; the top MemoryBits bits of the 32-bit product give a slot in 0..32767.
std::uint32_t Slot(std::uint32_t rgb) {
    return (rgb * 2654435761u) >> (32 - MemoryBits);
}

} // namespace

// Each slot holds rgb << 8 | index, so white starts out remembered in every slot. Entries from
// used_ onward stay opaque white.
DrawingPalette::DrawingPalette()
    : memory_(std::size_t{1} << MemoryBits, WhiteRgb << 8 | WhiteIndex) {
    colours_.fill(Opaque | WhiteRgb);
    used_ = WhiteIndex + 1;
    for (const view::Rgb& c : view::Palette16) {
        if (c == view::Rgb{255, 255, 255}) continue;
        for (int s = 1; s <= Strengths; ++s)
            colours_[static_cast<std::size_t>(used_++)] = Blend(c, s);
    }
}

// Linear search over the used entries; with the strict < a tie goes to the lower index.
std::uint8_t DrawingPalette::Nearest(QRgb colour) const {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < used_; ++i) {
        const int d = Distance(colour, colours_[static_cast<std::size_t>(i)]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::uint8_t DrawingPalette::Remembered(std::uint32_t rgb) {
    std::uint32_t& slot = memory_[Slot(rgb)];
    // A slot keeps one colour only: a different colour that hashes to the same slot replaces it.
    if (slot >> 8 != rgb) slot = rgb << 8 | Nearest(rgb);
    return static_cast<std::uint8_t>(slot & 0xFF);
}

// Alpha is masked off, and runs of equal pixels reuse the previous index; starting from white lets
// a leading white run skip the lookup.
void DrawingPalette::MapRow(const QRgb* pixels, int width, std::uint8_t* indices) {
    std::uint32_t last = WhiteRgb;
    std::uint8_t lastIndex = WhiteIndex;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t rgb = pixels[x] & WhiteRgb;
        if (rgb != last) {
            last = rgb;
            lastIndex = Remembered(rgb);
        }
        indices[x] = lastIndex;
    }
}

} // namespace media
