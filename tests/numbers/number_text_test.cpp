// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using numbers::AcceptedCoefficient;
using numbers::bTestujCislo;
using numbers::CarTec;
using numbers::Format00;
using numbers::FormatGeneral;

constexpr double Inf = std::numeric_limits<double>::infinity();

// For the trace only: each code unit as a BMP character.
std::string Utf8(std::u16string_view s) {
    std::string out;
    for (const char16_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out.size() > 60 ? out.substr(0, 60) + "... (" + std::to_string(s.size()) + " units)"
                           : out;
}

std::u16string Repeat(char16_t c, std::size_t n) {
    return std::u16string(n, c);
}

double Read(std::u16string_view text) {
    double v = -12345.0; // CarTec must always write it
    CarTec(text, v);
    return v;
}

// A coefficient box that holds -3.25 and loses the focus with `typed` in it: the value is
// stored or dropped and the box then shows the stored value again.
struct CommitCase {
    std::u16string typed;
    bool passes;
    double read;
    std::optional<float> stored;
    std::string shownDot;
    std::string shownComma;
};

constexpr float OldValue = -3.25f;

TEST(NumberCommit, TypedTextsAreTestedReadStoredAndShownAgain) {
    const std::u16string nines300 = Repeat(u'9', 300);
    const std::u16string one300 = u"1" + Repeat(u'0', 299);
    const std::u16string tiny = u"0," + Repeat(u'0', 300) + u"1";
    const std::vector<CommitCase> cases = {
        // Empty or blank: accepted and read as 0.
        {u"", true, 0.0, 0.0f, "0.00", "0,00"},
        {u"   ", true, 0.0, 0.0f, "0.00", "0,00"},
        // The minus sign only in front; no plus sign.
        {u"-2.5", true, -2.5, -2.5f, "-2.50", "-2,50"},
        {u"2-5", false, 2.0, std::nullopt, "-3.25", "-3,25"},
        {u"--2", false, 0.0, std::nullopt, "-3.25", "-3,25"},
        {u"+2", false, 2.0, std::nullopt, "-3.25", "-3,25"},
        {u"-", true, 0.0, 0.0f, "0.00", "0,00"},
        {u"-0", true, -0.0, -0.0f, "0.00", "0,00"},
        // A comma is a decimal point; a second separator ends the reading.
        {u"1,5", true, 1.5, 1.5f, "1.50", "1,50"},
        {u"1.2.3", true, 1.2, 1.2f, "1.20", "1,20"},
        {u"1,2.3", true, 1.2, 1.2f, "1.20", "1,20"},
        {u",", true, 0.0, 0.0f, "0.00", "0,00"},
        {u".", true, 0.0, 0.0f, "0.00", "0,00"},
        {u".5", true, 0.5, 0.5f, "0.50", "0,50"},
        {u"5.", true, 5.0, 5.0f, "5.00", "5,00"},
        {u"-,75", true, -0.75, -0.75f, "-0.75", "-0,75"},
        // Both bounds included, tested on the double as read.
        {u"100", true, 100.0, 100.0f, "100.00", "100,00"},
        {u"-100", true, -100.0, -100.0f, "-100.00", "-100,00"},
        {u"100.01", true, 100.01, std::nullopt, "-3.25", "-3,25"},
        {u"-100.01", true, -100.01, std::nullopt, "-3.25", "-3,25"},
        {u"100.00000001", true, 100.00000001, std::nullopt, "-3.25", "-3,25"},
        {u"100.0000000000000000001", true, 100.0, 100.0f, "100.00", "100,00"},
        {u"99.999999", true, 99.999999, 100.0f, "100.00", "100,00"},
        // Exponents: the sign and exactly two more characters pass.
        {u"1E+02", true, 100.0, 100.0f, "100.00", "100,00"},
        {u"2,5e-01", true, 0.25, 0.25f, "0.25", "0,25"},
        {u"1E+2", false, 100.0, std::nullopt, "-3.25", "-3,25"},
        {u"1E+03", true, 1000.0, std::nullopt, "-3.25", "-3,25"},
        {u"1e-05", true, 1e-5, 1e-5f, "0.00", "0,00"},
        {u"abcE+01", true, 0.0, 0.0f, "0.00", "0,00"},
        {u"E+01", true, 0.0, 0.0f, "0.00", "0,00"},
        {u"1 E+01", true, 1.0, 1.0f, "1.00", "1,00"},
        {u"5xE-1y", true, 5.0, 5.0f, "5.00", "5,00"},
        {u"1e400", false, Inf, std::nullopt, "-3.25", "-3,25"},
        {u"1e-400", false, 0.0, std::nullopt, "-3.25", "-3,25"},
        {nines300 + u"E+99", true, Inf, std::nullopt, "-3.25", "-3,25"},
        {u"-" + nines300 + u"E+99", true, -Inf, std::nullopt, "-3.25", "-3,25"},
        // Hundreds of digits.
        {one300, true, 1e299, std::nullopt, "-3.25", "-3,25"},
        {tiny, true, 1e-301, 0.0f, "0.00", "0,00"},
        {u"-" + tiny, true, -1e-301, -0.0f, "0.00", "0,00"},
        // Stored in full, shown rounded.
        {u"1.234", true, 1.234, 1.234f, "1.23", "1,23"},
        {u"2.675", true, 2.675, 2.675f, "2.67", "2,67"},
        {u"0.005", true, 0.005, 0.005f, "0.00", "0,00"},
        {u"0.125", true, 0.125, 0.125f, "0.13", "0,13"},
        {u"-0.625", true, -0.625, -0.625f, "-0.63", "-0,63"},
        // Only spaces are trimmed, and only around the number.
        {u"  -2.5  ", true, -2.5, -2.5f, "-2.50", "-2,50"},
        {u"2 5", false, 2.0, std::nullopt, "-3.25", "-3,25"},
        {u"- 2", false, 0.0, std::nullopt, "-3.25", "-3,25"},
        {u"\t5", false, 0.0, std::nullopt, "-3.25", "-3,25"},
        {u"5\u00A0", false, 5.0, std::nullopt, "-3.25", "-3,25"},
        // Nothing outside ASCII is a digit or a separator.
        {u"1,5č", false, 1.5, std::nullopt, "-3.25", "-3,25"},
        {u"\u0663", false, 0.0, std::nullopt, "-3.25", "-3,25"},
        {u"1\u0663", false, 1.0, std::nullopt, "-3.25", "-3,25"},
        {u"\uFF11", false, 0.0, std::nullopt, "-3.25", "-3,25"},
        {u"1\u066B5", false, 1.0, std::nullopt, "-3.25", "-3,25"},
        {u"\u2212"
         u"2",
         false, 0.0, std::nullopt, "-3.25", "-3,25"},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(Utf8(c.typed));
        EXPECT_EQ(bTestujCislo(c.typed), c.passes);
        const double read = Read(c.typed);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(std::signbit(read), std::signbit(c.read));

        const std::optional<float> stored = AcceptedCoefficient(c.typed);
        ASSERT_EQ(stored.has_value(), c.stored.has_value());
        if (stored) {
            EXPECT_EQ(*stored, *c.stored);
            EXPECT_EQ(std::signbit(*stored), std::signbit(*c.stored));
        }
        // The reason told for a dropped text: not a number by the window's rule, or a
        // number outside the bounds.
        using numbers::Refusal;
        const Refusal why = c.stored   ? Refusal::None
                            : c.passes ? Refusal::OutOfRange
                                       : Refusal::NotANumber;
        EXPECT_EQ(numbers::CoefficientRefusal(c.typed), why);
        const float shown = stored.value_or(OldValue);
        EXPECT_EQ(Format00(shown, "."), c.shownDot);
        EXPECT_EQ(Format00(shown, ","), c.shownComma);
    }
}

// The box shows a rounded value; leaving it again stores what it shows.
TEST(NumberCommit, LeavingAShownValueAgainStoresTheRoundedValue) {
    for (const std::string_view sep : {".", ","}) {
        SCOPED_TRACE(std::string(sep));
        const std::optional<float> first = AcceptedCoefficient(u"1.234");
        ASSERT_TRUE(first);
        const std::string shown = Format00(*first, sep);
        const std::optional<float> second =
            AcceptedCoefficient(std::u16string(shown.begin(), shown.end()));
        ASSERT_TRUE(second);
        EXPECT_EQ(*second, 1.23f);
        EXPECT_EQ(Format00(*second, sep), shown);
    }
}

TEST(NumberTest, CharacterRules) {
    struct Case {
        std::u16string_view text;
        bool passes;
    };
    const Case cases[] = {
        // Every code from 44 to 57 but 47: , - . 0..9; everything around them fails.
        {u"0123456789", true},
        {u",.,.", true},
        {u"+", false}, // 43
        {u"/", false}, // 47
        {u":", false}, // 58
        {u"1/2", false},
        {u"1:2", false},
        {u"-1-", false},
        {u" - ", true},
        {u"-", true},
        // The exponent rule looks at the 4th and 3rd units from the end only.
        {u"E+01", true},
        {u"e-xy", true},
        {u"E+0", false},
        {u"xE+01", true},
        {u"1E+012", false},
        {u"1E-0", false},
        {u"1e*01", false},
        {u"1F+01", false},
        {u"  1E+01  ", true},
        {u"1E+01 x", false},
        {u"-1E-01", true},
        {u"1E+-1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        EXPECT_EQ(bTestujCislo(c.text), c.passes);
    }
}

TEST(NumberRead, LeadingNumber) {
    struct Case {
        std::u16string text;
        double value;
    };
    const std::vector<Case> cases = {
        {u"", 0.0},
        {u"  ", 0.0},
        {u"+", 0.0},
        {u"-.", 0.0},
        {u"abc", 0.0},
        {u"x1", 0.0},
        {u"12abc", 12.0},
        {u"+2", 2.0},
        {u"-.5", -0.5},
        {u"1,2,3", 1.2},
        {u"1,5e1", 15.0},
        {u"2.5E-1", 0.25},
        {u"7e+2", 700.0},
        // An exponent marker without digits is not part of the number.
        {u"1E", 1.0},
        {u"1e+", 1.0},
        {u"1E-x5", 1.0},
        {u"1e5x", 1e5},
        {u"1e2.5", 100.0},
        {u"1E 5", 1.0},
        {u"1ee5", 1.0},
        {u"e5", 0.0},
        {u".e5", 0.0},
        {u"5.e1", 50.0},
        {u"1d5", 1.0},
        // Range: beyond the double range to infinity, below it to zero.
        {u"1e400", Inf},
        {u"-1e400", -Inf},
        {u"1e-400", 0.0},
        {u"-1e-400", -0.0},
        {u"1e99999999999999999999999999", Inf},
        {u"1e-99999999999999999999999999", 0.0},
        {u"0e99999999999999999999999999", 0.0},
        {u"0.0001e99999999999999999999999999", Inf},
        {u"1e0000000000000000000000000000005", 1e5},
        {u"1.7976931348623158e308", DBL_MAX},
        {u"1.7976931348623159e308", Inf},
        {u"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
        {u"2.4703282292062327e-324", 0.0},
        {u"-2.4703282292062327e-324", -0.0},
        // Many digits, each of which counts for the rounding.
        {Repeat(u'9', 300), 1e300},
        {Repeat(u'9', 400), Inf},
        {u"0," + Repeat(u'0', 400) + u"1e402", 10.0},
        {u"1" + Repeat(u'0', 400) + u"e-400", 1.0},
        {u"-" + Repeat(u'0', 500) + u"3", -3.0},
        {u"9007199254740993", 9007199254740992.0},
        {u"9007199254740993." + Repeat(u'0', 300) + u"1", 9007199254740994.0},
        {u"9007199254740993" + Repeat(u'0', 300) + u"1e-301", 9007199254740994.0},
        // Nothing outside ASCII.
        {u"\u0663", 0.0},
        {u"4\u0663", 4.0},
        {u"\uFF15", 0.0},
        {u"\u2212"
         u"5",
         0.0},
        {u"\xD83D", 0.0},
        {u"3\xD83D\xDE00", 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        const double v = Read(c.text);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(std::signbit(v), std::signbit(c.value));
    }
}

TEST(NumberFormat00, RoundsTheExactValueHalfAwayFromZero) {
    struct Case {
        double value;
        std::string_view dot;
        std::string_view comma;
    };
    const Case cases[] = {
        {0.0, "0.00", "0,00"},
        {1.0, "1.00", "1,00"},
        {-7.0, "-7.00", "-7,00"},
        {0.5, "0.50", "0,50"},
        {12.3456789, "12.35", "12,35"},
        // Exact ties (odd multiples of 1/8) go away from zero.
        {0.125, "0.13", "0,13"},
        {-0.125, "-0.13", "-0,13"},
        {0.375, "0.38", "0,38"},
        {0.625, "0.63", "0,63"},
        {-0.875, "-0.88", "-0,88"},
        {99.625, "99.63", "99,63"},
        {562949953421312.125, "562949953421312.13", "562949953421312,13"},
        {-562949953421311.875, "-562949953421311.88", "-562949953421311,88"},
        // Singles whose exact value lies just below the decimal tie.
        {2.675f, "2.67", "2,67"},
        {1.005f, "1.00", "1,00"},
        {0.005f, "0.00", "0,00"},
        {-0.005f, "0.00", "0,00"},
        {0.015f, "0.01", "0,01"},
        // Doubles just above it.
        {2.675 + 1e-15, "2.68", "2,68"},
        {-0.005, "-0.01", "-0,01"},
        // Carries into the integer part and a new digit.
        {9.999, "10.00", "10,00"},
        {-99.996, "-100.00", "-100,00"},
        {0.996, "1.00", "1,00"},
        // Nothing rounds to a negative zero.
        {-0.0, "0.00", "0,00"},
        {-0.004, "0.00", "0,00"},
        {-0.0049999, "0.00", "0,00"},
        {-std::numeric_limits<double>::denorm_min(), "0.00", "0,00"},
        // Every integer digit of huge values.
        {1e38f, "99999996802856924650656260769173209088.00",
         "99999996802856924650656260769173209088,00"},
        {-FLT_MAX, "-340282346638528859811704183484516925440.00",
         "-340282346638528859811704183484516925440,00"},
        {16777217.0, "16777217.00", "16777217,00"},
        // Never shown by the window, but never a crash either.
        {Inf, "inf", "inf"},
        {-Inf, "-inf", "-inf"},
        {std::nan(""), "nan", "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Format00(c.value, "."), c.dot);
        EXPECT_EQ(Format00(c.value, ","), c.comma);
    }
}

TEST(NumberFormat00, LargestDoubleAndOtherSeparators) {
    const std::string max = Format00(DBL_MAX, ".");
    EXPECT_EQ(max.size(), 309u + 3u);
    EXPECT_EQ(max.substr(0, 20), "17976931348623157081");
    EXPECT_EQ(max.substr(309), ".00");
    EXPECT_EQ(Format00(-DBL_MAX, ",").substr(0, 3), "-17");

    // The separator is copied as given, whatever its length.
    EXPECT_EQ(Format00(-1.5, "\xD9\xAB"), "-1\xD9\xAB"
                                          "50");
    EXPECT_EQ(Format00(0.125, ""), "013");
}

TEST(NumberFormatGeneral, SevenSignificantDigitsPlainOrExponent) {
    struct Case {
        float value;
        std::string_view dot;
        std::string_view comma;
    };
    const Case cases[] = {
        {3.0f, "3", "3"},
        {-0.25f, "-0.25", "-0,25"},
        {12.3456789f, "12.34568", "12,34568"},
        {12345678.0f, "1.234568E+07", "1,234568E+07"},
        {0.0f, "0", "0"},
        {-0.0f, "0", "0"},
        {0.1f, "0.1", "0,1"},
        {100.0f, "100", "100"},
        {1200000.0f, "1200000", "1200000"},
        {-22.0f, "-22", "-22"},
        {1.0000001f, "1", "1"}, // 1.00000012: the eighth digit is dropped
        {0.99999994f, "0.9999999", "0,9999999"},
        // Upper boundary: seven integer digits still plain.
        {9999999.0f, "9999999", "9999999"},
        {-1234567.0f, "-1234567", "-1234567"},
        {10000000.0f, "1E+07", "1E+07"},
        {-15000000.0f, "-1.5E+07", "-1,5E+07"},
        {123456789.0f, "1.234568E+08", "1,234568E+08"},
        {1e10f, "1E+10", "1E+10"},
        {FLT_MAX, "3.402823E+38", "3,402823E+38"},
        // Lower boundary: exponent -4 still plain, -5 in exponent form.
        {0.00012345f, "0.00012345", "0,00012345"},
        {0.0001f, "0.0001", "0,0001"}, // 9.99999975e-5 rounds up into the plain range
        {9.99999902e-5f, "9.999999E-05", "9,999999E-05"},
        {0.00001f, "1E-05", "1E-05"},
        {-0.000012345f, "-1.2345E-05", "-1,2345E-05"},
        {1.5e-7f, "1.5E-07", "1,5E-07"},
        {1e-10f, "1E-10", "1E-10"},
        {FLT_MIN, "1.175494E-38", "1,175494E-38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45", "1,401298E-45"},
        // Exact ties at the seventh digit go away from zero.
        {12345665.0f, "1.234567E+07", "1,234567E+07"},
        {1234566.5f, "1234567", "1234567"},
        {-1234566.5f, "-1234567", "-1234567"},
        {0.5f, "0.5", "0,5"},
        // Never produced by the graphs, but never a crash either.
        {std::numeric_limits<float>::infinity(), "inf", "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf", "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan", "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatGeneral(c.value, "."), c.dot);
        EXPECT_EQ(FormatGeneral(c.value, ","), c.comma);
    }
}

// The expected texts with a comma; the dot gives the same with '.' in its place.
std::string WithDot(std::string_view comma) {
    std::string out(comma);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

TEST(NumberFitting, TheUsualTextWhileItFitsOtherwiseTheShortForm) {
    struct Case {
        double value;
        int maxChars;
        std::string_view comma;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {3.14159, 7, "3,14"},
        {-123.456, 7, "-123,46"},
        {485165195.40979, 12, "485165195,41"},
        // One character too many: the short form, never the digits' start.
        {485165195.40979, 11, "4,85\u00B710\u2078"},
        {485165195.40979, 8, "4,85\u00B710\u2078"},
        {-6.0446e20, 10, "-6,04\u00B710\u00B2\u2070"},
        {1e300, 10, "1,00\u00B710\u00B3\u2070\u2070"},
        {DBL_MAX, 10, "1,80\u00B710\u00B3\u2070\u2078"},
        {-FLT_MAX, 10, "-3,40\u00B710\u00B3\u2078"},
        // Fewer digits where three do not fit, the narrowest where nothing does.
        {485165195.40979, 7, "4,9\u00B710\u2078"},
        {485165195.40979, 5, "5\u00B710\u2078"},
        {-6.0446e20, 9, "-6,0\u00B710\u00B2\u2070"},
        {-6.0446e20, 2, "-6\u00B710\u00B2\u2070"},
        {-123.456, 6, "-1\u00B710\u00B2"},
        // A small value keeps its usual text where the short form is no narrower.
        {-1.5, 3, "-1,50"},
        {0.5, 2, "0,50"},
        // Rounded to zero is a rounding, not a cut.
        {1e-7, 7, "0,00"},
        {-1e-7, 3, "0,00"},
        // The exact value rounded half away from zero, carries into the exponent.
        {1235000000.0, 8, "1,24\u00B710\u2079"},
        {1245000000.0, 8, "1,25\u00B710\u2079"},
        {-1245000000.0, 9, "-1,25\u00B710\u2079"},
        {1244999999.0, 8, "1,24\u00B710\u2079"},
        {1234960000.0, 8, "1,23\u00B710\u2079"}, // not twice rounded, by way of 1,235
        {1250000000.0, 7, "1,3\u00B710\u2079"},
        {2500000000.0, 5, "3\u00B710\u2079"},
        {99950000.0, 8, "1,00\u00B710\u2078"},
        {99949999.0, 8, "9,99\u00B710\u2077"},
        {96000000.0, 5, "1\u00B710\u2078"},
        {5.0, -1, "5,00"},
        {Inf, 2, "inf"},
        {-Inf, 0, "-inf"},
        {NaN, 0, "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.maxChars);
        EXPECT_EQ(numbers::FormatFitting(c.value, ",", c.maxChars), c.comma);
        EXPECT_EQ(numbers::FormatFitting(c.value, ".", c.maxChars), WithDot(c.comma));
    }
}

// A place measured in its own unit: here a digit is 2 wide and everything else 1.
TEST(NumberFitting, APlaceMeasuresTheTextsItsOwnWay) {
    const numbers::TextWidth width = [](std::string_view text) {
        double w = 0.0;
        for (const char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) w += c >= '0' && c <= '9' ? 2 : 1;
        return w;
    };
    EXPECT_EQ(numbers::FormatFitting(-123.456, ",", width, 12.0), "-123,46");
    EXPECT_EQ(numbers::FormatFitting(-123.456, ",", width, 11.9), "-1\u00B710\u00B2");
    EXPECT_EQ(numbers::FormatFitting(485165195.0, ",", width, 14.0), "4,85\u00B710\u2078");
    EXPECT_EQ(numbers::FormatFitting(485165195.0, ",", width, 12.9), "4,9\u00B710\u2078");
    EXPECT_EQ(numbers::FormatGeneralFitting(-0.000012345f, ",", width, 15.0),
              "-1,23\u00B710\u207B\u2075");
    EXPECT_EQ(numbers::FormatFitting(1e-7, ",", width, 0.0), "0,00");
}

TEST(NumberFitting, TheReadOutKeepsItsGeneralFormWhileItFits) {
    struct Case {
        float value;
        int maxChars;
        std::string_view comma;
    };
    const Case cases[] = {
        {12345678.0f, 12, "1,234568E+07"},
        {12345678.0f, 11, "1,23\u00B710\u2077"},
        {-0.000012345f, 11, "-1,2345E-05"},
        {-0.000012345f, 10, "-1,23\u00B710\u207B\u2075"},
        {0.0001234567f, 10, "1,23\u00B710\u207B\u2074"},
        {FLT_MAX, 9, "3,40\u00B710\u00B3\u2078"},
        {std::numeric_limits<float>::denorm_min(), 9, "1,4\u00B710\u207B\u2074\u2075"},
        {-12345678.0f, 8, "-1,2\u00B710\u2077"},
        // No narrower in the short form.
        {0.00001f, 4, "1E-05"},
        {3.0f, 0, "3"},
        {0.0f, 0, "0"},
        {std::numeric_limits<float>::quiet_NaN(), 0, "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.maxChars);
        EXPECT_EQ(numbers::FormatGeneralFitting(c.value, ",", c.maxChars), c.comma);
        EXPECT_EQ(numbers::FormatGeneralFitting(c.value, ".", c.maxChars), WithDot(c.comma));
    }
}

TEST(NumberFitting, ShortFormOfAnyValue) {
    struct Case {
        double value;
        int significant;
        std::string_view text;
    };
    const Case cases[] = {
        {0.0, 3, "0,00\u00B710\u2070"},
        {-0.0, 3, "0,00\u00B710\u2070"},
        {0.0, 1, "0\u00B710\u2070"},
        {1.0, 3, "1,00\u00B710\u2070"},
        {-0.5, 3, "-5,00\u00B710\u207B\u00B9"},
        {12.345, 3, "1,23\u00B710\u00B9"},
        {12.345, 2, "1,2\u00B710\u00B9"},
        {12.345, 1, "1\u00B710\u00B9"},
        {0.0099951, 3, "1,00\u00B710\u207B\u00B2"},
        {123456.0, 3, "1,23\u00B710\u2075"},
        {-std::numeric_limits<double>::denorm_min(), 3, "-4,94\u00B710\u207B\u00B3\u00B2\u2074"},
        // Outside 1..3 as the nearest.
        {12.345, 0, "1\u00B710\u00B9"},
        {12.345, 9, "1,23\u00B710\u00B9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.significant);
        EXPECT_EQ(numbers::FormatShort(c.value, ",", c.significant), c.text);
    }
    // The separator is copied as given.
    EXPECT_EQ(numbers::FormatShort(-1500.0, "\xD9\xAB"), "-1\xD9\xAB"
                                                         "50\u00B710\u00B3");
}

TEST(NumberFitting, CharactersCounted) {
    EXPECT_EQ(numbers::CharCount(""), 0u);
    EXPECT_EQ(numbers::CharCount("-1,23"), 5u);
    EXPECT_EQ(numbers::CharCount("4,85\u00B710\u2078"), 8u);
    EXPECT_EQ(numbers::CharCount("1\xD9\xAB"
                                 "50"),
              4u);
}

} // namespace
