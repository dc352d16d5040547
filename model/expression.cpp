// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/expression.h"

#include "model/translatable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <numbers>
#include <span>
#include <system_error>
#include <utility>

namespace model {

namespace {

// ---------------------------------------------------------------------------------------
// Messages: '%' stands for the bad part; the place is added after the text.

struct MessageRow {
    ExpressionFault fault;
    const char* text;
    bool place;
};

constexpr MessageRow Messages[] = {
    {ExpressionFault::Empty, TRANSLATABLE("Expression", "Výraz je prázdný"), false},
    {ExpressionFault::TooLong, TRANSLATABLE("Expression", "Výraz je delší než % znaků"), false},
    {ExpressionFault::TooDeep,
     TRANSLATABLE("Expression", "Závorky jsou vnořené hlouběji než do % úrovní"), true},
    {ExpressionFault::UnknownCharacter, TRANSLATABLE("Expression", "Neznámý znak „%“"), true},
    {ExpressionFault::UnknownName, TRANSLATABLE("Expression", "Neznámý název „%“, proměnná je t"),
     true},
    {ExpressionFault::UnknownFunction, TRANSLATABLE("Expression", "Neznámá funkce „%“"), true},
    {ExpressionFault::NoArgument,
     TRANSLATABLE("Expression", "Za funkcí „%“ chybí argument v závorkách"), true},
    {ExpressionFault::ExpectedOperand, TRANSLATABLE("Expression", "Očekávám číslo nebo t"), true},
    {ExpressionFault::ExpectedOperator, TRANSLATABLE("Expression", "Očekávám operátor"), true},
    {ExpressionFault::MissingRightParen, TRANSLATABLE("Expression", "Chybí pravá závorka"), true},
    {ExpressionFault::ExtraRightParen, TRANSLATABLE("Expression", "Přebývá pravá závorka"), true},
    {ExpressionFault::BadNumber, TRANSLATABLE("Expression", "Chybné číslo „%“"), true},
    {ExpressionFault::NumberTooLarge, TRANSLATABLE("Expression", "Číslo „%“ je příliš velké"),
     true},
    {ExpressionFault::AmbiguousExponent,
     TRANSLATABLE("Expression",
                  "Nejednoznačný zápis „%“: e je konstanta, mocninu deseti pište 10^"),
     true},
    {ExpressionFault::AmbiguousProduct,
     TRANSLATABLE("Expression", "Nejednoznačný zápis „%“, doplňte * nebo závorky"), true},
    {ExpressionFault::NoValue, TRANSLATABLE("Expression", "Výraz „%“ nemá hodnotu"), true},
};

// A long bad part is cut, at a character boundary, so that the message stays readable.
constexpr std::size_t PartBytesShown = 40;

std::string Shortened(std::string_view part) {
    if (part.size() <= PartBytesShown) return std::string(part);
    std::size_t cut = PartBytesShown;
    while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(part.substr(0, cut)) + "…";
}

constexpr const char* PlacePattern = TRANSLATABLE("Expression", " (znak %)");

const MessageRow& RowOf(ExpressionFault fault) {
    return *std::find_if(std::begin(Messages), std::end(Messages),
                         [fault](const MessageRow& r) { return r.fault == fault; });
}

std::string Filled(std::string pattern, std::string_view part) {
    if (const std::size_t mark = pattern.find('%'); mark != std::string::npos)
        pattern.replace(mark, 1, part);
    return pattern;
}

// ---------------------------------------------------------------------------------------
// Characters

struct Utf8 {
    char32_t code; // meaningful when valid
    int length;    // bytes; 1 for a byte that starts no valid sequence
    bool valid;
};

bool Continuation(std::string_view s, std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
    if (i >= s.size()) return false;
    const unsigned b = static_cast<unsigned char>(s[i]);
    return b >= lo && b <= hi;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
Utf8 Decode(std::string_view s, std::size_t i) {
    const unsigned b = static_cast<unsigned char>(s[i]);
    const auto low = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F);
    };
    if (b < 0x80) return {b, 1, true};
    if (b >= 0xC2 && b <= 0xDF && Continuation(s, i + 1))
        return {static_cast<char32_t>(((b & 0x1F) << 6) | low(1)), 2, true};
    if (b >= 0xE0 && b <= 0xEF) {
        const unsigned lo = b == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b == 0xED ? 0x9F : 0xBF;
        if (Continuation(s, i + 1, lo, hi) && Continuation(s, i + 2))
            return {static_cast<char32_t>(((b & 0x0F) << 12) | (low(1) << 6) | low(2)), 3, true};
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b == 0xF4 ? 0x8F : 0xBF;
        if (Continuation(s, i + 1, lo, hi) && Continuation(s, i + 2) && Continuation(s, i + 3))
            return {
                static_cast<char32_t>(((b & 0x07) << 18) | (low(1) << 12) | (low(2) << 6) | low(3)),
                4, true};
    }
    return {0, 1, false};
}

// Spaces, tabs and line breaks, and the no-break spaces a pasted text may bring.
bool IsSpace(const Utf8& c) {
    if (!c.valid) return false;
    switch (c.code) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case U'\u00A0':
    case U'\u202F':
        return true;
    default:
        return false;
    }
}

// A character as a message shows it: itself when it can be seen, otherwise its code.
std::string Shown(std::string_view text, std::size_t at, const Utf8& c) {
    char buf[16];
    if (!c.valid) {
        std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned char>(text[at]));
        return buf;
    }
    const bool control = c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0);
    if (!control) return std::string(text.substr(at, static_cast<std::size_t>(c.length)));
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c.code));
    return buf;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += static_cast<std::size_t>(Decode(text, i).length))
        ++count;
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// ---------------------------------------------------------------------------------------
// Names

struct FunctionName {
    const char* name;
    ExprOp op;
};

constexpr FunctionName Functions[] = {
    {"sin", ExprOp::Sin},   {"cos", ExprOp::Cos},   {"tan", ExprOp::Tan},   {"asin", ExprOp::Asin},
    {"acos", ExprOp::Acos}, {"atan", ExprOp::Atan}, {"sinh", ExprOp::Sinh}, {"cosh", ExprOp::Cosh},
    {"tanh", ExprOp::Tanh}, {"exp", ExprOp::Exp},   {"ln", ExprOp::Ln},     {"log", ExprOp::Log},
    {"sqrt", ExprOp::Sqrt}, {"cbrt", ExprOp::Cbrt}, {"abs", ExprOp::Abs},
};

