// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures of what the window shows, drawn afresh at any size through the painter surface:
// the spatial view, either graph with its scale, both graphs, each optionally with a caption
// under it; and the files they are saved as. Nothing is scaled from the screen: a PNG at 4×
// has lines, discs and text drawn at 4×, and SVG and PDF hold lines, ellipses and real text.
//
// A scene is a copy of the window's state, so that it can be drawn anywhere: on a worker
// thread for a video, or by the command line.

#include "graphs/graphs.h"
#include "model/motion.h"
#include "view/display_flags.h"
#include "view/primitives.h"
#include "view/view_state.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace pictures {

// A text beside a graph as the window shows it: its range ends and axis titles.
struct Label {
    QRect place;
    QString text;
    QFont font;
    Qt::Alignment alignment;
};

// One graph's drawing and its labels, in the window's coordinates.
struct GraphPlace {
    QRect box;
    std::vector<Label> labels;
};

struct Scene {
    const model::MotionTables* tables = nullptr;
    int16_t sample = 0;
    view::ViewState view;
    view::DisplayFlags flags;
    view::SceneMarks marks;
    graphs::GraphChoices graphs;
    view::PenState viewPen; // what the view's surface holds when a scene begins
    QFont font;             // of the texts drawn in the view and the graphs
    QSize viewSize;         // of the view, in the window's pixels
    std::array<GraphPlace, 2> graph;
};

// ViewAndGraphs is the view with both graphs to its right, as the printed page and a video
// show them.
enum class Part { View, Graph1, Graph2, Graphs, ViewAndGraphs };

// The part's size as the window shows it: the view's, a graph's box with its labels and
// nothing of the controls around, both graphs as they stand one above the other. Graphs
// keep a margin of half a line around their labels' texts, so that a viewer whose font is
// a little wider still shows every label whole.
QSize NaturalSize(const Scene& scene, Part part);

// Draws the part over (0, 0)–area on white. An area larger than the natural size in either
// direction is filled: the view shows more around its centre, and a graph's box grows with
// its labels kept at its sides. Beside the graphs the view takes the width added, and both
// take the height.
void DrawPart(QPainter& painter, const Scene& scene, Part part, QSize area);

// The view alone, or graph g's box alone without its labels, over (0, 0)–area: for a
// picture of the whole window, whose labels are its own.
void DrawView(QPainter& painter, const Scene& scene, QSize area);
void DrawGraphBox(QPainter& painter, const Scene& scene, int g, QSize area);

// A caption under a picture: the equations and the time, wrapped to the width.
int CaptionHeight(const QString& text, const QFont& font, int width);
void DrawCaption(QPainter& painter, const QRect& place, const QString& text, const QFont& font);

enum class Format { Png, Svg, Pdf };

// The format a file name asks for by its suffix, in any case; none for another suffix.
std::optional<Format> FormatOfName(const QString& fileName);

// What is drawn and at what size: draw paints over (0, 0)–logical; pixels is the size of a
// PNG, or of an SVG's or a PDF's page in pixels of 1/96 inch, and is filled by the drawing
// scaled by pixels / logical (the smaller of the two ratios, when they differ).
struct Drawing {
    QSize logical;
    QSize pixels;
    std::function<void(QPainter&)> draw;
    QString title; // of an SVG or PDF document
};

// The drawing as a white-backed image at its pixel size.
QImage Render(const Drawing& drawing);

// The file's bytes; empty when the drawing could not be encoded (a size no image can have).
QByteArray Encode(Format format, const Drawing& drawing);

// The logical size of a drawing that fills pixels while the natural size fits in it: each
// side at least the natural one, and in the aspect of pixels.
QSize FillingSize(QSize natural, QSize pixels);

} // namespace pictures
