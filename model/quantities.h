// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The quantities of the sampled motion, one row each: the graph chooser's entry, a graph
// axis's title, the column of the exported table, and how the value is read at a sample.
// A new quantity, or a new column of the exported table, is a new row here.

#include "model/motion.h"

#include <array>
#include <string_view>

namespace model {

// The value at one sample, and at every sample at once for a graph's series: the same
// singles, but the series without a call per sample. A sample where the quantity has no
// value reads NaN.
struct QuantityReader {
    float (*at)(const MotionTables& tab, int sample);
    void (*series)(const MotionTables& tab, ScalarTab& out);
};

namespace reading {

template <ScalarTab MotionTables::*Tab> float Stored(const MotionTables& tab, int i) {
    return (tab.*Tab)[i];
}

template <VectorTab MotionTables::*Tab, int Axis>
float StoredComponent(const MotionTables& tab, int i) {
    return (tab.*Tab)[Axis][i];
}

// The tangential acceleration measured along the tangent, so that braking shows negative.
float SignedTangential(const MotionTables& tab, int i);
// The length of the normal acceleration.
float NormalMagnitude(const MotionTables& tab, int i);
// None where the path has no curvature (RadiusTab <= 0).
float CurvatureRadius(const MotionTables& tab, int i);

template <float (*At)(const MotionTables&, int)>
void Series(const MotionTables& tab, ScalarTab& out) {
    for (int i = 0; i < SampleCount; ++i)
        out[i] = At(tab, i);
}

// A stored series is copied whole, as fast as a copy of the table can be.
template <ScalarTab MotionTables::*Tab> void StoredSeries(const MotionTables& tab, ScalarTab& out) {
    out = tab.*Tab;
}

template <VectorTab MotionTables::*Tab, int Axis>
void StoredComponentSeries(const MotionTables& tab, ScalarTab& out) {
    out = (tab.*Tab)[Axis];
}

template <float (*At)(const MotionTables&, int)>
inline constexpr QuantityReader By{At, &Series<At>};

template <ScalarTab MotionTables::*Tab>
inline constexpr QuantityReader Scalar{&Stored<Tab>, &StoredSeries<Tab>};

template <VectorTab MotionTables::*Tab, int Axis>
inline constexpr QuantityReader Component{&StoredComponent<Tab, Axis>,
                                          &StoredComponentSeries<Tab, Axis>};

} // namespace reading

struct Quantity {
    std::string_view listText;  // the graph chooser's entry
    std::string_view axisTitle; // beside a graph's axis that shows it
    std::string_view csvHeader; // the name; the exported table adds the unit
    std::string_view unit;      // SI, in plain ASCII as a table's header carries it
    int csvColumn;              // place in the exported table, from 0
    bool inChooser;             // rows in the chooser come first, in its order
    QuantityReader read;
};

// clang-format off
inline constexpr std::array Quantities{
    //       list   axis          CSV    unit     col listed read
    Quantity{"t",   "t (s)",      "t",   "s",     0,  true, reading::Scalar<&MotionTables::TimeTab>},
    Quantity{"x",   "x",          "x",   "m",     1,  true, reading::Component<&MotionTables::PosTab, 0>},
    Quantity{"y",   "y",          "y",   "m",     2,  true, reading::Component<&MotionTables::PosTab, 1>},
    Quantity{"z",   "z",          "z",   "m",     3,  true, reading::Component<&MotionTables::PosTab, 2>},
    Quantity{"v",   "v",          "v",   "m/s",   7,  true, reading::Scalar<&MotionTables::SpeedTab>},
    Quantity{"v_x", "v_x",        "v_x", "m/s",   4,  true, reading::Component<&MotionTables::VelTab, 0>},
    Quantity{"v_y", "v_y",        "v_y", "m/s",   5,  true, reading::Component<&MotionTables::VelTab, 1>},
    Quantity{"v_z", "v_z",        "v_z", "m/s",   6,  true, reading::Component<&MotionTables::VelTab, 2>},
    Quantity{"a",   "a",          "a",   "m/s^2", 11, true, reading::Scalar<&MotionTables::AccMagTab>},
    Quantity{"a_x", "a_x",        "a_x", "m/s^2", 8,  true, reading::Component<&MotionTables::AccTab, 0>},
    Quantity{"a_y", "a_y",        "a_y", "m/s^2", 9,  true, reading::Component<&MotionTables::AccTab, 1>},
    Quantity{"a_z", "a_z",        "a_z", "m/s^2", 10, true, reading::Component<&MotionTables::AccTab, 2>},
    Quantity{"a_t", "a_t (m/s²)", "a_t", "m/s^2", 12, true, reading::By<&reading::SignedTangential>},
    Quantity{"a_n", "a_n (m/s²)", "a_n", "m/s^2", 13, true, reading::By<&reading::NormalMagnitude>},
    Quantity{"rho", "rho (m)",    "rho", "m",     14, true, reading::By<&reading::CurvatureRadius>},
};
// clang-format on

constexpr int QuantityCount = static_cast<int>(Quantities.size());

// The unit as the screen, the pictures, the printed page and the video write it: its power
// raised, "m/s²". The exported table keeps the table's ASCII "m/s^2", which any program
// reading it takes.
constexpr std::string_view ShownUnit(const Quantity& q) {
    return q.unit == "m/s^2" ? std::string_view("m/s²") : q.unit;
}

// The chooser's entries are the rows 0 .. ChooserQuantityCount - 1.
constexpr int ChooserQuantityCount = [] {
    int n = 0;
    while (n < QuantityCount && Quantities[n].inChooser)
        ++n;
    return n;
}();

// The row of the quantity in each column of the exported table.
constexpr std::array<int, QuantityCount> CsvColumnRows = [] {
    std::array<int, QuantityCount> rows{};
    rows.fill(-1);
    for (int q = 0; q < QuantityCount; ++q) {
        const int column = Quantities[q].csvColumn;
        if (column >= 0 && column < QuantityCount && rows[column] < 0) rows[column] = q;
    }
    return rows;
}();

// The row of the quantity with this CSV header; not a constant expression for a name that
// no row has, so a table that names a quantity wrongly does not build.
constexpr int QuantityRow(std::string_view csvHeader) {
    for (int q = 0; q < QuantityCount; ++q)
        if (Quantities[q].csvHeader == csvHeader) return q;
    throw "no quantity has this CSV header";
}

namespace checks {

constexpr bool ChooserRowsComeFirst() {
    for (int q = ChooserQuantityCount; q < QuantityCount; ++q)
        if (Quantities[q].inChooser) return false;
    return true;
}

constexpr bool EveryPowerRaised() {
    for (const Quantity& q : Quantities)
        if (ShownUnit(q).find('^') != std::string_view::npos) return false;
    return true;
}

constexpr bool EveryColumnOnce() {
    for (const int row : CsvColumnRows)
        if (row < 0) return false;
    return true;
}

} // namespace checks

static_assert(checks::ChooserRowsComeFirst(), "a chooser entry's index is its row");
static_assert(checks::EveryColumnOnce(), "the CSV columns are 0 .. QuantityCount - 1, each once");
static_assert(checks::EveryPowerRaised(), "a unit with a power needs its shown form");

} // namespace model
