/*
 * Draws into an off-screen white image and copies that image to the screen on each paint. The
 * image's pixel size is the widget size times the screen's device pixel ratio. Each render call
 * maps user coordinates to pixels through Mapping(), clips against the widget area grown by the
 * pen, and draws with a painter that stays open across calls. Painting, clearing, resizing and
 * reading the image back all close that painter first. Mouse events become button codes and user
 * coordinates, which are sent on as signals.
 */
#include "ui/picture_box.h"

#include "view/palette16.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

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

// Width is at least one pixel. The dash pattern is counted in pen widths, so a 2-pixel pen gives
// 8-pixel dashes and 6-pixel gaps; flat caps stop each dash from growing at its ends.
QPen MakePen(const view::PenState& state, const QColor& colour) {
    const bool dashed = state.style == view::PenDashed;
    QPen pen(colour, std::max<int>(1, state.width), dashed ? Qt::CustomDashLine : Qt::SolidLine,
             dashed ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    if (dashed) pen.setDashPattern({4.0, 3.0});
    return pen;
}

// Buttons are bit values so ButtonCodes can OR them together; any other button gives 0.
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

// Left and middle held together give 1 | 4 = 5.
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

// Position is narrowed to float because the mouse signals carry floats.
UserPoint AtPointer(const view::UserMapping& m, const QMouseEvent* e) {
    const view::Point2D u = m.fromPixel(e->position().x(), e->position().y());
    return {static_cast<float>(u.x), static_cast<float>(u.y)};
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent) {
    // paintEvent fills every exposed rect itself, so Qt need not clear first. Mouse tracking sends
    // moves even with no button held.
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

// The backing is regrown at once, so drawing before the next resize event already lands in an
// image of the new size.
void PictureBox::SetOuterWidth(float twips) {
    resize(view::TwipsToPixels(twips), height());
    EnsureBacking();
    update();
}

const QImage& PictureBox::BackingImage() {
    // Closing the painter first means everything drawn so far is in the image that is handed back.
    EndDrawing();
    return image_;
}

QImage PictureBox::Regrown(const QImage& old, QSize logicalSize, qreal ratio) {
    // The image is sized in physical pixels: a 200×100 widget at ratio 1.5 gives 300×150. When
    // allocation fails the null image is returned as it is.
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    // Old content is kept at the top-left and any new area stays white.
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
        // The open painter targets image_, so it must end before image_ is replaced.
        EndDrawing();
        image_ = Regrown(image_, size(), ratio);
    }
    return !image_.isNull();
}

QPainter* PictureBox::BeginDrawing(view::UserMapping& mapping) {
    mapping = Mapping();
    // A degenerate mapping yields no painter, so every render call then draws nothing.
    if (mapping.degenerate()) return nullptr;
    if (!painter_) {
        if (!EnsureBacking()) return nullptr;
        painter_.emplace(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        // The painter stays open until paintEvent ends it, so one repaint covers a whole run of
        // render calls.
        update();
    }
    return &*painter_;
}

void PictureBox::EndDrawing() {
    painter_.reset();
}

view::Rect2D PictureBox::DrawArea() const {
    const view::Rect2D inner{0.0, 0.0, static_cast<double>(width()), static_cast<double>(height())};
    // For a 300×200 widget and a pen 3 wide, each edge moves out by 5, giving -5..305 by -5..205.
    return view::Inflated(inner, std::max<int>(1, Pen().width) + ClipMargin);
}

bool PictureBox::event(QEvent* e) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // A change of ratio on the same screen only has its own event from Qt 6.6 on.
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
    EndDrawing();
    QPainter p(this);
    // Any exposed area the image does not cover shows white.
    p.fillRect(e->rect(), Qt::white);
    p.drawImage(QPointF(0.0, 0.0), image_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    EnsureBacking();
}

void PictureBox::RenderClear() {
    EndDrawing();
    if (!EnsureBacking()) return;
    image_.fill(Qt::white);
    update();
}

void PictureBox::RenderLine(float x1, float y1, float x2, float y2, std::optional<int16_t> colour) {
    view::UserMapping m;
    QPainter* p = BeginDrawing(m);
    if (!p) return;
    // The segment is clipped in user coordinates against the draw area mapped back. Nothing is
    // drawn when no part of it falls inside.
    const auto segment = view::ClipSegment({x1, y1}, {x2, y2}, view::UserRect(m, DrawArea()));
    if (!segment) return;

    p->setPen(MakePen(Pen(), PaletteColour(colour.value_or(view::ForegroundColour))));
    p->drawLine(Centred(m.toPixel(segment->a.x, segment->a.y)),
                Centred(m.toPixel(segment->b.x, segment->b.y)));
}

void PictureBox::RenderCircle(float x, float y, float radius, int16_t colour) {
    view::UserMapping m;
    QPainter* p = BeginDrawing(m);
    if (!p) return;
    const view::Point2D centre = m.toPixel(x, y);
    const double r = m.radiusToPixels(radius);
    const view::CirclePlan plan = view::PlanCircle(centre, r, DrawArea());
    if (plan.kind == view::CirclePlan::Hidden) return;

    const view::PenState& state = Pen();
    const bool filled = state.fillStyle == view::FillSolid;
    const QBrush fill = filled ? QBrush(PaletteColour(state.fillColour)) : QBrush(Qt::NoBrush);
    switch (plan.kind) {
    // With no fill style the brush is empty, so a circle covering the whole area draws nothing.
    case view::CirclePlan::Covers:
        p->fillRect(rect(), fill);
        break;
    case view::CirclePlan::Ellipse:
        p->setPen(MakePen(state, PaletteColour(colour)));
        p->setBrush(fill);
        p->drawEllipse(Centred(centre), r, r);
        break;
    case view::CirclePlan::Arc:
        // The fill polygon is drawn with no pen and only the arc is then stroked, so the polygon's
        // other edges get no outline.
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
    if (text.empty()) return;
    view::UserMapping m;
    QPainter* p = BeginDrawing(m);
    if (!p) return;
    const view::Point2D at = m.toPixel(x, y);
    // A point that maps to a non-finite pixel is skipped.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;

    p->setFont(font());
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics = p->fontMetrics();
    // The point is the text's top-left corner: the box runs down by the font height, and the
    // baseline is placed one ascent below the point.
    const view::Rect2D box{at.x, at.y, at.x + metrics.horizontalAdvance(s),
                           at.y + metrics.height()};
    if (!view::Meets(box, DrawArea())) return;
    p->setPen(PaletteColour(view::ForegroundColour));
    p->drawText(QPointF(at.x, at.y + metrics.ascent()), s);
}

void PictureBox::EmitButton(QMouseEvent* e, ButtonSignal signal) {
    const int16_t button = ButtonCode(e->button());
    if (button == 0) {
        // Ignoring the event lets Qt pass an unrecognised button on to the parent.
        e->ignore();
        return;
    }
    const UserPoint u = AtPointer(Mapping(), e);
    // The member-function pointer lets press and release share this code.
    emit(this->*signal)(button, u.x, u.y);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    EmitButton(e, &PictureBox::MouseDown);
}

// Qt's second press of a double-click arrives here instead of at mousePressEvent.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only the left button turns its second press into DblClick with no MouseDown. Other buttons
    // still report a press.
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        EmitButton(e, &PictureBox::MouseDown);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const UserPoint u = AtPointer(Mapping(), e);
    // Every button held during the move is reported as OR'd codes, or 0 when none is held.
    emit MouseMove(ButtonCodes(e->buttons()), u.x, u.y);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    EmitButton(e, &PictureBox::MouseUp);
}
