// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/recording_surface.h"

#include <ostream>

namespace view {

std::ostream& operator<<(std::ostream& os, const Primitive& p) {
    // Indexed by kind, so the names must stay in the order of Primitive::Kind.
    static constexpr const char* Names[] = {"Clear", "Line", "Circle", "Text"};
    // The first point is printed for every kind, Clear included, where it stays at zero.
    os << Names[p.kind] << " (" << p.x1 << ", " << p.y1 << ")";
    if (p.kind == Primitive::Line) os << "-(" << p.x2 << ", " << p.y2 << ")";
    if (p.kind == Primitive::Circle) os << " r " << p.radius;
    if (p.kind == Primitive::Text) os << " \"" << p.text << "\"";
    os << " colour ";
    // Only a line can be recorded with an explicit colour left out on purpose; Clear and Text
    // records always print fore.
    if (p.colour)
        os << *p.colour;
    else
        os << "fore";
    return os << " pen " << p.pen.width << "/" << p.pen.style << " fill " << p.pen.fillColour << "/"
              << p.pen.fillStyle;
}

// Sizes are held as whole pixels, so an outer size given in twips comes back rounded to whole
// pixels, as the window's surfaces do.
RecordingSurface::RecordingSurface(float outerWidthTwips, float outerHeightTwips)
    : pixelWidth_(TwipsToPixels(outerWidthTwips))
    , pixelHeight_(TwipsToPixels(outerHeightTwips)) {}

float RecordingSurface::OuterWidth() const {
    return static_cast<float>(pixelWidth_ * TwipsPerPixel);
}

float RecordingSurface::OuterHeight() const {
    return static_cast<float>(pixelHeight_ * TwipsPerPixel);
}

// Only the width can change; the height stays as constructed.
void RecordingSurface::SetOuterWidth(float twips) {
    pixelWidth_ = TwipsToPixels(twips);
}

void RecordingSurface::RenderClear() {
    // The pen state is stored in a value field of the record, so later pen changes do not alter
    // what was recorded.
    primitives_.push_back({.kind = Primitive::Clear, .pen = Pen()});
}

void RecordingSurface::RenderLine(float x1, float y1, float x2, float y2,
                                  std::optional<int16_t> colour) {
    // colour is kept as given, so a line drawn in the foreground colour compares unequal to one
    // with an explicit index.
    primitives_.push_back({.kind = Primitive::Line,
                           .x1 = x1,
                           .y1 = y1,
                           .x2 = x2,
                           .y2 = y2,
                           .colour = colour,
                           .pen = Pen()});
}

void RecordingSurface::RenderCircle(float x, float y, float radius, int16_t colour) {
    primitives_.push_back({.kind = Primitive::Circle,
                           .x1 = x,
                           .y1 = y,
                           .radius = radius,
                           .colour = colour,
                           .pen = Pen()});
}

void RecordingSurface::RenderText(float x, float y, std::string_view text) {
    // Fields not named take their defaults, so colour stays empty and x2, y2 and radius stay zero
    // when records are compared.
    primitives_.push_back(
        {.kind = Primitive::Text, .x1 = x, .y1 = y, .pen = Pen(), .text = std::string(text)});
}

} // namespace view
