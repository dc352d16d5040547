// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One frame of the motion as a picture, drawn afresh through the painter surface at any
// size: the spatial view, the view beside both graphs, or the whole window. Needs Qt GUI
// alone, so that a video can be made without a window and on a worker thread: a renderer
// owns copies of everything it draws from.
//
// The whole window cannot be drawn off the GUI thread by its widgets. Its controls do not
// change while a video is made, except the values panel, the time and the three pictures;
// the window hands over its picture once (WindowBackdrop), and every frame lays the view,
// the graphs and the texts of that sample over it.

#include "graphs/graphs.h"
#include "model/motion.h"
#include "view/display_flags.h"
#include "view/primitives.h"
#include "view/view_state.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace media {

enum class FrameContent { View, ViewAndGraphs, Window };

// A text of the window that follows the sample: a quantity's value or the time.
struct SampleText {
    static constexpr int Time = -1;
    QRect rect; // logical pixels of the window
    QFont font;
    Qt::Alignment alignment;
    int quantity; // row of model::Quantities, or Time
};

// The window as it stands, with the places that change from sample to sample. picture's
// device pixel ratio may be above 1; it is drawn over the window's logical size.
struct WindowBackdrop {
    QImage picture;
    QRect view;
    QRect graph[2];
    std::vector<SampleText> texts;
    QColor textBackground;
};

// Everything a frame is drawn from, as it was when the export began.
struct FrameSource {
    std::shared_ptr<const model::MotionTables> tables;
    view::ViewState view;
    view::DisplayFlags flags;
    view::SceneMarks marks;
    graphs::GraphChoices graphs;
    QSize viewSize{293, 509}; // the spatial view's in the window, logical pixels
    QFont font;               // of the labels in the pictures
    WindowBackdrop window;    // for FrameContent::Window
};

// The frame's natural size in logical pixels: what the window shows at ratio 1.
QSize NaturalSize(const FrameSource& source, FrameContent content);

class FrameRenderer {
public:
    // Frames of size device pixels at ratio device pixels per logical pixel. The view fills
    // its part at any aspect; the window keeps its own and is centred on white.
    FrameRenderer(FrameSource source, FrameContent content, QSize size, qreal ratio = 1.0);

    QSize Size() const { return size_; }
    QImage Render(int16_t sample);

private:
    void DrawView(QPainter& painter, QRect area, int16_t sample);
    void DrawGraphs(QPainter& painter, const QRect (&areas)[2], int16_t sample);
    void DrawGraphLabels(QPainter& painter, const QRect (&areas)[2]);
    void DrawSampleTexts(QPainter& painter, int16_t sample);

    FrameSource source_;
    FrameContent content_;
    QSize size_;
    qreal ratio_;
    graphs::GraphLabels labels_;
};

} // namespace media