const FunctionName* FindFunction(std::string_view name) {
    for (const FunctionName& f : Functions)
        if (name == f.name) return &f;
    return nullptr;
}

// "sinx", "expt": a function name with its argument run into it.
bool StartsWithFunction(std::string_view name) {
    return std::any_of(std::begin(Functions), std::end(Functions),
                       [name](const FunctionName& f) { return name.starts_with(f.name); });
}

// ---------------------------------------------------------------------------------------
// Evaluation: the operations on jets. Order 0 computes values only (folding), 1 the first
// derivative too, 2 both. A domain check that only a derivative needs is made only
// when that derivative is computed, so that sqrt(0) or asin(1) still fold to a value.

// Without short cuts, so that a loop over lanes has no branch in it.
template <int Order> bool Finite(const Jet& j) {
    bool ok = std::isfinite(j.value);
    if constexpr (Order >= 1) ok = ok & std::isfinite(j.d1);
    if constexpr (Order >= 2) ok = ok & std::isfinite(j.d2);
    return ok;
}

// f(u) from f, f′ and f″ at u's value.
template <int Order> void Chain(Jet& u, double f, double fp, double fpp) {
    if constexpr (Order >= 2) u.d2 = fpp * u.d1 * u.d1 + fp * u.d2;
    if constexpr (Order >= 1) u.d1 = fp * u.d1;
    u.value = f;
}

// x^e, the powers 0, 1 and 2 exact or rounded once, as the template's t² is (the compiler
// turns pow(t, 2) into a product).
double PowerOf(double x, double e) {
    if (e == 0.0) return 1.0;
    if (e == 1.0) return x;
    if (e == 2.0) return x * x;
    return std::pow(x, e);
}

template <int Order> bool PowConst(Jet& u, double n) {
    if (n == 0.0) {
        u = Jet{1.0, 0.0, 0.0};
        return true;
    }
    if (n == 1.0) return true;
    if (u.value == 0.0) { // 0 to a power below zero is a pole, in a derivative too
        if (n < 0.0) return false;
        if (Order >= 1 && n < 1.0) return false;
        if (Order >= 2 && n < 2.0) return false;
    }
    const double p = PowerOf(u.value, n);
    if constexpr (Order >= 1) {
        const double p1 = PowerOf(u.value, n - 1.0);
        if constexpr (Order >= 2)
            u.d2 = n * (n - 1.0) * PowerOf(u.value, n - 2.0) * u.d1 * u.d1 + n * p1 * u.d2;
        u.d1 = n * p1 * u.d1;
    }
    u.value = p;
    return true;
}

// x^(p/q) with q odd, real for x < 0 too: sign(x)^p·|x|^(p/q). Its derivatives are such
// powers again, the numerator's parity flipping with each (q is odd), so an odd numerator
// gives an odd function with an even slope and the reverse.
template <int Order, bool OddNumerator> bool RealRoot(Jet& u, double n) {
    const double x = u.value;
    if (x == 0.0) {
        if (n < 0.0) return false;
        if (Order >= 1 && n < 1.0) return false;
        if (Order >= 2 && n < 2.0) return false;
    }
    const double a = std::fabs(x);
    const double s = x < 0.0 ? -1.0 : 1.0;
    const double p = std::pow(a, n);
    if constexpr (Order >= 1) {
        const double p1 = std::pow(a, n - 1.0);
        const double c1 = OddNumerator ? n * p1 : s * (n * p1);
        if constexpr (Order >= 2) {
            const double p2 = std::pow(a, n - 2.0);
            const double c2 = OddNumerator ? s * (n * (n - 1.0) * p2) : n * (n - 1.0) * p2;
            u.d2 = c2 * u.d1 * u.d1 + c1 * u.d2;
        }
        u.d1 = c1 * u.d1;
    }
    u.value = OddNumerator ? s * p : p;
    return true;
}

// u^w = exp(w·ln u), defined for u > 0 only.
template <int Order> bool Pow(Jet& u, const Jet& w) {
    if (!(u.value > 0.0)) return false;
    const double p = std::pow(u.value, w.value);
    if constexpr (Order >= 1) {
        const double ln = std::log(u.value);
        const double r = u.d1 / u.value;
        const double g1 = w.d1 * ln + w.value * r;
        if constexpr (Order >= 2) {
            const double g2 = (w.d2 * ln + 2.0 * w.d1 * r) + w.value * (u.d2 / u.value - r * r);
            u.d2 = p * (g2 + g1 * g1);
        }
        u.d1 = p * g1;
    }
    u.value = p;
    return true;
}

template <int Order> bool Div(Jet& a, const Jet& b) {
    if (b.value == 0.0) return false;
    const double q = a.value / b.value;
    if constexpr (Order >= 1) {
        const double q1 = (a.d1 - q * b.d1) / b.value;
        if constexpr (Order >= 2) a.d2 = (a.d2 - 2.0 * q1 * b.d1 - q * b.d2) / b.value;
        a.d1 = q1;
    }
    a.value = q;
    return true;
}

template <int Order> void Mul(Jet& a, const Jet& b) {
    if constexpr (Order >= 2) a.d2 = (a.d2 * b.value + 2.0 * a.d1 * b.d1) + a.value * b.d2;
    if constexpr (Order >= 1) a.d1 = a.d1 * b.value + a.value * b.d1;
    a.value = a.value * b.value;
}

// |u|: at u = 0 with u′ = 0 it is u″·t²/2 turned up, so its second derivative is |u″|.
template <int Order> bool Abs(Jet& u) {
    if (u.value < 0.0) {
        u = Jet{-u.value, -u.d1, -u.d2};
    } else if (u.value == 0.0) {
        if (Order >= 1 && u.d1 != 0.0) return false;
        u.value = 0.0;
        u.d2 = std::fabs(u.d2);
    }
    return true;
}

