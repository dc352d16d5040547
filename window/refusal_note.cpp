// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/refusal_note.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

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

RefusalNote::RefusalNote()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("RefusalNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    timer_.setSingleShot(true);
    timer_.setInterval(ShownMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalNote::ShowAt(const QWidget& box, const QString& text) {
    setText(text);
    adjustSize();
    QPoint at = box.mapToGlobal(QPoint(0, box.height() + 2));
    if (const QScreen* screen = box.screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::min(at.x(), room.right() - width()));
        if (at.y() + height() > room.bottom())
            at.setY(box.mapToGlobal(QPoint()).y() - height() - 2);
    }
    move(at);
    show();
    raise();
    timer_.start();
    qApp->installEventFilter(this);
}

bool RefusalNote::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) hide();
    return false;
}

void RefusalNote::hideEvent(QHideEvent* event) {
    timer_.stop();
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}
