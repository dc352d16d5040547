// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/undo.h"

#include <cstring>

namespace {

template <typename T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::optional<EquationChange> Move(std::vector<EquationChange>& from,
                                   std::vector<EquationChange>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

} // namespace

bool SameEquations(const model::Equations& a, const model::Equations& b) {
    return SameBits(a.Coef, b.Coef) && SameBits(a.bFactorOn, b.bFactorOn) &&
           a.ExprText == b.ExprText && SameBits(a.TimeStart, b.TimeStart) &&
           SameBits(a.TimeEnd, b.TimeEnd);
}

void RecordChange(UndoHistory& h, const EquationChange& change) {
    if (SameEquations(change.before.eq, change.after.eq)) return;
    h.done.push_back(change);
    h.undone.clear();
}

std::optional<EquationChange> TakeUndo(UndoHistory& h) {
    return Move(h.done, h.undone);
}

std::optional<EquationChange> TakeRedo(UndoHistory& h) {
    return Move(h.undone, h.done);
}
