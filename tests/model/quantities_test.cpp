// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/quantities.h"

#include "equation_cases.h"
#include "table_cells.h"

#include "model/motion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace {

using model::MotionTables;

// What each quantity must be, its value worked out here from the tables alone: the stored
// single, or a_t and a_n from the stored vectors in double, rounded once.
struct Expected {
    std::string_view list;
    std::string_view axis;
    std::string_view csv;
    int column;
    bool listed;
    float (*value)(const MotionTables& t, int i);
};

float AlongTangent(const MotionTables& t, int i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
        sum += static_cast<double>(t.AccTanTab[j][i]) * t.TangentTab[j][i];
    return static_cast<float>(sum);
}

float NormalLength(const MotionTables& t, int i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
        sum += static_cast<double>(t.AccNormTab[j][i]) * t.AccNormTab[j][i];
    return static_cast<float>(std::sqrt(sum));
}

float RadiusIfAny(const MotionTables& t, int i) {
    return t.RadiusTab[i] > 0.0f ? t.RadiusTab[i] : std::numeric_limits<float>::quiet_NaN();
}

// In the chooser's order.
const Expected Quantities[] = {
    {"t", "t (s)", "t", 0, true, [](const MotionTables& t, int i) { return t.TimeTab[i]; }},
    {"x", "x", "x", 1, true, [](const MotionTables& t, int i) { return t.PosTab[0][i]; }},
    {"y", "y", "y", 2, true, [](const MotionTables& t, int i) { return t.PosTab[1][i]; }},
    {"z", "z", "z", 3, true, [](const MotionTables& t, int i) { return t.PosTab[2][i]; }},
    {"v", "v", "v", 7, true, [](const MotionTables& t, int i) { return t.SpeedTab[i]; }},
    {"v_x", "v_x", "v_x", 4, true, [](const MotionTables& t, int i) { return t.VelTab[0][i]; }},
    {"v_y", "v_y", "v_y", 5, true, [](const MotionTables& t, int i) { return t.VelTab[1][i]; }},
    {"v_z", "v_z", "v_z", 6, true, [](const MotionTables& t, int i) { return t.VelTab[2][i]; }},
    {"a", "a", "a", 11, true, [](const MotionTables& t, int i) { return t.AccMagTab[i]; }},
    {"a_x", "a_x", "a_x", 8, true, [](const MotionTables& t, int i) { return t.AccTab[0][i]; }},
    {"a_y", "a_y", "a_y", 9, true, [](const MotionTables& t, int i) { return t.AccTab[1][i]; }},
    {"a_z", "a_z", "a_z", 10, true, [](const MotionTables& t, int i) { return t.AccTab[2][i]; }},
    {"a_t", "a_t (m/s²)", "a_t", 12, true, &AlongTangent},
    {"a_n", "a_n (m/s²)", "a_n", 13, true, &NormalLength},
    {"rho", "rho (m)", "rho", 14, true, &RadiusIfAny},
};

// Equal to the bit, any NaN counting as the same "no value".
testing::AssertionResult Same(float got, float want) {
    if ((std::isnan(got) && std::isnan(want)) ||
        std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(want))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << got << " instead of " << want;
}

using cells::Computed;

// The helix, curved everywhere; every factor on, so that no value repeats another; and a
// braking straight line, which has no curvature and a tangential acceleration against its
// motion.
class EveryQuantity : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        motions_ = {Computed(cases::Helix()), Computed(cases::EveryFactorOn(0)),
                    Computed(cases::StraightAlongX(-1.0f, 40.0f))};
    }
    static void TearDownTestSuite() {
        for (auto& motion : motions_)
            motion.reset();
    }

    static const Expected& Want() { return Quantities[GetParam()]; }

    // Rows are found by their CSV header, so that a row in the wrong place shows as such.
    static const model::Quantity& Row() {
        const int row = RowOf(Want().csv);
        EXPECT_GE(row, 0) << "no row has the CSV header " << Want().csv;
        return model::Quantities[static_cast<std::size_t>(row < 0 ? 0 : row)];
    }

    static int RowOf(std::string_view csv) {
        for (int q = 0; q < model::QuantityCount; ++q)
            if (model::Quantities[q].csvHeader == csv) return q;
        return -1;
    }

    static inline std::array<std::unique_ptr<MotionTables>, 3> motions_;
};

TEST_P(EveryQuantity, IsNamedAndPlacedForTheChooserTheGraphsAndTheExport) {
    const Expected& e = Want();
    const model::Quantity& q = Row();
    EXPECT_EQ(q.listText, e.list);
    EXPECT_EQ(q.axisTitle, e.axis);
    EXPECT_EQ(q.csvColumn, e.column);
    EXPECT_EQ(model::CsvColumnRows[e.column], RowOf(e.csv));
    EXPECT_EQ(q.inChooser, e.listed);
    // A chooser entry's index is its row, so the rows are in the chooser's order.
    EXPECT_EQ(RowOf(e.csv), GetParam());
    EXPECT_EQ(model::QuantityRow(e.csv), RowOf(e.csv));
}

TEST_P(EveryQuantity, ReadsItsValueAtEverySampleAndAsASeries) {
    const Expected& e = Want();
    const model::Quantity& q = Row();
    for (const auto& motion : motions_) {
        model::ScalarTab series;
        series.fill(-7.0f);
        q.read.series(*motion, series);
        for (int i = 0; i < model::SampleCount; ++i) {
            ASSERT_TRUE(Same(q.read.at(*motion, i), e.value(*motion, i))) << "sample " << i;
            ASSERT_TRUE(Same(series[i], e.value(*motion, i))) << "series, sample " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Model, EveryQuantity,
                         testing::Range(0, static_cast<int>(std::size(Quantities))),
                         [](const testing::TestParamInfo<int>& test) {
                             return std::string(Quantities[test.param].csv);
                         });

TEST(Quantities, TheTableHoldsTheseAndTheChooserOffersThemAll) {
    EXPECT_EQ(model::QuantityCount, static_cast<int>(std::size(Quantities)));
    EXPECT_EQ(model::ChooserQuantityCount, 15);
}

} // namespace
