// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVariant>

void SetOptionOff(QRadioButton& option) {
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

void SetValueText(QLabel& label, const QString& text) {
    SetValueText(label, text,
                 label.fontMetrics().horizontalAdvance(text) <= label.contentsRect().width());
}

void SetValueText(QLabel& label, const QString& text, bool fits) {
    // A right-aligned or centred label would cut the number's start, the part that matters.
    const char* const designed = "designedAlignment";
    if (!label.property(designed).isValid())
        label.setProperty(designed, static_cast<int>(label.alignment()));
    const auto alignment = Qt::Alignment(label.property(designed).toInt());
    label.setAlignment(fits ? alignment : (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft);
    label.setText(text);
    label.setToolTip(fits ? QString() : text);
}

void SetTitleText(QLabel& label, const QString& text, const QFont& narrow) {
    label.setFont(QFont());
    if (label.fontMetrics().horizontalAdvance(text) > label.contentsRect().width())
        label.setFont(narrow);
    label.setText(text);
}

void SetScrollBarValue(QScrollBar& scroll, int value) {
    if (value == scroll.value()) return;
    if (!scroll.isSliderDown()) {
        scroll.setValue(value);
        return;
    }
    // Qt moves a held thumb to the value it sets; put it back where the user holds it.
    const int held = scroll.sliderPosition();
    scroll.setValue(value);
    scroll.setSliderPosition(held);
}
