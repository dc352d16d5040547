// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing surface that the scene and the graphs draw on: a user coordinate system, a
// pen, a current position and four primitives. The surface keeps the state and the rules
// about it; an implementation only renders.

#include <cstdint>
#include <optional>
#include <string_view>

namespace view {

constexpr double TwipsPerPixel = 15.0; // at 96 dpi; the windowing system scales the rest

// Whole pixels that a length in twips covers; outer sizes snap to them.
int TwipsToPixels(double twips);

struct Point2D {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point2D&) const = default;
};

// User units <-> pixels of the inner area. Pixels are continuous: the area runs from 0 to
// pixelWidth across and 0 to pixelHeight down, pixel i covering [i, i + 1). A negative
// height makes y grow upward.
struct UserMapping {
    double left = 0.0;
    double top = 0.0;
    double width = 1.0;
    double height = 1.0;
    double pixelWidth = 1.0;
    double pixelHeight = 1.0;

    Point2D toPixel(double x, double y) const {
        return {(x - left) / width * pixelWidth, (y - top) / height * pixelHeight};
    }
    Point2D fromPixel(double px, double py) const {
        return {left + px / pixelWidth * width, top + py / pixelHeight * height};
    }
    // Zero or non-finite scales map nothing anywhere sensible; nothing is drawn then.
    bool degenerate() const;
    // A radius is measured in horizontal units, so circles stay round whatever the two
    // scales are.
    double radiusToPixels(double r) const;
};

constexpr int16_t PenSolid = 0;
constexpr int16_t PenDashed = 1;
constexpr int16_t FillSolid = 0;
constexpr int16_t FillTransparent = 1;
constexpr int16_t ForegroundColour = 0; // black in Palette16, never changed

struct PenState {
    int16_t width = 1; // pixels
    int16_t style = PenSolid;
    int16_t fillColour = 0; // Palette16 index
    int16_t fillStyle = FillTransparent;
    bool operator==(const PenState&) const = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Until one of the four is set the coordinate system is in twips from the top-left
    // corner and follows the outer size; after that each keeps the value it was given.
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const;
    float ScaleHeight() const;
    void SetScaleLeft(float left);
    void SetScaleTop(float top);
    void SetScaleWidth(float width);
    void SetScaleHeight(float height);
    UserMapping Mapping() const;

    // Twips. Setting the width leaves the coordinate system as it is.
    virtual float OuterWidth() const = 0;
    virtual float OuterHeight() const = 0;
    virtual void SetOuterWidth(float twips) = 0;

    const PenState& Pen() const { return pen_; }
    void SetPenWidth(int16_t pixels) { pen_.width = pixels; }
    void SetPenStyle(int16_t style) { pen_.style = style; }
    void SetFillColour(int16_t colour) { pen_.fillColour = colour; }
    void SetFillStyle(int16_t style) { pen_.fillStyle = style; }

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    // Colours are Palette16 indices. Line and LineTo end at the line's end; Circle at its
    // centre; Cls at (0, 0); Print leaves the current position where it was.
    void Cls();
    void Line(float x1, float y1, float x2, float y2) { LineWith(x1, y1, x2, y2, std::nullopt); }
    void Line(float x1, float y1, float x2, float y2, int16_t colour) {
        LineWith(x1, y1, x2, y2, colour);
    }
    void LineTo(float x, float y) { LineWith(currentX_, currentY_, x, y, std::nullopt); }
    void LineTo(float x, float y, int16_t colour) { LineWith(currentX_, currentY_, x, y, colour); }
    // Outline in the colour at the pen width, filled with the fill colour when the fill
    // style is solid.
    void Circle(float x, float y, float radius, int16_t colour);
    // Black text whose top-left corner is at the current position.
    void Print(std::string_view text);

    // The first part of a drawing that depends only on what key sums up (the caller's
    // state; the surface adds its own size, ratio and coordinate system) may be kept by a
    // surface as a finished picture. The caller announces it with BeginBase, right after
    // Cls, and EndBase. BeginBase says whether the surface already shows the picture kept
    // for key: the caller may then leave the base's primitives out, if what it draws after
    // them sets the pen and position it needs. The pixels must come out as if drawn.
    virtual bool BeginBase(std::uint64_t key) {
        (void)key;
        return false;
    }
    virtual void EndBase() {}

    // Likewise the last part of a drawing, between BeginTop and EndTop, which lies over all
    // that was drawn before it: a surface may keep it as a finished layer and lay it over
    // the rest. The pixels must look as if drawn.
    virtual bool BeginTop(std::uint64_t key) {
        (void)key;
        return false;
    }
    virtual void EndTop() {}

protected:
    virtual void RenderClear() = 0;
    // No colour: the foreground colour.
    virtual void RenderLine(float x1, float y1, float x2, float y2,
                            std::optional<int16_t> colour) = 0;
    virtual void RenderCircle(float x, float y, float radius, int16_t colour) = 0;
    virtual void RenderText(float x, float y, std::string_view text) = 0;

private:
    void LineWith(float x1, float y1, float x2, float y2, std::optional<int16_t> colour);
    void FixScale();

    float scaleLeft_ = 0.0f;
    float scaleTop_ = 0.0f;
    float scaleWidth_ = 0.0f;
    float scaleHeight_ = 0.0f;
    bool userScale_ = false;
    PenState pen_;
    float currentX_ = 0.0f;
    float currentY_ = 0.0f;
};

} // namespace view
