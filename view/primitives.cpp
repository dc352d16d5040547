// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/primitives.h"

#include <cmath>

namespace view {

namespace {

// A projected point is drawable only when both its coordinates are finite; each primitive tests
// this before it draws.
bool Finite(ViewPoint p) {
    return std::isfinite(p.u) && std::isfinite(p.w);
}

// Width and style are set on every call, so no primitive draws with a style left over from an
// earlier one.
void SetPen(Surface& s, int16_t width, int16_t style) {
    s.SetPenWidth(width);
    s.SetPenStyle(style);
}

// The label moves the surface's current position, so after a label a LineTo3D no longer starts
// where the last line ended.
void Label(const Canvas3D& c, float u, float w, std::string_view label) {
    if (!c.bShowLabels) return;
    c.surface.SetCurrentX(u);
    c.surface.SetCurrentY(w);
    c.surface.Print(label);
}

// The pen is always solid; the label goes at (+2, −2) from the centre, where DrawVector puts tip
// labels at (+2, +2).
void Disc(const Canvas3D& c, float x, float y, float z, int16_t outline, int16_t width,
          int16_t fill, float radius, std::string_view label) {
    const ViewPoint p = c.projection.Project(x, y, z);
    if (!Finite(p)) return;
    c.surface.SetFillColour(fill);
    SetPen(c.surface, width, PenSolid);
    c.surface.Circle(p.u, p.w, radius, outline);
    Label(c, static_cast<float>(p.u + 2.0), static_cast<float>(p.w - 2.0), label);
}

} // namespace

// On a non-finite point nothing reaches the surface and its current position stays where it was,
// so the caller has to start again with Segment3D.
bool LineTo3D(const Canvas3D& c, float x, float y, float z, int16_t colour, int16_t width,
              int16_t style) {
    const ViewPoint p = c.projection.Project(x, y, z);
    if (!Finite(p)) return false;
    SetPen(c.surface, width, style);
    c.surface.LineTo(p.u, p.w, colour);
    return true;
}

// Both ends are projected first, and the pen is set only when both are finite, so a refused
// segment leaves the pen as it was.
bool Segment3D(const Canvas3D& c, float x1, float y1, float z1, float x2, float y2, float z2,
               int16_t colour, int16_t width, int16_t style) {
    const ViewPoint a = c.projection.Project(x1, y1, z1);
    const ViewPoint b = c.projection.Project(x2, y2, z2);
    if (!Finite(a) || !Finite(b)) return false;
    SetPen(c.surface, width, style);
    c.surface.Line(a.u, a.w, b.u, b.w, colour);
    return true;
}

void DrawVector(const Canvas3D& c, float x0, float y0, float z0, float dx, float dy, float dz,
                int16_t colour, int16_t width, std::string_view label) {
    // Pen and fill are set before the check below, so they change even when nothing is drawn; the
    // tip itself is summed in float before projection.
    SetPen(c.surface, width, PenSolid);
    c.surface.SetFillColour(colour);
    const ViewPoint start = c.projection.Project(x0, y0, z0);
    const ViewPoint tip = c.projection.Project(x0 + dx, y0 + dy, z0 + dz);
    if (!Finite(start) || !Finite(tip)) return;
    c.surface.Line(start.u, start.w, tip.u, tip.w, colour);
    c.surface.Circle(tip.u, tip.w, c.marks.TipRadius, colour);
    Label(c, static_cast<float>(tip.u + 2.0), static_cast<float>(tip.w + 2.0), label);
}

void DrawMarker(const Canvas3D& c, float x, float y, float z, int16_t outline, int16_t width,
                int16_t fill, std::string_view label) {
    Disc(c, x, y, z, outline, width, fill, static_cast<float>(2.0 * c.marks.TipRadius), label);
}

void DrawBody(const Canvas3D& c, float x, float y, float z, int16_t outline, int16_t width,
              int16_t fill, std::string_view label) {
    // PointRadius is set by DrawScene from the view scale before each drawing.
    Disc(c, x, y, z, outline, width, fill, c.marks.PointRadius, label);
}

} // namespace view
