// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_cells.h"

#include <cmath>
#include <sstream>

namespace cells {

// Checks computed motion tables cell by cell. Each check builds a Findings with a predicate and
// hands it to VisitPair, which walks the chosen parts of one sample and calls Findings for each
// cell. Findings counts every failing cell but writes out only the first few, with their bit
// patterns. Usable combines the single-sample checks over every sample, choosing a check by the
// out-of-range flag and then the speed. Computed runs the model once into freshly allocated
// tables.
std::string CellId::ToString() const {
    std::ostringstream out;
    out << table << '(';
    if (arc >= 0) out << arc << ", ";
    if (component >= 0) out << component << ", ";
    if (point >= 0) out << point << ", ";
    out << sample << ')';
    return out.str();
}

namespace {

// Only this many failing cells are written into the message, while the count goes on, so the
// reported total stays exact.
constexpr int ReportedCells = 8;

// Collects the cells for which bad(got, want) holds and names the first few of them.
template <typename Bad> class Findings {
public:
    explicit Findings(Bad bad)
        : bad_(bad) {}
    // The post-increment compares the old count, so cells numbered 0 to 7 are written and later
    // ones only counted.
    void operator()(const CellId& id, float got, float want) {
        if (!bad_(got, want)) return;
        if (count_++ < ReportedCells)
            text_ << "\n  " << id.ToString() << ": " << got << " (bits " << std::hex
                  << std::bit_cast<std::uint32_t>(got) << ") vs " << std::dec << want << " (bits "
                  << std::hex << std::bit_cast<std::uint32_t>(want) << std::dec << ')';
    }
    testing::AssertionResult Result(const char* what) const {
        if (count_ == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << count_ << " cells " << what << text_.str();
    }

private:
    Bad bad_;
    int count_ = 0;
    std::ostringstream text_;
};

// Compares bit patterns, so 0.0 and -0.0 differ, and a NaN matches only a NaN with the same bits.
const auto Differ = [](float got, float want) { return !SameBits(got, want); };

} // namespace

std::unique_ptr<MotionTables> Computed(const model::Equations& eq) {
    std::unique_ptr<MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    return tab;
}

testing::AssertionResult SameBits(const MotionTables& got, const MotionTables& want, int i,
                                  unsigned parts) {
    Findings findings(Differ);
    VisitPair(got, want, i, parts, findings);
    return findings.Result("differ (got vs want)");
}

testing::AssertionResult SameBits(const MotionTables& got, const MotionTables& want,
                                  unsigned parts) {
    Findings findings(Differ);
    for (int i = 0; i < model::SampleCount; ++i)
        VisitPair(got, want, i, parts, findings);
    return findings.Result("differ (got vs want)");
}

testing::AssertionResult AllZero(const MotionTables& tab, int i, unsigned parts) {
    // The table is passed as both sides, so the one-table predicate ignores its second value.
    // Because -0.0 != 0.0f is false, a negative zero counts as zero.
    Findings findings([](float v, float) { return v != 0.0f; });
    VisitPair(tab, tab, i, parts, findings);
    return findings.Result("are not zero");
}

testing::AssertionResult AllFinite(const MotionTables& tab, int i, unsigned parts) {
    Findings findings([](float v, float) { return !std::isfinite(v); });
    VisitPair(tab, tab, i, parts, findings);
    return findings.Result("are not finite");
}

testing::AssertionResult NoDirection(const MotionTables& tab, int i) {
    // At rest every direction cell must hold NaN, not merely any non-finite value.
    Findings findings([](float v, float) { return !std::isnan(v); });
    VisitPair(tab, tab, i, Direction, findings);
    if (auto r = findings.Result("have a value"); !r) return r;
    if (tab.RadiusTab[i] != 0.0f)
        return testing::AssertionFailure() << "radius " << tab.RadiusTab[i] << ", not 0";
    return AllZero(tab, i, Centre);
}

testing::AssertionResult Usable(const MotionTables& tab) {
    for (int i = 0; i <= model::SampleMax; ++i) {
        const float rho = tab.RadiusTab[i];
        // A marked sample must have its whole frame zeroed; its time, kinematics and arcs are not
        // checked here.
        if (tab.bOutOfRangeTab[i] != 0) {
            if (auto r = AllZero(tab, i, FrameParts); !r)
                return testing::AssertionFailure() << "marked sample " << i << ": " << r.message();
        } else if (!(tab.SpeedTab[i] > 0.0f)) {
            if (auto r = AllFinite(tab, i, Time | Kinematics | Arcs); !r)
                return testing::AssertionFailure() << "sample " << i << ": " << r.message();
            if (auto r = NoDirection(tab, i); !r)
                return testing::AssertionFailure()
                       << "at rest, sample " << i << ": " << r.message();
        } else if (auto r = AllFinite(tab, i, All); !r) {
            return testing::AssertionFailure() << "sample " << i << ": " << r.message();
        } else if (rho != -1.0f && rho < 0.0f) {
            return testing::AssertionFailure() << "sample " << i << ": radius " << rho;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace cells
