// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader finds in the window beyond each control's own name and description:
// the window that holds Form1 as a frame with its title, no decorative lines or rectangles,
// the time cursor in seconds, the chooser named by its frame, and the spatial view and the
// graphs with a summary of what they show at the time of the cursor.

#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>

class QAccessibleEvent;
class QWidget;
namespace Ui {
class Form1;
}

// Once per window, after the controls are named (ApplyHelp). The summaries read the state of
// the Form1 the controls belong to whenever they are asked for.
void ApplyAccessibility(Ui::Form1& ui);
// The choosers' edit fields named again, in the language now installed.
void NameChooserFields(Ui::Form1& ui);

// Tells a screen reader which of the window's spoken texts changed since the last call; does
// nothing while no assistive technology listens.
void AnnounceChanges(QWidget& form);

// The same changes handed to tell, whether or not anything listens: a name, a description or
// a chooser's value that differs from what was last handed on.
void TellChanges(QWidget& form, const std::function<void(QAccessibleEvent&)>& tell);

// A key on the focused spatial view, standing for the mouse: a drag with button (1 turns, 2
// zooms, 4 moves) by dx, dy view units, or with button 0 the double-click that widens or
// narrows the view. None for a key the view leaves alone.
struct ViewKey {
    int16_t button;
    float dx;
    float dy;
};
std::optional<ViewKey> ViewKeyFor(int key, Qt::KeyboardModifiers modifiers);
