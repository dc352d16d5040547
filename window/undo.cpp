// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/undo.h"

#include "window/editor.h"
#include "window/form1_tables.h"

#include <QCoreApplication>

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Compares the raw bytes of the whole object. For an array, sizeof covers every element, so whole
// coefficient tables are compared in one call.
template <typename T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Copies the last change of from onto to, drops it from from, and returns a copy of it. When from
// is empty, both lists stay as they are and nothing is returned.
std::optional<EquationChange> Move(std::vector<EquationChange>& from,
                                   std::vector<EquationChange>& to) {
    if (from.empty()) return std::nullopt;
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

} // namespace

// Expression texts are compared by content. CurCoord is not part of the comparison, so only the
// equations themselves decide.
bool SameEquations(const model::Equations& a, const model::Equations& b) {
    return SameBits(a.Coef, b.Coef) && SameBits(a.bFactorOn, b.bFactorOn) &&
           a.ExprText == b.ExprText && SameBits(a.TimeStart, b.TimeStart) &&
           SameBits(a.TimeEnd, b.TimeEnd);
}

void RecordChange(UndoHistory& h, const EquationChange& change) {
    // A change that only switched the shown coordinate is therefore not recorded.
    if (SameEquations(change.before.eq, change.after.eq)) return;
    h.done.push_back(change);
    h.undone.clear();
    // Keeps at most UndoLimit changes. For example, the 1001st record drops the oldest, and the
    // size stays at 1000.
    if (h.done.size() > UndoLimit) h.done.erase(h.done.begin());
}

// The change moves from done to undone, so a following TakeRedo returns the same change.
std::optional<EquationChange> TakeUndo(UndoHistory& h) {
    return Move(h.done, h.undone);
}

std::optional<EquationChange> TakeRedo(UndoHistory& h) {
    return Move(h.undone, h.done);
}

namespace {

// The factors in the order of model::Factor, switched on and off.
constexpr const char* FactorOn[] = {
    QT_TRANSLATE_NOOP("Undo", "%1(t) polynom zapnut"),
    QT_TRANSLATE_NOOP("Undo", "%1(t) sinus zapnut"),
    QT_TRANSLATE_NOOP("Undo", "%1(t) kosinus zapnut"),
    QT_TRANSLATE_NOOP("Undo", "%1(t) exponenciála zapnuta"),
};
constexpr const char* FactorOff[] = {
    QT_TRANSLATE_NOOP("Undo", "%1(t) polynom vypnut"),
    QT_TRANSLATE_NOOP("Undo", "%1(t) sinus vypnut"),
    QT_TRANSLATE_NOOP("Undo", "%1(t) kosinus vypnut"),
    QT_TRANSLATE_NOOP("Undo", "%1(t) exponenciála vypnuta"),
};
// Both tables are indexed by factor, so each must have one text per factor.
static_assert(std::size(FactorOn) == model::FactorCount);
static_assert(std::size(FactorOff) == model::FactorCount);

QString Translate(const char* text) {
    return QCoreApplication::translate("Undo", text);
}

// Turns a coordinate index into its letter by offset from 'x': 0 gives x, 1 gives y.
QString Coordinate(int j) {
    return QChar(u'x' + j);
}

// The name the editor's box of coefficient k goes by, as a screen reader hears it.
QString CoefficientName(int k) {
    // Uses the first box in the editor's rows that edits coefficient k. If no box does, the name
    // is empty.
    for (const FactorRow& row : FactorRows())
        for (const CoefficientBox& box : row.boxes)
            if (box.coefficient == k) return QCoreApplication::translate("Help", box.help.name);
    return {};
}

} // namespace

QString ChangeName(const EquationChange& change) {
    const model::Equations& a = change.before.eq;
    const model::Equations& b = change.after.eq;
    int differences = 0;
    QString name;
    // Counts every difference but keeps only the last name. That name is used only when exactly
    // one difference is found.
    const auto differ = [&differences, &name](QString what) {
        ++differences;
        name = std::move(what);
    };
    for (int j = 0; j < model::CoordCount; ++j) {
        const auto n = static_cast<std::size_t>(j);
        for (int f = 0; f < model::FactorCount; ++f) {
            const auto g = static_cast<std::size_t>(f);
            // Factor switches are compared as zero or nonzero, and the text follows the new state.
            if (a.bFactorOn[n][g] != b.bFactorOn[n][g])
                differ(Translate(b.bFactorOn[n][g] != 0 ? FactorOn[g] : FactorOff[g])
                           .arg(Coordinate(j)));
        }
        for (int k = 0; k < model::CoefCount; ++k) {
            const auto c = static_cast<std::size_t>(k);
            if (!SameBits(a.Coef[n][c], b.Coef[n][c]))
                differ(Translate(QT_TRANSLATE_NOOP("Undo", "%1(t) – %2 = %3"))
                           .arg(Coordinate(j), CoefficientName(k), Format00(b.Coef[n][c])));
        }
        // An empty expression text means the coordinate follows the template again.
        if (a.ExprText[n] != b.ExprText[n])
            differ(Translate(b.ExprText[n].empty()
                                 ? QT_TRANSLATE_NOOP("Undo", "%1(t) podle šablony")
                                 : QT_TRANSLATE_NOOP("Undo", "%1(t) zadána výrazem"))
                       .arg(Coordinate(j)));
    }
    // The two ends of the span are one setting.
    if (!SameBits(a.TimeStart, b.TimeStart) || !SameBits(a.TimeEnd, b.TimeEnd))
        differ(Translate(QT_TRANSLATE_NOOP("Undo", "čas od %1 s do %2 s"))
                   .arg(Format00(b.TimeStart), Format00(b.TimeEnd)));
    // For example, switching a factor on and also setting a coefficient makes two differences,
    // which gives "nové rovnice". So does a change with no differences at all.
    return differences == 1 ? name : Translate(QT_TRANSLATE_NOOP("Undo", "nové rovnice"));
}
