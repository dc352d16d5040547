// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed numbers: the input as a text the user could type into a coefficient box, and floats
// and doubles made from its bytes as the panel and the read-out show them, in full or in a
// place of a few characters.

#include "fuzz/fuzz_check.h"
#include "numbers/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using numbers::AcceptedCoefficient;
using numbers::bTestujCislo;
using numbers::CarTec;
using numbers::Format00;
using numbers::FormatGeneral;

constexpr std::string_view Separators[] = {".", ","};

std::u16string Widen(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

double Read(std::u16string_view text) {
    double v = 0.0;
    CarTec(text, v);
    return v;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value that the C library reads from the same leading number: both parse the longest
// prefix of one grammar and round correctly, so they must agree bit for bit. Texts that
// strtod would take differently (hexadecimal, "inf", leading tabs) are left out.
std::optional<double> ReferenceValue(std::u16string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    std::string ascii;
    for (std::size_t k = b; k < e; ++k) {
        const char16_t c = text[k];
        if (c == 0 || c >= 0x80) break; // reading stops there in both
        ascii.push_back(c == u',' ? '.' : static_cast<char>(c));
    }
    std::size_t p = 0;
    if (p < ascii.size() && (ascii[p] == '+' || ascii[p] == '-')) ++p;
    if (p >= ascii.size() || !(IsDigit(ascii[p]) || ascii[p] == '.')) return std::nullopt;
    if (ascii[p] == '0' && p + 1 < ascii.size() && (ascii[p + 1] == 'x' || ascii[p + 1] == 'X'))
        return std::nullopt;
    // Without a digit strtod converts nothing and gives +0, as CarTec does for "-.".
    return std::strtod(ascii.c_str(), nullptr);
}

void CheckRead(std::u16string_view text, double v) {
    FUZZ_REQUIRE(!std::isnan(v));
    if (const std::optional<double> ref = ReferenceValue(text)) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, &v, sizeof a);
        std::memcpy(&b, &*ref, sizeof b);
        FUZZ_REQUIRE(a == b);
    }
}

