// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form_scaler.h"

#include "window/picture_box.h"
#include "window/scaled_rect.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QToolTip>

#include <algorithm>
#include <cmath>

QFont ZoomedFont(QFont font, double zoom) {
    if (font.pointSizeF() > 0.0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, ScaledCoordinate(font.pixelSize(), zoom)));
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * zoom);
    return font;
}

namespace {

// The application's font as the surroundings were defined with it.
const QFont& DefinedApplicationFont() {
    static const QFont font = QApplication::font();
    return font;
}

// The help at the controls is read at the controls' size. Tool tips share one font, taken
// as defined the first time a window is laid out.
const QFont& DefinedToolTipFont() {
    static const QFont font = QToolTip::font();
    return font;
}

int ScaledLineWidth(int width, double zoom) {
    return std::max(1, ScaledCoordinate(width, zoom));
}

} // namespace

FormScaler::FormScaler(QWidget& form)
    : form_(form)
    , definedSize_(form.size())
    , definedFont_(form.font()) {
    // The defined controls are the form's and its frames'; the parts a control is built of
    // (a combo box's edit field) follow their control by themselves.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Record(*child);
    DefinedToolTipFont();
}

void FormScaler::Record(QWidget& widget) {
    if (widget.isWindow()) return; // menus and dialogs
    // Labels are frames too, but draw none.
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    const bool drawsFrame = frame != nullptr && frame->frameShape() != QFrame::NoFrame;
    controls_.push_back({&widget, widget.geometry(), widget.font(),
                         widget.testAttribute(Qt::WA_SetFont),
                         drawsFrame ? frame->lineWidth() : 0});
    if (qobject_cast<QGroupBox*>(&widget) != nullptr)
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            Record(*child);
}

void FormScaler::Apply(double zoom) {
    if (!(zoom > 0.0) || !std::isfinite(zoom)) return;
    zoom_ = zoom;
    form_.setFont(ZoomedFont(definedFont_, zoom));
    form_.setFixedSize(ScaledRect(QRect(QPoint(0, 0), definedSize_), zoom).size());
    form_.setProperty(ZoomProperty, zoom);
    QToolTip::setFont(ZoomedFont(DefinedToolTipFont(), zoom));
    for (const Defined& control : controls_) {
        QWidget* widget = control.widget;
        if (widget == nullptr) continue;
        widget->setProperty(ZoomProperty, zoom);
        if (control.ownFont) widget->setFont(ZoomedFont(control.font, zoom));
        if (auto* picture = qobject_cast<PictureBox*>(widget))
            picture->SetZoom(zoom);
        else
            widget->setGeometry(ScaledRect(control.geometry, zoom));
        if (control.lineWidth > 0)
            static_cast<QFrame*>(widget)->setLineWidth(ScaledLineWidth(control.lineWidth, zoom));
    }
}

void SetSurroundingsZoom(double zoom) {
    if (!(zoom > 0.0) || !std::isfinite(zoom) || zoom == SurroundingsZoom()) return;
    const QFont& defined = DefinedApplicationFont();
    // The application's font replaces the fonts of single classes, the tool tips' among them.
    const QFont tip = QToolTip::font();
    qApp->setProperty(ZoomProperty, zoom);
    QApplication::setFont(zoom == 1.0 ? defined : ZoomedFont(defined, zoom));
    QToolTip::setFont(tip);
    // Qt tells the windows of a new font only once its event loop runs; the window is sized
    // before that.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

double SurroundingsZoom() {
    const QVariant zoom = qApp != nullptr ? qApp->property(ZoomProperty) : QVariant();
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}
