// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The five routines that draw on the spatial view in world coordinates. Each sets every pen
// property it uses; the only state carried from one call to the next is the surface's
// current position, which LineTo3D starts from.
//
// A point whose projection does not fit a single is not drawn, and neither is anything
// that depends on it: a line or vector then draws nothing and reports false, so that a path
// can start again after it.

#include "view/surface.h"
#include "view/view_state.h"

#include <cstdint>
#include <string_view>

namespace view {

struct SceneMarks {
    float TipRadius = 0.0f;   // view units: a vector's tip dot; markers are twice it
    float PointRadius = 0.0f; // view units: the moving point, set by each scene
};

// What the primitives draw with: the surface, the view's projection and the two settings
// they read.
struct Canvas3D {
    Surface& surface;
    Projection projection;
    int16_t bShowLabels;
    const SceneMarks& marks;
};

bool LineTo3D(const Canvas3D& c, float x, float y, float z, int16_t colour, int16_t width,
              int16_t style);
bool Segment3D(const Canvas3D& c, float x1, float y1, float z1, float x2, float y2, float z2,
               int16_t colour, int16_t width, int16_t style);
void DrawVector(const Canvas3D& c, float x0, float y0, float z0, float dx, float dy, float dz,
                int16_t colour, int16_t width, std::string_view label);
void DrawMarker(const Canvas3D& c, float x, float y, float z, int16_t outline, int16_t width,
                int16_t fill, std::string_view label);
void DrawBody(const Canvas3D& c, float x, float y, float z, int16_t outline, int16_t width,
              int16_t fill, std::string_view label);

} // namespace view
