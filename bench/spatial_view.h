// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spatial view of the default helix on a picture box, set up as the window sets up
// Picture1, with every display option on.

#include "model/equations.h"
#include "model/flag.h"
#include "model/motion.h"
#include "view/scene.h"
#include "window/picture_box.h"

#include <QSize>

#include <cstdint>
#include <memory>

inline view::DisplayFlags EveryDisplayOption() {
    view::DisplayFlags f;
    for (int16_t view::DisplayFlags::*flag : view::EveryDisplayFlag)
        f.*flag = model::FlagOn;
    return f;
}

struct SpatialView {
    explicit SpatialView(QSize size)
        : tables(model::AllocateMotionTables()) {
        model::Equations eq;
        model::SetDefaultEquations(eq);
        model::ComputeMotion(eq, *tables);
        view::SetStartView(view);
        box.resize(size);
        view::SetViewCoordinates(box, view);
        box.SetFillStyle(view::FillSolid);
        marks.TipRadius = 0.4f;
    }
    void DrawSample(int16_t sample) { view::DrawScene(box, view, flags, marks, *tables, sample); }

    std::unique_ptr<model::MotionTables> tables;
    view::ViewState view;
    view::DisplayFlags flags = EveryDisplayOption();
    view::SceneMarks marks;
    PictureBox box;
};
