// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphs/graphs.h"

#include "view/key_hash.h"
#include "view/palette16.h"

#include <cmath>

namespace graphs {

namespace {

constexpr int16_t ZeroLineColour = view::palette::DarkGreen;
constexpr int16_t CursorColour = view::palette::Grey;
constexpr int16_t MarkerColour = view::palette::DarkRed;
constexpr int16_t CurvePenWidth = 2;

bool IsQuantity(int16_t q) {
    return q >= 0 && q < QuantityCount;
}

bool IsSide(int16_t i) {
    return i == 0 || i == 1;
}

struct Range {
    float min;
    float max;
};

// Samples that the model could not fit into singles hold no meaningful value; they take no
// part in a range. An axis without any usable sample is taken as 0..0.
Range SeriesRange(const model::ScalarTab& s, const model::FlagTab& outOfRange) {
    bool any = false;
    Range r{0.0f, 0.0f};
    for (int j = 0; j <= model::SampleMax; ++j) {
        const float v = s[j];
        if (outOfRange[j] != 0 || !std::isfinite(v)) continue;
        if (!any) {
            r = {v, v};
            any = true;
            continue;
        }
        if (v > r.max) r.max = v;
        if (v < r.min) r.min = v;
    }
    return r;
}

// A narrow range becomes the window of width 10 around its old minimum, both ends from the
// old minimum.
void Widen(Range& r) {
    if (std::fabs(static_cast<double>(r.max) - r.min) < 1.0) {
        r.max = static_cast<float>(r.min + 5.0);
        r.min = static_cast<float>(r.min - 5.0);
    }
}

// Left edge and width, or top edge and (negative) height: the range with a 5 % margin on
// each side, values growing upward on the vertical axis.
struct AxisScale {
    float origin;
    float extent;
};

AxisScale ScaleOf(int axis, Range r) {
    const float d = static_cast<float>(static_cast<double>(r.max) - r.min);
    if (axis == 0) return {static_cast<float>(r.min - 0.05 * d), static_cast<float>(1.1 * d)};
    return {static_cast<float>(r.max + 0.05 * d), static_cast<float>(-1.1 * d)};
}

// The far edge is checked the way the drawing computes it, so that no zero line or cursor
// line ever ends at infinity.
bool Fits(AxisScale s) {
    const float farEdge = static_cast<float>(static_cast<double>(s.origin) + s.extent);
    return std::isfinite(s.origin) && std::isfinite(s.extent) && std::isfinite(farEdge) &&
           s.extent != 0.0f;
}

void SetAxisScale(view::Surface& picture, int axis, AxisScale s) {
    if (axis == 0) {
        picture.SetScaleLeft(s.origin);
        picture.SetScaleWidth(s.extent);
    } else {
        picture.SetScaleTop(s.origin);
        picture.SetScaleHeight(s.extent);
    }
}

bool Finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A surface may hold any coordinate system before the first build; a line that would reach
// infinity is left out rather than handed to the surface.
void LineIfFinite(view::Surface& picture, float x1, float y1, float x2, float y2, int16_t colour) {
    if (Finite(x1, y1, x2, y2)) picture.Line(x1, y1, x2, y2, colour);
}

// The curve breaks at every unusable sample and where the motion jumps between two samples,
// and goes on with a new path after it.
template <typename Usable>
void DrawCurve(view::Surface& picture, const model::ScalarTab& xs, const model::ScalarTab& ys,
               const model::FlagTab& breakAfter, Usable usable) {
    bool previousUsable = usable(0);
    bool onPath = false;
    for (int j = 1; j <= model::SampleMax; ++j) {
        const bool nowUsable = usable(j);
        if (previousUsable && nowUsable && breakAfter[j - 1] == 0) {
            if (onPath)
                picture.LineTo(xs[j], ys[j]);
            else
                picture.Line(xs[j - 1], ys[j - 1], xs[j], ys[j]);
            onPath = true;
        } else {
            onPath = false;
        }
        previousUsable = nowUsable;
    }
}

} // namespace

void DrawGraph(const GraphChoices& gc, const model::MotionTables& tab, int16_t curSample, int g,
               view::Surface& picture) {
    const model::ScalarTab& xs = gc.Series[g][0];
    const model::ScalarTab& ys = gc.Series[g][1];
    auto usable = [&](int j) {
        return tab.bOutOfRangeTab[j] == 0 && std::isfinite(xs[j]) && std::isfinite(ys[j]);
    };

    picture.SetPenWidth(1);
    picture.SetPenStyle(view::PenSolid);
    picture.SetFillStyle(view::FillTransparent);
    picture.Cls();

    const float left = picture.ScaleLeft();
    const float top = picture.ScaleTop();
    const float width = picture.ScaleWidth();
    const float right = static_cast<float>(static_cast<double>(left) + width);
    const float bottom = static_cast<float>(static_cast<double>(top) + picture.ScaleHeight());

    LineIfFinite(picture, 0.0f, top, 0.0f, bottom, ZeroLineColour);
    LineIfFinite(picture, left, 0.0f, right, 0.0f, ZeroLineColour);

    if (curSample >= 0 && curSample <= model::SampleMax && usable(curSample)) {
        const float x = xs[curSample];
        const float y = ys[curSample];
        LineIfFinite(picture, x, top, x, bottom, CursorColour);
        LineIfFinite(picture, left, y, right, y, CursorColour);
        const float radius = static_cast<float>(width / 100.0);
        if (std::isfinite(radius)) picture.Circle(x, y, radius, MarkerColour);
    }

    // The curve lies over everything else and changes only with the series, so a surface
    // may keep it as a finished layer from one cursor step to the next.
    picture.SetPenWidth(CurvePenWidth);
    view::KeyHash key;
    key.Add(xs);
    key.Add(ys);
    key.Add(tab.bOutOfRangeTab);
    key.Add(tab.bBreakAfterTab);
    if (!picture.BeginTop(key.Value())) DrawCurve(picture, xs, ys, tab.bBreakAfterTab, usable);
    picture.EndTop();
    picture.SetPenWidth(1);
}

GraphChoices::GraphChoices() = default;

std::string_view ListText(int16_t quantity) {
    return IsQuantity(quantity) ? model::Quantities[quantity].listText : std::string_view{};
}

std::string_view AxisTitle(int16_t quantity) {
    return IsQuantity(quantity) ? model::Quantities[quantity].axisTitle : std::string_view{};
}

void SetStartChoices(GraphChoices& gc) {
    gc.GraphSel[0][0] = 0;
    gc.GraphSel[1][0] = 1;
    gc.GraphSel[0][1] = 0;
    gc.GraphSel[1][1] = 3;
    gc.CurGraph = 0;
    gc.CurGraphAxis = 1;
}

std::string_view ChooserText(const GraphChoices& gc) {
    if (!IsSide(gc.CurGraphAxis) || !IsSide(gc.CurGraph)) return {};
    return ListText(gc.GraphSel[gc.CurGraphAxis][gc.CurGraph]);
}

void PickQuantity(GraphChoices& gc, int16_t index) {
    if (!IsQuantity(index) || !IsSide(gc.CurGraphAxis) || !IsSide(gc.CurGraph)) return;
    gc.GraphSel[gc.CurGraphAxis][gc.CurGraph] = index;
}

GraphLabels BuildGraphData(GraphChoices& gc, const model::MotionTables& tab,
                           view::Surface& picture2, view::Surface& picture3) {
    for (int a = 0; a < 2; ++a) {
        for (int g = 0; g < 2; ++g) {
            const int16_t q = gc.GraphSel[a][g];
            // Not a quantity: the axis keeps the series and title it had.
            if (!IsQuantity(q)) continue;
            const model::Quantity& quantity = model::Quantities[q];
            quantity.read.series(tab, gc.Series[g][a]);
            gc.GraphTitle[a][g] = quantity.axisTitle;
        }
    }

    GraphLabels labels;
    view::Surface* pictures[2] = {&picture2, &picture3};
    for (int g = 0; g < 2; ++g) {
        for (int a = 0; a < 2; ++a) {
            Range r = SeriesRange(gc.Series[g][a], tab.bOutOfRangeTab);
            Widen(r);
            AxisScale s = ScaleOf(a, r);
            if (!Fits(s)) {
                // Too wide for a single: the axis shows the window around zero, and the
                // labels say so, so that they, the read-out and the picture agree.
                r = {0.0f, 0.0f};
                Widen(r);
                s = ScaleOf(a, r);
            }
            SetAxisScale(*pictures[g], a, s);
            labels.axis[g][a] = {r.min, r.max, gc.GraphTitle[a][g]};
        }
    }
    return labels;
}

void DrawGraphs(const GraphChoices& gc, const model::MotionTables& tab, int16_t CurSample,
                view::Surface& picture2, view::Surface& picture3) {
    DrawGraph(gc, tab, CurSample, 0, picture2);
    DrawGraph(gc, tab, CurSample, 1, picture3);
}

} // namespace graphs