template <int Order> bool Logarithm(Jet& u, bool decimal) {
    const double x = u.value;
    if (!(x > 0.0)) return false;
    const double fp = decimal ? 1.0 / (x * std::numbers::ln10) : 1.0 / x;
    Chain<Order>(u, decimal ? std::log10(x) : std::log(x), fp, -fp / x);
    return true;
}

template <int Order> bool Sqrt(Jet& u) {
    const double x = u.value;
    if (x < 0.0) return false;
    const double s = std::sqrt(x);
    if constexpr (Order == 0) {
        u.value = s;
    } else {
        if (!(x > 0.0)) return false;
        const double fp = 0.5 / s;
        Chain<Order>(u, s, fp, -fp / (2.0 * x));
    }
    return true;
}

// The real cube root; like sqrt's, its slope at 0 is infinite.
template <int Order> bool Cbrt(Jet& u) {
    const double x = u.value;
    const double c = std::cbrt(x);
    if constexpr (Order == 0) {
        u.value = c;
    } else {
        if (x == 0.0) return false;
        const double fp = 1.0 / (3.0 * c * c);
        Chain<Order>(u, c, fp, -2.0 * fp / (3.0 * x));
    }
    return true;
}

template <int Order> bool InverseSine(Jet& u, bool cosine) {
    const double x = u.value;
    if constexpr (Order == 0) {
        u.value = cosine ? std::acos(x) : std::asin(x);
    } else {
        const double r = 1.0 - x * x;
        if (!(r > 0.0)) return false;
        const double fp = 1.0 / std::sqrt(r);
        const double fpp = x * fp / r;
        if (cosine)
            Chain<Order>(u, std::acos(x), -fp, -fpp);
        else
            Chain<Order>(u, std::asin(x), fp, fpp);
    }
    return true;
}

// One operation on one jet u; w is the right operand of a binary one, value the node's.
template <int Order, ExprOp Op> bool Apply(Jet& u, const Jet& w, double value) {
    const double x = u.value;
    if constexpr (Op == ExprOp::Neg) {
        u = Jet{-u.value, -u.d1, -u.d2};
    } else if constexpr (Op == ExprOp::Add) {
        u = Jet{u.value + w.value, u.d1 + w.d1, u.d2 + w.d2};
    } else if constexpr (Op == ExprOp::Sub) {
        u = Jet{u.value - w.value, u.d1 - w.d1, u.d2 - w.d2};
    } else if constexpr (Op == ExprOp::Mul) {
        Mul<Order>(u, w);
    } else if constexpr (Op == ExprOp::Div) {
        return Div<Order>(u, w);
    } else if constexpr (Op == ExprOp::Pow) {
        return Pow<Order>(u, w);
    } else if constexpr (Op == ExprOp::PowConst) {
        return PowConst<Order>(u, value);
    } else if constexpr (Op == ExprOp::PowOdd || Op == ExprOp::PowEven) {
        return RealRoot<Order, Op == ExprOp::PowOdd>(u, value);
    } else if constexpr (Op == ExprOp::Sin) {
        const double s = std::sin(x);
        if constexpr (Order == 0)
            u.value = s;
        else
            Chain<Order>(u, s, std::cos(x), -s);
    } else if constexpr (Op == ExprOp::Cos) {
        const double c = std::cos(x);
        if constexpr (Order == 0)
            u.value = c;
        else
            Chain<Order>(u, c, -std::sin(x), -c);
    } else if constexpr (Op == ExprOp::Tan) {
        const double t = std::tan(x);
        const double fp = 1.0 + t * t;
        Chain<Order>(u, t, fp, 2.0 * t * fp);
    } else if constexpr (Op == ExprOp::Asin || Op == ExprOp::Acos) {
        return InverseSine<Order>(u, Op == ExprOp::Acos);
    } else if constexpr (Op == ExprOp::Atan) {
        const double fp = 1.0 / (1.0 + x * x);
        Chain<Order>(u, std::atan(x), fp, -2.0 * x * fp * fp);
    } else if constexpr (Op == ExprOp::Sinh || Op == ExprOp::Cosh) {
        const double sh = std::sinh(x);
        const double ch = std::cosh(x);
        if constexpr (Op == ExprOp::Sinh)
            Chain<Order>(u, sh, ch, sh);
        else
            Chain<Order>(u, ch, sh, ch);
    } else if constexpr (Op == ExprOp::Tanh) {
        const double t = std::tanh(x);
        const double fp = 1.0 - t * t;
        Chain<Order>(u, t, fp, -2.0 * t * fp);
    } else if constexpr (Op == ExprOp::Exp) {
        const double e = std::exp(x);
        Chain<Order>(u, e, e, e);
    } else if constexpr (Op == ExprOp::Ln || Op == ExprOp::Log) {
        return Logarithm<Order>(u, Op == ExprOp::Log);
    } else if constexpr (Op == ExprOp::Sqrt) {
        return Sqrt<Order>(u);
    } else if constexpr (Op == ExprOp::Cbrt) {
        return Cbrt<Order>(u);
    } else if constexpr (Op == ExprOp::Abs) {
        return Abs<Order>(u);
    }
    return true;
}

// The three rows of one stack slot: values, first and second derivatives, one lane a time.
struct Rows {
    double* v;
    double* d1;
    double* d2;
    Jet At(std::size_t k) const { return Jet{v[k], d1[k], d2[k]}; }
    void Set(std::size_t k, const Jet& j) const {
        v[k] = j.value;
        d1[k] = j.d1;
        d2[k] = j.d2;
    }
};

constexpr bool IsBinary(ExprOp op) {
    switch (op) {
    case ExprOp::Add:
    case ExprOp::Sub:
    case ExprOp::Mul:
    case ExprOp::Div:
    case ExprOp::Pow:
        return true;
    default:
        return false;
    }
}

