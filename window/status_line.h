// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The status bar's line under the window: the lesson's own quantities at the current sample
// and the playback speed.

#include "model/motion.h"
#include "window/playback.h"

#include <QString>

#include <cstdint>

// a_t, a_n and rho at the sample in the panel's "0.00" format, or its short form where that
// is too long for the line ("—" where the sample or the quantity has no value, rho on a
// straight path), then the speed.
QString StatusText(const model::MotionTables& tab, int16_t sample, PlaybackSpeed speed);
