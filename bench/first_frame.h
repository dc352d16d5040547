// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the window for the end of its first complete frame, for the probes that start the
// program in a fresh process.

#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

// The window paints itself first and its controls after it, all within one update; a call
// queued from its first paint therefore runs once the whole frame has been drawn and shown.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> whenShown)
        : whenShown_(std::move(whenShown)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, whenShown_, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> whenShown_;
    bool seen_ = false;
};
