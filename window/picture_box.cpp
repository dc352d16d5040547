#include "window/picture_box.h"

#include "view/palette16.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <cstring>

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

QPolygonF Centred(const std::vector<view::Point2D>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const view::Point2D& p : points)
        polygon.append(Centred(p));
    return polygon;
}

// Square ends close the joints of a path of short segments as round ends do, and Qt's
// stroker draws them several times faster at any width above one device pixel.
QPen MakePen(const view::PenState& state, const QColor& colour) {
    const bool dashed = state.style == view::PenDashed;
    QPen pen(colour, std::max<int>(1, state.width), dashed ? Qt::CustomDashLine : Qt::SolidLine,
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
    const double half = std::max<int>(1, state.width) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(centre, r + half, r + half);
    if (fill.color() != outline && r > half) {
        p.setBrush(fill);
        p.drawEllipse(centre, r - half, r - half);
    }
}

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
    return static_cast<float>(width() * view::TwipsPerPixel);
}

float PictureBox::OuterHeight() const {
    return static_cast<float>(height() * view::TwipsPerPixel);
}

void PictureBox::SetOuterWidth(float twips) {
    resize(view::TwipsToPixels(twips), height());
    EnsureBacking();
    update();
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

QPainter* PictureBox::BeginDrawing(view::UserMapping& mapping) {
    mapping = Mapping();
    if (mapping.degenerate()) return nullptr;
    if (!painter_) {
        if (!EnsureBacking()) return nullptr;
        FinishClear();
        painter_.emplace(topMode_ == BaseMode::Recording ? &top_ : &image_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        update();
    }
    return &*painter_;
}

void PictureBox::EndDrawing() {
    painter_.reset();
    linePen_.reset();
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
    return {key,           size(),     devicePixelRatioF(),
            ScaleLeft(),   ScaleTop(), ScaleWidth(),
            ScaleHeight(), Pen(),      font()};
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

view::Rect2D PictureBox::DrawArea() const {
    const view::Rect2D inner{0.0, 0.0, static_cast<double>(width()), static_cast<double>(height())};
    return view::Inflated(inner, std::max<int>(1, Pen().width) + ClipMargin);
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
    const bool covered = !clearPending_ && image_.size() == size() * devicePixelRatioF();
    if (covered)
        p.drawImage(e->rect(), image_,
                    QRectF(QRectF(e->rect()).topLeft() * devicePixelRatioF(),
                           QSizeF(e->rect().size()) * devicePixelRatioF()));
    else
        p.fillRect(e->rect(), Qt::white);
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
    view::UserMapping m;
    QPainter* p = BeginDrawing(m);
    if (!p) return;
    const auto segment = view::ClipSegment({x1, y1}, {x2, y2}, view::UserRect(m, DrawArea()));
    if (!segment) return;

    UseLinePen(*p, PaletteColour(colour.value_or(view::ForegroundColour)));
    QPointF a = Centred(m.toPixel(segment->a.x, segment->a.y));
    QPointF b = Centred(m.toPixel(segment->b.x, segment->b.y));
    SnapStraightLine(a, b, std::max<int>(1, Pen().width) * devicePixelRatioF(),
                     devicePixelRatioF());
    p->drawLine(a, b);
}

void PictureBox::RenderCircle(float x, float y, float radius, int16_t colour) {
    if (SkipInBase()) return;
    view::UserMapping m;
    QPainter* p = BeginDrawing(m);
    if (!p) return;
    const view::Point2D centre = m.toPixel(x, y);
    const double r = m.radiusToPixels(radius);
    const view::CirclePlan plan = view::PlanCircle(centre, r, DrawArea());
    if (plan.kind == view::CirclePlan::Hidden) return;
    linePen_.reset();

    const view::PenState& state = Pen();
    const bool filled = state.fillStyle == view::FillSolid;
    const QBrush fill = filled ? QBrush(PaletteColour(state.fillColour)) : QBrush(Qt::NoBrush);
    switch (plan.kind) {
    case view::CirclePlan::Covers:
        p->fillRect(rect(), fill);
        break;
    case view::CirclePlan::Ellipse:
        DrawCircle(*p, Centred(centre), r, state, PaletteColour(colour), fill);
        break;
    case view::CirclePlan::Arc:
        p->setPen(Qt::NoPen);
        p->setBrush(fill);
        p->drawPolygon(Centred(plan.fill));
        p->setPen(MakePen(state, PaletteColour(colour)));
        p->drawPolyline(Centred(plan.arc));
        break;
    case view::CirclePlan::Hidden:
        break;
    }
}

void PictureBox::RenderText(float x, float y, std::string_view text) {
    if (SkipInBase()) return;
    if (text.empty()) return;
    view::UserMapping m;
    QPainter* p = BeginDrawing(m);
    if (!p) return;
    const view::Point2D at = m.toPixel(x, y);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;

    const QStaticText& laidOut = LaidOut(text);
    const view::Rect2D box{at.x, at.y, at.x + laidOut.size().width(),
                           at.y + laidOut.size().height()};
    if (!view::Meets(box, DrawArea())) return;
    p->setFont(font());
    linePen_.reset();
    p->setPen(PaletteColour(view::ForegroundColour));
    p->drawStaticText(QPointF(at.x, at.y), laidOut);
}

// A scene prints the same few labels again and again; laying them out once saves most of
// the cost of text.
void PictureBox::UseLinePen(QPainter& p, const QColor& colour) {
    const LinePen wanted{Pen().width, Pen().style, colour.rgb()};
    if (linePen_ == wanted) return;
    p.setPen(MakePen(Pen(), colour));
    linePen_ = wanted;
}

const QStaticText& PictureBox::LaidOut(std::string_view text) {
    if (textFont_ != font()) {
        texts_.clear();
        textFont_ = font();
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

void PictureBox::EmitButton(QMouseEvent* e, ButtonSignal signal) {
    const int16_t button = ButtonCode(e->button());
    if (button == 0) {
        e->ignore();
        return;
    }
    const UserPoint u = AtPointer(Mapping(), e);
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
    const UserPoint u = AtPointer(Mapping(), e);
    emit MouseMove(ButtonCodes(e->buttons()), u.x, u.y);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    EmitButton(e, &PictureBox::MouseUp);
}
