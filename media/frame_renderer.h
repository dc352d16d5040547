// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One frame of the motion as a picture, drawn afresh at any size as the pictures draw it:
// the spatial view, the view beside both graphs, or the whole window. Needs Qt GUI
// alone, so that a video can be made without a window and on a worker thread: a renderer
// owns copies of everything it draws from.
//
// The whole window cannot be drawn off the GUI thread by its widgets. Its controls do not
// change while a video is made, except the values panel, the time and the three pictures;
// the window hands over its picture once (WindowBackdrop), and every frame lays the view,
// the graphs and the texts of that sample over it.

#include "model/motion.h"
#include "pictures/picture.h"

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

// Everything a frame is drawn from, as it was when the export began: the scene of the
// window's pictures, whose tables and sample each frame sets, and the window for
// FrameContent::Window.
struct FrameSource {
    std::shared_ptr<const model::MotionTables> tables;
    pictures::Scene scene;
    WindowBackdrop window;
};

// The frame's natural size in logical pixels: what the window shows at ratio 1.
QSize NaturalSize(const FrameSource& source, FrameContent content);

class FrameRenderer {
public:
    // Frames of size device pixels at ratio device pixels per logical pixel. The view fills
    // its part at any aspect. The view with the graphs is the picture of them at that size,
    // as large as fits; the window keeps its own aspect and is centred on white.
    FrameRenderer(FrameSource source, FrameContent content, QSize size, qreal ratio = 1.0);

    QSize Size() const { return size_; }
    QImage Render(int16_t sample);

private:
    void DrawSampleTexts(QPainter& painter, int16_t sample);

    FrameSource source_;
    FrameContent content_;
    QSize size_;
    qreal ratio_;
    QSize logical_; // what is drawn on, at ratio_
};

} // namespace media
