// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/painter_surface.h"

#include "view/clip.h"
#include "view/palette16.h"

#include <QPaintDevice>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Lines run through pixel centres, so a line on a whole pixel fills that pixel crisply and
// a point drawn where the mouse reported it lands on the pixel under the pointer.
constexpr double PixelCentre = 0.5;
// Room beyond the edges for the pen, so that clipped ends and caps stay out of sight.
constexpr double ClipMargin = 2.0;

QColor PaletteColour(int16_t index) {
    const view::Rgb c = view::PaletteRgb(index);
    return QColor(c.r, c.g, c.b);
}

QPointF Centred(view::Point2D p) {
    return {p.x + PixelCentre, p.y + PixelCentre};
}

QPolygonF Centred(const std::vector<view::Point2D>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const view::Point2D& p : points)
        polygon.append(Centred(p));
    return polygon;
}

// A level or upright line that falls between two rows of device pixels would be smeared
// over both at half strength; moving it by less than half a pixel keeps it crisp.
double Snapped(double at, double deviceWidth, double ratio) {
    const double device = at * ratio;
    const bool odd = static_cast<long long>(std::lround(deviceWidth)) % 2 != 0;
    return (odd ? std::floor(device) + 0.5 : std::round(device)) / ratio;
}

void SnapStraightLine(QPointF& a, QPointF& b, double deviceWidth, double ratio) {
    if (a.x() == b.x()) {
        a.setX(Snapped(a.x(), deviceWidth, ratio));
        b.setX(a.x());
    } else if (a.y() == b.y()) {
        a.setY(Snapped(a.y(), deviceWidth, ratio));
        b.setY(a.y());
    }
}

int PenPixels(const view::PenState& pen) {
    return std::max<int>(1, pen.width);
}

// Square ends close the joints of a path of short segments as round ends do, and Qt's
// stroker draws them several times faster at any width above one device pixel.
QPen MakePen(const view::PenState& state, const QColor& colour) {
    const bool dashed = state.style == view::PenDashed;
    QPen pen(colour, PenPixels(state), dashed ? Qt::CustomDashLine : Qt::SolidLine,
             dashed ? Qt::FlatCap : Qt::SquareCap, Qt::RoundJoin);
    if (dashed) pen.setDashPattern({4.0, 3.0});
    return pen;
}

// A filled circle with a solid outline is the same shape as two discs, the outline's ring
// being the pen's width centred on the circle; Qt fills discs several times faster than it
// strokes an outline.
void DrawCircle(QPainter& p, QPointF centre, double r, const view::PenState& state,
                const QColor& outline, const QBrush& fill) {
    if (fill.style() == Qt::NoBrush || state.style != view::PenSolid) {
        p.setPen(MakePen(state, outline));
        p.setBrush(fill);
        p.drawEllipse(centre, r, r);
        return;
    }
    const double half = PenPixels(state) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(centre, r + half, r + half);
    if (fill.color() != outline && r > half) {
        p.setBrush(fill);
        p.drawEllipse(centre, r - half, r - half);
    }
}

// The area in logical pixels and room for the pen around it: what may show.
view::Rect2D DrawArea(const PainterRenderer::Target& t) {
    const view::Rect2D inner{0.0, 0.0, t.mapping.pixelWidth, t.mapping.pixelHeight};
    return view::Inflated(inner, PenPixels(t.pen) + ClipMargin);
}

} // namespace

void PainterRenderer::Line(const Target& t, float x1, float y1, float x2, float y2,
                           int16_t colour) {
    const view::UserMapping& m = t.mapping;
    const auto segment = view::ClipSegment({x1, y1}, {x2, y2}, view::UserRect(m, DrawArea(t)));
    if (!segment) return;

    UseLinePen(*t.painter, t.pen, PaletteColour(colour));
    QPointF a = Centred(m.toPixel(segment->a.x, segment->a.y));
    QPointF b = Centred(m.toPixel(segment->b.x, segment->b.y));
    SnapStraightLine(a, b, PenPixels(t.pen) * t.ratio, t.ratio);
    t.painter->drawLine(a, b);
}

