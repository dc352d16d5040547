// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Equation files: whatever a file holds, the reader either takes whole equations that the
// writer gives back bit for bit, or refuses the file with a message that names it; whatever
// singles, span and expression the equations hold, the writer's file reads back as they
// were exactly when they are valid; and numbers within range, in any spelling JSON allows,
// read as their values.

#include "files/equation_file.h"
#include "fuzz/fuzz_check.h"
#include "model/equations.h"
#include "model/expression.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const QString& FileName() {
    static const QString name = QStringLiteral("/tmp/složka/rovnice 1.pohyb");
    return name;
}

bool SameBits(const model::Equations& a, const model::Equations& b) {
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            if (std::bit_cast<std::uint32_t>(a.Coef[j][k]) !=
                std::bit_cast<std::uint32_t>(b.Coef[j][k])) {
                return false;
            }
        }
    }
    return a.bFactorOn == b.bFactorOn && a.ExprText == b.ExprText &&
           std::bit_cast<std::uint32_t>(a.TimeStart) == std::bit_cast<std::uint32_t>(b.TimeStart) &&
           std::bit_cast<std::uint32_t>(a.TimeEnd) == std::bit_cast<std::uint32_t>(b.TimeEnd);
}

// The writer's side: equations from the input's bits, any single at all, are written and
// read again. They come back bit for bit when every coefficient is a number within
// -100..100, and are refused otherwise.
void CheckWriter(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t Needed = model::CoordCount * (model::CoefCount * 4 + 1);
    if (size < Needed) return;
    model::Equations eq;
    bool valid = true;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            float c = 0.0f;
            std::memcpy(&c, data, sizeof c);
            data += sizeof c;
            eq.Coef[j][k] = c;
            valid = valid && c >= -100.0f && c <= 100.0f;
        }
        for (int f = 0; f < model::FactorCount; ++f)
            eq.bFactorOn[j][f] = (*data >> f) & 1 ? model::FlagOn : model::FlagOff;
        ++data;
    }
    const EquationFileResult r = ParseEquationFile(EquationFileBytes(eq), FileName());
    FUZZ_REQUIRE(r.equations.has_value() == valid);
    if (valid) FUZZ_REQUIRE(SameBits(eq, *r.equations));
}

// The writer's side for version 2: a span from the input's first eight bytes, any singles,
// and the rest of the input as the expression of one coordinate. They come back bit for bit
// when the expression parses (or is empty) and the span is valid, and are refused otherwise.
void CheckFreeFormWriter(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return;
    model::Equations eq;
    std::memcpy(&eq.TimeStart, data, sizeof(float));
    std::memcpy(&eq.TimeEnd, data + 4, sizeof(float));
    const int j = data[8] % model::CoordCount;
    eq.ExprText[j].assign(reinterpret_cast<const char*>(data + 9), size - 9);
    // Only text that survives the JSON string can come back; the writer takes UTF-8.
    const QString text = QString::fromStdString(eq.ExprText[j]);
    if (text.toStdString() != eq.ExprText[j]) return;
    // An empty text is no expression: that coordinate stays on its template.
    const bool valid = model::TimeSpanValid(eq) &&
                       (eq.ExprText[j].empty() || model::Expression(eq.ExprText[j]).Valid());
    const EquationFileResult r = ParseEquationFile(EquationFileBytes(eq), FileName());
    FUZZ_REQUIRE(r.equations.has_value() == valid);
    if (valid) FUZZ_REQUIRE(SameBits(eq, *r.equations));
}

// The input's bytes one by one, then zeros.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size) {}
    unsigned Byte() { return at_ < size_ ? data_[at_++] : 0u; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A decimal number: (-) digits × 10^power, digits without leading zeros or "0".
struct Decimal {
    bool negative;
    std::string digits;
    int power;
};

// A number within -100..100: a single's shortest digits, a zero, or up to 25 digits at any
// power that keeps them below 100, far below the double range too.
Decimal NextDecimal(Input& in) {
    const unsigned kind = in.Byte() % 3;
    if (kind == 0) {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = bits << 8 | in.Byte();
        float f = std::bit_cast<float>(bits);
        if (!std::isfinite(f)) f = 0.0f;
        f = std::fmod(f, 100.0f);
        char buffer[64];
        const char* end =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(f)),
                          std::chars_format::scientific)
                .ptr;
        const std::string text(buffer, static_cast<std::size_t>(end - buffer));
        const std::size_t e = text.find('e');
        std::string digits = text.substr(0, e);
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        const int exponent = std::stoi(text.substr(e + 1));
        if (digits.find_first_not_of('0') == std::string::npos) return {std::signbit(f), "0", 0};
        return {std::signbit(f), digits, exponent - static_cast<int>(digits.size()) + 1};
    }
    const bool negative = (in.Byte() & 1) != 0;
    if (kind == 1) return {negative, "0", static_cast<int>(in.Byte() % 41) - 20};
    const int length = 1 + static_cast<int>(in.Byte() % 25);
    std::string digits(1, static_cast<char>('1' + in.Byte() % 9));
    while (static_cast<int>(digits.size()) < length)
        digits += static_cast<char>('0' + in.Byte() % 10);
    const int below = static_cast<int>((in.Byte() | in.Byte() << 8) % 420);
    return {negative, digits, 2 - length - below};
}

