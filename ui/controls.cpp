/*
 * Two helpers for Qt controls: clearing an option button, and setting a label's text with an
 * overflow tooltip.
 */
#include "ui/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

void SetOptionOff(QRadioButton& option) {
    // Auto-exclusivity would keep the group's only checked button checked, so it is off for the
    // change and then restored.
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

void SetValueText(QLabel& label, const QString& text) {
    const bool fits = label.fontMetrics().horizontalAdvance(text) <= label.contentsRect().width();
    label.setText(text);
    label.setToolTip(fits ? QString() : text);
}
