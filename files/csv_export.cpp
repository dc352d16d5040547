// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/csv_export.h"

#include "model/equations.h"
#include "model/quantities.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

struct Style {
    char separator;
    char decimal;
};

Style StyleOf(const QLocale& locale) {
    if (locale.decimalPoint() == QLatin1String(",")) return {';', ','};
    return {',', '.'};
}

// A non-finite value has no cell: it would not read back as a number.
void AppendNumber(QByteArray& out, float value, char decimal) {
    if (!std::isfinite(value)) return;
    // to_chars ignores the C locale, which a Qt application sets from the environment.
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9).ptr;
    for (char* c = buffer; c != end; ++c) {
        if (*c == '.') *c = decimal;
    }
    out.append(buffer, end - buffer);
}

constexpr int TimeRow = model::QuantityRow("t");

const model::Quantity& InColumn(int column) {
    return model::Quantities[static_cast<std::size_t>(model::CsvColumnRows[column])];
}

// A sample out of the single range has its time and nothing else.
void AppendSample(QByteArray& out, const model::MotionTables& tab, int i, Style style) {
    const bool usable = tab.bOutOfRangeTab[i] == 0;
    for (int k = 0; k < model::QuantityCount; ++k) {
        if (k > 0) out.append(style.separator);
        if (usable || model::CsvColumnRows[k] == TimeRow)
            AppendNumber(out, InColumn(k).read.at(tab, i), style.decimal);
    }
}

} // namespace

QByteArray MotionCsv(const model::MotionTables& tab, const QLocale& locale) {
    const Style style = StyleOf(locale);
    QByteArray out;
    out.reserve(qsizetype{model::SampleCount} * model::QuantityCount * 16);
    for (int k = 0; k < model::QuantityCount; ++k) {
        if (k > 0) out.append(style.separator);
        const std::string_view header = InColumn(k).csvHeader;
        out.append(header.data(), static_cast<qsizetype>(header.size()));
    }
    out.append('\n');
    for (int i = 0; i < model::SampleCount; ++i) {
        AppendSample(out, tab, i, style);
        out.append('\n');
    }
    return out;
}

bool WriteMotionCsv(const LocalPath& path, const model::MotionTables& tab, const QLocale& locale,
                    QString* error) {
    QString reason;
    if (WriteWholeFile(path, MotionCsv(tab, locale), &reason)) return true;
    if (error) *error = QStringLiteral("Soubor „%1“ nelze uložit: %2.").arg(path.shown(), reason);
    return false;
}
