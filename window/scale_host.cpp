// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/scale_host.h"

#include "files/settings_file.h"
#include "window/form1.h"
#include "window/form_scaler.h"
#include "window/language.h"
#include "window/scaled_rect.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Below half size the 8-point captions cannot be read; four times fills a 4K projector.
constexpr std::array<double, 12> ZoomSteps{0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                                           1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
constexpr double LargestStep = 4.0;
// Zooms closer than this are the same step.
constexpr double SameZoom = 1e-6;
// A zoom found for the screen this close to the largest is taken.
constexpr double CloseEnough = 1e-3;
// A window up to this much larger than a step still shows that step.
constexpr double SnapPixels = 2.0;
// While the window is being resized its size is written once it has settled.
constexpr int RememberDelayMs = 300;
// What surrounds the form keeps its zoom while the window's size asks for one this much
// larger or smaller.
constexpr double SurroundingsSlack = 0.05;

const QString ZoomKey = QStringLiteral("window/zoom");
const QString FullScreenKey = QStringLiteral("window/fullScreen");

// The window's size for a zoom: whole pixels, never smaller than the form at that zoom.
QSize AreaFor(QSize defined, double zoom) {
    return {static_cast<int>(std::ceil(defined.width() * zoom - SameZoom)),
            static_cast<int>(std::ceil(defined.height() * zoom - SameZoom))};
}

QAction* MakeAction(QWidget& owner, const char* text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(&owner);
    SetTranslatedText(*action, "ScaleHost", text);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    owner.addAction(action);
    return action;
}

} // namespace

ScaleHost::ScaleHost(Form1& form, QWidget* parent)
    : QWidget(parent)
    , form_(form)
    , defined_(form.size())
    , startPlace_(form.pos())
    , fullScreen_(MakeAction(*this, QT_TR_NOOP("Celá obrazovka"), {QKeySequence(Qt::Key_F11)}))
    , zoomIn_(MakeAction(
          *this, QT_TR_NOOP("Zvětšit"),
          {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}))
    , zoomOut_(MakeAction(*this, QT_TR_NOOP("Zmenšit"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}))
    , actualSize_(
          MakeAction(*this, QT_TR_NOOP("Původní velikost"), {QKeySequence(Qt::CTRL | Qt::Key_0)})) {
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    form_.setParent(this);
    form_.move(0, 0);
    setMinimumSize(AreaFor(defined_, ZoomSteps.front()));

    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::toggled, this, &ScaleHost::SetFullScreen);
    connect(zoomIn_, &QAction::triggered, this, [this] {
        DefinedAround();
        const double zoom = StepAbove(Scale());
        if (zoom > Scale() + SameZoom && zoom <= LargestZoom() + SameZoom) StepTo(zoom);
    });
    connect(zoomOut_, &QAction::triggered, this, [this] { StepTo(StepBelow(Scale())); });
    connect(actualSize_, &QAction::triggered, this, [this] { StepTo(1.0); });

    rememberLater_.setSingleShot(true);
    rememberLater_.setInterval(RememberDelayMs);
    connect(&rememberLater_, &QTimer::timeout, this, &ScaleHost::Remember);
}

ScaleHost::~ScaleHost() {
    SetSurroundingsZoom(1.0);
}

std::span<const double> ScaleHost::Steps() {
    static constexpr std::array<double, ZoomSteps.size() + 1> steps = [] {
        std::array<double, ZoomSteps.size() + 1> all{};
        std::copy(ZoomSteps.begin(), ZoomSteps.end(), all.begin());
        all.back() = LargestStep;
        return all;
    }();
    return steps;
}

double ScaleHost::StepAbove(double zoom) {
    for (double step : Steps())
        if (step > zoom + SameZoom) return step;
    return zoom;
}

double ScaleHost::StepBelow(double zoom) {
    const std::span<const double> steps = Steps();
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it < zoom - SameZoom) return *it;
    return zoom;
}

double ScaleHost::FittingZoom(QSize area, QSize defined) {
    if (area.isEmpty() || defined.isEmpty()) return 0.0;
    const double fit = std::min(static_cast<double>(area.width()) / defined.width(),
                                static_cast<double>(area.height()) / defined.height());
    const std::span<const double> steps = Steps();
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it <= fit + SameZoom)
            return (fit - *it) * std::max(defined.width(), defined.height()) < SnapPixels ? *it
                                                                                          : fit;
    return fit;
}