// One node over the lanes of a block, w the right operand's rows of a binary one; a lane
// whose result does not exist or is not finite is marked bad for good, and the arithmetic
// that would fault is never carried out in it.
template <int Order, ExprOp Op>
void OnLanes(Rows u, [[maybe_unused]] Rows w, double value, std::size_t n, bool* bad) {
    for (std::size_t k = 0; k < n; ++k) {
        Jet j = u.At(k);
        bool ok = true;
        if constexpr (IsBinary(Op))
            ok = Apply<Order, Op>(j, w.At(k), value);
        else
            ok = Apply<Order, Op>(j, j, value);
        bad[k] = bad[k] | !(ok & Finite<Order>(j));
        u.Set(k, j);
    }
}

// OnLanes of every operation, by its number; Abs is the last.
constexpr std::size_t OpCount = static_cast<std::size_t>(ExprOp::Abs) + 1;
using LaneOp = void (*)(Rows, Rows, double, std::size_t, bool*);
template <int Order, std::size_t... I>
constexpr std::array<LaneOp, OpCount> LaneOpsOf(std::index_sequence<I...>) {
    return {&OnLanes<Order, static_cast<ExprOp>(I)>...};
}
template <int Order>
constexpr std::array<LaneOp, OpCount>
    LaneOps = LaneOpsOf<Order>(std::make_index_sequence<OpCount>{});

// Whether node i of the pool is one at which the expression may jump between two times: a
// quotient by something with t, tan, a power below zero.
bool IsPole(std::span<const ExprNode> nodes, std::size_t i) {
    const ExprNode& node = nodes[i];
    switch (node.op) {
    case ExprOp::Div:
        return nodes[i - 1].op != ExprOp::Const; // the divisor, when it is one node
    case ExprOp::Tan:
        return true;
    case ExprOp::PowConst:
    case ExprOp::PowOdd:
    case ExprOp::PowEven:
        return node.value < 0.0;
    default:
        return false;
    }
}

std::int8_t SignOf(double x) {
    return static_cast<std::int8_t>((x > 0.0) - (x < 0.0));
}

// The signs a pole is told by, from its operands before it is applied: what is zero at the
// pole (the divisor, the cosine under tan, the base of the power) and what may cancel it
// there (a quotient's numerator, whose sign changing too makes sin(t)/t whole).
void RecordGuard(const ExprNode& node, Rows u, Rows w, std::size_t n, std::int8_t* pole,
                 std::int8_t* cancel) {
    switch (node.op) {
    case ExprOp::Div:
        for (std::size_t k = 0; k < n; ++k) {
            pole[k] = SignOf(w.v[k]);
            cancel[k] = SignOf(u.v[k]);
        }
        return;
    case ExprOp::Tan:
        for (std::size_t k = 0; k < n; ++k)
            pole[k] = SignOf(std::cos(u.v[k]));
        break;
    default:
        for (std::size_t k = 0; k < n; ++k)
            pole[k] = SignOf(u.v[k]);
    }
    std::fill_n(cancel, n, std::int8_t{0});
}

// Where the guards go: per pole node two rows (pole, cancel) of `stride` signs, each row's
// lanes from `first` on.
struct GuardRows {
    std::int8_t* rows;
    std::size_t stride;
    std::size_t first;
};

// Evaluates the pool at n times at once. The stack holds three rows of `stride` lanes a slot;
// the result is in the first slot. With Guarded, the signs of every pole node go to guards.
template <int Order, bool Guarded = false>
void RunNodes(std::span<const ExprNode> nodes, const double* t, std::size_t n, std::size_t stride,
              double* stack, bool* bad, [[maybe_unused]] GuardRows guards = {}) {
    std::fill_n(bad, n, false);
    const auto slot = [&](std::size_t s) {
        double* p = stack + 3 * s * stride;
        return Rows{p, p + stride, p + 2 * stride};
    };
    std::size_t top = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ExprNode& node = nodes[i];
        if (node.op == ExprOp::Const || node.op == ExprOp::Time) {
            const Rows r = slot(top++);
            if (node.op == ExprOp::Time) {
                for (std::size_t k = 0; k < n; ++k)
                    bad[k] = bad[k] | !std::isfinite(t[k]);
                std::copy_n(t, n, r.v);
            } else {
                std::fill_n(r.v, n, node.value);
            }
            std::fill_n(r.d1, n, node.op == ExprOp::Time ? 1.0 : 0.0);
            std::fill_n(r.d2, n, 0.0);
            continue;
        }
        const bool binary = IsBinary(node.op);
        if (binary) --top;
        const Rows u = slot(top - 1);
        const Rows w = slot(binary ? top : top - 1);
        if constexpr (Guarded) {
            if (IsPole(nodes, i)) {
                std::int8_t* pole = guards.rows + guards.first;
                RecordGuard(node, u, w, n, pole, pole + guards.stride);
                guards.rows += 2 * guards.stride;
            }
        }
        LaneOps<Order>[static_cast<std::size_t>(node.op)](u, w, node.value, n, bad);
    }
}

// The value of a few nodes without t, or nothing where it does not exist.
std::optional<double> ValueOf(std::initializer_list<ExprNode> nodes) {
    std::array<double, 6> stack{}; // two slots of one lane
    const double noTime = 0.0;
    bool bad = false;
    RunNodes<0>(std::span<const ExprNode>(nodes.begin(), nodes.size()), &noTime, 1, 1, stack.data(),
                &bad);
    if (bad) return std::nullopt;
    return stack[0];
}

// ---------------------------------------------------------------------------------------
// The reader: a recursive descent over a lazily read token stream. Only parentheses recurse,
// so ExpressionMaxDepth bounds the recursion; chains of signs and powers are read in loops.

enum class Tok : std::uint8_t {
    End,
    Number,
    Name,
    Plus,
    Minus,
    Star,
    Slash,
    Caret,
    LParen,
    RParen
};

struct Token {
    Tok kind = Tok::End;
    int begin = 0; // characters
    int end = 0;
    std::size_t from = 0; // bytes
    std::size_t to = 0;
};

struct Failure {};

// Operators a pasted text may bring: the minus sign, times and the middle dot, divide.
Tok OperatorOf(const Utf8& c) {
    if (!c.valid) return Tok::End;
    switch (c.code) {
    case U'\u2212':
        return Tok::Minus;
    case U'\u00D7':
    case U'\u00B7':
        return Tok::Star;
    case U'\u00F7':
        return Tok::Slash;
    default:
        return Tok::End;
    }
}

