// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A scene as the window hands it over at its first size: the start-up view and graphs of
// the given motion at sample 0, the view 293 x 509, and the graphs' range labels and titles
// around their boxes where the window has its labels, the numbers in its narrow face.

#include "pictures/picture.h"

pictures::Scene WindowScene(const model::MotionTables& tables);
