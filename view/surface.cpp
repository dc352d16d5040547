// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/surface.h"

#include <cmath>

namespace view {

// NaN, zero and negative lengths give 0, because the negated comparison also catches NaN. The cap
// at a million pixels keeps lround within int. For example, 4395 twips / 15 = 293 pixels.
int TwipsToPixels(double twips) {
    if (!(twips > 0.0)) return 0;
    return static_cast<int>(std::lround(std::fmin(twips / TwipsPerPixel, 1e6)));
}

bool UserMapping::degenerate() const {
    const bool finite = std::isfinite(left) && std::isfinite(top) && std::isfinite(width) &&
                        std::isfinite(height) && std::isfinite(pixelWidth) &&
                        std::isfinite(pixelHeight);
    return !finite || width == 0.0 || height == 0.0 || !(pixelWidth > 0.0) || !(pixelHeight > 0.0);
}

// The absolute value keeps a radius positive when the user width is negative. Only the horizontal
// scale is used: r = 1, width = 234.4 and pixelWidth = 293 give 1.25 pixels.
double UserMapping::radiusToPixels(double r) const {
    return std::fabs(r / width * pixelWidth);
}

float Surface::ScaleWidth() const {
    // Until a SetScale call, the width tracks the outer size, so resizing the surface changes the
    // scale too.
    return userScale_ ? scaleWidth_ : OuterWidth();
}

float Surface::ScaleHeight() const {
    return userScale_ ? scaleHeight_ : OuterHeight();
}

// The first value set freezes the twips system, so the other three keep what they showed.
void Surface::FixScale() {
    // Left and top already read 0 in twips from the corner, so only width and height need to be
    // taken from the outer size.
    if (userScale_) return;
    scaleWidth_ = OuterWidth();
    scaleHeight_ = OuterHeight();
    userScale_ = true;
}

void Surface::SetScaleLeft(float left) {
    FixScale();
    scaleLeft_ = left;
}

void Surface::SetScaleTop(float top) {
    FixScale();
    scaleTop_ = top;
}

// FixScale runs before the store: on the first call it fills scaleWidth_ from the outer size, and
// the given width then overwrites it.
void Surface::SetScaleWidth(float width) {
    FixScale();
    scaleWidth_ = width;
}

void Surface::SetScaleHeight(float height) {
    FixScale();
    scaleHeight_ = height;
}

// The pixel size comes from the outer size without snapping to whole pixels, so the mapping may
// have fractional pixel extents.
UserMapping Surface::Mapping() const {
    return {ScaleLeft(),
            ScaleTop(),
            ScaleWidth(),
            ScaleHeight(),
            OuterWidth() / TwipsPerPixel,
            OuterHeight() / TwipsPerPixel};
}

void Surface::Cls() {
    RenderClear();
    currentX_ = 0.0f;
    currentY_ = 0.0f;
}

void Surface::LineWith(float x1, float y1, float x2, float y2, std::optional<int16_t> colour) {
    RenderLine(x1, y1, x2, y2, colour);
    // The line's end becomes the current position, so a following LineTo continues from it.
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Circle(float x, float y, float radius, int16_t colour) {
    RenderCircle(x, y, radius, colour);
    currentX_ = x;
    currentY_ = y;
}

// Print renders at the current position but does not move it.
void Surface::Print(std::string_view text) {
    RenderText(currentX_, currentY_, text);
}

} // namespace view
