// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/view_state.h"

#include <cmath>

namespace view {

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
    picture.SetScaleWidth(static_cast<float>(-(outerWidth / outerHeight) * picture.ScaleHeight()));
    picture.SetScaleLeft(static_cast<float>(-static_cast<double>(picture.ScaleWidth()) / 2.0));
}

void SetViewCoordinates(Surface& picture, const ViewState& v) {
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
    float u = static_cast<float>(cp * x + sp * y);
    float w = static_cast<float>(-ct * sp * x + ct * cp * y + st * z);
    u = static_cast<float>(static_cast<double>(u) * scale + offX);
    w = static_cast<float>(static_cast<double>(w) * scale + offY);
    return {u, w};
}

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
    v.ViewTheta = static_cast<float>(v.ViewTheta0 + (static_cast<double>(y) - v.DragY) / 40.0);
    v.ViewPhi = static_cast<float>(v.ViewPhi0 - (static_cast<double>(x) - v.DragX) / 40.0);
    return true;
}

bool ZoomStep(ViewState& v, float y) {
    const float s = static_cast<float>(static_cast<double>(v.ViewScale0) + y - v.DragY);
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
    const bool wide = v.bWideView != model::FlagOff;
    picture.SetOuterWidth(wide ? NarrowWidth : WideWidth);
    FitViewWidth(picture);
    v.bWideView = wide ? model::FlagOff : model::FlagOn;
}

bool WheelZoom(ViewState& v, float dy) {
    const float s = static_cast<float>(static_cast<double>(v.ViewScale) + dy);
    if (!(s > 0.0f) || !std::isfinite(s)) return false;
    v.ViewScale = s;
    v.ViewScale0 = static_cast<float>(static_cast<double>(v.ViewScale0) + dy);
    return true;
}

void ResetView(ViewState& v, Surface& picture) {
    v.ViewOffX = 0.0f;
    v.ViewOffY = 0.0f;
    SetStartView(v);
    if (v.bWideView != model::FlagOff) ToggleWideView(v, picture);
}

} // namespace view
