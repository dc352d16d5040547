// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace numbers {

namespace {

std::u16string_view TrimSpaces(std::u16string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.substr(b, e - b);
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Saturating, so that an exponent of any length cannot overflow; the bound lies far beyond
// any digit count a text can have.
constexpr std::int64_t ExpLimit = std::int64_t{1} << 60;

std::int64_t SaturatedAdd(std::int64_t a, std::int64_t b) {
    const std::int64_t s = a + b; // both within +-2^61, so no overflow
    return s > ExpLimit ? ExpLimit : (s < -ExpLimit ? -ExpLimit : s);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

// Adds one unit in the last place to a string of decimal digits; true when it carried out
// of the first digit (all nines became zeros).
bool IncrementDigits(char* first, char* last) {
    for (char* q = last; q != first;) {
        --q;
        if (*q == '.') continue;
        if (*q == '9') {
            *q = '0';
        } else {
            ++*q;
            return false;
        }
    }
    return true;
}

} // namespace

bool bTestujCislo(std::u16string_view S) noexcept {
    S = TrimSpaces(S);
    bool result = true;
    for (std::size_t k = 0; k < S.size() && result; ++k) {
        const char16_t c = S[k];
        if (c < 44 || c > 57 || c == 47) result = false;
        if (c == 45 && k > 0) result = false;
    }
    const std::size_t n = S.size();
    char16_t e = 0;
    char16_t s = 0;
    if (n >= 4) {
        e = S[n - 4];
        s = S[n - 3];
    }
    if ((e == u'E' || e == u'e') && (s == u'+' || s == u'-')) result = true;
    return result;
}

void CarTec(std::u16string_view st, double& cis) {
    st = TrimSpaces(st);
    const std::size_t n = st.size();
    // The comma is read as a dot without copying the text.
    auto at = [st](std::size_t k) { return st[k] == u',' ? u'.' : st[k]; };

    std::size_t p = 0;
    bool negative = false;
    if (p < n && (at(p) == u'+' || at(p) == u'-')) {
        negative = at(p) == u'-';
        ++p;
    }
    const std::size_t intFirst = p;
    while (p < n && IsDigit(at(p)))
        ++p;
    const std::size_t intLast = p;
    std::size_t fracFirst = p;
    std::size_t fracLast = p;
    if (p < n && at(p) == u'.') {
        fracFirst = ++p;
        while (p < n && IsDigit(at(p)))
            ++p;
        fracLast = p;
    }
    if (intFirst == intLast && fracFirst == fracLast) {
        cis = 0.0;
        return;
    }

    std::int64_t exponent = 0;
    bool expNegative = false;
    std::size_t expFirst = 0;
    std::size_t expLast = 0;
    if (p < n && (at(p) == u'E' || at(p) == u'e')) {
        std::size_t q = p + 1;
        if (q < n && (at(q) == u'+' || at(q) == u'-')) {
            expNegative = at(q) == u'-';
            ++q;
        }
        const std::size_t first = q;
        while (q < n && IsDigit(at(q))) {
            exponent = exponent > ExpLimit / 10 ? ExpLimit : exponent * 10 + (at(q) - u'0');
            ++q;
        }
        if (q > first) {
            expFirst = first;
            expLast = q;
        } else {
            exponent = 0;
        }
    }
    if (expNegative) exponent = -exponent;

    // An ASCII copy in the one spelling from_chars surely takes: digits[.digits][e[-]digits].
    std::string ascii;
    ascii.reserve((intLast - intFirst) + (fracLast - fracFirst) + (expLast - expFirst) + 4);
    if (intFirst == intLast) ascii.push_back('0');
    for (std::size_t k = intFirst; k < intLast; ++k)
        ascii.push_back(static_cast<char>(at(k)));
    if (fracFirst != fracLast) {
        ascii.push_back('.');
        for (std::size_t k = fracFirst; k < fracLast; ++k)
            ascii.push_back(static_cast<char>(at(k)));
    }
    if (expFirst != expLast) {
        ascii.push_back('e');
        if (expNegative) ascii.push_back('-');
        for (std::size_t k = expFirst; k < expLast; ++k)
            ascii.push_back(static_cast<char>(at(k)));
    }

    double magnitude = 0.0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range; the place of the first non-zero
        // digit tells overflow (beyond 1.8e308) from underflow (below 2.5e-324).
        std::size_t k = intFirst;
        while (k < intLast && at(k) == u'0')
            ++k;
        std::int64_t scale = 0;
        if (k < intLast) {
            scale = static_cast<std::int64_t>(intLast - k);
        } else {
            std::size_t z = fracFirst;
            while (z < fracLast && at(z) == u'0')
                ++z;
            scale = -static_cast<std::int64_t>(z - fracFirst);
        }
        magnitude =
            SaturatedAdd(scale, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        magnitude = 0.0;
    }
    cis = negative ? -magnitude : magnitude;
}

Refusal CoefficientRefusal(std::u16string_view text) {
    if (!bTestujCislo(text)) return Refusal::NotANumber;
    double v = 0.0;
    CarTec(text, v);
    return v >= -100.0 && v <= 100.0 ? Refusal::None : Refusal::OutOfRange;
}

std::optional<float> AcceptedCoefficient(std::u16string_view text) {
    if (CoefficientRefusal(text) != Refusal::None) return std::nullopt;
    double v = 0.0;
    CarTec(text, v);
    return static_cast<float>(v);
}

std::string Format00(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    const double magnitude = std::fabs(value);
    // Ties at two decimals are exactly the odd multiples of 1/8; to_chars breaks them to
    // even, so they are rounded here, from their exact three-decimal form.
    const double eighths = magnitude * 8.0; // exact below 2^50
    const bool tie = magnitude < 0x1p50 && std::fmod(eighths, 2.0) == 1.0;

    // 1 + 309 integer digits of DBL_MAX, the point and three decimals fit with room to spare.
    char buf[1 + 320];
    char* const digits = buf + 1; // one place in front for a carry out of the first digit
    char* first = digits;
    char* last = nullptr;
    if (tie) {
        last = std::to_chars(digits, buf + sizeof buf, magnitude, std::chars_format::fixed, 3).ptr;
        --last; // the final 5
        if (IncrementDigits(first, last)) *--first = '1';
    } else {
        last = std::to_chars(digits, buf + sizeof buf, magnitude, std::chars_format::fixed, 2).ptr;
    }

    bool allZero = true;
    for (const char* q = first; q != last; ++q)
        if (*q != '0' && *q != '.') allZero = false;

    std::string out;
    out.reserve(static_cast<std::size_t>(last - first) + decimalSeparator.size() + 1);
    if (std::signbit(value) && !allZero) out.push_back('-');
    const std::string_view shown(first, static_cast<std::size_t>(last - first));
    out.append(shown.substr(0, shown.size() - 3));
    out.append(decimalSeparator);
    out.append(shown.substr(shown.size() - 2));
    return out;
}

std::string FormatGeneral(float value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0.0f) return "0";

    // The exact decimal value of a single has at most 112 significant digits, so 160 after
    // the first leave to_chars nothing to round: "d.ddd...e-45".
    constexpr int ExactPrecision = 160;
    char buf[ExactPrecision + 16];
    const double magnitude = std::fabs(static_cast<double>(value));
    const char* const end = std::to_chars(buf, buf + sizeof buf, magnitude,
                                          std::chars_format::scientific, ExactPrecision)
                                .ptr;
    int exponent = 0;
    const char* e = buf + 2 + ExactPrecision;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);

