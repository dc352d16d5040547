// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The equation editor and the panel of instantaneous values: what RefreshPanel writes and
// what leaving a coefficient box stores.

#include "model/equations.h"
#include "model/motion.h"
#include "numbers/number_text.h"

#include <QString>

#include <cstdint>

class QEvent;
class QLabel;
class QLineEdit;
namespace Ui {
class Form1;
}

struct Editor {
    int16_t CurCoord = 0; // 0 x, 1 y, 2 z
};

// Numbers as the panel and the editor show them: "0.00" with the user's decimal separator.
QString Format00(double value);
// A number for a place of maxChars characters: "0.00" while it fits, otherwise the short
// form ("4,85·10⁸"), so that no digit is ever cut off.
QString FormatFitting(double value, int maxChars);
// The same for a label in its font and width.
QString FittingText(double value, const QLabel& label);
// Shows a number in a value label: "0.00" (the general format of a single for the read-out)
// while it holds in the label's font and width, otherwise the short form.
void ShowNumber(QLabel& label, double value);
void ShowGeneralNumber(QLabel& label, float value);
// Where a number stands in a line of text rather than in a box of its own (the status line,
// the captions, a screen reader's description): up to "1234567,89" as ever; beyond, the
// short form. Three such numbers and the status line's words fit the window's width.
inline constexpr int LineNumberChars = 10;
// A number in such a line, or "—" where it has no value.
QString LineNumber(double value);

// The coefficient that text box TextN edits, or -1 for a box of another kind.
int16_t CoefficientOf(int16_t textBox);
// The factor that check box CheckN switches, or -1.
int16_t FactorOf(int16_t checkBox);
// The coordinate that option button OptionN picks, or -1.
int16_t CoordinateOf(int16_t optionButton);

// The editor rows of the shown coordinate, in the order the boxes are written; ticking a
// row's check box may run the factor switch, and with it RefreshPanel, nested. Box keep, if
// any, is not written: a rewrite would drop the user's selection and caret in it.
void ShowEditorRows(Ui::Form1& ui, const model::Equations& eq, int16_t CurCoord,
                    const QLineEdit* keep);
// The label that shows a coordinate's expression over its template's rows, hidden.
QLabel* MakeExpressionLabel(Ui::Form1& ui);
// Its name for a screen reader, in the language now installed.
void NameExpressionLabel(QLabel& label);
// A coordinate with an expression shows it over its template's rows, whose boxes are
// disabled and keep their values; a template coordinate shows its rows as ever.
void ShowFreeForm(Ui::Form1& ui, QLabel& expression, const model::Equations& eq, int16_t CurCoord);
// The eleven values at the sample; "—" for a sample that has no values to show.
void ShowValues(Ui::Form1& ui, const model::MotionTables& tab, int16_t CurSample);
// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a text box step through its own typing alone, and do
// nothing once that is all undone: the changes of the equations are stepped over from outside
// the boxes or from the menu. Returns whether it took the event.
bool KeepUndoKeys(QLineEdit& box, QEvent& event);
// The commit of a coefficient box: store what it holds if acceptable, then show the stored
// value either way. A box the user has not changed since it was last written stores
// nothing and shows again what the panel writes there. Says why a typed text was dropped.
numbers::Refusal CommitCoefficient(QLineEdit& box, model::Equations& eq, int16_t CurCoord,
                                   int16_t k);