class Parser {
public:
    Parser(std::string_view text, std::vector<ExprNode>& nodes, ExpressionError& error)
        : text_(text)
        , nodes_(nodes)
        , error_(error) {}

    // Fills the node pool, or the error and throws Failure.
    void Parse() {
        length_ = CountCharacters(text_);
        if (length_ > ExpressionMaxLength)
            Fail(ExpressionFault::TooLong, ExpressionMaxLength + 1, ExpressionMaxLength, length_,
                 std::to_string(ExpressionMaxLength));
        Advance();
        if (tok_.kind == Tok::End) Fail(ExpressionFault::Empty, 1, 0, length_, {});
        ParseSum();
        if (tok_.kind == Tok::RParen) FailAt(ExpressionFault::ExtraRightParen, tok_);
        if (tok_.kind != Tok::End) FailAt(ExpressionFault::ExpectedOperator, tok_);
    }

private:
    [[noreturn]] void Fail(ExpressionFault fault, int position, int begin, int end,
                           std::string_view part) {
        error_.fault = fault;
        error_.position = position;
        error_.begin = begin;
        error_.end = end;
        error_.part = Shortened(part);
        error_.message =
            ExpressionMessage(error_, [](const char* text) { return std::string(text); });
        throw Failure{};
    }
    [[noreturn]] void FailAt(ExpressionFault fault, const Token& at) {
        Fail(fault, at.begin + 1, at.begin, at.end, Text(at));
    }
    // From the start of one token to the end of the last one read.
    [[noreturn]] void FailFrom(ExpressionFault fault, const Token& first, const Token& at) {
        Fail(fault, at.begin + 1, first.begin, lastEnd_,
             text_.substr(first.from, lastTo_ - first.from));
    }

    std::string_view Text(const Token& t) const { return text_.substr(t.from, t.to - t.from); }

    // Where an operand begins, to name the part that ends with the last token read.
    struct Start {
        int begin;        // characters
        std::size_t from; // bytes
    };
    Start Here() const { return {tok_.begin, tok_.from}; }
    Start At(const Token& t) const { return {t.begin, t.from}; }
    [[noreturn]] void FailNoValue(Start part) {
        Fail(ExpressionFault::NoValue, part.begin + 1, part.begin, lastEnd_,
             text_.substr(part.from, lastTo_ - part.from));
    }

    // ---- Tokens

    bool DigitAt(std::size_t i) const { return i < text_.size() && IsDigit(text_[i]); }
    char CharAt(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    // The bytes of a sign (+, - or −) at i, 0 for none.
    std::size_t SignAt(std::size_t i) const {
        if (CharAt(i) == '+' || CharAt(i) == '-') return 1;
        if (i < text_.size() && OperatorOf(Decode(text_, i)) == Tok::Minus) return 3;
        return 0;
    }

    std::size_t SpaceAfter(std::size_t i) const {
        while (i < text_.size()) {
            const Utf8 c = Decode(text_, i);
            if (!IsSpace(c)) break;
            i += static_cast<std::size_t>(c.length);
        }
        return i;
    }

    // Whether the text from byte i is "(p/q)" with p and q whole numbers, signs before p
    // allowed; where it is, p and q as read.
    bool FractionAt(std::size_t i, float& p, float& q) const {
        const auto whole = [&](float& value) {
            const std::size_t from = i;
            while (DigitAt(i))
                ++i;
            if (i == from || IsSeparator(CharAt(i))) return false;
            const auto [ptr, ec] = std::from_chars(text_.data() + from, text_.data() + i, value,
                                                   std::chars_format::fixed);
            return ec == std::errc{};
        };
        if (CharAt(i) != '(') return false;
        i = SpaceAfter(i + 1);
        while (const std::size_t sign = SignAt(i))
            i = SpaceAfter(i + sign);
        if (!whole(p)) return false;
        i = SpaceAfter(i);
        if (CharAt(i) != '/') return false;
        i = SpaceAfter(i + 1);
        if (!whole(q)) return false;
        return CharAt(SpaceAfter(i)) == ')';
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            const Utf8 c = Decode(text_, pos_);
            if (!IsSpace(c)) return;
            pos_ += static_cast<std::size_t>(c.length);
            ++chars_;
        }
    }

    // Moves over n ASCII characters.
    void Take(std::size_t n) {
        pos_ += n;
        chars_ += static_cast<int>(n);
    }

    void TakeDigits() {
        while (DigitAt(pos_))
            Take(1);
    }

    void Advance() {
        lastEnd_ = tok_.end;
        lastTo_ = tok_.to;
        SkipSpace();
        tok_ = Token{Tok::End, chars_, chars_, pos_, pos_};
        if (pos_ < text_.size()) Lex();
        tok_.end = chars_;
        tok_.to = pos_;
    }

    void Lex() {
        const char c = text_[pos_];
        if (IsDigit(c) || (IsSeparator(c) && DigitAt(pos_ + 1))) {
            LexNumber();
            return;
        }
        if (IsLetter(c)) {
            tok_.kind = Tok::Name;
            while (IsLetter(CharAt(pos_)) || IsDigit(CharAt(pos_)) || CharAt(pos_) == '_')
                Take(1);
            return;
        }
        constexpr std::pair<char, Tok> Singles[] = {
            {'+', Tok::Plus},  {'-', Tok::Minus},  {'*', Tok::Star},   {'/', Tok::Slash},
            {'^', Tok::Caret}, {'(', Tok::LParen}, {')', Tok::RParen},
        };
        for (const auto& [ch, kind] : Singles) {
            if (c == ch) {
                tok_.kind = kind;
                Take(1);
                return;
            }
        }
        const Utf8 u = Decode(text_, pos_);
        if (const Tok kind = OperatorOf(u); kind != Tok::End) {
            tok_.kind = kind;
            pos_ += static_cast<std::size_t>(u.length);
            ++chars_;
            return;
        }
        Fail(ExpressionFault::UnknownCharacter, chars_ + 1, chars_, chars_ + 1,
             Shown(text_, pos_, u));
    }

