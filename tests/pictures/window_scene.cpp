// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_scene.h"

#include "numbers/number_text.h"
#include "view/recording_surface.h"
#include "view/scene.h"

namespace {

// Converts a graph range number into label text by passing it to numbers::Format00 with "." as the
// second argument.
QString Text(float value) {
    return QString::fromStdString(numbers::Format00(value, "."));
}

} // namespace

pictures::Scene WindowScene(const model::MotionTables& tables) {
    pictures::Scene scene;
    // The scene keeps only a pointer, so the tables passed in must outlive the returned scene.
    scene.tables = &tables;
    view::SetStartView(scene.view);
    view::SetStartFlags(scene.flags);
    scene.marks.TipRadius = 0.4f;
    scene.viewPen.fillStyle = view::FillSolid;
    graphs::SetStartChoices(scene.graphs);
    scene.font = QFont(QStringLiteral("Liberation Sans"), 8);
    scene.viewSize = QSize(293, 509);
    // Both surfaces are local, so BuildGraphData draws into them only to produce the labels, and
    // the drawing itself is discarded when the function returns.
    view::RecordingSurface one(4275.0f, 1995.0f);
    view::RecordingSurface two(4275.0f, 1995.0f);
    const graphs::GraphLabels labels = graphs::BuildGraphData(scene.graphs, tables, one, two);
    const QFont narrow(QStringLiteral("Liberation Sans Narrow"), 8);
    for (int g = 0; g < 2; ++g) {
        // The two graph boxes share x and width and differ only in top, 196 for the first and 352
        // for the second.
        const int top = g == 0 ? 196 : 352;
        pictures::GraphPlace& place = scene.graph[static_cast<std::size_t>(g)];
        place.box = QRect(512, top, 285, 133);
        const graphs::AxisLabels& x = labels.axis[g][0];
        const graphs::AxisLabels& y = labels.axis[g][1];
        // Every label gets AlignTop added to its given horizontal alignment, so callers pass only
        // the horizontal part.
        const auto label = [&](QRect r, QString text, const QFont& font, Qt::Alignment a) {
            place.labels.push_back({r, std::move(text), font, a | Qt::AlignTop});
        };
        // The y maximum sits at the box's top (top + 4) and the minimum at top + 116, so its
        // 13-pixel rectangle ends at top + 129, inside the 133-pixel box; both sit just left of
        // the box at x 512.
        label(QRect(468, top + 4, 41, 13), Text(y.max), narrow, Qt::AlignRight);
        label(QRect(468, top + 116, 41, 13), Text(y.min), narrow, Qt::AlignRight);
        // The x range labels sit just below the box (top + 136), the minimum at the left edge and
        // the maximum right-aligned to end at 797, the box's right edge.
        label(QRect(512, top + 136, 53, 13), Text(x.min), narrow, Qt::AlignLeft);
        label(QRect(752, top + 136, 45, 13), Text(x.max), narrow, Qt::AlignRight);
        // Titles use the scene's regular font, while the range numbers use the narrow face.
        label(QRect(464, top + 60, 45, 13), QString::fromStdString(y.title), scene.font,
              Qt::AlignRight);
        label(QRect(572, top + 136, 173, 13), QString::fromStdString(x.title), scene.font,
              Qt::AlignHCenter);
    }
    return scene;
}
