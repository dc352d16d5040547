// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Free-form equations: any text either is refused with a message and a place inside the
// text, or is an expression whose values are finite wherever it has them, at one time or
// at many times at once alike, with or without the breaks between them, and whose motion
// leaves nothing unusable outside the samples it marks.

#include "fuzz/fuzz_check.h"
#include "fuzz/motion_tables_check.h"
#include "model/equations.h"
#include "model/expression.h"
#include "model/motion.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// Whether the text is UTF-8 a text box can show (overlong forms and surrogates refused).
bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned b = static_cast<unsigned char>(s[i]);
        int more = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (b < 0x80) {
            more = 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            lo = b == 0xE0 ? 0xA0 : 0x80;
            hi = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            lo = b == 0xF0 ? 0x90 : 0x80;
            hi = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        ++i;
        for (int k = 0; k < more; ++k, ++i) {
            if (i >= s.size()) return false;
            const unsigned c = static_cast<unsigned char>(s[i]);
            if (c < (k == 0 ? lo : 0x80) || c > (k == 0 ? hi : 0xBF)) return false;
        }
    }
    return true;
}

bool Finite(const model::Jet& q) {
    return std::isfinite(q.value) && std::isfinite(q.d1) && std::isfinite(q.d2);
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void CheckRefusal(const model::Expression& e, std::string_view text) {
    const model::ExpressionError& err = e.Error();
    // Places count characters, never more than the bytes; a place may be one past the end.
    FUZZ_REQUIRE(err.position >= 1 && static_cast<std::size_t>(err.position) <= text.size() + 1);
    FUZZ_REQUIRE(err.begin >= 0 && err.begin <= err.end);
    FUZZ_REQUIRE(static_cast<std::size_t>(err.end) <= text.size());
    FUZZ_REQUIRE(!err.message.empty() && ValidUtf8(err.message));
    FUZZ_REQUIRE(e.Nodes().empty());
    // A part without a value is a part of the text, never nothing.
    if (err.fault == model::ExpressionFault::NoValue) FUZZ_REQUIRE(err.begin < err.end);
}

// One time alone and many times at once give the same bits, and a value only where it and
// both derivatives are finite; asking for the breaks changes no value, and a break lies only
// between two times that both have one.
void CheckEvaluation(model::Expression& e) {
    const double times[] = {
        0.0, 1.0, -1.0, 0.05, 2.5, 10.0, 20.0, -20.0, 1000.0, -1000.0, 3.14159265358979, 1e-300};
    constexpr std::size_t Count = std::size(times);
    model::Jet many[Count];
    model::Jet broken[Count];
    bool breaks[Count];
    e.EvaluateMany(times, many);
    e.EvaluateMany(times, broken, breaks);
    FUZZ_REQUIRE(!breaks[Count - 1]);
    for (std::size_t k = 0; k < Count; ++k) {
        FUZZ_REQUIRE(SameBits(broken[k].value, many[k].value) &&
                     SameBits(broken[k].d1, many[k].d1) && SameBits(broken[k].d2, many[k].d2));
        if (breaks[k]) FUZZ_REQUIRE(!std::isnan(many[k].value) && !std::isnan(many[k + 1].value));
    }
    for (std::size_t k = 0; k < Count; ++k) {
        const std::optional<model::Jet> one = e.Evaluate(times[k]);
        if (!one) {
            FUZZ_REQUIRE(std::isnan(many[k].value) && std::isnan(many[k].d1) &&
                         std::isnan(many[k].d2));
            continue;
        }
        FUZZ_REQUIRE(Finite(*one));
        FUZZ_REQUIRE(SameBits(many[k].value, one->value) && SameBits(many[k].d1, one->d1) &&
                     SameBits(many[k].d2, one->d2));
    }
}

// Spans the motion is sampled over, the default most often.
struct Span {
    float t0, t1;
};
constexpr Span Spans[] = {
    {0.0f, 20.0f}, {0.0f, 20.0f},     {0.0f, 20.0f},     {-1000.0f, 1000.0f},
    {-1.0f, 1.0f}, {999.0f, 1000.0f}, {-0.001f, 0.001f},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    model::Expression e(text);
    if (!e.Valid()) {
        CheckRefusal(e, text);
        FUZZ_REQUIRE(!e.Evaluate(0.0));
        return 0;
    }
    CheckEvaluation(e);

    // The text as x and z around the template's y, over a span chosen by the text's length.
    static const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    static_assert(std::is_trivially_copyable_v<model::MotionTables>);
    std::memset(static_cast<void*>(tab.get()), 0, sizeof(model::MotionTables));
    model::Equations eq;
    model::SetDefaultEquations(eq);
    eq.ExprText[0] = eq.ExprText[2] = std::string(text);
    const Span span = Spans[size % std::size(Spans)];
    eq.TimeStart = span.t0;
    eq.TimeEnd = span.t1;
    model::ComputeMotion(eq, *tab);
    fuzz::CheckMotionTables(*tab);

    // A sample is marked exactly where the expression has no value at its time or one that
    // does not fit a single.
    for (int i = 0; i < model::SampleCount; i += 16) {
        const std::optional<model::Jet> q = e.Evaluate(tab->TimeTab[i]);
        const bool fits = q && std::isfinite(static_cast<float>(q->value)) &&
                          std::isfinite(static_cast<float>(q->d1)) &&
                          std::isfinite(static_cast<float>(q->d2));
        if (!fits) FUZZ_REQUIRE(tab->bOutOfRangeTab[i] != 0);
        if (fits && tab->bOutOfRangeTab[i] == 0)
            FUZZ_REQUIRE(tab->PosTab[0][i] == static_cast<float>(q->value) &&
                         tab->VelTab[2][i] == static_cast<float>(q->d1) &&
                         tab->AccTab[0][i] == static_cast<float>(q->d2));
    }
    return 0;
}
