// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture box: a white drawing surface that keeps what was drawn on it and reports the
// mouse in its own user units.
//
// Drawing goes into a backing image of the widget's size at the device pixel ratio, which
// the widget shows on every paint, so nothing ever has to be redrawn for the screen; the
// image is remade (old content scaled) when the ratio or the size changes.
//
// Mouse events are Qt signals, to be connected directly. Buttons: 1 left, 2 right,
// 4 middle. MouseDown and MouseUp carry the one button pressed or released, MouseMove the
// sum of the buttons held (0 when hovering). A left double-click comes as MouseDown,
// MouseUp, DblClick, MouseUp; with another button the second press is a MouseDown. A turn
// of the wheel comes as Wheel with the vertical distance, in user units, of the drag it
// stands for: a notch away from the user as a drag of ten pixels upward.
//
// The primitives are rendered by a PainterRenderer, as on any painter surface. Its painter
// stays open on the image from the first primitive of a drawing until the next paint.
//
// A drawing may announce its first part as a base (BeginBase after Cls, EndBase). The box
// keeps the finished base and, when the next drawing announces the same key at the same
// size, ratio, coordinate system, pen and font, copies it in instead of rendering the
// primitives of that base again. Anything out of the announced order drops back to plain
// rendering. Its last part (BeginTop, EndTop) is drawn into a transparent layer that is laid
// over the picture and kept in the same way; laying it over differs from drawing it
// directly by at most one level of 255 in a few edge pixels.
//
// The pointer shape is the widget's cursor (setCursor). The box takes the focus on a
// click, before MouseDown, and shows it by a frame along its edge, laid over the picture
// and never part of it. It is placed by geometry, not by a layout, so that setting the
// outer width in code resizes it.
//
// A zoomed box stands at its defined geometry times the zoom while its outer size in
// twips, and with it the coordinate system and the mouse's user units, stay as defined.
// It draws afresh at its real size: pen widths grow to whole pixels, and labels take the
// widget's font, which the caller zooms with it.

#include "painter/painter_surface.h"
#include "view/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdint>
#include <optional>

class PictureBox : public QWidget, public view::Surface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    float OuterWidth() const override;
    float OuterHeight() const override;
    void SetOuterWidth(float twips) override;

    // Where the box stands at zoom 1: its geometry then, and the outer width set since.
    QRect DefinedGeometry() const;
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // While set, the box paints itself white: a picture of the window draws the content
    // afresh at its own density instead of showing the screen's image.
    void SetPaintsBlank(bool blank) { paintsBlank_ = blank; }

    // The drawing so far; any painting still open on it is finished first.
    const QImage& BackingImage();

    // A white image of the given size and ratio with the old one drawn at the same logical
    // place: content kept across a resize, scaled across a change of ratio.
    static QImage Regrown(const QImage& old, QSize logicalSize, qreal ratio);

    bool BeginBase(std::uint64_t key) override;
    void EndBase() override;
    bool BeginTop(std::uint64_t key) override;
    void EndTop() override;

signals:
    void MouseDown(int16_t button, float x, float y);
    void MouseMove(int16_t buttons, float x, float y);
    void MouseUp(int16_t button, float x, float y);
    void DblClick();
    void Wheel(float dy);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    void RenderClear() override;
    void RenderLine(float x1, float y1, float x2, float y2, std::optional<int16_t> colour) override;
    void RenderCircle(float x, float y, float radius, int16_t colour) override;
    void RenderText(float x, float y, std::string_view text) override;

private:
    // Everything a finished base or top layer depends on.
    struct BaseState {
        std::uint64_t key = 0;
        QSize size;
        qreal ratio = 0.0;
        float scaleLeft = 0.0f;
        float scaleTop = 0.0f;
        float scaleWidth = 0.0f;
        float scaleHeight = 0.0f;
        view::PenState pen;
        QFont font;
        double zoom = 1.0;
        bool operator==(const BaseState&) const = default;
    };
    enum class BaseMode { None, Recording, Reusing };
    BaseState KeptState(std::uint64_t key) const;
    // Stops drawing into the top layer; a layer left unfinished is not kept.
    void AbandonTop();

    bool EnsureBacking();
    // Whether a primitive is to be left out because the kept base already shows it.
    bool SkipInBase();
    // Back to plain rendering; a kept base that the drawing did not match is dropped.
    void AbandonBase();
    // The white fill of a Cls is left until something needs the pixels: a kept base put
    // in right after it would overwrite it all.
    void FinishClear();
    // Where the next primitive goes, with the painter on the backing image or the top layer
    // opened on first use; nothing when there is no image or no usable coordinate system.
    std::optional<PainterRenderer::Target> BeginDrawing();
    void EndDrawing();
    // The coordinate system over the widget's real pixels.
    view::UserMapping DeviceMapping() const;
    // The pen as drawn at the zoom.
    view::PenState DevicePen() const;
    void PlaceAt(const QRect& defined);
    using ButtonSignal = void (PictureBox::*)(int16_t, float, float);
    void EmitButton(QMouseEvent* e, ButtonSignal signal);

    PainterRenderer renderer_;
    double zoom_ = 1.0;
    QRect defined_; // the defined geometry while zoomed
    bool paintsBlank_ = false;

    QImage image_;
    QImage top_;                      // a layer with transparency, laid over image_ at EndTop
    std::optional<QPainter> painter_; // after the images, so it ends before they go
    bool clearPending_ = false;
    bool freshClear_ = false; // nothing rendered since the last Cls

    QImage base_;
    std::optional<BaseState> baseState_; // what base_ was made for, if it holds a base
    int baseCalls_ = 0;                  // primitives in base_
    BaseMode baseMode_ = BaseMode::None;
    BaseState recording_;
    int calls_ = 0; // primitives of the base in progress so far

    std::optional<BaseState> topState_; // what top_ was made for, if it holds a layer
    BaseMode topMode_ = BaseMode::None;
    BaseState topRecording_;
};