    constexpr int Significant = 7;
    char d[Significant];
    d[0] = buf[0];
    for (int k = 1; k < Significant; ++k)
        d[k] = buf[k + 1];
    // Half away from zero on the exact value: up whenever the next digit is 5 or more.
    if (buf[Significant + 1] >= '5' && IncrementDigits(d, d + Significant)) {
        d[0] = '1';
        ++exponent;
    }
    int count = Significant;
    while (count > 1 && d[count - 1] == '0')
        --count;

    std::string out;
    out.reserve(24 + decimalSeparator.size());
    if (value < 0.0f) out.push_back('-');
    if (exponent < -4 || exponent >= Significant) {
        out.push_back(d[0]);
        if (count > 1) {
            out.append(decimalSeparator);
            out.append(d + 1, d + count);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out.push_back('0');
        out.append(std::to_string(a));
    } else if (exponent >= 0) {
        const int intDigits = exponent + 1;
        for (int k = 0; k < intDigits; ++k)
            out.push_back(k < count ? d[k] : '0');
        if (count > intDigits) {
            out.append(decimalSeparator);
            out.append(d + intDigits, d + count);
        }
    } else {
        out.push_back('0');
        out.append(decimalSeparator);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(d, d + count);
    }
    return out;
}

std::string FormatShort(double value, std::string_view decimalSeparator, int significant) {
    if (!std::isfinite(value)) return NonFinite(value);

    // to_chars rounds the exact value correctly but breaks ties to even. Only an exact tie,
    // which it writes with a last 5 at one digit more, needs all the digits to be rounded
    // away from zero here; a double's exact value has at most 767 significant ones.
    constexpr int MaxSignificant = 3;
    const int n = std::clamp(significant, 1, MaxSignificant);
    constexpr int ExactPrecision = 780;
    char buf[ExactPrecision + 16];
    const double magnitude = std::fabs(value);
    std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, n);
    const int precision = buf[n + 1] == '5' ? ExactPrecision : n - 1;
    const char* const end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision)
            .ptr;
    const char* const e = std::find(static_cast<const char*>(buf), end, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);

    // "d.ddd": the digit before the point, then those after it.
    char d[MaxSignificant] = {buf[0], buf[2], buf[3]};
    if (precision == ExactPrecision && buf[n + 1] >= '5' && IncrementDigits(d, d + n)) {
        d[0] = '1';
        ++exponent;
    }

    std::string out;
    out.reserve(24 + decimalSeparator.size());
    bool allZero = true;
    for (int k = 0; k < n; ++k)
        if (d[k] != '0') allZero = false;
    if (std::signbit(value) && !allZero) out.push_back('-');
    out.push_back(d[0]);
    if (n > 1) {
        out.append(decimalSeparator);
        out.append(d + 1, d + n);
    }
    out.append("\u00B710");
    static constexpr const char* Superscript[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                  "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    if (exponent < 0) out.append("\u207B");
    for (const char c : std::to_string(exponent < 0 ? -exponent : exponent))
        out.append(Superscript[c - '0']);
    return out;
}

