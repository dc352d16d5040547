// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spatial view's parallel projection and its mouse navigation: the state a drag works
// from and the rules that turn, zoom and shift it.

#include "model/flag.h"
#include "model/motion.h"
#include "view/surface.h"

#include <cstdint>

namespace view {

struct ViewState {
    float Pi = 0.0f;
    float ViewPhi = 0.0f;   // azimuth
    float ViewTheta = 0.0f; // elevation
    float ViewScale = 0.0f; // view units per world unit
    float ViewOffX = 0.0f;  // image of the world origin, view units
    float ViewOffY = 0.0f;
    // The base a drag works from: the values at the end of the last drag.
    float ViewPhi0 = 0.0f;
    float ViewTheta0 = 0.0f;
    float ViewScale0 = 0.0f;
    float ViewOffX0 = 0.0f;
    float ViewOffY0 = 0.0f;
    float DragX = 0.0f;
    float DragY = 0.0f;
    int16_t bRotating = model::FlagOff;
    int16_t bZooming = model::FlagOff;
    int16_t bPanning = model::FlagOff;
    int16_t bWideView = model::FlagOff;
};

// Picture1's outer width in twips, narrow and widened over the controls to its right.
constexpr float NarrowWidth = 4395.0f;
constexpr float WideWidth = 12075.0f;

void SetStartView(ViewState& v);

// Height and top from the saved scale, then width and left so that a view unit is as long
// across as down.
void SetViewCoordinates(Surface& picture, const ViewState& v);
// Only width and left follow the outer size; height and top stay.
void FitViewWidth(Surface& picture);

struct ViewPoint {
    float u;
    float w;
};
ViewPoint Project3D(const ViewState& v, float x, float y, float z);

// Project3D with its sines and cosines worked out once, for drawing many points of one
// view; the points come out the same, bit for bit. The sines and cosines are kept as
// singles like every stored real, and that rounding shows in the points' last bits.
struct Projection {
    explicit Projection(const ViewState& v);
    ViewPoint Project(float x, float y, float z) const;

    float cosPhi;
    float sinPhi;
    float cosTheta;
    float sinTheta;
    float scale;
    float offX;
    float offY;
};

// The handlers' state changes. MouseMove redraws once for each drag step that changed the
// view, through redraw.
void MouseDown(ViewState& v, int16_t button, float x, float y);
template <typename Redraw> void MouseMove(ViewState& v, float x, float y, Redraw&& redraw);
void MouseUp(ViewState& v);

enum class Preset { XY, XZ, YZ };
void ApplyPreset(ViewState& v, Preset preset);

// Widens or narrows Picture1 and fits its coordinate system to the new width.
void ToggleWideView(ViewState& v, Surface& picture);

// A turn of the mouse wheel zooms as a right-drag over the same distance does: dy view
// units up make the scale dy larger, and a scale of zero or below is refused. The base a
// drag works from moves with it. Says whether the view changed.
bool WheelZoom(ViewState& v, float dy);

// The part of the picture's width and height that a fitted trajectory leaves free on each side.
constexpr double FitMargin = 0.08;

// Scale and offsets, with the bases a drag works from, such that the whole trajectory of the
// tables lies in the picture's coordinate system inside the margin, centred; the turn stays.
// Samples that are not finite are left out. A trajectory that projects to a single point
// keeps the scale and is centred. Says whether the view changed; with nothing to fit, or a
// picture without a usable coordinate system, it stays.
bool FitView(ViewState& v, const Surface& picture, const model::MotionTables& tables);

// Back to the start-up angles, scale and offsets, with the bases a drag works from, and to
// the narrow view.
void ResetView(ViewState& v, Surface& picture);

// Rotation, zoom and pan steps of a move; each says whether the view changed.
bool RotateStep(ViewState& v, float x, float y);
bool ZoomStep(ViewState& v, float y);
bool PanStep(ViewState& v, float x, float y);

template <typename Redraw> void MouseMove(ViewState& v, float x, float y, Redraw&& redraw) {
    if (RotateStep(v, x, y)) redraw();
    if (ZoomStep(v, y)) redraw();
    if (PanStep(v, x, y)) redraw();
}

} // namespace view
