// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one colour table of every frame of a GIF video.
//
// The pictures are lines, circles and text in the 16 drawing colours on white, antialiased:
// nearly every pixel is white, a drawing colour, or a drawing colour laid over white with
// some coverage. The table therefore holds white and each other drawing colour at
// `Strengths` coverages over white, and every pixel takes its nearest entry. There is no
// dithering: it would sprinkle specks around every line and spoil the compression. One
// table for the whole video keeps a colour from flickering between frames and lets the GIF
// encoder store only the part of a frame that changed.

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace media {

class DrawingPalette {
public:
    static constexpr int Strengths = 16;
    static constexpr std::uint8_t WhiteIndex = 0;

    DrawingPalette();

    // 0xAARRGGBB, as FFmpeg's PAL8 frames hold it; the entries past Used() are white and
    // never chosen, so the encoder may take one of them for "unchanged".
    const std::array<std::uint32_t, 256>& Colours() const { return colours_; }
    int Used() const { return used_; }

    // The entry nearest to a colour (its alpha ignored), by a full search.
    std::uint8_t Nearest(QRgb colour) const;
    // The same for a row of pixels; remembers colours met before, as a video repeats few.
    void MapRow(const QRgb* pixels, int width, std::uint8_t* indices);

private:
    std::uint8_t Remembered(std::uint32_t rgb);

    std::array<std::uint32_t, 256> colours_{};
    int used_ = 0;
    // rgb << 8 | index, at a slot chosen by the rgb; starts out as white in every slot.
    std::vector<std::uint32_t> memory_;
};

} // namespace media
