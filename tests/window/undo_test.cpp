// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/undo.h"

#include <gtest/gtest.h>

namespace {

EquationChange CoefficientTo(float value) {
    EquationChange change;
    model::SetDefaultEquations(change.before.eq);
    change.after = change.before;
    change.after.eq.Coef[0][3] = value;
    return change;
}

// A long session keeps the last UndoLimit changes, the newest undone first, and forgets
// only the oldest.
TEST(UndoHistoryLimit, KeepsTheNewestChanges) {
    UndoHistory h;
    const int total = static_cast<int>(UndoLimit) + 25;
    for (int k = 1; k <= total; ++k)
        RecordChange(h, CoefficientTo(static_cast<float>(k)));
    ASSERT_EQ(h.done.size(), UndoLimit);
    EXPECT_EQ(h.done.front().after.eq.Coef[0][3], static_cast<float>(total - UndoLimit + 1));
    const std::optional<EquationChange> last = TakeUndo(h);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->after.eq.Coef[0][3], static_cast<float>(total));
    EXPECT_EQ(h.undone.size(), 1u);
}

TEST(UndoHistoryLimit, ANoChangeIsNotRecorded) {
    UndoHistory h;
    EquationChange same;
    model::SetDefaultEquations(same.before.eq);
    same.after = same.before;
    RecordChange(h, same);
    EXPECT_TRUE(h.done.empty());
}

} // namespace