// "0.00": sign, integer digits, the separator and two decimals that read back within half a
// hundredth; a tie at two decimals (an odd multiple of 1/8) goes away from zero.
void CheckFormat00(double value, std::string_view sep) {
    const std::string text = Format00(value, sep);
    if (!std::isfinite(value)) {
        FUZZ_REQUIRE(text == (std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf")));
        return;
    }
    std::size_t p = 0;
    const bool minus = !text.empty() && text[0] == '-';
    if (minus) ++p;
    const std::size_t intFirst = p;
    while (p < text.size() && IsDigit(text[p]))
        ++p;
    FUZZ_REQUIRE(p > intFirst);
    FUZZ_REQUIRE(text.compare(p, sep.size(), sep) == 0);
    p += sep.size();
    FUZZ_REQUIRE(text.size() == p + 2 && IsDigit(text[p]) && IsDigit(text[p + 1]));

    bool allZero = true;
    for (const char c : text)
        if (c >= '1' && c <= '9') allZero = false;
    FUZZ_REQUIRE(minus == (std::signbit(value) && !allZero));

    const double back = Read(Widen(text));
    const double err = std::fabs(back - value);
    FUZZ_REQUIRE(err <= 0.005 * (1.0 + 1e-12) + std::fabs(value) * 0x1p-52);
    // The read-back may not tell a tie's direction where doubles are coarser than 0.01.
    const double magnitude = std::fabs(value);
    if (magnitude < 0x1p50 && std::fmod(magnitude * 8.0, 2.0) == 1.0) {
        const int eighths = static_cast<int>(std::fmod(magnitude, 1.0) * 8.0);
        static constexpr const char* Away[] = {"", "13", "", "38", "", "63", "", "88"};
        FUZZ_REQUIRE(text.compare(text.size() - 2, 2, Away[eighths]) == 0);
    }
}

// Seven significant digits at most, trailing zeros dropped, exponent form exactly outside
// 1E-04 .. 9999999, and a read-back within half a unit of the seventh digit.
void CheckFormatGeneral(float value, std::string_view sep) {
    const std::string text = FormatGeneral(value, sep);
    if (!std::isfinite(value)) {
        FUZZ_REQUIRE(text == (std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf")));
        return;
    }
    if (value == 0.0f) {
        FUZZ_REQUIRE(text == "0");
        return;
    }
    std::size_t p = 0;
    FUZZ_REQUIRE((value < 0.0f) == (!text.empty() && text[0] == '-'));
    if (value < 0.0f) ++p;
    const std::size_t intFirst = p;
    while (p < text.size() && IsDigit(text[p]))
        ++p;
    const std::string intPart = text.substr(intFirst, p - intFirst);
    std::string fracPart;
    if (text.compare(p, sep.size(), sep) == 0) {
        p += sep.size();
        const std::size_t f = p;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
        fracPart = text.substr(f, p - f);
        FUZZ_REQUIRE(!fracPart.empty() && fracPart.back() != '0');
    }
    FUZZ_REQUIRE(!intPart.empty());
    if (p < text.size()) {
        FUZZ_REQUIRE(text[p] == 'E' && p + 1 < text.size());
        FUZZ_REQUIRE(text[p + 1] == '+' || text[p + 1] == '-');
        const std::string digits = text.substr(p + 2);
        FUZZ_REQUIRE(digits.size() >= 2);
        for (const char c : digits)
            FUZZ_REQUIRE(IsDigit(c));
        const int exponent = std::atoi(digits.c_str()) * (text[p + 1] == '-' ? -1 : 1);
        FUZZ_REQUIRE(exponent < -4 || exponent > 6);
        FUZZ_REQUIRE(intPart.size() == 1 && intPart[0] != '0');
        FUZZ_REQUIRE(1 + fracPart.size() <= 7);
    } else if (intPart == "0") {
        const std::size_t zeros = fracPart.find_first_not_of('0');
        FUZZ_REQUIRE(zeros != std::string::npos && zeros <= 3);
        FUZZ_REQUIRE(fracPart.size() - zeros <= 7);
    } else {
        FUZZ_REQUIRE(intPart[0] != '0' && intPart.size() <= 7);
        FUZZ_REQUIRE(intPart.size() + fracPart.size() <= 7);
    }

    const double exact = value;
    const double back = Read(Widen(text));
    FUZZ_REQUIRE(std::fabs(back - exact) <= 5e-7 * std::fabs(exact) * (1.0 + 1e-9));
}

// The short form read back: a mantissa of the significant digits asked for, "·10" and a
// superscript exponent that give the value within half a unit of the last digit.
void CheckShort(double value, std::string_view sep, int significant, const std::string& text) {
    std::size_t p = 0;
    const bool minus = !text.empty() && text[0] == '-';
    if (minus) ++p;
    FUZZ_REQUIRE(p < text.size() && IsDigit(text[p]));
    std::string mantissa(1, text[p++]);
    if (significant > 1) {
        FUZZ_REQUIRE(text.compare(p, sep.size(), sep) == 0);
        p += sep.size();
        const std::size_t more = static_cast<std::size_t>(significant - 1);
        FUZZ_REQUIRE(p + more <= text.size());
        mantissa += '.';
        for (std::size_t k = 0; k < more; ++k) {
            FUZZ_REQUIRE(IsDigit(text[p + k]));
            mantissa += text[p + k];
        }
        p += more;
    }
    constexpr std::string_view Times = "\u00B710";
    FUZZ_REQUIRE(text.compare(p, Times.size(), Times) == 0);
    p += Times.size();
    constexpr std::string_view Minus = "\u207B";
    const bool negativeExponent = text.compare(p, Minus.size(), Minus) == 0;
    if (negativeExponent) p += Minus.size();
    static constexpr std::string_view Superscript[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                       "\u2074", "\u2075", "\u2076", "\u2077",
                                                       "\u2078", "\u2079"};
    int exponent = 0;
    std::size_t digits = 0;
    while (p < text.size()) {
        int d = 0;
        while (d < 10 && text.compare(p, Superscript[d].size(), Superscript[d]) != 0)
            ++d;
        FUZZ_REQUIRE(d < 10);
        p += Superscript[d].size();
        exponent = exponent * 10 + d;
        FUZZ_REQUIRE(++digits <= 3);
    }
    FUZZ_REQUIRE(digits >= 1 && (digits == 1 || exponent >= 10));
    if (negativeExponent) exponent = -exponent;

    FUZZ_REQUIRE(minus == (std::signbit(value) && value != 0.0));
    FUZZ_REQUIRE(value == 0.0
                     ? mantissa.find_first_not_of("0.") == std::string::npos && exponent == 0
                     : mantissa[0] != '0');
    // In long double, whose range holds 1.80e308 and 4.94e-324 alike.
    const long double back =
        std::strtold((mantissa + "e" + std::to_string(exponent)).c_str(), nullptr);
    const long double err = std::fabs(back - static_cast<long double>(std::fabs(value)));
    FUZZ_REQUIRE(err <= 0.5L * std::pow(10.0L, exponent - significant + 1) * (1.0L + 1e-12L));
}

// A place of maxChars characters: the first of the usual text and the short form with three,
// two and one digits that fits, so never a text longer than the place where one fits, and
// the one with the fewest characters where none does.
void CheckFitting(double value, std::string_view sep, int maxChars) {
    const auto chars = [](const std::string& s) {
        return static_cast<long long>(numbers::CharCount(s));
    };
    const auto expect = [&](const std::string& fitted, const std::string& usual, double v) {
        const std::string candidates[] = {usual, numbers::FormatShort(v, sep, 3),
                                          numbers::FormatShort(v, sep, 2),
                                          numbers::FormatShort(v, sep, 1)};
        const std::string* narrowest = &candidates[0];
        for (const std::string& c : candidates) {
            if (chars(c) <= maxChars) {
                FUZZ_REQUIRE(fitted == c);
                return;
            }
            if (chars(c) < chars(*narrowest)) narrowest = &c;
        }
        FUZZ_REQUIRE(fitted == *narrowest);
    };
    expect(numbers::FormatFitting(value, sep, maxChars), Format00(value, sep), value);
    const float single = static_cast<float>(value);
    expect(numbers::FormatGeneralFitting(single, sep, maxChars), FormatGeneral(single, sep),
           single);

    for (int significant = 1; significant <= 3; ++significant) {
        const std::string shortForm = numbers::FormatShort(value, sep, significant);
        if (std::isfinite(value))
            CheckShort(value, sep, significant, shortForm);
        else
            FUZZ_REQUIRE(shortForm == Format00(value, sep));
    }
}

void CheckText(std::u16string_view text, int maxChars) {
    const bool passes = bTestujCislo(text);
    const double v = Read(text);
    CheckRead(text, v);

    const std::optional<float> stored = AcceptedCoefficient(text);
    FUZZ_REQUIRE(stored.has_value() == (passes && v >= -100.0 && v <= 100.0));
    if (stored) {
        FUZZ_REQUIRE(std::isfinite(*stored) && *stored >= -100.0f && *stored <= 100.0f);
        FUZZ_REQUIRE(*stored == static_cast<float>(v));
    }

    for (const std::string_view sep : Separators) {
        CheckFormat00(v, sep);
        CheckFormatGeneral(static_cast<float>(v), sep);
        CheckFitting(v, sep, maxChars);
        // The box shows the stored value again, and leaving it once more must keep it.
        if (stored) FUZZ_REQUIRE(AcceptedCoefficient(Widen(Format00(*stored, sep))).has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Byte by byte, which keeps ASCII digits together, and as UTF-16 code units.
    // The room of a place from the first byte: a few characters more or less than the
    // texts need, and a negative count.
    const int maxChars = size > 0 ? data[0] % 24 - 2 : 10;
    std::u16string bytes(data, data + size);
    CheckText(bytes, maxChars);
    std::u16string units(size / 2, u'\0');
    for (std::size_t k = 0; k < units.size(); ++k)
        units[k] = static_cast<char16_t>(data[2 * k] | (data[2 * k + 1] << 8));
    CheckText(units, maxChars);

    // The bit patterns of the input as singles and doubles, NaNs and subnormals included.
    constexpr std::size_t MaxValues = 16;
    for (std::size_t k = 0; k + 4 <= size && k < 4 * MaxValues; k += 4) {
        float f = 0.0f;
        std::memcpy(&f, data + k, sizeof f);
        for (const std::string_view sep : Separators) {
            CheckFormatGeneral(f, sep);
            CheckFormat00(f, sep);
            CheckFitting(f, sep, maxChars);
        }
    }
    for (std::size_t k = 0; k + 8 <= size && k < 8 * MaxValues; k += 8) {
        double d = 0.0;
        std::memcpy(&d, data + k, sizeof d);
        for (const std::string_view sep : Separators) {
            CheckFormat00(d, sep);
            CheckFitting(d, sep, maxChars);
        }
    }
    return 0;
}
