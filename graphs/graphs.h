// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two time graphs: which quantity sits on which axis, the series built from the motion
// tables, their scales, and the drawing of both graphs.

#include "model/motion.h"
#include "model/quantities.h"
#include "view/surface.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace graphs {

// A quantity here is an entry of the chooser, numbered in its order: the rows of
// model::Quantities that the chooser offers.
constexpr int QuantityCount = model::ChooserQuantityCount;

// The chooser's text and the axis title of a quantity; empty outside 0..QuantityCount - 1.
std::string_view ListText(int16_t quantity);
std::string_view AxisTitle(int16_t quantity);

// Axis 0 is horizontal, 1 vertical; graph 0 is drawn on Picture2, graph 1 on Picture3.
struct GraphChoices {
    // Out of line: clang 14's constant evaluator crashes on this aggregate of arrays and
    // strings when a variable of it is initialised in place.
    GraphChoices();

    int16_t GraphSel[2][2]{};                               // [axis][graph]: a quantity
    std::array<std::array<std::string, 2>, 2> GraphTitle{}; // [axis][graph]: title last built there
    // [graph][axis][sample], so that each plotted series lies together.
    std::array<std::array<model::ScalarTab, 2>, 2> Series{};
    int16_t CurGraph = 0;     // the graph being configured
    int16_t CurGraphAxis = 0; // the axis being configured

    float GraphData(int j, int a, int g) const { return Series[g][a][j]; }
    float& GraphData(int j, int a, int g) { return Series[g][a][j]; }
};

void SetStartChoices(GraphChoices& gc);

// The list text of the quantity on the axis being configured; empty if there is none.
std::string_view ChooserText(const GraphChoices& gc);

// A pick in the chooser: puts quantity index on the axis being configured. Indices outside
// 0..QuantityCount - 1 are not a quantity and change nothing.
void PickQuantity(GraphChoices& gc, int16_t index);

struct AxisLabels {
    float min = 0.0f;
    float max = 0.0f;
    std::string title;
};
struct GraphLabels {
    AxisLabels axis[2][2]; // [graph][axis]
};

// Rebuilds the four series and titles from the tables, gives both surfaces the coordinate
// system of their graph and returns what the twelve labels show. Draws nothing.
GraphLabels BuildGraphData(GraphChoices& gc, const model::MotionTables& tab,
                           view::Surface& picture2, view::Surface& picture3);

// Redraws graph g (0 or 1) alone on picture, in the coordinate system that BuildGraphData
// gave the surface of that graph.
void DrawGraph(const GraphChoices& gc, const model::MotionTables& tab, int16_t CurSample, int g,
               view::Surface& picture);

// Redraws graph 1 on picture2 and then graph 2 on picture3 in the coordinate systems that
// BuildGraphData gave them, with the cross-hair and marker on sample CurSample.
void DrawGraphs(const GraphChoices& gc, const model::MotionTables& tab, int16_t CurSample,
                view::Surface& picture2, view::Surface& picture3);

} // namespace graphs
