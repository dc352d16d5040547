// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing a view::Surface with any QPainter: a widget's picture, a video frame, a PDF or SVG
// page, a printer. Vector devices get lines, ellipses and text, never a picture of them.
//
// PainterRenderer turns the primitives into painter calls. Everything is clipped in double
// precision before it reaches the painter, so that far-out ends of a zoomed view cost nothing;
// lines run through pixel centres, and level and upright ones are snapped to device pixels.
// Its owner keeps the painter open across primitives, and the renderer keeps the last line
// pen and the labels' layouts: a frame of hundreds of primitives would otherwise spend most
// of its time setting up.
//
// PainterSurface is the surface over a painter that its caller opened. The picture box
// renders through a PainterRenderer of its own, for the painter it opens on its images.

#include "view/surface.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QSize>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

class PainterRenderer {
public:
    // Where a primitive goes. The mapping must not be degenerate: it also gives the size of
    // the area in logical pixels. ratio: device pixels per logical pixel.
    struct Target {
        QPainter* painter;
        view::UserMapping mapping;
        view::PenState pen;
        qreal ratio;
    };

    void Line(const Target& t, float x1, float y1, float x2, float y2, int16_t colour);
    void Circle(const Target& t, float x, float y, float radius, int16_t colour);
    // Black text, its top-left corner at (x, y).
    void Text(const Target& t, const QFont& font, float x, float y, std::string_view text);

    // The painter's pen is not the last one set here: another painter, or one whose pen was
    // set by someone else.
    void ForgetPen() { linePen_.reset(); }

private:
    const QStaticText& LaidOut(std::string_view text, const QFont& font);
    // Sets the painter's pen for a line unless it already has that one; making a QPen costs
    // more than drawing a short line.
    void UseLinePen(QPainter& p, const view::PenState& pen, const QColor& colour);

    struct LinePen {
        int16_t width;
        int16_t style;
        QRgb colour;
        bool operator==(const LinePen&) const = default;
    };
    std::optional<LinePen> linePen_; // what the painter holds, if a line pen

    QHash<QString, QStaticText> texts_; // laid out in textFont_
    QFont textFont_;
};

class PainterSurface : public view::Surface {
public:
    // The painter must stay active on its device for as long as the surface draws, and its
    // state is the surface's from now on. logicalSize is in pixels of 15 twips: a QImage's
    // size over its device pixel ratio, or a page at 96 dpi (QPdfWriter::setResolution(96)).
    PainterSurface(QPainter& painter, QSize logicalSize);

    float OuterWidth() const override;
    float OuterHeight() const override;
    // The area drawn on and its twips system change; the device stays as it is.
    void SetOuterWidth(float twips) override;

    // Labels are drawn in this font, the application's unless set.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

protected:
    void RenderClear() override;
    void RenderLine(float x1, float y1, float x2, float y2, std::optional<int16_t> colour) override;
    void RenderCircle(float x, float y, float radius, int16_t colour) override;
    void RenderText(float x, float y, std::string_view text) override;

private:
    // Nothing when the coordinate system maps nowhere.
    std::optional<PainterRenderer::Target> Drawing();

    QPainter& painter_;
    QSize size_;
    qreal ratio_;
    QFont font_;
    PainterRenderer renderer_;
};
