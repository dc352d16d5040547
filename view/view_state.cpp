// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/view_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace view {

// Pi is kept as a single. The start view is phi = 0.7 Pi and theta = 0.35 Pi. The offsets are
// copied into the bases as they stand, which is why ResetView zeroes them first.
void SetStartView(ViewState& v) {
    v.Pi = static_cast<float>(3.141592654);
    v.ViewPhi = static_cast<float>(2.8 * v.Pi / 4.0);
    v.ViewTheta = static_cast<float>(1.4 * v.Pi / 4.0);
    v.ViewScale = 10.0f;
    v.ViewPhi0 = v.ViewPhi;
    v.ViewTheta0 = v.ViewTheta;
    v.ViewScale0 = v.ViewScale;
    v.ViewOffX0 = v.ViewOffX;
    v.ViewOffY0 = v.ViewOffY;
}

void FitViewWidth(Surface& picture) {
    const double outerWidth = picture.OuterWidth();
    const double outerHeight = picture.OuterHeight();
    // A negative height gives a positive width here. For example, outer 4395 × 3000 twips and
    // height -160 give width 234.4. The width must be set before left, which reads it.
    picture.SetScaleWidth(static_cast<float>(-(outerWidth / outerHeight) * picture.ScaleHeight()));
    // Left is minus half the width, which centres x = 0; for the example above it is -117.2.
    picture.SetScaleLeft(static_cast<float>(-static_cast<double>(picture.ScaleWidth()) / 2.0));
}

void SetViewCoordinates(Surface& picture, const ViewState& v) {
    // With ViewScale0 = 10 the height is -160 and the top is 120, so y runs from 120 at the top
    // down to -40 and grows upward. Height must be set before FitViewWidth reads it.
    picture.SetScaleHeight(static_cast<float>(-16.0 * v.ViewScale0));
    picture.SetScaleTop(static_cast<float>(12.0 * v.ViewScale0));
    FitViewWidth(picture);
}

ViewPoint Project3D(const ViewState& v, float x, float y, float z) {
    return Projection(v).Project(x, y, z);
}

Projection::Projection(const ViewState& v)
    : cosPhi(static_cast<float>(std::cos(static_cast<double>(v.ViewPhi))))
    , sinPhi(static_cast<float>(std::sin(static_cast<double>(v.ViewPhi))))
    , cosTheta(static_cast<float>(std::cos(static_cast<double>(v.ViewTheta))))
    , sinTheta(static_cast<float>(std::sin(static_cast<double>(v.ViewTheta))))
    , scale(v.ViewScale)
    , offX(v.ViewOffX)
    , offY(v.ViewOffY) {}

ViewPoint Projection::Project(float x, float y, float z) const {
    // The stored singles take part in double.
    const double cp = cosPhi;
    const double sp = sinPhi;
    const double ct = cosTheta;
    const double st = sinTheta;
    // u is rounded to a single before it is scaled, and that rounding is part of the result that
    // Project3D repeats.
    float u = static_cast<float>(cp * x + sp * y);
    float w = static_cast<float>(-ct * sp * x + ct * cp * y + st * z);
    u = static_cast<float>(static_cast<double>(u) * scale + offX);
    w = static_cast<float>(static_cast<double>(w) * scale + offY);
    return {u, w};
}

// A button sets only the drag start that its step reads: zoom needs only y. Other codes change
// nothing, and flags set earlier stay set.
void MouseDown(ViewState& v, int16_t button, float x, float y) {
    switch (button) {
    case 1:
        v.DragX = x;
        v.DragY = y;
        v.bRotating = model::FlagOn;
        break;
    case 2:
        v.DragY = y;
        v.bZooming = model::FlagOn;
        break;
    case 4:
        v.DragX = x;
        v.DragY = y;
        v.bPanning = model::FlagOn;
        break;
    default:
        break;
    }
}

bool RotateStep(ViewState& v, float x, float y) {
    if (!v.bRotating) return false;
    // Forty view units of drag make one radian, counted from the base rather than added up.
    // Dragging 20 units right gives phi0 - 0.5.
    v.ViewTheta = static_cast<float>(v.ViewTheta0 + (static_cast<double>(y) - v.DragY) / 40.0);
    v.ViewPhi = static_cast<float>(v.ViewPhi0 - (static_cast<double>(x) - v.DragX) / 40.0);
    return true;
}

bool ZoomStep(ViewState& v, float y) {
    const float s = static_cast<float>(static_cast<double>(v.ViewScale0) + y - v.DragY);
    // The scale follows y one for one: with base 10, a drag from 50 to 45 gives 5. A drag to 39
    // gives -1, which is refused (as is NaN), and the last accepted scale stays.
    if (!v.bZooming || !(s > 0.0f)) return false;
    v.ViewScale = s;
    return true;
}

bool PanStep(ViewState& v, float x, float y) {
    if (!v.bPanning) return false;
    v.ViewOffX = static_cast<float>(static_cast<double>(v.ViewOffX0) + x - v.DragX);
    v.ViewOffY = static_cast<float>(static_cast<double>(v.ViewOffY0) + y - v.DragY);
    return true;
}

// The reached values become the bases; without this the next drag would start from the old bases
// and the view would jump back.
void MouseUp(ViewState& v) {
    v.bPanning = model::FlagOff;
    v.bZooming = model::FlagOff;
    v.bRotating = model::FlagOff;
    v.ViewTheta0 = v.ViewTheta;
    v.ViewPhi0 = v.ViewPhi;
    v.ViewScale0 = v.ViewScale;
    v.ViewOffX0 = v.ViewOffX;
    v.ViewOffY0 = v.ViewOffY;
}

