// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/status_line.h"

#include "model/quantities.h"
#include "window/editor.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// Finds the quantity whose listText matches and formats its value at the sample with LineNumber.
// Returns "—" when no quantity has that listText.
QString ValueOf(std::string_view listText, const model::MotionTables& tab, int16_t sample) {
    for (const model::Quantity& q : model::Quantities) {
        if (q.listText != listText) continue;
        return LineNumber(q.read.at(tab, sample));
    }
    return QStringLiteral("—");
}

} // namespace

QString StatusText(const model::MotionTables& tab, int16_t sample, PlaybackSpeed speed) {
    // The bounds are checked before bOutOfRangeTab is indexed. A sample outside 0..SampleMax, or
    // one marked out of range, shows "—" for all three quantities.
    const bool shown = sample >= 0 && sample <= model::SampleMax && tab.bOutOfRangeTab[sample] == 0;
    const auto value = [&](std::string_view q) {
        return shown ? ValueOf(q, tab, sample) : QStringLiteral("—");
    };
    return QCoreApplication::translate("StatusLine",
                                       "a_t = %1 m/s²    a_n = %2 m/s²    rho = %3 m    "
                                       "Přehrávání: %4")
        .arg(value("a_t"), value("a_n"), value("rho"), SpeedCaption(SpeedChoiceOf(speed)));
}
