// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Free-form coordinate equations: a text in t read into a pool of nodes that is evaluated
// with its first and second derivative carried alongside the value (forward-mode automatic
// differentiation), so that velocity and acceleration are as exact as the value itself.
//
// The language: decimal numbers (point or comma; no exponent notation, e is the constant),
// + - * / ^, parentheses, the variable t, the constants pi and e, and the functions sin, cos,
// tan, asin, acos, atan, sinh, cosh, tanh, exp, ln, log (base 10), sqrt and abs, each with
// its argument in parentheses. ^ binds tighter than a sign (-t^2 is -(t^2)) and groups to
// the right; a product may leave out * before a name or a parenthesis (2t, 3 sin(t),
// 2(t+1), (t+1)(t-1)), except after / or ^, where it could be read two ways (1/2t, e^2t);
// a function may follow a power (e^-t sin(t)). A number is rounded to single precision, as
// every typed coefficient is; the arithmetic is in double, a power of a positive constant
// taken as the exponential (e^x is exp(x)).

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
    Abs,
};

// One node of the pool. The pool lists the nodes in evaluation order, every operand before
// its operation, so one pass over a stack evaluates it. A part without t is folded into one
// constant while the text is read.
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
    // as long as times), all three NaN where Evaluate gives nothing.
    void EvaluateMany(std::span<const double> times, std::span<Jet> out);
    // Value and first derivative only, d2 left 0; NaN only where these do not exist.
    void EvaluateManyD1(std::span<const double> times, std::span<Jet> out);

private:
    template <int Order> void RunMany(std::span<const double> times, std::span<Jet> out);

    std::vector<ExprNode> nodes_;
    std::vector<double> stack_; // slots of three rows (value, d1, d2) of lanes_ times each
    std::size_t lanes_ = 1;
    ExpressionError error_;
};

// A template coordinate as a text that Expression reads back to the same formula with the
// same coefficients, each written with the fewest digits that give back its single, and
// the given decimal separator ('.' or ','). Terms with a zero coefficient are left out and
// a coefficient 1 is not written; a coordinate with every factor off is "0".
std::string TemplateExpression(const Equations& eq, int16_t j, char decimalSeparator = '.');

} // namespace model
