// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lays a window's defined controls out at a zoom: every place and size, every font and the
// frames' line widths grow together from what they were when the scaler was made, which
// is taken as the defined layout. The picture boxes keep their own defined geometry, since
// code may widen them, and draw afresh at their new size. The help's tool tips grow too.
// Zoom 1 gives back the defined layout exactly.
//
// Each control laid out also carries its zoom as the property ZoomProperty, for the style's
// own measures (indicators, frame captions).

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

inline constexpr char ZoomProperty[] = "pohybovnikZoom";

// A font grown by zoom: its point or pixel size and absolute letter spacing.
QFont ZoomedFont(QFont font, double zoom);

// Grows everything around the form with it: the application's font, which the menu bar, the
// status bar, the menus and the dialogs take, and the style's measures of every widget that
// is not the form's (the application carries the zoom as ZoomProperty). Zoom 1 puts back the
// fonts the application had before the first call.
void SetSurroundingsZoom(double zoom);
double SurroundingsZoom();

class FormScaler {
public:
    explicit FormScaler(QWidget& form);

    double Zoom() const { return zoom_; }
    void Apply(double zoom);

private:
    struct Defined {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont = false; // set on the control itself, not taken from its parent
        int lineWidth = 0;    // a frame's, 0 for other controls
    };
    void Record(QWidget& widget);

    QWidget& form_;
    QSize definedSize_;
    QFont definedFont_;
    std::vector<Defined> controls_;
    double zoom_ = 1.0;
};