std::size_t CharCount(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

namespace {

std::string Fitting(std::string plain, double value, std::string_view decimalSeparator,
                    const TextWidth& width, double room) {
    double narrowestWidth = width(plain);
    if (narrowestWidth <= room) return plain;
    std::string narrowest = std::move(plain);
    for (int significant = 3; significant >= 1; --significant) {
        std::string text = FormatShort(value, decimalSeparator, significant);
        const double w = width(text);
        if (w <= room) return text;
        if (w < narrowestWidth) {
            narrowest = std::move(text);
            narrowestWidth = w;
        }
    }
    return narrowest;
}

double Chars(std::string_view utf8) {
    return static_cast<double>(CharCount(utf8));
}

} // namespace

std::string FormatFitting(double value, std::string_view decimalSeparator, const TextWidth& width,
                          double room) {
    return Fitting(Format00(value, decimalSeparator), value, decimalSeparator, width, room);
}

std::string FormatGeneralFitting(float value, std::string_view decimalSeparator,
                                 const TextWidth& width, double room) {
    return Fitting(FormatGeneral(value, decimalSeparator), value, decimalSeparator, width, room);
}

std::string FormatFitting(double value, std::string_view decimalSeparator, int maxChars) {
    return FormatFitting(value, decimalSeparator, Chars, maxChars);
}

std::string FormatGeneralFitting(float value, std::string_view decimalSeparator, int maxChars) {
    return FormatGeneralFitting(value, decimalSeparator, Chars, maxChars);
}

} // namespace numbers
