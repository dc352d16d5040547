// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/display_flags.h"

#include "model/flag.h"

namespace view {

// The chain gives all six the value FlagOff; flags not named here are left as they were, so a
// reused struct keeps them.
void SetStartFlags(DisplayFlags& f) {
    f.bShowR = f.bShowV = f.bShowA = f.bShowTau = f.bShowNi = f.bShowN = model::FlagOff;
    f.bShowTrajectory = model::FlagOn;
    f.bShowLabels = model::FlagOn;
}

} // namespace view
