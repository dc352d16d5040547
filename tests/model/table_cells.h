// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Walks the cells of one sample across the motion tables, two table sets side by side, so
// a test can compare them bit for bit and name the first cells that differ.

#include "model/motion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>

namespace cells {

using model::MotionTables;
using model::ScalarTab;
using model::VectorTab;

// Groups of cells, combined as a bit mask.
enum Part : unsigned {
    Time = 1u << 0,
    Kinematics = 1u << 1, // PosTab, VelTab, SpeedTab, AccTab, AccMagTab
    Tangent = 1u << 2,
    Normal = 1u << 3,
    Binormal = 1u << 4,
    AccTan = 1u << 5,
    AccNorm = 1u << 6,
    Radius = 1u << 7,
    Centre = 1u << 8,
    Arcs = 1u << 9,
};
// What follows from the direction of motion, which has none at rest.
constexpr unsigned Direction = Tangent | Normal | Binormal | AccTan | AccNorm;
constexpr unsigned FrameParts = Tangent | Normal | Binormal | AccTan | AccNorm | Radius | Centre;
constexpr unsigned AllButArcs = Time | Kinematics | FrameParts;
constexpr unsigned All = AllButArcs | Arcs;

struct CellId {
    const char* table;
    int sample;
    int component = -1;
    int arc = -1;
    int point = -1;
    std::string ToString() const;
};

template <typename F>
void VisitPair(const MotionTables& a, const MotionTables& b, int i, unsigned parts, F&& f) {
    const auto scalar = [&](unsigned part, const char* name, ScalarTab MotionTables::*tab) {
        if (parts & part) f(CellId{name, i}, (a.*tab)[i], (b.*tab)[i]);
    };
    const auto vector = [&](unsigned part, const char* name, VectorTab MotionTables::*tab) {
        if (parts & part)
            for (int j = 0; j < 3; ++j)
                f(CellId{name, i, j}, (a.*tab)[j][i], (b.*tab)[j][i]);
    };
    scalar(Time, "TimeTab", &MotionTables::TimeTab);
    vector(Kinematics, "PosTab", &MotionTables::PosTab);
    vector(Kinematics, "VelTab", &MotionTables::VelTab);
    scalar(Kinematics, "SpeedTab", &MotionTables::SpeedTab);
    vector(Kinematics, "AccTab", &MotionTables::AccTab);
    scalar(Kinematics, "AccMagTab", &MotionTables::AccMagTab);
    vector(Tangent, "TangentTab", &MotionTables::TangentTab);
    vector(Normal, "NormalTab", &MotionTables::NormalTab);
    vector(Binormal, "BinormalTab", &MotionTables::BinormalTab);
    vector(AccTan, "AccTanTab", &MotionTables::AccTanTab);
    vector(AccNorm, "AccNormTab", &MotionTables::AccNormTab);
    scalar(Radius, "RadiusTab", &MotionTables::RadiusTab);
    vector(Centre, "CentreTab", &MotionTables::CentreTab);
    if (parts & Arcs)
        for (int arc = 0; arc < 2; ++arc)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < model::ArcPointCount; ++k)
                    f(CellId{"ArcTab", i, j, arc, k}, a.Arc(arc, j, k, i), b.Arc(arc, j, k, i));
}

template <typename F> void Visit(const MotionTables& tab, int i, unsigned parts, F&& f) {
    VisitPair(tab, tab, i, parts, [&](const CellId& id, float v, float) { f(id, v); });
}

inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Fresh tables from one run of the model.
std::unique_ptr<MotionTables> Computed(const model::Equations& eq);

// Bit-for-bit equality of the chosen cells of one sample.
testing::AssertionResult SameBits(const MotionTables& got, const MotionTables& want, int i,
                                  unsigned parts);
// The same over every sample, reporting the first few differing cells.
testing::AssertionResult SameBits(const MotionTables& got, const MotionTables& want,
                                  unsigned parts);
testing::AssertionResult AllZero(const MotionTables& tab, int i, unsigned parts);
testing::AssertionResult AllFinite(const MotionTables& tab, int i, unsigned parts);
// At rest: no value for the direction and what follows from it, radius 0, centre zero.
testing::AssertionResult NoDirection(const MotionTables& tab, int i);
// Holds for any equations: nothing unusable outside the marked samples but the direction at
// rest, a marked sample's frame cleared, and a radius that is a radius or one of the two
// markers.
testing::AssertionResult Usable(const MotionTables& tab);

} // namespace cells
