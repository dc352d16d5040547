// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/csv_export.h"

#include "model/equations.h"
#include "model/quantities.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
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

// The digits that carry the value: no sign, point, exponent, or zeros at either end.
std::size_t SignificantDigits(std::string_view text) {
    const std::size_t exponent = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, exponent))
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    return digits.find_last_not_of('0') - first + 1;
}

// A non-finite value has no cell: it would not read back as a number.
void AppendNumber(QByteArray& out, float value, char decimal) {
    if (!std::isfinite(value)) return;
    // −0 is 0 to whoever reads the table, and a spreadsheet would show "-0".
    if (value == 0.0f) value = 0.0f;
    // The text with the fewest digits that reads back as this very single: 0.05f is "0.05",
    // not the nine digits that would also pin it down. The plain form is the shortest in
    // characters, but where it is a whole number written out in full (3269019303936), the
    // exponent form says it in fewer digits (3.2690193e+12). to_chars ignores the C locale,
    // which a Qt application sets from the environment.
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    char exponent[32];
    char* exponentEnd =
        std::to_chars(exponent, exponent + sizeof exponent, value, std::chars_format::scientific)
            .ptr;
    if (SignificantDigits({exponent, static_cast<std::size_t>(exponentEnd - exponent)}) <
        SignificantDigits({buffer, static_cast<std::size_t>(end - buffer)})) {
        end = std::copy(exponent, exponentEnd, buffer);
    }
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
        const model::Quantity& q = InColumn(k);
        out.append(q.csvHeader.data(), static_cast<qsizetype>(q.csvHeader.size()));
        out.append(" (");
        out.append(q.unit.data(), static_cast<qsizetype>(q.unit.size()));
        out.append(')');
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
    if (error)
        *error = QCoreApplication::translate("Files", "Soubor „%1“ nelze uložit: %2.")
                     .arg(path.shown(), reason);
    return false;
}
