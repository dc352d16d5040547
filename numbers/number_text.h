// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers as the user types them and as the window shows them; no Qt, so that every rule can
// be tested alone. Every function here takes any input, never throws and never reads past
// its input (a libFuzzer target calls them with arbitrary text).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// Whether a typed coefficient is acceptable: after trimming spaces (U+0020 only) every code
// unit must be a digit, ',' or '.', with '-' allowed in the first place only; a text whose
// fourth and third units from the end are E/e and +/- passes whatever else it holds. Empty
// text passes. Works on UTF-16 code units, so anything outside ASCII fails the unit test.
bool bTestujCislo(std::u16string_view S) noexcept;

// Reads the leading number of a typed text after trimming spaces and taking ',' as '.':
// [+-] digits [. digits] [(E|e) [+-] digits]. Reading stops at the first unit that does not
// fit, an exponent marker without digits is left out ("1E+" reads 1) and a text that does
// not begin with a number (also "-", ".", "E+01") reads 0. At least one mantissa digit on
// either side of the dot is needed (".5" and "5." read 0.5 and 5). Only ASCII digits count.
// The value is correctly rounded from all of its digits; beyond the double range it reads as
// +-infinity, below the smallest subnormal as +-0.
void CarTec(std::u16string_view st, double& cis);

// The commit of a coefficient box: the single to store, or nothing when the text is dropped
// (it fails bTestujCislo, or the value read lies outside -100..100, bounds tested in double).
std::optional<float> AcceptedCoefficient(std::u16string_view text);

// Why AcceptedCoefficient drops a text, for telling the user; None when it stores it.
enum class Refusal { None, NotANumber, OutOfRange };
Refusal CoefficientRefusal(std::u16string_view text);

// The "0.00" pattern: at least one digit before and exactly two after the separator, the
// exact binary value rounded half away from zero (2.675f is 2.67499995... and shows 2.67;
// 0.125 is exact and shows 0.13). A value that rounds to zero shows without a minus. Huge
// values show all their integer digits. Infinities and NaN give "inf", "-inf" and "nan".
std::string Format00(double value, std::string_view decimalSeparator);

// The general format of a single for the graph read-out: the exact value rounded half away
// from zero to seven significant digits, trailing zeros and a bare separator dropped. With
// X the decimal exponent after that rounding, plain decimals when -4 <= X <= 6 (0.0001234,
// 1234567), otherwise exponent form: trimmed mantissa, 'E', sign and at least two digits
// (1.234568E+07, 1.5E-07, 1E-05). Zero of either sign gives "0"; infinities and NaN give
// "inf", "-inf" and "nan".
std::string FormatGeneral(float value, std::string_view decimalSeparator);

// The short form of a number too wide for its place: one to three significant digits of the
// exact value rounded half away from zero, then "·10" and the decimal exponent in
// superscript digits with a superscript minus ("4,85·10⁸", "-6,0·10²⁰", "2·10⁻⁷"). Zero
// gives "0,00·10⁰"; infinities and NaN give "inf", "-inf" and "nan". UTF-8. Significant
// digits outside 1..3 count as the nearest of them.
std::string FormatShort(double value, std::string_view decimalSeparator, int significant = 3);

// How wide a place measures a UTF-8 text, in any unit.
using TextWidth = std::function<double(std::string_view utf8)>;

// A number for a place that holds texts up to `room` wide: the first that it holds of the
// usual text (Format00, or FormatGeneral for the read-out) and the short form with three,
// two and one significant digits, so the short form appears only where the usual text would
// be cut. Where none fits, the narrowest of them (the earlier of equals): a small value
// keeps its usual text, which is never cut to a wrong number, only shown from its start.
std::string FormatFitting(double value, std::string_view decimalSeparator, const TextWidth& width,
                          double room);
std::string FormatGeneralFitting(float value, std::string_view decimalSeparator,
                                 const TextWidth& width, double room);
// The same for a place that holds maxChars characters.
std::string FormatFitting(double value, std::string_view decimalSeparator, int maxChars);
std::string FormatGeneralFitting(float value, std::string_view decimalSeparator, int maxChars);

// Characters (code points) of a UTF-8 text, as FormatFitting counts them.
std::size_t CharCount(std::string_view utf8);

} // namespace numbers
