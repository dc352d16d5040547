// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/program_style.h"

#include "window/form_scaler.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Check boxes and option buttons are 13 px high; Fusion's 14-px indicators would be cut.
constexpr int IndicatorSize = 13;
// With Fusion's 6 px, "r" no longer fits its 21-px check box.
constexpr int IndicatorSpacing = 4;

// A frame's caption starts this far in from its left edge, with this gap to the edge line on
// either side.
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 2;

// The zoom a control is laid out at: its own, or its form's for the parts a control is built
// of; none for what surrounds the form.
std::optional<double> FormZoomOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant zoom = widget->property(ZoomProperty);
        if (zoom.isValid()) return zoom.toDouble();
    }
    return std::nullopt;
}

// A measure of this style grows with the zoom of the control it is asked for.
double ZoomOf(const QWidget* widget) {
    return FormZoomOf(widget).value_or(SurroundingsZoom());
}

int Zoomed(int pixels, double zoom) {
    return zoom == 1.0 ? pixels : std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

int Zoomed(int pixels, const QWidget* widget) {
    return Zoomed(pixels, ZoomOf(widget));
}

// The Windows style's scroll bars with a thumb at least as long as the bar is high: a short
// bar over a long range keeps a thumb that is easy to catch.
class ClassicScrollBars : public QProxyStyle {
public:
    ClassicScrollBars()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarSliderMin) metric = PM_ScrollBarExtent;
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        // The arrows stay square in a scroll bar the zoom makes higher or lower.
        return metric == PM_ScrollBarExtent ? Zoomed(pixels, widget) : pixels;
    }

    // The Windows style insets an arrow 4 px into its button, which leaves none in the buttons
    // of a bar zoomed below its defined size; there the inset shrinks with the button.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if ((element != CE_ScrollBarAddLine && element != CE_ScrollBarSubLine) || bar == nullptr)
            return;
        const int side = std::min(option->rect.width(), option->rect.height());
        if (side >= DefinedArrowButton) return;
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const bool add = element == CE_ScrollBarAddLine;
        PrimitiveElement arrow = horizontal ? (add ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft)
                                            : (add ? PE_IndicatorArrowDown : PE_IndicatorArrowUp);
        if (horizontal && bar->direction == Qt::RightToLeft)
            arrow = add ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight;
        QStyleOption arrowOption = *option;
        const int inset = std::max(1, side / 4);
        arrowOption.rect = option->rect.adjusted(inset, inset, -inset, -inset);
        proxy()->drawPrimitive(arrow, &arrowOption, painter, widget);
    }

private:
    static constexpr int DefinedArrowButton = 16;
};

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , classic_(std::make_unique<ClassicScrollBars>()) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // An option may ask for another state or size; only the plain request is shared.
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const auto found = icons_.find(icon);
    if (found != icons_.end()) return found->second;
    return icons_.emplace(icon, QProxyStyle::standardIcon(icon, nullptr, widget)).first->second;
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return Zoomed(IndicatorSize, widget);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return Zoomed(IndicatorSpacing, widget);
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return classic_->pixelMetric(metric, option, widget);
    default:
        break;
    }
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    // The form places its controls itself; around it margins, frames and spaces grow with the
    // fonts. Zero and the negative "ask the layout" values stay.
    if (pixels <= 0 || FormZoomOf(widget)) return pixels;
    return Zoomed(pixels, SurroundingsZoom());
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    switch (hint) {
    // A click in the track pages by the large change and never jumps to the pointer.
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    // The scroll bar's own menu would move the time cursor without taking the focus.
    case SH_ScrollBar_ContextMenu:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    if (control == CC_ScrollBar)
        return classic_->subControlRect(control, option, subControl, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QFontMetrics& metrics = box->fontMetrics;
    switch (subControl) {
    case SC_GroupBoxLabel:
        return {Zoomed(CaptionIndent, widget), 0, metrics.horizontalAdvance(box->text),
                metrics.height()};
    case SC_GroupBoxFrame:
        return box->rect.adjusted(0, box->text.isEmpty() ? 0 : metrics.height() / 2, 0, 0);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (control == CC_ScrollBar) {
        classic_->drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    const int gap = Zoomed(CaptionGap, widget);
    painter->setClipRegion(QRegion(box->rect) - caption.adjusted(-gap, 0, gap, 0));
    qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), box->palette,
                   true, Zoomed(1, widget), 0);
    painter->restore();
    drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                 box->palette, (box->state & State_Enabled) != 0, box->text, QPalette::WindowText);
}

QStyle::SubControl ProgramStyle::hitTestComplexControl(ComplexControl control,
                                                       const QStyleOptionComplex* option,
                                                       const QPoint& pos,
                                                       const QWidget* widget) const {
    if (control == CC_ScrollBar)
        return classic_->hitTestComplexControl(control, option, pos, widget);
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
}

void PrepareApplication() {
    auto* style = new ProgramStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());

    // PNG renderings of the icon: Qt reads them with no plugin, where the SVG would need one.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/cz.pohybovnik.Pohybovnik.png").arg(size),
                     QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.pohybovnik.Pohybovnik"));
}