void ApplyPreset(ViewState& v, Preset preset) {
    // halfPi comes from the stored Pi, so SetStartView must have run first. XZ and YZ keep scale
    // and offsets; only XY also clears the offsets.
    const float halfPi = v.Pi / 2.0f;
    switch (preset) {
    case Preset::XY:
        v.ViewTheta = v.ViewPhi = v.ViewTheta0 = v.ViewPhi0 = 0.0f;
        v.ViewOffX = v.ViewOffY = v.ViewOffX0 = v.ViewOffY0 = 0.0f;
        break;
    case Preset::XZ:
        v.ViewTheta = v.ViewTheta0 = halfPi;
        v.ViewPhi = v.ViewPhi0 = 0.0f;
        break;
    case Preset::YZ:
        v.ViewTheta = v.ViewPhi = v.ViewTheta0 = v.ViewPhi0 = halfPi;
        break;
    }
}

void ToggleWideView(ViewState& v, Surface& picture) {
    // The state is read before the flip. SetOuterWidth leaves the coordinate system alone, so
    // FitViewWidth must refit width and left; height and top stay.
    const bool wide = v.bWideView != model::FlagOff;
    picture.SetOuterWidth(wide ? NarrowWidth : WideWidth);
    FitViewWidth(picture);
    v.bWideView = wide ? model::FlagOff : model::FlagOn;
}

bool WheelZoom(ViewState& v, float dy) {
    const float s = static_cast<float>(static_cast<double>(v.ViewScale) + dy);
    if (!(s > 0.0f) || !std::isfinite(s)) return false;
    v.ViewScale = s;
    // The base moves by dy rather than taking the new scale, so a right-drag in progress moves
    // along with the wheel.
    v.ViewScale0 = static_cast<float>(static_cast<double>(v.ViewScale0) + dy);
    return true;
}

bool FitView(ViewState& v, const Surface& picture, const model::MotionTables& tables) {
    // The trajectory projected at scale 1 about the origin, with the view's own sines and
    // cosines.
    ViewState unit = v;
    unit.ViewScale = 1.0f;
    unit.ViewOffX = 0.0f;
    unit.ViewOffY = 0.0f;
    const Projection projection(unit);
    // Ranges start empty, so samples that are all non-finite leave uMin > uMax, which is refused
    // below.
    double uMin = std::numeric_limits<double>::infinity();
    double uMax = -uMin;
    double wMin = uMin;
    double wMax = -uMin;
    for (int i = 0; i < model::SampleCount; ++i) {
        const float x = tables.PosTab[0][i];
        const float y = tables.PosTab[1][i];
        const float z = tables.PosTab[2][i];
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) continue;
        const ViewPoint p = projection.Project(x, y, z);
        if (!std::isfinite(p.u) || !std::isfinite(p.w)) continue;
        uMin = std::min(uMin, static_cast<double>(p.u));
        uMax = std::max(uMax, static_cast<double>(p.u));
        wMin = std::min(wMin, static_cast<double>(p.w));
        wMax = std::max(wMax, static_cast<double>(p.w));
    }
    // The picture's width and height may be negative, so their magnitudes are used.
    const double width = std::abs(static_cast<double>(picture.ScaleWidth()));
    const double height = std::abs(static_cast<double>(picture.ScaleHeight()));
    if (!(uMin <= uMax) || !(width > 0.0) || !(height > 0.0) || !std::isfinite(width) ||
        !std::isfinite(height))
        return false;

    const double inside = 1.0 - 2.0 * FitMargin;
    double scale = std::numeric_limits<double>::infinity();
    // For example, a picture 234.4 × 160 with spans of 20 and 10 gives min(0.84 × 234.4 / 20, 0.84
    // × 160 / 10) = min(9.845, 13.44) = 9.845.
    if (uMax > uMin) scale = std::min(scale, inside * width / (uMax - uMin));
    if (wMax > wMin) scale = std::min(scale, inside * height / (wMax - wMin));
    // Both spans being zero leaves infinity, so the scale stays as it is.
    if (!std::isfinite(scale)) scale = v.ViewScale;
    const auto stored = static_cast<float>(scale);
    if (!(stored > 0.0f) || !std::isfinite(stored)) return false;

    // The middle of the projected range is placed at the picture's centre; with top 120 and height
    // -160, centreY = 40.
    const double centreX = picture.ScaleLeft() + picture.ScaleWidth() / 2.0;
    const double centreY = picture.ScaleTop() + picture.ScaleHeight() / 2.0;
    const auto offX =
        static_cast<float>(centreX - static_cast<double>(stored) * (uMin + uMax) / 2.0);
    const auto offY =
        static_cast<float>(centreY - static_cast<double>(stored) * (wMin + wMax) / 2.0);
    if (!std::isfinite(offX) || !std::isfinite(offY)) return false;
    // The comparison is made against the old values before they are overwritten.
    const bool changed = stored != v.ViewScale || offX != v.ViewOffX || offY != v.ViewOffY;
    v.ViewScale = v.ViewScale0 = stored;
    v.ViewOffX = v.ViewOffX0 = offX;
    v.ViewOffY = v.ViewOffY0 = offY;
    return changed;
}

void ResetView(ViewState& v, Surface& picture) {
    // The offsets are zeroed first because SetStartView copies them into the bases.
    v.ViewOffX = 0.0f;
    v.ViewOffY = 0.0f;
    SetStartView(v);
    // ToggleWideView flips the state, so it is called only when the view is wide.
    if (v.bWideView != model::FlagOff) ToggleWideView(v, picture);
}

} // namespace view
