// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/picture.h"

#include "painter/painter_surface.h"
#include "view/scene.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// Around the caption's text, in logical pixels.
constexpr int CaptionMargin = 4;
// Beyond this a PNG would take gigabytes; a width of 8000 at the window's shape is well within.
constexpr qint64 MaxPixels = qint64{16384} * 16384;

// Between the view and the graphs' labels, in logical pixels.
constexpr int ViewGap = 8;

constexpr int LabelFlags = Qt::TextSingleLine | Qt::TextDontClip;

// Where the label's text is drawn: its place, or more where the text is wider.
QRectF TextRect(const Label& label) {
    return QFontMetricsF(label.font)
        .boundingRect(QRectF(label.place), static_cast<int>(label.alignment) | LabelFlags,
                      label.text);
}

// An SVG names the labels' face and places each text by where it starts; a viewer without
// that face (a narrow one, say) sets the text in another, up to this share of its width
// wider, to the right.
constexpr qreal WiderFace = 0.4;

// The box, its labels and their texts with room for a wider face, and half a line of the
// labels' font around.
QRect NaturalRect(const GraphPlace& g) {
    QRectF r(g.box);
    qreal line = 0.0;
    for (const Label& label : g.labels) {
        const QRectF text = TextRect(label);
        r |= QRectF(label.place) | text.adjusted(0.0, 0.0, WiderFace * text.width(), 0.0);
        line = std::max(line, QFontMetricsF(label.font).height());
    }
    const int margin = static_cast<int>(std::ceil(line / 2.0));
    return r.toAlignedRect().marginsAdded(QMargins(margin, margin, margin, margin));
}

// Where a point at `at` on an axis goes when the span [from, from + length) becomes
// [newFrom, newFrom + newLength): inside it keeps its share, outside its distance.
double Follow(double at, int from, int length, int newFrom, int newLength) {
    if (at < from) return at + (newFrom - from);
    if (at > from + length) return at + (newFrom + newLength) - (from + length);
    return newFrom + (at - from) / length * newLength;
}

// A graph moved by shift and grown by grow: each label stays at the side of the box it
// was at, held by the edge its text is aligned to, or by its middle.
GraphPlace Stretched(const GraphPlace& g, QPoint shift, QSize grow) {
    GraphPlace out;
    out.box = QRect(g.box.topLeft() + shift, g.box.size() + grow);
    for (Label label : g.labels) {
        const QRectF r(label.place);
        double x = r.center().x();
        if (label.alignment & Qt::AlignLeft) x = r.left();
        if (label.alignment & Qt::AlignRight) x = r.right();
        const double newX = Follow(x, g.box.left(), g.box.width(), out.box.left(), out.box.width());
        const double newY =
            Follow(r.center().y(), g.box.top(), g.box.height(), out.box.top(), out.box.height());
        const QPointF moved(newX - x, newY - r.center().y());
        label.place = r.translated(moved).toRect();
        out.labels.push_back(label);
    }
    return out;
}

// Graph g at place, in coordinates whose (0, 0) is the window's origin.
void DrawGraphAt(QPainter& painter, const Scene& scene, int g, const GraphPlace& place,
                 QPoint origin) {
    painter.save();
    painter.translate(place.box.topLeft() - origin);
    DrawGraphBox(painter, scene, g, place.box.size());
    painter.restore();
    painter.save();
    painter.setPen(Qt::black);
    for (const Label& label : place.labels) {
        painter.setFont(label.font);
        painter.drawText(QRectF(label.place.translated(-origin)),
                         static_cast<int>(label.alignment) | LabelFlags, label.text);
    }
    painter.restore();
}

qreal RatioOf(const Drawing& d) {
    return std::min(static_cast<qreal>(d.pixels.width()) / d.logical.width(),
                    static_cast<qreal>(d.pixels.height()) / d.logical.height());
}

bool Drawable(const Drawing& d) {
    return !d.logical.isEmpty() && !d.pixels.isEmpty() &&
           qint64{d.pixels.width()} * d.pixels.height() <= MaxPixels;
}

} // namespace

void DrawView(QPainter& painter, const Scene& scene, QSize area) {
    if (scene.tables == nullptr) return;
    painter.save();
    painter.setClipRect(QRect(QPoint(), area));
    {
        PainterSurface surface(painter, area);
        surface.SetFont(scene.font);
        surface.SetPenWidth(scene.viewPen.width);
        surface.SetPenStyle(scene.viewPen.style);
        surface.SetFillColour(scene.viewPen.fillColour);
        surface.SetFillStyle(scene.viewPen.fillStyle);
        view::ViewState v = scene.view;
        view::SceneMarks marks = scene.marks;
        view::SetViewCoordinates(surface, v);
        view::DrawScene(surface, v, scene.flags, marks, *scene.tables, scene.sample);
    }
    painter.restore();
}

void DrawGraphBox(QPainter& painter, const Scene& scene, int g, QSize area) {
    if (scene.tables == nullptr) return;
    painter.save();
    painter.setClipRect(QRect(QPoint(), area));
    {
        PainterSurface surface(painter, area);
        surface.SetFont(scene.font);
        // The other graph's coordinate system is made and not used.
        PainterSurface other(painter, area);
        graphs::GraphChoices choices = scene.graphs;
        graphs::BuildGraphData(choices, *scene.tables, g == 0 ? surface : other,
                               g == 0 ? other : surface);
        graphs::DrawGraph(choices, *scene.tables, static_cast<int16_t>(scene.sample), g, surface);
    }
    painter.restore();
}