    // digits [sep digits], or sep digits
    void LexNumber() {
        tok_.kind = Tok::Number;
        TakeDigits();
        if (IsSeparator(CharAt(pos_))) {
            const bool fraction = DigitAt(pos_ + 1);
            Take(1);
            if (!fraction) FailHere(ExpressionFault::BadNumber);
            TakeDigits();
        }
        if (IsSeparator(CharAt(pos_)) && DigitAt(pos_ + 1)) {
            while (IsDigit(CharAt(pos_)) || IsSeparator(CharAt(pos_)))
                Take(1);
            FailHere(ExpressionFault::BadNumber);
        }
        const char e = CharAt(pos_);
        const std::size_t sign = SignAt(pos_ + 1);
        if ((e == 'e' || e == 'E') &&
            (DigitAt(pos_ + 1) || (sign > 0 && DigitAt(pos_ + 1 + sign)))) {
            Take(1);
            if (sign > 0) {
                pos_ += sign;
                ++chars_;
            }
            TakeDigits();
            FailHere(ExpressionFault::AmbiguousExponent);
        }
        ReadNumber();
    }

    // The token read so far is bad as a whole.
    [[noreturn]] void FailHere(ExpressionFault fault) {
        Fail(fault, tok_.begin + 1, tok_.begin, chars_, text_.substr(tok_.from, pos_ - tok_.from));
    }

    // The number rounded once to the nearest single, from all of its digits.
    void ReadNumber() {
        std::string digits(text_.substr(tok_.from, pos_ - tok_.from));
        std::replace(digits.begin(), digits.end(), ',', '.');
        float value = 0.0f;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                               std::chars_format::fixed);
        if (ec == std::errc::result_out_of_range) {
            // Too large when there is a whole part above zero; otherwise it rounds to zero.
            const bool large =
                std::any_of(digits.begin(), std::find(digits.begin(), digits.end(), '.'),
                            [](char d) { return d != '0'; });
            if (large) FailHere(ExpressionFault::NumberTooLarge);
            value = 0.0f;
        }
        number_ = value;
    }

    // Whether the next character after spaces is '(' (looked at without reading a token,
    // so that a bad character further on does not hide the error at hand).
    bool LParenFollows() const {
        std::size_t i = pos_;
        while (i < text_.size()) {
            const Utf8 c = Decode(text_, i);
            if (!IsSpace(c)) return text_[i] == '(';
            i += static_cast<std::size_t>(c.length);
        }
        return false;
    }

    // ---- Nodes, with parts without t folded as they are made. A part that has no value at
    // any time, from `part` to the last token read, is refused.

    void Emit(ExprOp op, double value = 0.0) { nodes_.push_back(ExprNode{op, value}); }

    void EmitUnary(Start part, ExprOp op, double exponent = 0.0) {
        ExprNode& last = nodes_.back();
        if (last.op == ExprOp::Const) {
            const auto v = ValueOf({last, ExprNode{op, exponent}});
            if (!v) FailNoValue(part);
            last.value = *v;
            return;
        }
        Emit(op, exponent);
    }

    void EmitBinary(Start part, ExprOp op) {
        const ExprNode right = nodes_.back();
        if (right.op != ExprOp::Const) {
            Emit(op);
            return;
        }
        const ExprNode left = nodes_[nodes_.size() - 2];
        if (left.op == ExprOp::Const) {
            const auto v = ValueOf({left, right, ExprNode{op, 0.0}});
            if (!v) FailNoValue(part);
            nodes_.pop_back();
            nodes_.back().value = *v;
            return;
        }
        if (op == ExprOp::Div && right.value == 0.0) FailNoValue(part);
        Emit(op);
    }

    // ---- Grammar

    void ParseSum() {
        const Start first = Here();
        ParseProduct();
        while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            const ExprOp op = tok_.kind == Tok::Plus ? ExprOp::Add : ExprOp::Sub;
            Advance();
            ParseProduct();
            EmitBinary(first, op);
        }
    }

    // Factors joined by *, / or nothing. A factor without * after a division or a power
    // could belong to the divisor or the exponent, so it is refused there; after a power it
    // is allowed before a function (e^-t sin(t)).
    void ParseProduct() {
        const Token first = tok_;
        bool power = ParseSigned();
        bool divided = false;
        for (;;) {
            if (tok_.kind == Tok::Star || tok_.kind == Tok::Slash) {
                divided = tok_.kind == Tok::Slash;
                Advance();
                power = ParseSigned();
                EmitBinary(At(first), divided ? ExprOp::Div : ExprOp::Mul);
            } else if (tok_.kind == Tok::Name || tok_.kind == Tok::LParen) {
                const Token at = tok_;
                const bool call = at.kind == Tok::Name && FindFunction(Text(at)) != nullptr;
                const bool factorPower = ParsePower();
                if (divided || (power && !call))
                    FailFrom(ExpressionFault::AmbiguousProduct, first, at);
                power = factorPower;
                EmitBinary(At(first), ExprOp::Mul);
            } else {
                return;
            }
        }
    }

    // Leading signs; true when the factor is a power.
    bool ParseSigned() {
        const Start first = Here();
        const bool negative = ParseSigns();
        const bool power = ParsePower();
        if (negative) EmitUnary(first, ExprOp::Neg);
        return power;
    }

    bool ParseSigns() {
        bool negative = false;
        while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            negative = negative != (tok_.kind == Tok::Minus);
            Advance();
        }
        return negative;
    }

    // The power a constant exponent gives: PowConst, or, for a fraction of whole numbers
    // with an odd denominator that is not a whole number itself, the real root of a negative
    // base too.
    struct Exponent {
        bool fraction = false;
        float numerator = 0.0f;
        float denominator = 0.0f;

        ExprOp PowerOp(double value) const {
            if (!fraction || std::fmod(denominator, 2.0f) != 1.0f || value == std::trunc(value))
                return ExprOp::PowConst;
            return std::fmod(numerator, 2.0f) == 1.0f ? ExprOp::PowOdd : ExprOp::PowEven;
        }
    };

    // base ^ [signs] x1 ^ [signs] x2 ... grouped from the right; a sign takes in the powers to
    // its right (2^-t^2 is 2^(-(t^2))). The operands are emitted first, the operations after.
    bool ParsePower() {
        struct Operand {
            std::size_t start; // where its nodes begin
            Start place;       // where its text begins, after its signs
            Start signs;       // where they begin
            bool negative;
        };
        const Operand base{nodes_.size(), Here(), Here(), false};
        ParsePrimary();
        if (tok_.kind != Tok::Caret) return false;
        std::vector<Operand> operands{base};
        Exponent last; // the last operand, the only one that is an exponent alone
        while (tok_.kind == Tok::Caret) {
            Advance();
            const Start signs = Here();
            const bool negative = ParseSigns();
            operands.push_back({nodes_.size(), Here(), signs, negative});
            last.fraction = FractionAt(tok_.from, last.numerator, last.denominator);
            ParsePrimary();
        }
        for (std::size_t i = operands.size() - 1; i > 0; --i) {
            const Operand& x = operands[i];
            if (i + 1 < operands.size())
                EmitPower(x.place, x.start, operands[i + 1].start,
                          i + 2 == operands.size() ? last : Exponent{});
            if (x.negative) EmitUnary(x.signs, ExprOp::Neg);
        }
        EmitPower(operands[0].place, operands[0].start, operands[1].start,
                  operands.size() == 2 ? last : Exponent{});
        return true;
    }

    // The power of the operand from node `base` on by the one from node `exponent` on, which
    // ends the pool. A constant exponent makes it PowConst or a real root; a positive constant
    // base, the exponential of exponent·ln base (e^x is exp(x)). A constant base not above
    // zero to an exponent with t has no value.
    void EmitPower(Start part, std::size_t base, std::size_t exponent, const Exponent& kind) {
        const ExprNode right = nodes_.back();
        if (nodes_.size() - exponent == 1 && right.op == ExprOp::Const) {
            nodes_.pop_back();
            EmitUnary(part, kind.PowerOp(right.value), right.value);
            return;
        }
        const ExprNode left = nodes_[base];
        if (exponent - base == 1 && left.op == ExprOp::Const) {
            if (!(left.value > 0.0)) FailNoValue(part);
            nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(base));
            if (const double ln = std::log(left.value); ln != 1.0) {
                Emit(ExprOp::Const, ln);
                EmitBinary(part, ExprOp::Mul);
            }
            EmitUnary(part, ExprOp::Exp);
            return;
        }
        Emit(ExprOp::Pow);
    }

    void ParsePrimary() {
        switch (tok_.kind) {
        case Tok::Number:
            Emit(ExprOp::Const, number_);
            Advance();
            return;
        case Tok::LParen:
            ParseGroup();
            return;
        case Tok::Name:
            ParseName();
            return;
        default:
            FailAt(ExpressionFault::ExpectedOperand, tok_);
        }
    }

    void ParseName() {
        const Token name = tok_;
        const std::string_view id = Text(name);
        if (id == "t") {
            Emit(ExprOp::Time);
        } else if (id == "pi") {
            Emit(ExprOp::Const, std::numbers::pi);
        } else if (id == "e") {
            Emit(ExprOp::Const, std::numbers::e);
        } else if (const FunctionName* f = FindFunction(id)) {
            Advance();
            if (tok_.kind != Tok::LParen) FailAt(ExpressionFault::NoArgument, name);
            ParseGroup();
            EmitUnary(At(name), f->op);
            return;
        } else {
            const bool call = LParenFollows() || StartsWithFunction(id);
            FailAt(call ? ExpressionFault::UnknownFunction : ExpressionFault::UnknownName, name);
        }
        Advance();
    }

    void ParseGroup() {
        const Token open = tok_;
        if (++depth_ > ExpressionMaxDepth)
            Fail(ExpressionFault::TooDeep, open.begin + 1, open.begin, open.end,
                 std::to_string(ExpressionMaxDepth));
        Advance();
        ParseSum();
        if (tok_.kind == Tok::End)
            Fail(ExpressionFault::MissingRightParen, length_ + 1, open.begin, length_, {});
        if (tok_.kind != Tok::RParen) FailAt(ExpressionFault::ExpectedOperator, tok_);
        --depth_;
        Advance();
    }

    std::string_view text_;
    std::vector<ExprNode>& nodes_;
    ExpressionError& error_;
    std::size_t pos_ = 0; // bytes read
    int chars_ = 0;       // characters read
    int length_ = 0;      // characters in the text
    Token tok_;
    double number_ = 0.0; // the value of a number token
    int lastEnd_ = 0;     // where the token before tok_ ends, in characters and bytes
    std::size_t lastTo_ = 0;
    int depth_ = 0;
};

