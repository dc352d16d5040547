// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Free-form coordinate equations: a text in t read into a pool of nodes that is evaluated
// with its first and second derivative carried alongside the value (forward-mode automatic
// differentiation), so that velocity and acceleration are as exact as the value itself.
//
// The language: decimal numbers (point or comma; no exponent notation, e is the constant),
// + - * / ^ (also − for minus, × and · for times, ÷ for divide), parentheses, the variable t,
// the constants pi and e, and the functions sin, cos, tan, asin, acos, atan, sinh, cosh, tanh,
// exp, ln, log (base 10), sqrt, cbrt (the real cube root) and abs, each with its argument in
// parentheses. ^ binds tighter than a sign (-t^2 is -(t^2)) and groups to the right; a
// product may leave out * before a name or a parenthesis (2t, 3 sin(t), 2(t+1), (t+1)(t-1)),
// except after / or ^, where it could be read two ways (1/2t, e^2t); a function may follow a
// power (e^-t sin(t)). A number is rounded to single precision, as every typed coefficient
// is; the arithmetic is in double, a power of a positive constant taken as the exponential
// (e^x is exp(x)). An exponent written as a fraction of whole numbers with an odd
// denominator, (p/q), (-p/q) or -(p/q), takes the real root of a negative base: x^(p/q) is
// sign(x)^p·|x|^(p/q), so t^(1/3) at -8 is -2 and t^(2/3) is 4. A part without t that has no
// value (sqrt(-1), 1/0, e^1000), a division by zero and a power of a constant not above zero
// to an exponent with t have no value at any time and are refused as mistakes.

#include "model/equations.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

constexpr int ExpressionMaxLength = 1000; // characters
constexpr int ExpressionMaxDepth = 100;   // parentheses, a function's included

enum class ExpressionFault : std::uint8_t {
    None,
    Empty,
    TooLong,
    TooDeep,
    UnknownCharacter,
    UnknownName,
    UnknownFunction,
    NoArgument,        // a function name without its parenthesis
    ExpectedOperand,   // "2+", "*t", "()"
    ExpectedOperator,  // "t 2", "(t)3"
    MissingRightParen, // the text ends inside a parenthesis
    ExtraRightParen,
    BadNumber,         // "1.", "1.2.3"
    NumberTooLarge,    // beyond the single range
    AmbiguousExponent, // "2e-3": 2·e − 3 or 0.002
    AmbiguousProduct,  // "1/2t", "e^2t"
    NoValue,           // "sqrt(-1)", "t/0", "0^t": a part without a value at any time
};

// Places count characters (Unicode code points; a byte that is not UTF-8 counts as one).
struct ExpressionError {
    ExpressionFault fault = ExpressionFault::None;
    int position = 0; // 1-based; one past the last character when the text ends too soon
    int begin = 0;    // the bad part, [begin, end), 0-based: what a text box underlines
    int end = 0;
    std::string message; // Czech, with the place, ready to show
    std::string part;    // the bad part as the message shows it, shortened
};

// The message of an error with every Czech pattern of it (context "Expression") passed
// through translate; with the patterns as they are it is the error's message.
std::string ExpressionMessage(const ExpressionError& error,
                              const std::function<std::string(const char*)>& translate);

// A value with its first and second derivative with respect to t.
struct Jet {
    double value = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
};

enum class ExprOp : std::uint8_t {
    Const, // value
    Time,  // t
    Neg,
    Add,
    Sub,
    Mul,
    Div,
    PowConst, // the power by a constant exponent, held in value
    PowOdd,   // x^(p/q) with p and q odd, the exponent in value: sign(x)·|x|^(p/q)
    PowEven,  // x^(p/q) with p even and q odd: |x|^(p/q)
    Pow,      // the power by an exponent that depends on t
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Exp,
    Ln,
    Log,
    Sqrt,
    Cbrt,
    Abs,
};

// One node of the pool. The pool lists the nodes in evaluation order, every operand before
// its operation, so one pass over a stack evaluates it. A part without t is folded into one
// constant while the text is read; one without a value is a mistake.
struct ExprNode {
    ExprOp op;
    double value;
};

class Expression {
public:
    // Reads the text; Valid() tells whether it is an expression and Error() why not.
    explicit Expression(std::string_view text);

    bool Valid() const { return error_.fault == ExpressionFault::None; }
    const ExpressionError& Error() const { return error_; }
    const std::vector<ExprNode>& Nodes() const { return nodes_; }

    // The value and both derivatives at t, or nothing where one of them does not exist (a
    // division by zero, ln of a value not above zero, sqrt at 0, abs at a corner, asin at ±1,
    // a power of a base not above zero to an exponent with t, ...) or is not a finite double
    // at some step, and whenever the expression is not valid. Not const: the expression
    // keeps its evaluation stack.
    std::optional<Jet> Evaluate(double t);
    // The same at many times at once, much faster than one by one: out[k] for times[k] (out
    // as long as times), all three NaN where Evaluate gives nothing. With breaksAfter (as
    // long as times, which go up), breaksAfter[k] tells whether the expression has a pole
    // strictly between times[k] and times[k + 1], where a curve through the samples must
    // break: a divisor whose sign changes while its numerator's does not (1/t, but not
    // sin(t)/t), the base of a negative power changing sign (t^-2), the cosine under tan
    // changing sign. It is false where either sample has no value, and for the last.
    void EvaluateMany(std::span<const double> times, std::span<Jet> out,
                      std::span<bool> breaksAfter = {});

private:
    std::vector<ExprNode> nodes_;
    std::vector<double> stack_; // slots of three rows (value, d1, d2) of lanes_ times each
    std::size_t lanes_ = 1;
    std::size_t poles_ = 0; // nodes where the expression may break between two times
    // Per pole two rows of signs over a column for the last time of the block before and
    // one per lane: what crosses zero at the pole, and what may cancel it.
    std::vector<std::int8_t> guards_;
    ExpressionError error_;
};

// A template coordinate as a text that Expression reads back to the same formula with the
// same coefficients, each written with the fewest digits that give back its single, and
// the given decimal separator ('.' or ','). Terms with a zero coefficient are left out and
// a coefficient 1 is not written; a coordinate with every factor off is "0".
std::string TemplateExpression(const Equations& eq, int16_t j, char decimalSeparator = '.');

} // namespace model