double ScaleHost::Scale() const {
    return form_.Scale();
}

QSize ScaleHost::sizeHint() const {
    return AreaFor(defined_, wanted_);
}

QSize ScaleHost::minimumSizeHint() const {
    return minimumSize();
}

void ScaleHost::resizeEvent(QResizeEvent*) {
    Fit();
}

void ScaleHost::Fit() {
    FollowSurroundings();
    const double zoom = FittingZoom(size(), defined_);
    if (!(zoom > 0.0)) return;
    if (std::abs(zoom - form_.Scale()) > SameZoom) form_.SetScale(zoom);
    form_.move((width() - form_.width()) / 2, (height() - form_.height()) / 2);
    const QWidget* w = window();
    if (!w->isFullScreen() && !w->isMaximized() && std::abs(zoom - normalZoom_) > SameZoom) {
        normalZoom_ = zoom;
        rememberLater_.start();
    }
}

void ScaleHost::SizeWindowFor(double zoom) {
    wanted_ = zoom;
    updateGeometry();
    QWidget* w = window();
    DefinedAround();
    SetSurroundingsZoom(zoom);
    if (w == this) {
        resize(sizeHint());
    } else if (!w->isVisible()) {
        w->resize(sizeHint() + Around());
    } else {
        const QSize frame = w->frameGeometry().size() - w->size();
        w->resize(sizeHint() + Around());
        KeepOnScreen(w->pos(), frame);
    }
}

