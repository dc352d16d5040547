// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole spatial view for the current sample, drawn from scratch on Picture1.

#include "model/motion.h"
#include "view/display_flags.h"
#include "view/primitives.h"
#include "view/surface.h"
#include "view/view_state.h"

#include <cstdint>

namespace view {

// Sets marks.PointRadius from the zoom. A sample that the model marks out of range, or a
// CurSample outside the tables, shows only the axes, the origin and the trajectory.
void DrawScene(Surface& picture, const ViewState& v, const DisplayFlags& f, SceneMarks& marks,
               const model::MotionTables& tab, int16_t CurSample);

// Sums up everything the axes, the origin and the trajectory depend on, for a surface that
// keeps them as a finished picture.
std::uint64_t SceneBaseKey(const ViewState& v, const DisplayFlags& f, const SceneMarks& marks,
                           const model::MotionTables& tab);

} // namespace view