// The most slots the pool's evaluation holds at once.
std::size_t StackSize(const std::vector<ExprNode>& nodes) {
    std::size_t size = 0, most = 0;
    for (const ExprNode& n : nodes) {
        if (n.op == ExprOp::Const || n.op == ExprOp::Time)
            most = std::max(most, ++size);
        else if (IsBinary(n.op))
            --size;
    }
    return most;
}

// Lanes of a block: up to MaxLanes times share each pass over the nodes, as many as keep
// the stack within MaxStackDoubles.
constexpr std::size_t MaxLanes = 64;
constexpr std::size_t MaxStackDoubles = 12288;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The breaks between the times of a block, and between the last time of the block before
// and its first; then the block's last time becomes column 0 for the next. guards holds
// two rows of `stride` signs per pole; bad is a column like theirs.
void MarkBreaks(std::span<std::int8_t> guards, std::size_t stride, const bool* bad,
                std::size_t start, std::size_t n, std::span<bool> breaksAfter) {
    const std::size_t from = start == 0 ? 1 : 0; // the first time has none before it
    std::array<bool, MaxLanes> jump{};
    for (std::size_t g = 0; g < guards.size(); g += 2 * stride) {
        std::int8_t* pole = guards.data() + g;
        const std::int8_t* cancel = pole + stride;
        for (std::size_t k = from; k < n; ++k)
            jump[k] = jump[k] | ((pole[k] * pole[k + 1] < 0) & (cancel[k] * cancel[k + 1] >= 0));
        pole[0] = pole[n];
        pole[stride] = cancel[n];
    }
    for (std::size_t k = from; k < n; ++k)
        breaksAfter[start + k - 1] = jump[k] & !bad[k] & !bad[k + 1];
}

} // namespace