QSize ScaleHost::Around() const {
    QWidget* w = window();
    if (w == this || w->layout() == nullptr) return {0, 0};
    // A bar that has not been shown yet tells its window nothing of a new font by itself.
    for (QWidget* bar : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bar->updateGeometry();
    for (QLayout* layout : w->findChildren<QLayout*>())
        layout->invalidate();
    w->layout()->invalidate();
    w->layout()->activate();
    return {0, std::max(0, w->sizeHint().height() - sizeHint().height())};
}

QSize ScaleHost::DefinedAround() {
    if (!definedAround_) {
        const double zoom = SurroundingsZoom();
        const QSize around = Around();
        definedAround_ =
            QSize(around.width(), static_cast<int>(std::lround(around.height() / zoom)));
    }
    return *definedAround_;
}

void ScaleHost::FollowSurroundings() {
    const QWidget* w = window();
    const double zoom = w == this ? FittingZoom(size(), defined_)
                                  : FittingZoom(w->size(), defined_ + DefinedAround());
    if (!(zoom > 0.0)) return;
    const double now = SurroundingsZoom();
    if (std::abs(zoom - now) > SurroundingsSlack * now) SetSurroundingsZoom(zoom);
}

// A larger window moves up and left as far as it must to stay on the screen.
void ScaleHost::KeepOnScreen(QPoint place, QSize frame) {
    QWidget* w = window();
    if (const QScreen* screen = w->screen()) {
        const QRect available = screen->availableGeometry();
        const QSize outer = w->size() + frame;
        place.setX(
            std::max(available.left(), std::min(place.x(), available.right() + 1 - outer.width())));
        place.setY(std::max(available.top(),
                            std::min(place.y(), available.bottom() + 1 - outer.height())));
    }
    w->move(place);
}

void ScaleHost::StepTo(double zoom) {
    QWidget* w = window();
    if (w->isFullScreen() || w->isMaximized()) {
        wasMaximized_ = false;
        w->showNormal();
    }
    normalZoom_ = zoom;
    SizeWindowFor(zoom);
    Remember();
}

double ScaleHost::LargestZoom() {
    const QWidget* w = window();
    const QScreen* screen = w->screen();
    if (screen == nullptr) return LargestStep;
    const QSize frame = w->isVisible() ? w->frameGeometry().size() - w->size() : QSize(0, 0);
    // The bars grow with the zoom as the form does.
    const double fit =
        FittingZoom(screen->availableGeometry().size() - frame, defined_ + DefinedAround());
    return std::max(1.0, fit);
}

void ScaleHost::SetFullScreen(bool on) {
    QWidget* w = window();
    if (on == w->isFullScreen()) return;
    if (on) {
        wasMaximized_ = w->isMaximized();
        w->showFullScreen();
    } else if (wasMaximized_) {
        w->showMaximized();
    } else {
        w->showNormal();
    }
    Remember();
}

void ScaleHost::ShowRemembered() {
    double zoom = 1.0;
    bool full = false;
    if (const std::unique_ptr<QSettings> settings = OpenProgramSettings()) {
        zoom = settings->value(ZoomKey, 1.0).toDouble();
        full = settings->value(FullScreenKey, false).toBool();
    }
    if (!std::isfinite(zoom)) zoom = 1.0;
    DefinedAround();
    zoom = ZoomOnScreen(std::clamp(zoom, Steps().front(), LargestStep), QSize(0, 0));
    normalZoom_ = zoom;
    SizeWindowFor(zoom);

    QWidget* w = window();
    KeepOnScreen(startPlace_);
    if (full) {
        w->showFullScreen();
    } else {
        w->show();
        QTimer::singleShot(0, this, &ScaleHost::KeepWholeOnScreen);
    }
}

// Never larger than the screen, also below the defined size: the bars at the zoom tried are
// measured, and a smaller zoom has smaller bars.
double ScaleHost::ZoomOnScreen(double zoom, QSize frame) {
    const QScreen* screen = window()->screen();
    if (screen == nullptr) return zoom;
    const QSize available = screen->availableGeometry().size() - frame;
    const double wanted = zoom;
    const auto fitting = [&] {
        SetSurroundingsZoom(zoom);
        return FittingZoom(available - Around(), defined_);
    };
    // Each try comes closer, by the bars' small share of the height; the last one shrinks, so
    // that the bars only lose what it takes.
    for (int tries = 0; tries < 8; ++tries) {
        const double fit = fitting();
        if (zoom > fit + SameZoom) {
            zoom = std::max(Steps().front(), fit);
        } else if (zoom < wanted && fit - zoom > CloseEnough) {
            zoom = std::min(wanted, fit);
        } else {
            return zoom;
        }
    }
    const double fit = fitting();
    if (zoom > fit + SameZoom) zoom = std::max(Steps().front(), fit);
    SetSurroundingsZoom(zoom);
    return zoom;
}

// The window system adds its frame once the window is shown, and the form fills the bars
// with their texts as it loads; with both the window may need to be smaller still.
void ScaleHost::KeepWholeOnScreen() {
    QWidget* w = window();
    if (w->isFullScreen() || w->isMaximized() || !w->isVisible()) return;
    const QSize frame = w->frameGeometry().size() - w->size();
    normalZoom_ = ZoomOnScreen(normalZoom_, frame);
    // The bars hold their texts by now, which may have made them higher.
    SizeWindowFor(normalZoom_);
    KeepOnScreen(w->pos(), frame);
}

void ScaleHost::showEvent(QShowEvent*) {
    FollowWindow();
}

// Only the window sees its state change; the action follows it, whoever made the change.
void ScaleHost::FollowWindow() {
    QWidget* w = window();
    if (followed_ == w) return;
    if (followed_) followed_->removeEventFilter(this);
    followed_ = w;
    w->installEventFilter(this);
    const QSignalBlocker quiet(fullScreen_);
    fullScreen_->setChecked(w->isFullScreen());
}

bool ScaleHost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == followed_ && e->type() == QEvent::WindowStateChange) {
        const QSignalBlocker quiet(fullScreen_);
        fullScreen_->setChecked(followed_->isFullScreen());
        rememberLater_.start();
    }
    return QWidget::eventFilter(watched, e);
}

// The form's own closing ends the program at once, so what is to be kept is written first.
void ScaleHost::closeEvent(QCloseEvent* e) {
    Remember();
    e->accept();
    form_.close();
}

void ScaleHost::Remember() {
    rememberLater_.stop();
    const std::unique_ptr<QSettings> settings = OpenProgramSettings();
    if (!settings) return;
    settings->setValue(ZoomKey, normalZoom_);
    settings->setValue(FullScreenKey, window()->isFullScreen());
}