void PainterRenderer::Circle(const Target& t, float x, float y, float radius, int16_t colour) {
    const view::Point2D centre = t.mapping.toPixel(x, y);
    const double r = t.mapping.radiusToPixels(radius);
    const view::CirclePlan plan = view::PlanCircle(centre, r, DrawArea(t));
    if (plan.kind == view::CirclePlan::Hidden) return;
    linePen_.reset();

    QPainter& p = *t.painter;
    const bool filled = t.pen.fillStyle == view::FillSolid;
    const QBrush fill = filled ? QBrush(PaletteColour(t.pen.fillColour)) : QBrush(Qt::NoBrush);
    switch (plan.kind) {
    case view::CirclePlan::Covers:
        p.fillRect(QRectF(0.0, 0.0, t.mapping.pixelWidth, t.mapping.pixelHeight), fill);
        break;
    case view::CirclePlan::Ellipse:
        DrawCircle(p, Centred(centre), r, t.pen, PaletteColour(colour), fill);
        break;
    case view::CirclePlan::Arc:
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(Centred(plan.fill));
        p.setPen(MakePen(t.pen, PaletteColour(colour)));
        p.drawPolyline(Centred(plan.arc));
        break;
    case view::CirclePlan::Hidden:
        break;
    }
}

void PainterRenderer::Text(const Target& t, const QFont& font, float x, float y,
                           std::string_view text) {
    if (text.empty()) return;
    const view::Point2D at = t.mapping.toPixel(x, y);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;

    const QStaticText& laidOut = LaidOut(text, font);
    const view::Rect2D box{at.x, at.y, at.x + laidOut.size().width(),
                           at.y + laidOut.size().height()};
    if (!view::Meets(box, DrawArea(t))) return;
    QPainter& p = *t.painter;
    p.setFont(font);
    linePen_.reset();
    p.setPen(PaletteColour(view::ForegroundColour));
    p.drawStaticText(QPointF(at.x, at.y), laidOut);
}

void PainterRenderer::UseLinePen(QPainter& p, const view::PenState& pen, const QColor& colour) {
    const LinePen wanted{pen.width, pen.style, colour.rgb()};
    if (linePen_ == wanted) return;
    p.setPen(MakePen(pen, colour));
    linePen_ = wanted;
}

// A scene prints the same few labels again and again; laying them out once saves most of
// the cost of text.
const QStaticText& PainterRenderer::LaidOut(std::string_view text, const QFont& font) {
    if (textFont_ != font) {
        texts_.clear();
        textFont_ = font;
    }
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    auto it = texts_.find(s);
    if (it == texts_.end()) {
        QStaticText laidOut(s);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), textFont_);
        it = texts_.insert(s, laidOut);
    }
    return *it;
}

PainterSurface::PainterSurface(QPainter& painter, QSize logicalSize)
    : painter_(painter)
    , size_(logicalSize)
    , ratio_(painter.device() ? painter.device()->devicePixelRatioF() : 1.0) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

float PainterSurface::OuterWidth() const {
    return static_cast<float>(size_.width() * view::TwipsPerPixel);
}

float PainterSurface::OuterHeight() const {
    return static_cast<float>(size_.height() * view::TwipsPerPixel);
}

void PainterSurface::SetOuterWidth(float twips) {
    size_.setWidth(view::TwipsToPixels(twips));
}

std::optional<PainterRenderer::Target> PainterSurface::Drawing() {
    const view::UserMapping m = Mapping();
    if (m.degenerate()) return std::nullopt;
    return PainterRenderer::Target{&painter_, m, Pen(), ratio_};
}

void PainterSurface::RenderClear() {
    painter_.fillRect(QRect(QPoint(0, 0), size_), Qt::white);
}

void PainterSurface::RenderLine(float x1, float y1, float x2, float y2,
                                std::optional<int16_t> colour) {
    if (const auto t = Drawing())
        renderer_.Line(*t, x1, y1, x2, y2, colour.value_or(view::ForegroundColour));
}

void PainterSurface::RenderCircle(float x, float y, float radius, int16_t colour) {
    if (const auto t = Drawing()) renderer_.Circle(*t, x, y, radius, colour);
}

void PainterSurface::RenderText(float x, float y, std::string_view text) {
    if (const auto t = Drawing()) renderer_.Text(*t, font_, x, y, text);
}