Expression::Expression(std::string_view text) {
    try {
        Parser(text, nodes_, error_).Parse();
    } catch (const Failure&) {
        nodes_.clear();
        return;
    }
    const std::size_t slots = std::max<std::size_t>(StackSize(nodes_), 1);
    lanes_ = std::clamp<std::size_t>(MaxStackDoubles / (3 * slots), 1, MaxLanes);
    stack_.resize(3 * slots * lanes_);
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        poles_ += IsPole(nodes_, i) ? 1 : 0;
    guards_.resize(2 * poles_ * (lanes_ + 1));
}

std::optional<Jet> Expression::Evaluate(double t) {
    if (!Valid()) return std::nullopt;
    bool bad = false;
    RunNodes<2>(nodes_, &t, 1, 1, stack_.data(), &bad);
    if (bad) return std::nullopt;
    return Jet{stack_[0], stack_[1], stack_[2]};
}

void Expression::EvaluateMany(std::span<const double> times, std::span<Jet> out,
                              std::span<bool> breaksAfter) {
    std::fill(breaksAfter.begin(), breaksAfter.end(), false);
    if (!Valid()) {
        std::fill(out.begin(), out.end(), Jet{NaN, NaN, NaN});
        return;
    }
    const bool guarded = !breaksAfter.empty() && poles_ > 0;
    const std::size_t stride = lanes_ + 1; // column 0: the last time of the block before
    std::array<bool, MaxLanes + 1> bad{};  // likewise
    for (std::size_t start = 0; start < times.size(); start += lanes_) {
        const std::size_t n = std::min(lanes_, times.size() - start);
        if (guarded) {
            RunNodes<2, true>(nodes_, times.data() + start, n, lanes_, stack_.data(),
                              bad.data() + 1, GuardRows{guards_.data(), stride, 1});
            MarkBreaks(guards_, stride, bad.data(), start, n, breaksAfter);
        } else {
            RunNodes<2>(nodes_, times.data() + start, n, lanes_, stack_.data(), bad.data() + 1);
        }
        for (std::size_t k = 0; k < n; ++k)
            out[start + k] = bad[k + 1]
                                 ? Jet{NaN, NaN, NaN}
                                 : Jet{stack_[k], stack_[lanes_ + k], stack_[2 * lanes_ + k]};
        bad[0] = bad[n];
    }
}

// ---------------------------------------------------------------------------------------
// Template coordinates as text

namespace {

class TemplateWriter {
public:
    explicit TemplateWriter(char separator)
        : separator_(separator) {}

    // The shortest digits that read back to the single, in plain decimals.
    std::string Number(float c) const {
        char buf[64];
        const auto result = std::to_chars(buf, buf + sizeof buf, c, std::chars_format::fixed);
        std::string s(buf, result.ptr);
        std::replace(s.begin(), s.end(), '.', separator_);
        return s;
    }

    struct Term {
        float coef;
        const char* power; // "" for the constant term
    };

    // c·power terms in order; zero ones left out, a negative one after the first subtracted.
    // Their count goes to terms.
    std::string Sum(std::initializer_list<Term> list, int& terms) const {
        std::string s;
        terms = 0;
        for (const Term& term : list) {
            if (term.coef == 0.0f) continue;
            const float size = std::fabs(term.coef);
            std::string text = *term.power == '\0' ? Number(size)
                               : size == 1.0f      ? std::string(term.power)
                                                   : Number(size) + "*" + term.power;
            const bool negative = term.coef < 0.0f;
            if (terms == 0)
                s = (negative ? "-" : "") + text;
            else
                s += (negative ? " - " : " + ") + text;
            ++terms;
        }
        return terms == 0 ? "0" : s;
    }

    std::string Sum(std::initializer_list<Term> list) const {
        int terms = 0;
        return Sum(list, terms);
    }

    // amplitude·name(argument)
    std::string Wave(float amplitude, const char* name, const std::string& argument) const {
        std::string call = std::string(name) + "(" + argument + ")";
        if (amplitude == 1.0f) return call;
        if (amplitude == -1.0f) return "-" + call;
        return Number(amplitude) + "*" + call;
    }

private:
    char separator_;
};

} // namespace

std::string TemplateExpression(const Equations& eq, int16_t j, char decimalSeparator) {
    const TemplateWriter w(decimalSeparator);
    const auto& c = eq.Coef[j];
    const auto on = [&](Factor f) { return eq.bFactorOn[j][f] != 0; };
    std::vector<std::string> factors;
    int polyTerms = 0;
    if (on(FactorPoly))
        factors.push_back(
            w.Sum({{c[0], "t^3"}, {c[1], "t^2"}, {c[2], "t"}, {c[3], ""}}, polyTerms));
    if (on(FactorSin))
        factors.push_back(w.Wave(c[4], "sin", w.Sum({{c[12], "t^2"}, {c[5], "t"}, {c[6], ""}})));
    if (on(FactorCos))
        factors.push_back(w.Wave(c[7], "cos", w.Sum({{c[13], "t^2"}, {c[8], "t"}, {c[9], ""}})));
    if (on(FactorExp)) factors.push_back(w.Wave(c[10], "exp", w.Sum({{c[11], "t"}})));
    if (factors.empty()) return "0";

    std::string text;
    for (std::size_t k = 0; k < factors.size(); ++k) {
        const bool sum = k == 0 && on(FactorPoly) && polyTerms > 1;
        const bool wrap = factors.size() > 1 && (sum || (k > 0 && factors[k][0] == '-'));
        if (k > 0) text += "*";
        text += wrap ? "(" + factors[k] + ")" : factors[k];
    }
    return text;
}

std::string ExpressionMessage(const ExpressionError& error,
                              const std::function<std::string(const char*)>& translate) {
    if (error.fault == ExpressionFault::None) return {};
    const MessageRow& row = RowOf(error.fault);
    std::string text = Filled(translate(row.text), error.part);
    if (row.place) text += Filled(translate(PlacePattern), std::to_string(error.position));
    return text;
}

} // namespace model
