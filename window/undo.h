// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo and redo of the equations: every change records what the user saw before and after
// it, so that stepping back shows the editor as it was and recomputes where the change did.

#include "model/equations.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The equations with the coordinate the editor showed.
struct EditorShown {
    model::Equations eq;
    int16_t CurCoord = 0;
};

struct EquationChange {
    EditorShown before;
    EditorShown after;
    bool recomputed = false; // the change recomputed the motion, and so do its undo and redo
};

struct UndoHistory {
    std::vector<EquationChange> done;   // the last one is undone first
    std::vector<EquationChange> undone; // the last one is redone first
};

// Bit for bit, so that -0 and 0 or two NaNs of other payloads count as a change.
bool SameEquations(const model::Equations& a, const model::Equations& b);

// Changes kept for undo: a lesson makes a few hundred at most, and a long session must not
// grow without end (a change of three long expressions holds some 6 KB).
constexpr std::size_t UndoLimit = 1000;

// A change that leaves the equations as they were is no change and is not recorded; any
// other clears what could be redone and, beyond UndoLimit, forgets the oldest.
void RecordChange(UndoHistory& h, const EquationChange& change);
// The change to step back over or forward over again, moved to the other list; none when
// there is nothing to step over.
std::optional<EquationChange> TakeUndo(UndoHistory& h);
std::optional<EquationChange> TakeRedo(UndoHistory& h);

// What the change did, as the undo and redo commands name it: one switched factor, one
// coefficient, one coordinate's expression or the time span; anything more is new equations.
QString ChangeName(const EquationChange& change);
