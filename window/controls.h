// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program needs of Qt's controls beyond their own API.

class QFont;
class QLabel;
class QRadioButton;
class QScrollBar;
class QString;

// Clears an option button's mark, even when that leaves its group with none selected. Only a
// selection gives an option button's Click, so this gives none.
void SetOptionOff(QRadioButton& option);

// For the value labels: a number too long for its label shows from its first character,
// and whole in the tooltip.
void SetValueText(QLabel& label, const QString& text);
// The same where the caller has measured the text against the label already.
void SetValueText(QLabel& label, const QString& text, bool fits);

// For a graph's title label: a title that the label's inherited face would cut takes the
// narrow face, so that a unit shows whole; any other keeps the inherited one.
void SetTitleText(QLabel& label, const QString& text, const QFont& narrow);

// Sets a scroll bar's value as the program does: a Change only when the value changes, and
// a thumb the user is holding stays under the pointer; its release gives the Change that
// moves the value there.
void SetScrollBarValue(QScrollBar& scroll, int value);
