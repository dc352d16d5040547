// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A control's place at a zoom. Its edges are rounded, not its size, so that controls that
// touch or line up at the defined size still do at any zoom.

#include <QRect>

#include <cmath>

inline int ScaledCoordinate(int at, double zoom) {
    return static_cast<int>(std::lround(at * zoom));
}

inline QRect ScaledRect(const QRect& defined, double zoom) {
    const int left = ScaledCoordinate(defined.x(), zoom);
    const int top = ScaledCoordinate(defined.y(), zoom);
    return {left, top, ScaledCoordinate(defined.x() + defined.width(), zoom) - left,
            ScaledCoordinate(defined.y() + defined.height(), zoom) - top};
}
