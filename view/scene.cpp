// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/scene.h"

#include "view/key_hash.h"
#include "view/scene_colours.h"

#include <array>
#include <cmath>
#include <span>

namespace view {

namespace {

using model::SampleMax;

struct Vec3 {
    float x;
    float y;
    float z;
};

// Tables are indexed axis first and sample second: tab[0] holds every x.
Vec3 At(const model::VectorTab& tab, int j) {
    return {tab[0][j], tab[1][j], tab[2][j]};
}

// Sums of a point and a vector are worked out in double and stored as singles.
Vec3 Plus(Vec3 p, Vec3 v) {
    return {static_cast<float>(static_cast<double>(p.x) + v.x),
            static_cast<float>(static_cast<double>(p.y) + v.y),
            static_cast<float>(static_cast<double>(p.z) + v.z)};
}

// Used for the vector from the circle's centre S to the point, r − S.
Vec3 Minus(Vec3 p, Vec3 v) {
    return {static_cast<float>(static_cast<double>(p.x) - v.x),
            static_cast<float>(static_cast<double>(p.y) - v.y),
            static_cast<float>(static_cast<double>(p.z) - v.z)};
}

// One Segment3D and then LineTo3D through the points, started again after any point that
// is left out or cannot be drawn, and at a point j after another where joined(j) says it
// does not follow on from point j − 1.
template <typename PointAt, typename Usable, typename Joined>
void Path(const Canvas3D& c, int last, PointAt point, Usable usable, Joined joined, int16_t colour,
          int16_t width, int16_t style) {
    // havePrevious: point j − 1 was usable and follows on; started: the surface's current position
    // is at that point, so LineTo3D can continue from it.
    bool havePrevious = false;
    bool started = false;
    Vec3 previous{};
    for (int j = 0; j <= last; ++j) {
        if (!usable(j)) {
            havePrevious = started = false;
            continue;
        }
        // joined is asked only when a previous point exists, never at j = 0, so a joined that
        // reads index j − 1 stays in range.
        if (havePrevious && !joined(j)) havePrevious = started = false;
        const Vec3 p = point(j);
        // With points 0, 1, 2 all drawable, 0 draws nothing, 1 draws Segment3D from 0 and 2
        // continues with LineTo3D; if 1 cannot be projected, 2 retries Segment3D from 1, fails
        // too, and 3 starts afresh from 2.
        if (started) {
            started = LineTo3D(c, p.x, p.y, p.z, colour, width, style);
        } else if (havePrevious) {
            started = Segment3D(c, previous.x, previous.y, previous.z, p.x, p.y, p.z, colour, width,
                                style);
        }
        // Kept even when drawing failed, so the next point tries a fresh segment from it.
        previous = p;
        havePrevious = true;
    }
}

// A path through a few points known in advance.
void Path(const Canvas3D& c, std::span<const Vec3> points, int16_t colour, int16_t width,
          int16_t style) {
    // An empty span gives last = −1 and the loop draws nothing.
    Path(
        c, static_cast<int>(points.size()) - 1, [&](int k) { return points[k]; },
        [](int) { return true; }, [](int) { return true; }, colour, width, style);
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A vector without a value (the direction of motion where the point stops) is not drawn.
void Vector(const Canvas3D& c, Vec3 from, Vec3 v, int16_t colour, int16_t width,
            std::string_view label) {
    if (!Finite(v)) return;
    DrawVector(c, from.x, from.y, from.z, v.x, v.y, v.z, colour, width, label);
}

// flag points to the DisplayFlags member that turns this group on, so one table serves all six
// groups.
struct VectorGroup {
    int16_t DisplayFlags::*flag;
    Vec3 start;
    Vec3 vector;
    int16_t colour;
    std::string_view label;
    std::array<std::string_view, 3> componentLabels;
};

// The nine edges of the box spanned by the components that do not start at B.
void GuideBox(const Canvas3D& c, Vec3 b, Vec3 v, int16_t colour) {
    const Vec3 t = Plus(b, v); // the far corner
    constexpr int16_t width = 1;
    // Six edges round the box, then two meeting at the far corner, then the last one; the three
    // edges at B are the components themselves, and no edge is drawn twice.
    Path(c,
         std::array{Vec3{t.x, b.y, b.z}, Vec3{t.x, t.y, b.z}, Vec3{b.x, t.y, b.z},
                    Vec3{b.x, t.y, t.z}, Vec3{b.x, b.y, t.z}, Vec3{t.x, b.y, t.z},
                    Vec3{t.x, b.y, b.z}},
         colour, width, PenDashed);
    Path(c, std::array{Vec3{t.x, t.y, b.z}, Vec3{t.x, t.y, t.z}, Vec3{b.x, t.y, t.z}}, colour,
         width, PenDashed);
    Path(c, std::array{Vec3{t.x, b.y, t.z}, Vec3{t.x, t.y, t.z}}, colour, width, PenDashed);
}

void Group(const Canvas3D& c, const DisplayFlags& f, const VectorGroup& g) {
    // A vector with any non-finite part skips the whole group, components included.
    if (!(f.*g.flag) || !Finite(g.vector)) return;
    Vector(c, g.start, g.vector, g.colour, 3, g.label);
    // Guides need the components on as well; the vector is drawn at width 3, its components at
    // width 2.
    if (!f.bShowComponents) return;
    Vector(c, g.start, {g.vector.x, 0.0f, 0.0f}, g.colour, 2, g.componentLabels[0]);
    Vector(c, g.start, {0.0f, g.vector.y, 0.0f}, g.colour, 2, g.componentLabels[1]);
    Vector(c, g.start, {0.0f, 0.0f, g.vector.z}, g.colour, 2, g.componentLabels[2]);
    if (f.bShowGuides) GuideBox(c, g.start, g.vector, g.colour);
}

// Drawn into the kept picture: whatever this reads must also go into SceneBaseKey, or a change of
// it leaves a stale picture.
void Base(const Canvas3D& c, const DisplayFlags& f, const model::MotionTables& tab) {
    constexpr Vec3 origin{0.0f, 0.0f, 0.0f};
    Vector(c, origin, {0.0f, 0.0f, 10.0f}, SceneColour.axes, 1, "z");
    Vector(c, origin, {0.0f, 10.0f, 0.0f}, SceneColour.axes, 1, "y");
    Vector(c, origin, {10.0f, 0.0f, 0.0f}, SceneColour.axes, 1, "x");
    DrawMarker(c, 0.0f, 0.0f, 0.0f, SceneColour.outline, 1, SceneColour.originFill, "O");
    if (f.bShowTrajectory) {
        // A sample flagged out of range is left out and breaks the line; a nonzero
        // bBreakAfterTab[j − 1] starts a new piece at j without dropping j.
        Path(
            c, SampleMax, [&](int j) { return At(tab.PosTab, j); },
            [&](int j) { return tab.bOutOfRangeTab[j] == 0; },
            [&](int j) { return tab.bBreakAfterTab[j - 1] == 0; }, SceneColour.trajectory, 1,
            PenSolid);
    }
}

void CurrentSample(const Canvas3D& c, const DisplayFlags& f, const model::MotionTables& tab,
                   int j) {
    const Vec3 r = At(tab.PosTab, j);
    const Vec3 a = At(tab.AccTab, j);
    const Vec3 at = At(tab.AccTanTab, j);
    const Vec3 an = At(tab.AccNormTab, j);
    // The position vector starts at the origin and the others at the point; groups drawn later
    // paint over earlier ones.
    const VectorGroup groups[] = {
        {&DisplayFlags::bShowR, {0.0f, 0.0f, 0.0f}, r, SceneColour.position, "r", {"x", "y", "z"}},
        {&DisplayFlags::bShowV,
         r,
         At(tab.VelTab, j),
         SceneColour.velocity,
         "v",
         {"v_x", "v_y", "v_z"}},
        {&DisplayFlags::bShowA, r, a, SceneColour.acceleration, "a", {"a_x", "a_y", "a_z"}},
        {&DisplayFlags::bShowTau,
         r,
         At(tab.TangentTab, j),
         SceneColour.tangent,
         "tau",
         {"tau_x", "tau_y", "tau_z"}},
        {&DisplayFlags::bShowN,
         r,
         At(tab.NormalTab, j),
         SceneColour.normal,
         "n",
         {"n_x", "n_y", "n_z"}},
        {&DisplayFlags::bShowNi,
         r,
         At(tab.BinormalTab, j),
         SceneColour.binormal,
         "ni",
         {"ni_x", "ni_y", "ni_z"}},
    };
    for (const VectorGroup& g : groups)
        Group(c, f, g);

    // a_t and a_n have no components or guide box of their own.
    if (f.bShowAt) Vector(c, r, at, SceneColour.tangentialAcceleration, 3, "a_t");
    if (f.bShowAn) Vector(c, r, an, SceneColour.normalAcceleration, 3, "a_n");
    // The dashed path joins the tips of a_t, a and a_n drawn from r, and needs all four flags on.
    if (f.bShowAn && f.bShowAt && f.bShowGuides && f.bShowA && Finite(at) && Finite(an)) {
        Path(c, std::array{Plus(r, at), Plus(r, a), Plus(r, an)}, SceneColour.construction, 1,
             PenDashed);
    }

    const float radius = tab.RadiusTab[j];
    // A NaN radius fails radius > 0, so it is left out along with zero, negative radii and radii
    // of 10000 or more.
    if (f.bShowCircle && radius > 0.0f && radius < 10000.0f) {
        const Vec3 s = At(tab.CentreTab, j);
        Vector(c, s, Minus(r, s), SceneColour.construction, 1, "");
        DrawMarker(c, s.x, s.y, s.z, SceneColour.outline, 1, SceneColour.centreFill, "S");
        // The two arcs are separate paths, so the end of one is never joined to the start of the
        // other.
        for (int arc = 0; arc <= 1; ++arc) {
            Path(
                c, model::ArcPointMax,
                [&](int k) {
                    return Vec3{tab.Arc(arc, 0, k, j), tab.Arc(arc, 1, k, j),
                                tab.Arc(arc, 2, k, j)};
                },
                [](int) { return true; }, [](int) { return true; }, SceneColour.osculatingCircle, 3,
                PenSolid);
        }
    }

    // Drawn last, so the point covers the starts of the vectors drawn from r.
    DrawBody(c, r.x, r.y, r.z, SceneColour.outline, 1, SceneColour.pointFill, "");
}

} // namespace

// Only what Base reads is hashed; PointRadius and the other per-sample tables stay out, so the key
// does not change with the current sample.
std::uint64_t SceneBaseKey(const ViewState& v, const DisplayFlags& f, const SceneMarks& marks,
                           const model::MotionTables& tab) {
    KeyHash h;
    h.Add(v.ViewPhi);
    h.Add(v.ViewTheta);
    h.Add(v.ViewScale);
    h.Add(v.ViewOffX);
    h.Add(v.ViewOffY);
    // Hashed as bools, so any nonzero flag value gives the same key as −1.
    h.Add(f.bShowTrajectory != 0);
    h.Add(f.bShowLabels != 0);
    h.Add(marks.TipRadius);
    h.Add(tab.PosTab);
    h.Add(tab.bOutOfRangeTab);
    h.Add(tab.bBreakAfterTab);
    return h.Value();
}

void DrawScene(Surface& picture, const ViewState& v, const DisplayFlags& f, SceneMarks& marks,
               const model::MotionTables& tab, int16_t CurSample) {
    // Set before anything draws; for example, ViewScale 50 gives a point radius of 5.
    marks.PointRadius = static_cast<float>(static_cast<double>(v.ViewScale) / 10.0);
    picture.Cls();
    const Canvas3D c{picture, Projection(v), f.bShowLabels, marks};

    // When BeginBase returns true Base is not drawn; EndBase follows either way.
    if (!picture.BeginBase(SceneBaseKey(v, f, marks, tab))) Base(c, f, tab);
    picture.EndBase();

    // Both bounds are checked before bOutOfRangeTab is indexed; a sample that fails shows only the
    // base, without the point.
    if (CurSample < 0 || CurSample > SampleMax || tab.bOutOfRangeTab[CurSample] != 0) return;
    CurrentSample(c, f, tab, CurSample);
}

} // namespace view
