// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A short note beside a coefficient box that tells why what the user typed was dropped. It
// takes neither the focus nor the input, and goes at the next key pressed or after a few
// seconds.

#include "numbers/number_text.h"

#include <QLabel>
#include <QTimer>

// What the note says of a typed text; empty for an accepted one.
QString RefusalText(numbers::Refusal why, const QString& typed);

// Where a note of size goes, in global coordinates: as near the box as the screen allows
// without hiding it or any other input of its window.
QPoint NotePlace(const QWidget& box, QSize size);

class RefusalNote : public QLabel {
    Q_OBJECT
public:
    static constexpr int ShownMs = 4000;

    RefusalNote();
    // Beside the box (NotePlace); replaces a note still shown.
    void ShowAt(const QWidget& box, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
};
