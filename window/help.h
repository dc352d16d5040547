// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Help on the window: tooltips, names and descriptions for screen readers, and the help
// window.

class QDialog;
class QWidget;

// The motion's time span, which the help speaks of.
struct HelpSpan {
    double start = 0.0;
    double end = 20.0;
};

namespace Ui {
class Form1;
}

// Gives every control of the window its accessible name and description, and a tooltip to
// every control except the labels that show numbers (their tooltip is the program's: a long
// number whole). The labels whose text the program changes, and the stop button, are read
// out by their name followed by what they show now.
void ApplyHelp(Ui::Form1& ui, HelpSpan span = {});

// Shows every text of the form again in the language in force: uic's captions, and the help
// above; the texts the program fills (values, ranges, read-outs) stay as they were.
void RetranslateForm(Ui::Form1& ui, QWidget& form, HelpSpan span = {});

// The help at the controls and in the help window, if parent has it open, for a new span.
void ShowHelpSpan(Ui::Form1& ui, QWidget& parent, HelpSpan span);

// Shows the help window (non-modal, "Nápověda") over parent, making it the first time and
// showing the same one again later; closed by Esc or "Zavřít". Owned by parent.
QDialog* ShowHelp(QWidget* parent, HelpSpan span = {});
