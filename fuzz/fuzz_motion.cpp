// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The motion from any equations the editor accepts, the scene at any view the mouse can reach
// and both graphs: no sample may carry a value that does not fit a single unless it is
// marked, and nothing drawn may lie at infinity.

#include "fuzz/fuzz_check.h"
#include "fuzz/motion_tables_check.h"
#include "graphs/graphs.h"
#include "model/equations.h"
#include "model/flag.h"
#include "model/motion.h"
#include "view/display_flags.h"
#include "view/primitives.h"
#include "view/recording_surface.h"
#include "view/scene.h"
#include "view/view_state.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

namespace {

using Limits = std::numeric_limits<float>;

constexpr float PictureWidth = 4395.0f;
constexpr float PictureHeight = 7635.0f;
constexpr float GraphWidth = 4275.0f;
constexpr float GraphHeight = 1995.0f;
constexpr float CoefLimit = 100.0f;

// Reads the input from the front; past its end every byte is 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
    float Bits() {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= static_cast<std::uint32_t>(Byte()) << (8 * k);
        float f = 0.0f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Values where something changes: the range's ends and their neighbours, zero of both signs,
// the smallest singles, and the exponents at which exp(c11·t) leaves the single range
// (88.72 / 20) and the double range (709.78 / 20) by the last sample.
const float CoefSpecials[] = {
    0.0f,
    -0.0f,
    CoefLimit,
    -CoefLimit,
    std::nextafter(CoefLimit, 0.0f),
    std::nextafter(-CoefLimit, 0.0f),
    1.0f,
    -1.0f,
    0.5f,
    2.0f,
    10.0f,
    Limits::denorm_min(),
    -Limits::denorm_min(),
    Limits::min(),
    -Limits::min(),
    3.14159265f,
    6.28318531f,
    4.4361415f,
    4.4361420f,
    -4.4361415f,
    35.489136f,
    35.489140f,
    -35.489136f,
    4.905f,
    -9.81f,
    0.05f,
    1e-20f,
};

// A coefficient as the editor would store it: finite and within -100..100.
float Coefficient(Reader& in) {
    const std::uint8_t tag = in.Byte();
    switch (tag % 8) {
    case 0:
        return CoefSpecials[in.Byte() % std::size(CoefSpecials)];
    case 1: // whole numbers
        return static_cast<float>(in.Byte() % 201) - CoefLimit;
    case 2: { // any bit pattern, folded into the range
        const float f = in.Bits();
        if (std::isnan(f)) return 0.0f;
        if (std::isinf(f)) return f > 0 ? CoefLimit : -CoefLimit;
        return std::fabs(f) <= CoefLimit ? f : static_cast<float>(std::fmod(f, 100.0));
    }
    case 3: // evenly over the range
        return static_cast<float>(-100.0 + 200.0 * in.U16() / 65535.0);
    case 4: { // a few units in the last place inside an end
        const float edge = (tag & 0x80) ? CoefLimit : -CoefLimit;
        float f = edge;
        for (int k = in.Byte() % 8; k > 0; --k)
            f = std::nextafter(f, 0.0f);
        return f;
    }
    case 5: // tiny, down to the subnormals
        return static_cast<float>(((tag & 0x80) ? -1.0 : 1.0) *
                                  std::ldexp(1.0, -(in.Byte() % 150)));
    case 6: // two decimals, as typed
        return static_cast<float>((static_cast<int>(in.U16() % 20001) - 10000) / 100.0);
    default:
        return 0.0f;
    }
}

// Switches are -1 or 0 from the editor; any other non-zero value counts as on all the same.
std::int16_t Flag(unsigned bits) {
    constexpr std::int16_t Values[] = {model::FlagOff, model::FlagOn, model::FlagOn, 1};
    return Values[bits & 3];
}

void ReadEquations(Reader& in, model::Equations& eq) {
    for (int j = 0; j < model::CoordCount; ++j) {
        const std::uint8_t switches = in.Byte();
        for (int f = 0; f < model::FactorCount; ++f)
            eq.bFactorOn[j][f] = Flag(switches >> (2 * f));
        for (int k = 0; k < model::CoefCount; ++k)
            eq.Coef[j][k] = Coefficient(in);
    }
}

const float ViewSpecials[] = {
    0.0f,          -0.0f,          1.0f,          -1.0f,
    10.0f,         1e-3f,          1e3f,          1e6f,
    16777216.0f,   1e15f,          1e30f,         -1e30f,
    Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(),
    1.5707964f,    2.1991148f,     1.0995574f,    3.1415927f,
    -3.1415927f,   1e7f,
};

// Any finite single the drags can produce.
float ViewValue(Reader& in) {
    switch (in.Byte() % 4) {
    case 0:
        return ViewSpecials[in.Byte() % std::size(ViewSpecials)];
    case 1: {
        const float f = in.Bits();
        return std::isfinite(f) ? f : Limits::max();
    }
    case 2:
        return static_cast<float>(static_cast<std::int8_t>(in.Byte()) / 4.0);
    default:
        return static_cast<float>((static_cast<int>(in.U16()) - 32768) * 0.1);
    }
}

// Zooming keeps the scale above zero.
float ViewScale(Reader& in) {
    const float s = std::fabs(ViewValue(in));
    return s > 0.0f ? s : Limits::denorm_min();
}

std::int16_t Sample(Reader& in) {
    const std::uint16_t u = in.U16();
    if (u & 0x8000) return static_cast<std::int16_t>(u); // negative: not a sample
    return static_cast<std::int16_t>(u % (model::SampleCount + 3) - 1);
}

bool Finite(float v) {
    return std::isfinite(v);
}

void CheckPrimitives(const view::RecordingSurface& s) {
    for (const view::Primitive& p : s.Primitives()) {
        switch (p.kind) {
        case view::Primitive::Clear:
            break;
        case view::Primitive::Line:
            FUZZ_REQUIRE(Finite(p.x1) && Finite(p.y1) && Finite(p.x2) && Finite(p.y2));
            break;
        case view::Primitive::Circle:
            FUZZ_REQUIRE(Finite(p.x1) && Finite(p.y1) && Finite(p.radius));
            break;
        case view::Primitive::Text:
            FUZZ_REQUIRE(Finite(p.x1) && Finite(p.y1));
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t mode = in.Byte();

    // The program keeps its tables for the whole run: an earlier computation may leave arcs
    // behind for the next one. Allocated once and cleared as new, since a fresh megabyte per
    // input would cost more than all the rest.
    static const std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    static_assert(std::is_trivially_copyable_v<model::MotionTables>);
    std::memset(static_cast<void*>(tab.get()), 0, sizeof(model::MotionTables));
    model::Equations eq;
    if (mode & 1) {
        ReadEquations(in, eq);
        model::ComputeMotion(eq, *tab);
    }
    ReadEquations(in, eq);
    model::ComputeMotion(eq, *tab);
    fuzz::CheckMotionTables(*tab);

    const std::int16_t curSample = Sample(in);

    view::RecordingSurface picture1(PictureWidth, PictureHeight);
    view::ViewState v;
    view::SetStartView(v);
    view::SetViewCoordinates(picture1, v);
    if (mode & 2) view::ToggleWideView(v, picture1);
    v.ViewPhi = ViewValue(in);
    v.ViewTheta = ViewValue(in);
    v.ViewScale = ViewScale(in);
    v.ViewOffX = ViewValue(in);
    v.ViewOffY = ViewValue(in);

    view::DisplayFlags f;
    const std::uint16_t shown = in.U16();
    for (std::size_t k = 0; k < view::EveryDisplayFlag.size(); ++k)
        f.*view::EveryDisplayFlag[k] = (shown >> k) & 1 ? model::FlagOn : model::FlagOff;

    view::SceneMarks marks;
    marks.TipRadius = 0.4f;
    view::DrawScene(picture1, v, f, marks, *tab, curSample);
    CheckPrimitives(picture1);

    // Clang 14 crashes on a GraphChoices built in place (its nested array of strings with a
    // default member initialiser); make_unique builds it elsewhere.
    const std::unique_ptr<graphs::GraphChoices> choices = std::make_unique<graphs::GraphChoices>();
    graphs::GraphChoices& gc = *choices;
    graphs::SetStartChoices(gc);
    for (int a = 0; a < 2; ++a)
        for (int g = 0; g < 2; ++g)
            gc.GraphSel[a][g] = static_cast<std::int16_t>(in.Byte() % graphs::QuantityCount);
    view::RecordingSurface picture2(GraphWidth, GraphHeight);
    view::RecordingSurface picture3(GraphWidth, GraphHeight);
    const graphs::GraphLabels labels = graphs::BuildGraphData(gc, *tab, picture2, picture3);
    for (const auto& graph : labels.axis)
        for (const graphs::AxisLabels& axis : graph)
            FUZZ_REQUIRE(Finite(axis.min) && Finite(axis.max) && axis.min <= axis.max);
    for (const view::RecordingSurface* p : {&picture2, &picture3})
        FUZZ_REQUIRE(!p->Mapping().degenerate());
    graphs::DrawGraphs(gc, *tab, curSample, picture2, picture3);
    CheckPrimitives(picture2);
    CheckPrimitives(picture3);
    return 0;
}
