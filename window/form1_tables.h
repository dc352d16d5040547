// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the controls of the window stand for, one table for each kind of control, read alike
// by the window, the editor and the help.

#include "view/display_flags.h"

#include <array>
#include <cstdint>
#include <span>

class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
namespace Ui {
class Form1;
}

// What a control's tooltip says, and its name and description for a screen reader. A null
// tip leaves the tooltip to the program. The texts of these tables are Czech, shown through
// the translation of context "Help".
struct HelpText {
    const char* tip;
    const char* name;
    const char* description;
};

// A row of the panel of instantaneous values: the label that shows the value and the caption
// to its left.
struct ValueRow {
    QLabel* Ui::Form1::*value;
    QLabel* Ui::Form1::*caption;
    int quantity;            // row of model::Quantities
    const char* name;        // the value's; the caption's is this followed by ", popisek"
    const char* captionTip;  // what the caption's tooltip says the value is
    const char* description; // the value's
};
// In the order the panel is filled.
std::span<const ValueRow> ValueRows();

// The labels around one graph; axis 0 is horizontal, 1 vertical, as in graphs::GraphLabels.
struct AxisLabelSet {
    QLabel* Ui::Form1::*min;
    QLabel* Ui::Form1::*max;
    QLabel* Ui::Form1::*title;
};
struct GraphLabelSet {
    PictureBox* Ui::Form1::*picture;
    QLabel* Ui::Form1::*caption;
    std::array<AxisLabelSet, 2> axis;
    const char* place; // where the graph sits in the window, as the help names it
};
// Graph 1 on Picture2, graph 2 on Picture3.
std::span<const GraphLabelSet> GraphLabelSets();

// A check box of "Zobrazit" and the display option it switches.
struct DisplayOption {
    QCheckBox* Ui::Form1::*box;
    int16_t view::DisplayFlags::*flag;
    HelpText help;
};
std::span<const DisplayOption> DisplayOptions();

// A coefficient box: its number N in the name TextN, by which the window's handlers know it,
// and the coefficient it edits.
struct CoefficientBox {
    QLineEdit* Ui::Form1::*box;
    int16_t number;
    int16_t coefficient;
    HelpText help;
};
// A factor's row of the editor: the boxes in the order they are written, and the check box
// CheckN that switches the factor.
struct FactorRow {
    std::span<const CoefficientBox> boxes;
    QCheckBox* Ui::Form1::*check;
    int16_t checkNumber;
    HelpText checkHelp;
};
// In the order of model::Factor.
std::span<const FactorRow> FactorRows();
