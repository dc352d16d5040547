// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "window/scaled_rect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int16_t ButtonCodes(Qt::MouseButtons buttons) {
    int16_t codes = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons.testFlag(b)) codes = static_cast<int16_t>(codes | ButtonCode(b));
    return codes;
}

struct UserPoint {
    float x;
    float y;
};

UserPoint AtPointer(const view::UserMapping& m, const QMouseEvent* e) {
    const view::Point2D u = m.fromPixel(e->position().x(), e->position().y());
    return {static_cast<float>(u.x), static_cast<float>(u.y)};
}

bool SameLayout(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine();
}

// Into the existing pixels: a fresh image of this size would cost more in allocation and
// first touch than the copy itself.
void CopyPixels(QImage& to, const QImage& from) {
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

float PictureBox::OuterWidth() const {
    return static_cast<float>(DefinedGeometry().width() * view::TwipsPerPixel);
}

float PictureBox::OuterHeight() const {
    return static_cast<float>(DefinedGeometry().height() * view::TwipsPerPixel);
}

void PictureBox::SetOuterWidth(float twips) {
    QRect defined = DefinedGeometry();
    defined.setWidth(view::TwipsToPixels(twips));
    PlaceAt(defined);
}

QRect PictureBox::DefinedGeometry() const {
    return zoom_ == 1.0 ? geometry() : defined_;
}

void PictureBox::SetZoom(double zoom) {
    const QRect defined = DefinedGeometry();
    zoom_ = zoom;
    PlaceAt(defined);
}

void PictureBox::PlaceAt(const QRect& defined) {
    defined_ = defined;
    setGeometry(ScaledRect(defined, zoom_));
    EnsureBacking();
    update();
}

view::UserMapping PictureBox::DeviceMapping() const {
    view::UserMapping m = Mapping();
    // The defined size times the zoom, not the rounded widget size: both ways alike, so
    // circles stay round and the pointer reads exactly what it would at the defined size.
    if (zoom_ != 1.0) {
        m.pixelWidth = defined_.width() * zoom_;
        m.pixelHeight = defined_.height() * zoom_;
    }
    return m;
}

// Whole pixels keep a zoomed line as crisp as the defined one.
view::PenState PictureBox::DevicePen() const {
    view::PenState pen = Pen();
    if (zoom_ != 1.0)
        pen.width = static_cast<int16_t>(std::max(1L, std::lround(pen.width * zoom_)));
    return pen;
}

const QImage& PictureBox::BackingImage() {
    AbandonTop();
    EndDrawing();
    FinishClear();
    return image_;
}

QImage PictureBox::Regrown(const QImage& old, QSize logicalSize, qreal ratio) {
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (!old.isNull()) {
        QPainter p(&image);
        p.drawImage(QPointF(0.0, 0.0), old);
    }
    return image;
}

// Also called as a drawing opens its painter: a hidden widget gets its resize event only
// when shown, and the ratio can change with the screen between two drawings.
bool PictureBox::EnsureBacking() {
    const qreal ratio = devicePixelRatioF();
    if (image_.size() != size() * ratio || image_.devicePixelRatio() != ratio) {
        AbandonTop();
        EndDrawing();
        if (baseMode_ != BaseMode::None) AbandonBase();
        image_ = Regrown(clearPending_ ? QImage() : image_, size(), ratio);
        clearPending_ = false;
    }
    return !image_.isNull();
}

std::optional<PainterRenderer::Target> PictureBox::BeginDrawing() {
    const view::UserMapping mapping = DeviceMapping();
    if (mapping.degenerate()) return std::nullopt;
    if (!painter_) {
        if (!EnsureBacking()) return std::nullopt;
        FinishClear();
        painter_.emplace(topMode_ == BaseMode::Recording ? &top_ : &image_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        update();
    }
    // The image's ratio is the widget's while the painter is open, and cheaper to ask.
    return PainterRenderer::Target{&*painter_, mapping, DevicePen(), image_.devicePixelRatio()};
}

void PictureBox::EndDrawing() {
    painter_.reset();
    renderer_.ForgetPen();
}

void PictureBox::FinishClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    image_.fill(Qt::white);
}

bool PictureBox::BeginBase(std::uint64_t key) {
    if (baseMode_ != BaseMode::None) {
        AbandonBase(); // nested
        return false;
    }
    // The kept picture is a base on white: anything drawn since the Cls would be in it.
    if (!freshClear_ || !EnsureBacking()) return false;
    freshClear_ = false;
    BaseState state = KeptState(key);
    calls_ = 0;
    if (baseState_ && *baseState_ == state && SameLayout(base_, image_)) {
        EndDrawing();
        CopyPixels(image_, base_);
        clearPending_ = false;
        baseMode_ = BaseMode::Reusing;
        update();
        return true;
    }
    recording_ = std::move(state);
    baseMode_ = BaseMode::Recording;
    return false;
}

void PictureBox::EndBase() {
    const BaseMode mode = baseMode_;
    baseMode_ = BaseMode::None;
    if (mode == BaseMode::Reusing) {
        // Some but not all of the primitives it was kept from: the key did not tell the two
        // apart. None at all is the caller leaving them out, as it may.
        if (calls_ != baseCalls_ && calls_ != 0) baseState_.reset();
    } else if (mode == BaseMode::Recording) {
        FinishClear();
        // The painter draws straight into the pixels, so they are final even while it is open.
        if (SameLayout(base_, image_))
            CopyPixels(base_, image_);
        else
            base_ = image_.copy();
        baseState_ = recording_;
        baseCalls_ = calls_;
    }
}

PictureBox::BaseState PictureBox::KeptState(std::uint64_t key) const {
    return {key,        size(),       devicePixelRatioF(), ScaleLeft(),
            ScaleTop(), ScaleWidth(), ScaleHeight(),       Pen(),
            font(),     zoom_};
}

bool PictureBox::BeginTop(std::uint64_t key) {
    AbandonTop();
    if (!EnsureBacking()) return false;
    EndDrawing();
    BaseState state = KeptState(key);
    const bool fits =
        top_.size() == image_.size() && top_.devicePixelRatio() == image_.devicePixelRatio();
    if (topState_ && *topState_ == state && fits) {
        topMode_ = BaseMode::Reusing;
        freshClear_ = false;
        FinishClear();
        painter_.emplace(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->drawImage(QPointF(0.0, 0.0), top_);
        EndDrawing();
        update();
        return true;
    }
    topState_.reset();
    if (!fits) {
        top_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        top_.setDevicePixelRatio(image_.devicePixelRatio());
    }
    top_.fill(Qt::transparent);
    topRecording_ = std::move(state);
    topMode_ = BaseMode::Recording;
    return false;
}

void PictureBox::EndTop() {
    const BaseMode mode = topMode_;
    if (mode == BaseMode::None) return;
    EndDrawing();
    topMode_ = BaseMode::None;
    if (mode == BaseMode::Reusing) return;
    topState_ = topRecording_;
    if (top_.size() != image_.size()) return;
    FinishClear();
    painter_.emplace(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->drawImage(QPointF(0.0, 0.0), top_);
    update();
}

void PictureBox::AbandonTop() {
    if (topMode_ == BaseMode::None) return;
    EndDrawing();
    if (topMode_ == BaseMode::Recording) {
        topState_.reset();
        if (top_.size() == image_.size()) {
            FinishClear();
            QPainter p(&image_);
            p.drawImage(QPointF(0.0, 0.0), top_);
        }
    }
    topMode_ = BaseMode::None;
}

bool PictureBox::SkipInBase() {
    freshClear_ = false;
    if (topMode_ == BaseMode::Reusing) return true;
    switch (baseMode_) {
    case BaseMode::None:
        return false;
    case BaseMode::Recording:
        ++calls_;
        return false;
    case BaseMode::Reusing:
        if (calls_ < baseCalls_) {
            ++calls_;
            return true;
        }
        AbandonBase(); // more than the base had: its end went unannounced
        return false;
    }
    return false;
}

void PictureBox::AbandonBase() {
    if (baseMode_ == BaseMode::Reusing) baseState_.reset();
    baseMode_ = BaseMode::None;
}

bool PictureBox::event(QEvent* e) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    const bool ratioMayChange =
        e->type() == QEvent::ScreenChangeInternal || e->type() == QEvent::DevicePixelRatioChange;
#else
    const bool ratioMayChange = e->type() == QEvent::ScreenChangeInternal;
#endif
    if (ratioMayChange) {
        EnsureBacking();
        update();
    }
    return QWidget::event(e);
}

void PictureBox::paintEvent(QPaintEvent* e) {
    AbandonTop();
    EndDrawing();
    QPainter p(this);
    // The image is opaque and covers the box; only a box without one shows white.
    const bool covered =
        !paintsBlank_ && !clearPending_ && image_.size() == size() * devicePixelRatioF();
    if (covered)
        p.drawImage(e->rect(), image_,
                    QRectF(QRectF(e->rect()).topLeft() * devicePixelRatioF(),
                           QSizeF(e->rect().size()) * devicePixelRatioF()));
    else
        p.fillRect(e->rect(), Qt::white);
    if (hasFocus() && !paintsBlank_) {
        // Two pixels at the defined size, inside the edge, in the colour of a selection.
        const int width = std::max(1, static_cast<int>(std::lround(2.0 * zoom_)));
        QPen pen(palette().color(QPalette::Highlight), width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const double inset = width / 2.0;
        p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

void PictureBox::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void PictureBox::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    EnsureBacking();
}

void PictureBox::RenderClear() {
    AbandonTop();
    EndDrawing();
    if (baseMode_ != BaseMode::None) AbandonBase();
    freshClear_ = true;
    if (!EnsureBacking()) return;
    clearPending_ = true;
    update();
}

void PictureBox::RenderLine(float x1, float y1, float x2, float y2, std::optional<int16_t> colour) {
    if (SkipInBase()) return;
    if (const auto t = BeginDrawing())
        renderer_.Line(*t, x1, y1, x2, y2, colour.value_or(view::ForegroundColour));
}

void PictureBox::RenderCircle(float x, float y, float radius, int16_t colour) {
    if (SkipInBase()) return;
    if (const auto t = BeginDrawing()) renderer_.Circle(*t, x, y, radius, colour);
}

void PictureBox::RenderText(float x, float y, std::string_view text) {
    if (SkipInBase() || text.empty()) return;
    if (const auto t = BeginDrawing()) renderer_.Text(*t, font(), x, y, text);
}

void PictureBox::EmitButton(QMouseEvent* e, ButtonSignal signal) {
    const int16_t button = ButtonCode(e->button());
    if (button == 0) {
        e->ignore();
        return;
    }
    const UserPoint u = AtPointer(DeviceMapping(), e);
    emit(this->*signal)(button, u.x, u.y);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    EmitButton(e, &PictureBox::MouseDown);
}

// Qt's second press of a double-click arrives here instead of at mousePressEvent.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        EmitButton(e, &PictureBox::MouseDown);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const UserPoint u = AtPointer(DeviceMapping(), e);
    emit MouseMove(ButtonCodes(e->buttons()), u.x, u.y);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    EmitButton(e, &PictureBox::MouseUp);
}

void PictureBox::wheelEvent(QWheelEvent* e) {
    constexpr double NotchPixels = 10.0;
    constexpr double NotchEighths = 120.0; // 15 degrees
    const view::UserMapping m = Mapping();
    const double up = e->angleDelta().y() / NotchEighths * NotchPixels;
    const double dy = m.fromPixel(0.0, -up).y - m.fromPixel(0.0, 0.0).y;
    if (up != 0.0 && std::isfinite(dy)) emit Wheel(static_cast<float>(dy));
}
