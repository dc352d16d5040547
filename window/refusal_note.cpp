// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/refusal_note.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <utility>

// Returns an empty string for None, which falls out of the switch. NotANumber quotes what was
// typed with its leading and trailing spaces trimmed. OutOfRange gives fixed bounds and ignores
// the typed text.
QString RefusalText(numbers::Refusal why, const QString& typed) {
    switch (why) {
    case numbers::Refusal::None:
        break;
    case numbers::Refusal::NotANumber:
        return QCoreApplication::translate("RefusalNote", "„%1“ není číslo").arg(typed.trimmed());
    case numbers::Refusal::OutOfRange:
        return QCoreApplication::translate("RefusalNote", "Číslo musí být mezi −100 a 100");
    }
    return {};
}

namespace {

// These are the widgets the user types into or clicks: line edits, any button (check and radio
// boxes included), spin boxes, combo boxes and sliders. NotePlace never lets the note cover one of
// these.
bool IsInput(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget);
}

// Gives the widget's rectangle in global coordinates, so that widgets under different parents can
// be compared with each other and with the screen.
QRect OnScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

// How far apart two rectangles are, squared; 0 for touching or overlapping ones.
qint64 Gap(const QRect& a, const QRect& b) {
    // Counts the empty pixels between the two rectangles along one axis. For example, a spanning
    // 0..9 and b starting at 15 gives 15 − 9 − 1 = 5, and b starting at 10 gives 0. The result is
    // qint64 so that squaring cannot overflow int.
    const qint64 dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const qint64 dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return dx * dx + dy * dy;
}

} // namespace

// Every pairing of a candidate x with a candidate y is tried. A candidate must lie inside the
// screen's available area and cover no input. Among those left, one that covers no content wins
// over one that does, and a smaller gap to the box breaks ties.
QPoint NotePlace(const QWidget& box, QSize size) {
    constexpr int Space = 2;
    const QRect at = OnScreen(box);
    // Inputs are never hidden; other content (labels, pictures) only where no place is free.
    QList<QRect> inputs;
    QList<QRect> content;
    // Counts only visible widgets. A non-input widget counts as content only if it has no child
    // widgets, so containers such as group boxes do not block the whole area they enclose.
    for (const QWidget* widget : box.window()->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (IsInput(*widget))
            inputs << OnScreen(*widget);
        else if (widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            content << OnScreen(*widget);
    }
    // Beside the box, then beside each input or content, where the edges of free room lie.
    QList<int> xs{at.left(), at.right() + 1 - size.width(), at.right() + 1 + Space,
                  at.left() - Space - size.width()};
    // The y candidates are just below the box, just above it, and level with its top, which suits
    // the x candidates that place the note beside the box.
    QList<int> ys{at.bottom() + 1 + Space, at.top() - Space - size.height(), at.top()};
    // The edges of every other input and content widget add candidates too, so the note can fit
    // into a free gap between controls.
    for (const QList<QRect>* rects : {&inputs, &content}) {
        for (const QRect& r : *rects) {
            xs << r.right() + 1 + Space << r.left() - Space - size.width();
            ys << r.bottom() + 1 + Space << r.top() - Space - size.height();
        }
    }
    const auto hides = [](const QList<QRect>& rects, const QRect& note) {
        return std::any_of(rects.cbegin(), rects.cend(),
                           [&note](const QRect& r) { return r.intersects(note); });
    };
    const QScreen* screen = box.screen();
    // With no screen the rectangle is null, and the screen check below is skipped.
    const QRect room = screen ? screen->availableGeometry() : QRect();
    std::optional<QRect> best;
    std::pair<bool, qint64> bestCost;
    for (const int y : ys) {
        for (const int x : xs) {
            const QRect note(QPoint(x, y), size);
            if (!room.isNull() && !room.contains(note)) continue;
            const qint64 gap = Gap(note, at);
            // A shortcut: once a best candidate covers no content, a candidate no nearer than it
            // cannot win, so the content scan is skipped.
            if (best && !bestCost.first && gap >= bestCost.second) continue;
            const std::pair<bool, qint64> cost{hides(content, note), gap};
            // Pairs compare false before true, then by gap. For example, a note hiding a label at
            // gap 0 loses to a free one at gap 25.
            if (best && cost >= bestCost) continue;
            // Inputs are checked last, so only a candidate that would otherwise win pays for that
            // scan.
            if (hides(inputs, note)) continue;
            best = note;
            bestCost = cost;
        }
    }
    // When no candidate fits, the note goes just below the box's left edge, even if it covers
    // something there.
    return best ? best->topLeft() : QPoint(at.left(), at.bottom() + 1 + Space);
}

// The note is a frameless tooltip window with no parent. It never takes focus, so typing continues
// in the box.
RefusalNote::RefusalNote()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("RefusalNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    // The single-shot timer hides the note ShownMs (4000 ms) after it was last shown.
    timer_.setSingleShot(true);
    timer_.setInterval(ShownMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

// adjustSize must come before NotePlace so that the place is chosen for the size of the new text.
// Restarting the timer gives a replaced note its full time.
void RefusalNote::ShowAt(const QWidget& box, const QString& text) {
    setText(text);
    adjustSize();
    move(NotePlace(box, size()));
    show();
    raise();
    timer_.start();
    qApp->installEventFilter(this);
}

// Installed on the application, so a key press anywhere hides the note. It returns false so the
// key still reaches its target.
bool RefusalNote::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) hide();
    return false;
}

// Whatever hides the note (timer, key press or anything else), this stops the timer and removes
// the application filter, so a hidden note watches no events.
void RefusalNote::hideEvent(QHideEvent* event) {
    timer_.stop();
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}