// What the number is as the reader takes it: the double nearest to it, as a single; a
// number below the double range is a zero of its sign.
float ValueOf(const Decimal& d) {
    const std::string text = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.power);
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        value = d.negative ? -0.0 : 0.0;
    return static_cast<float>(value);
}

// Any JSON spelling of the number: the point anywhere, trailing zeros, "e" or "E", an exponent
// with or without its sign, with leading zeros, -0 and +0 included, or none where it is 0.
std::string Spell(const Decimal& d, Input& in) {
    const int length = static_cast<int>(d.digits.size());
    const unsigned mode = in.Byte();
    // The mantissa is digits × 10^shift; the exponent makes up the rest.
    const int shift =
        mode % 3 == 0 && std::abs(d.power) <= 30
            ? d.power
            : static_cast<int>(in.Byte() % static_cast<unsigned>(length + 7)) - (length + 3);
    const long long exponent = static_cast<long long>(d.power) - shift;
    std::string mantissa;
    if (d.digits == "0") {
        mantissa = "0";
    } else if (shift >= 0) {
        mantissa = d.digits + std::string(static_cast<std::size_t>(shift), '0');
    } else if (const int point = length + shift; point > 0) {
        mantissa = d.digits.substr(0, static_cast<std::size_t>(point)) + "." +
                   d.digits.substr(static_cast<std::size_t>(point));
    } else {
        mantissa = "0." + std::string(static_cast<std::size_t>(-point), '0') + d.digits;
    }
    if (const unsigned trailing = in.Byte() % 4; trailing > 0) {
        if (mantissa.find('.') == std::string::npos) mantissa += '.';
        mantissa += std::string(trailing, '0');
    }
    std::string text = (d.negative ? "-" : "") + mantissa;
    const unsigned form = in.Byte();
    if (exponent == 0 && form % 4 == 0) return text;
    text += (form & 4) != 0 ? 'E' : 'e';
    const unsigned sign = (form >> 3) % 3;
    if (exponent < 0 || (exponent == 0 && sign == 2))
        text += '-';
    else if (sign == 1)
        text += '+';
    text += std::string(in.Byte() % 4, '0') + std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

// The reader's side: a file of numbers within range in any JSON spelling is taken with
// exactly their values.
void CheckSpellings(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    std::string text = "{\"format\": \"pohybovnik-equations\", \"version\": ";
    text += Spell({false, "1", 0}, in);
    model::Equations expected;
    for (int j = 0; j < model::CoordCount; ++j) {
        text += std::string(", \"") + "xyz"[j] + "\": {\"coefficients\": [";
        for (int k = 0; k < model::CoefCount; ++k) {
            const Decimal d = NextDecimal(in);
            if (k > 0) text += ", ";
            text += Spell(d, in);
            expected.Coef[j][k] = ValueOf(d);
        }
        text += "], \"factors\": [false, false, false, false]}";
    }
    text += "}";
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    const EquationFileResult r = ParseEquationFile(bytes, FileName());
    if (!r.equations) std::fprintf(stderr, "%s\n%s\n", text.c_str(), r.error.toUtf8().constData());
    FUZZ_REQUIRE(r.equations.has_value());
    FUZZ_REQUIRE(SameBits(expected, *r.equations));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckWriter(data, size);
    CheckFreeFormWriter(data, size);
    CheckSpellings(data, size);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const EquationFileResult r = ParseEquationFile(bytes, FileName());
    if (!r.equations) {
        FUZZ_REQUIRE(!r.error.isEmpty());
        FUZZ_REQUIRE(r.error.contains(QStringLiteral("„rovnice 1.pohyb“")));
        FUZZ_REQUIRE(!r.error.contains(QStringLiteral("složka")));
        return 0;
    }
    FUZZ_REQUIRE(r.error.isEmpty());
    const model::Equations& eq = *r.equations;
    FUZZ_REQUIRE(model::TimeSpanValid(eq));
    for (int j = 0; j < model::CoordCount; ++j) {
        if (!eq.ExprText[j].empty()) FUZZ_REQUIRE(model::Expression(eq.ExprText[j]).Valid());
        for (int k = 0; k < model::CoefCount; ++k) {
            const float c = eq.Coef[j][k];
            FUZZ_REQUIRE(std::isfinite(c) && c >= -100.0f && c <= 100.0f);
        }
        for (int f = 0; f < model::FactorCount; ++f) {
            const std::int16_t flag = eq.bFactorOn[j][f];
            FUZZ_REQUIRE(flag == model::FlagOn || flag == model::FlagOff);
        }
    }

    const QByteArray written = EquationFileBytes(eq);
    const EquationFileResult again = ParseEquationFile(written, QStringLiteral("zpět.pohyb"));
    FUZZ_REQUIRE(again.equations.has_value() && again.error.isEmpty());
    FUZZ_REQUIRE(SameBits(eq, *again.equations));
    FUZZ_REQUIRE(EquationFileBytes(*again.equations) == written);
    return 0;
}