QSize NaturalSize(const Scene& scene, Part part) {
    switch (part) {
    case Part::View:
        return scene.viewSize;
    case Part::Graph1:
        return NaturalRect(scene.graph[0]).size();
    case Part::Graph2:
        return NaturalRect(scene.graph[1]).size();
    case Part::Graphs:
        return (NaturalRect(scene.graph[0]) | NaturalRect(scene.graph[1])).size();
    case Part::ViewAndGraphs:
        break;
    }
    const QSize graphs = NaturalSize(scene, Part::Graphs);
    return {scene.viewSize.width() + ViewGap + graphs.width(),
            std::max(scene.viewSize.height(), graphs.height())};
}

void DrawPart(QPainter& painter, const Scene& scene, Part part, QSize area) {
    painter.fillRect(QRect(QPoint(), area), Qt::white);
    if (scene.tables == nullptr) return;
    const QSize natural = NaturalSize(scene, part);
    const QSize grow(std::max(0, area.width() - natural.width()),
                     std::max(0, area.height() - natural.height()));
    switch (part) {
    case Part::View:
        DrawView(painter, scene, area);
        return;
    case Part::Graph1:
    case Part::Graph2: {
        const int g = part == Part::Graph1 ? 0 : 1;
        const GraphPlace& place = scene.graph[static_cast<std::size_t>(g)];
        DrawGraphAt(painter, scene, g, Stretched(place, QPoint(), grow),
                    NaturalRect(place).topLeft());
        return;
    }
    case Part::Graphs:
        break;
    case Part::ViewAndGraphs: {
        const int viewWidth = scene.viewSize.width() + grow.width();
        DrawView(painter, scene, QSize(viewWidth, area.height()));
        painter.save();
        painter.translate(viewWidth + ViewGap, 0);
        DrawPart(painter, scene, Part::Graphs,
                 QSize(area.width() - viewWidth - ViewGap, area.height()));
        painter.restore();
        return;
    }
    }
    // The lower graph takes the lower half of the height added.
    const QPoint origin = (NaturalRect(scene.graph[0]) | NaturalRect(scene.graph[1])).topLeft();
    const int upper = grow.height() / 2;
    DrawGraphAt(painter, scene, 0, Stretched(scene.graph[0], QPoint(), QSize(grow.width(), upper)),
                origin);
    DrawGraphAt(
        painter, scene, 1,
        Stretched(scene.graph[1], QPoint(0, upper), QSize(grow.width(), grow.height() - upper)),
        origin);
}

int CaptionHeight(const QString& text, const QFont& font, int width) {
    const QFontMetricsF metrics(font);
    const QRectF room(0, 0, std::max(1, width - 2 * CaptionMargin), 1e6);
    const QRectF used =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return static_cast<int>(std::ceil(used.height())) + 2 * CaptionMargin;
}

void DrawCaption(QPainter& painter, const QRect& place, const QString& text, const QFont& font) {
    painter.save();
    painter.fillRect(place, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(
        place.marginsRemoved(QMargins(CaptionMargin, CaptionMargin, CaptionMargin, CaptionMargin)),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.restore();
}

std::optional<Format> FormatOfName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) return Format::Png;
    if (suffix == QLatin1String("svg")) return Format::Svg;
    if (suffix == QLatin1String("pdf")) return Format::Pdf;
    return std::nullopt;
}

QSize FillingSize(QSize natural, QSize pixels) {
    if (natural.isEmpty() || pixels.isEmpty()) return natural;
    const double ratio = std::min(static_cast<double>(pixels.width()) / natural.width(),
                                  static_cast<double>(pixels.height()) / natural.height());
    return QSize(
        std::max(natural.width(), static_cast<int>(std::lround(pixels.width() / ratio))),
        std::max(natural.height(), static_cast<int>(std::lround(pixels.height() / ratio))));
}

QImage Render(const Drawing& drawing) {
    if (!Drawable(drawing)) return {};
    QImage image(drawing.pixels, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    image.setDevicePixelRatio(RatioOf(drawing));
    QPainter painter(&image);
    drawing.draw(painter);
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

QByteArray Encode(Format format, const Drawing& drawing) {
    if (!Drawable(drawing)) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case Format::Png: {
        const QImage image = Render(drawing);
        if (image.isNull() || !QImageWriter(&buffer, "png").write(image)) return {};
        break;
    }
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(drawing.pixels);
        svg.setViewBox(QRect(QPoint(), drawing.logical));
        svg.setResolution(96);
        svg.setTitle(drawing.title);
        QPainter painter(&svg);
        drawing.draw(painter);
        break;
    }
    case Format::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(drawing.pixels) * 72.0 / 96.0, QPageSize::Point, QString(),
                                  QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF());
        pdf.setTitle(drawing.title);
        pdf.setCreator(QStringLiteral("Pohybovnik"));
        QPainter painter(&pdf);
        const qreal ratio = RatioOf(drawing);
        painter.scale(ratio, ratio);
        drawing.draw(painter);
        break;
    }
    }
    buffer.close();
    return bytes;
}

} // namespace pictures
