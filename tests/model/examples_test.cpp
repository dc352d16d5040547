// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_cells.h"

#include "model/examples.h"
#include "model/motion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using model::Equations;
using model::Example;
using model::MotionTables;
using model::SampleMax;

using cells::Computed;

// Searches model::Examples() for an exact name match and returns a pointer into that list, or
// nullptr when no example matches; every caller asserts against nullptr before dereferencing.
const Example* Named(std::string_view name) {
    for (const Example& example : model::Examples())
        if (example.name == name) return &example;
    return nullptr;
}

// Copies the name into a std::string so that SCOPED_TRACE and the failure streams can print it.
std::string Shown(const Example& example) {
    return std::string(example.name);
}

// ---------------------------------------------------------------------------------------
// What every example must be

TEST(ExamplesTest, NamesAreNonEmptyAndUnique) {
    // Asserted first because on an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(model::Examples().empty());
    std::set<std::string_view> names;
    for (const Example& example : model::Examples()) {
        EXPECT_FALSE(example.name.empty());
        // set::insert reports false in .second when the name is already present, so a duplicate is
        // flagged at its second occurrence.
        EXPECT_TRUE(names.insert(example.name).second) << "twice: " << Shown(example);
    }
}

TEST(ExamplesTest, CoefficientsAreWhatTheEditorAcceptsAndFlagsAreStoredAsMinusOneOrZero) {
    for (const Example& example : model::Examples()) {
        SCOPED_TRACE(Shown(example));
        // Gathered over all coordinates: an example passes if any single coordinate has a factor
        // switched on or an expression text.
        bool anyOn = false;
        for (int j = 0; j < model::CoordCount; ++j) {
            for (int k = 0; k < model::CoefCount; ++k) {
                const float c = example.equations.Coef[j][k];
                // isfinite is tested first so that NaN and infinities fail, whatever the range
                // comparisons give.
                EXPECT_TRUE(std::isfinite(c) && c >= -100.0f && c <= 100.0f)
                    << "Coef(" << j << ", " << k << ") = " << c;
            }
            for (int f = 0; f < model::FactorCount; ++f) {
                const int16_t flag = example.equations.bFactorOn[j][f];
                EXPECT_TRUE(flag == model::FlagOn || flag == model::FlagOff)
                    << "bFactorOn(" << j << ", " << f << ") = " << flag;
                // Any nonzero flag counts as switched on.
                anyOn = anyOn || flag != 0;
            }
            // An expression text alone makes the coordinate contribute, even with every factor
            // flag off.
            anyOn = anyOn || !example.equations.ExprText[j].empty();
        }
        EXPECT_TRUE(anyOn);
    }
}

// Finite everywhere but in the direction of motion where the point stops.
TEST(ExamplesTest, EveryExampleMovesAndStaysInRangeWithFiniteCells) {
    for (const Example& example : model::Examples()) {
        SCOPED_TRACE(Shown(example));
        const auto tab = Computed(example.equations);
        // An ASSERT here ends this example's checks before any table is read.
        ASSERT_TRUE(cells::Usable(*tab));
        bool moves = false;
        // The bound is inclusive: the tables hold SampleMax + 1 samples.
        for (int i = 0; i <= SampleMax; ++i) {
            ASSERT_EQ(tab->bOutOfRangeTab[i], 0) << "sample " << i;
            // One sample with positive speed is enough; a point at rest at every sample fails.
            moves = moves || tab->SpeedTab[i] > 0.0f;
        }
        EXPECT_TRUE(moves);
    }
}

// Looked up by its exact name; a renamed example makes the ASSERT below fail rather than the
// comparison.
TEST(ExamplesTest, TheHelixIsTheStartUpMotionBitForBit) {
    const Example* helix = Named("Pohyb po šroubovici");
    ASSERT_NE(helix, nullptr);
    Equations defaults;
    model::SetDefaultEquations(defaults);
    // Coefficients are compared by their float bits through bit_cast, so 0.0 and -0.0 differ where
    // == would call them equal. Expression texts are not compared here.
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(helix->equations.Coef[j][k]),
                      std::bit_cast<std::uint32_t>(defaults.Coef[j][k]))
                << "Coef(" << j << ", " << k << ")";
        for (int f = 0; f < model::FactorCount; ++f)
            EXPECT_EQ(helix->equations.bFactorOn[j][f], defaults.bFactorOn[j][f])
                << "bFactorOn(" << j << ", " << f << ")";
    }
}

// The start-up view: azimuth 126°, elevation 63°, 16 world units high from 12 above the
// origin to 4 below, and 92.1 / 10 across in the narrow window. The throw is followed only
// until it lands: afterwards it falls on below the ground and out of sight, as it should.
TEST(ExamplesTest, EveryTrajectoryLiesInTheStartUpView) {
    // phi = 0.7π (126°) and theta = 0.35π (63°); halfWidth is 92.1 / 10 / 2 = 4.605 world units on
    // either side.
    const double phi = 2.8 * std::numbers::pi / 4;
    const double theta = 1.4 * std::numbers::pi / 4;
    const double halfWidth = 92.10 / 10 / 2;
    for (const Example& example : model::Examples()) {
        SCOPED_TRACE(Shown(example));
        // Only this example may leave the view, and only after it lands.
        const bool landsAndFallsOn = example.name == "Šikmý vrh";
        const auto tab = Computed(example.equations);
        for (int i = 0; i <= SampleMax; ++i) {
            const double x = tab->PosTab[0][i];
            const double y = tab->PosTab[1][i];
            const double z = tab->PosTab[2][i];
            // Sample 0 is skipped because the throw starts there; the first later sample below the
            // ground ends this example's checks, and no later sample is tested.
            if (landsAndFallsOn && i > 0 && z < 0) break;
            // u is the horizontal screen coordinate along (cos phi, sin phi, 0), and w is the
            // vertical one. The origin gives u = w = 0, inside the bounds of 4.605 across and -4
            // to 12 up.
            const double u = std::cos(phi) * x + std::sin(phi) * y;
            const double w = -std::cos(theta) * std::sin(phi) * x +
                             std::cos(theta) * std::cos(phi) * y + std::sin(theta) * z;
            ASSERT_LT(std::abs(u), halfWidth) << "sample " << i;
            ASSERT_TRUE(w > -4 && w < 12) << "sample " << i << ": w = " << w;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The physics of each example, checked on the computed tables

struct Vec {
    double x, y, z;
};
// Reads column i of a table's three rows, widening each float to double.
Vec VecAt(const model::VectorTab& tab, int i) {
    return {tab[0][i], tab[1][i], tab[2][i]};
}
double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Norm(const Vec& a) {
    return std::sqrt(Dot(a, a));
}

// Holds a reference to the tables, so the tables must outlive it. In HoldsAtEverySample the tables
// are held by tab for the whole call.
class Samples {
public:
    explicit Samples(const MotionTables& tab)
        : tab_(tab) {}
    const MotionTables& tab() const { return tab_; }
    double t(int i) const { return tab_.TimeTab[i]; }
    Vec r(int i) const { return VecAt(tab_.PosTab, i); }
    Vec v(int i) const { return VecAt(tab_.VelTab, i); }
    Vec a(int i) const { return VecAt(tab_.AccTab, i); }

    // got(i) lies within tol of want(i) at samples first..last; names the first miss only.
    template <typename Got, typename Want>
    void Near(const char* what, Got got, Want want, double tol, int first = 0,
              int last = SampleMax) const {
        // The test is written as !(diff <= tol) so that a NaN on either side counts as a miss. The
        // loop stops at the first miss to keep the output to one line.
        for (int i = first; i <= last; ++i) {
            const double g = got(i);
            const double w = want(i);
            if (!(std::abs(g - w) <= tol)) {
                ADD_FAILURE() << what << " at sample " << i << " (t = " << t(i) << "): " << g
                              << ", expected " << w << " within " << tol;
                return;
            }
        }
    }
    // Stops at the first failing sample, like Near.
    template <typename Got> void Holds(const char* what, Got got) const {
        for (int i = 0; i <= SampleMax; ++i)
            if (!got(i)) {
                ADD_FAILURE() << what << " fails at sample " << i << " (t = " << t(i) << ")";
                return;
            }
    }

private:
    const MotionTables& tab_;
};

// Compares the float bits of all three components at samples i and k. Any rounding drift between
// the two samples fails, and so does -0.0 against 0.0.
bool SameVector(const model::VectorTab& tab, int i, int k) {
    for (int j = 0; j < 3; ++j)
        if (std::bit_cast<std::uint32_t>(tab[j][i]) != std::bit_cast<std::uint32_t>(tab[j][k]))
            return false;
    return true;
}

// The distance from the z axis.
double Horizontal(const Vec& r) {
    return std::hypot(r.x, r.y);
}

// A radius of exactly -1 is what the tables must hold when there is no curvature. A positive
// starting speed keeps a point at rest from passing.
void UniformLine(const Samples& s) {
    s.Holds("constant velocity", [&](int i) { return SameVector(s.tab().VelTab, i, 0); });
    s.Holds("zero acceleration", [&](int i) { return Norm(s.a(i)) == 0; });
    s.Holds("no curvature", [&](int i) { return s.tab().RadiusTab[i] == -1.0f; });
    EXPECT_GT(s.tab().SpeedTab[0], 0.0f);
}

// Along a parallel to x, so that the tangent is exactly the x direction and no curvature
// arises from rounding.
void StraightAlongX(const Samples& s, int first, int last) {
    // The tolerance is 0: the tangent's x component must be exactly 1 from sample first to sample
    // last, and y and z must match sample 0 exactly at every sample.
    s.Holds("constant acceleration", [&](int i) { return SameVector(s.tab().AccTab, i, 0); });
    s.Near(
        "tangent", [&](int i) { return s.tab().TangentTab[0][i]; }, [](int) { return 1.0; }, 0,
        first, last);
    s.Near(
        "y", [&](int i) { return s.r(i).y; }, [&](int) { return s.r(0).y; }, 0);
    s.Near(
        "z", [&](int i) { return s.r(i).z; }, [&](int) { return s.r(0).z; }, 0);
}

void AcceleratedLine(const Samples& s) {
    // At rest at sample 0 the tangent is undefined, which is why the tangent check starts at
    // sample 1.
    EXPECT_EQ(s.tab().SpeedTab[0], 0.0f) << "starts from rest";
    EXPECT_GT(s.a(0).x, 0.0);
    StraightAlongX(s, 1, SampleMax);
    // Speed must rise strictly from each sample to the next.
    s.Holds("speeding up",
            [&](int i) { return i == 0 || s.tab().SpeedTab[i] > s.tab().SpeedTab[i - 1]; });
}

void DeceleratedLine(const Samples& s) {
    EXPECT_LT(s.a(0).x, 0.0);
    // Unlike AcceleratedLine, the point moves at sample 0, so the tangent is checked from there.
    StraightAlongX(s, 0, SampleMax);
    s.Holds("slowing down",
            [&](int i) { return i == 0 || s.tab().SpeedTab[i] < s.tab().SpeedTab[i - 1]; });
    EXPECT_LT(s.tab().SpeedTab[SampleMax], 1e-6f) << "comes to rest at the end";
}

// The span ends where the point comes back to the ground, not below it.
void Lands(const Samples& s) {
    // Sample 0 and the last sample lie on the ground, so only the samples strictly between them
    // must have z > 0.
    EXPECT_NEAR(s.r(SampleMax).z, 0.0, 1e-4);
    s.Holds("above the ground until it lands",
            [&](int i) { return i == 0 || i == SampleMax || s.r(i).z > 0; });
}

void ObliqueThrow(const Samples& s) {
    // Compared exactly with the float -9.81f: the table must hold the typed coefficient without
    // rounding drift.
    s.Holds("free fall", [&](int i) {
        return s.tab().AccTab[0][i] == 0.0f && s.tab().AccTab[1][i] == 0.0f &&
               s.tab().AccTab[2][i] == -9.81f;
    });
    s.Holds("constant horizontal velocity", [&](int i) {
        // y velocity must be exactly zero, so the throw stays in the x–z plane.
        return s.tab().VelTab[0][i] == s.tab().VelTab[0][0] && s.tab().VelTab[1][i] == 0.0f;
    });
    EXPECT_EQ(s.r(0).z, 0.0);
    EXPECT_GT(s.v(0).z, 0.0) << "thrown upwards";
    Lands(s);
}

void ThrowFromHeight(const Samples& s) {
    s.Holds("free fall", [&](int i) {
        return s.a(i).x == 0.0 && s.a(i).y == 0.0 && s.tab().AccTab[2][i] == -9.81f;
    });
    EXPECT_EQ(s.r(0).z, 10.0);
    Lands(s);
    // The flight time, checked to within 1e-4 s.
    EXPECT_NEAR(s.t(SampleMax), 1.8927, 1e-4);
}

// x = t − sin t, z = 1 − cos t: a wheel of radius 1 rolling at 1 m/s.
void Cycloid(const Samples& s) {
    // With x = t − sin t and z = 1 − cos t, |v|² = (1 − cos t)² + sin² t = 2 − 2cos t =
    // 4sin²(t/2), which gives the speed checked below.
    s.Near(
        "y", [&](int i) { return s.r(i).y; }, [](int) { return 0.0; }, 0);
    s.Near(
        "speed 2|sin(t/2)|", [&](int i) { return s.tab().SpeedTab[i]; },
        [&](int i) { return 2 * std::abs(std::sin(s.t(i) / 2)); }, 1e-6);
    // The acceleration of a point on a steadily rolling wheel points at the hub, always 1.
    s.Near(
        "|a|", [&](int i) { return s.tab().AccMagTab[i]; }, [](int) { return 1.0; }, 1e-6);
    // a = (sin t, 0, cos t), so a_z = cos t = 1 − z.
    s.Near(
        "a towards the hub", [&](int i) { return s.a(i).z; }, [&](int i) { return 1 - s.r(i).z; },
        1e-6);
    // Radius of curvature 4|sin(t/2)|, twice the distance to the point of contact; checked
    // away from the cusp, where the difference step of the frame meets the turn.
    s.Near(
        "radius of curvature", [&](int i) { return s.tab().RadiusTab[i]; },
        [&](int i) { return 4 * std::abs(std::sin(s.t(i) / 2)); }, 2e-3, 220, SampleMax - 20);
    // The time span is centred on 0, so the middle sample is the cusp, where v = 0 and a = (0, 0,
    // 1).
    EXPECT_NEAR(s.t(SampleMax / 2), 0.0, 1e-6) << "the cusp in the middle";
    EXPECT_LT(s.tab().SpeedTab[SampleMax / 2], 1e-6f);
    EXPECT_NEAR(s.a(SampleMax / 2).z, 1.0, 1e-6) << "straight up at the cusp";
}

// The centre moves as (0.3t − 3, 0) and the radius is 1.5. Drift at constant velocity adds no
// acceleration, so |a| = rω² = 1.5 at ω = 1.
void CircleWithDrift(const Samples& s) {
    s.Near(
        "distance from the drifting centre",
        [&](int i) { return std::hypot(s.r(i).x - 0.3 * s.t(i) + 3, s.r(i).y); },
        [](int) { return 1.5; }, 1e-5);
    s.Near(
        "z", [&](int i) { return s.r(i).z; }, [](int) { return 4.0; }, 0);
    s.Near(
        "centripetal acceleration", [&](int i) { return Norm(s.a(i)); }, [](int) { return 1.5; },
        1e-5);
}

void Epicycle(const Samples& s) {
    // The point must stay within 1 of the deferent centre (3cos t, 3sin t).
    s.Near(
        "distance from the deferent",
        [&](int i) {
            return std::hypot(s.r(i).x - 3 * std::cos(s.t(i)), s.r(i).y - 3 * std::sin(s.t(i)));
        },
        [](int) { return 1.0; }, 1e-5);
    EXPECT_NEAR(s.r(SampleMax).x, s.r(0).x, 1e-5) << "closed after one turn";
    EXPECT_NEAR(s.r(SampleMax).y, s.r(0).y, 1e-5) << "closed after one turn";
    // Loops: the motion runs backwards for a while on every turn of the epicycle.
    int backwards = 0;
    // Counts samples where v·(−y, x, 0) < 0, that is, where the point turns clockwise about the z
    // axis.
    for (int i = 0; i <= SampleMax; ++i)
        backwards += Dot(s.v(i), {-s.r(i).y, s.r(i).x, 0}) < 0;
    EXPECT_GT(backwards, 0);
}

// Centre (0, 0, 4) in the plane z = 4; radius 4.
void OnTheCircle(const Samples& s) {
    // z is checked with tolerance 0.
    s.Near(
        "z", [&](int i) { return s.r(i).z; }, [](int) { return 4.0; }, 0);
    s.Near(
        "distance from the centre", [&](int i) { return Horizontal(s.r(i)); },
        [](int) { return 4.0; }, 1e-5);
    // The tolerance here is looser than the 1e-5 used for position.
    s.Near(
        "radius of curvature", [&](int i) { return s.tab().RadiusTab[i]; }, [](int) { return 4.0; },
        4e-3);
}

void UniformCircle(const Samples& s) {
    OnTheCircle(s);
    // At speed 2 on radius 4, v²/r = 4/4 = 1, the acceleration magnitude checked below.
    s.Near(
        "speed", [&](int i) { return s.tab().SpeedTab[i]; }, [](int) { return 2.0; }, 1e-5);
    s.Near(
        "tangential acceleration", [&](int i) { return Norm(VecAt(s.tab().AccTanTab, i)); },
        [](int) { return 0.0; }, 1e-3);
    s.Near(
        "centripetal acceleration v^2 / r", [&](int i) { return s.tab().AccMagTab[i]; },
        [](int) { return 1.0; }, 1e-5);
}

void AcceleratedCircle(const Samples& s) {
    OnTheCircle(s);
    // Angular velocity 0.2 + 0.04 t, angular acceleration 0.04.
    s.Near(
        "speed", [&](int i) { return s.tab().SpeedTab[i]; },
        [&](int i) { return 4 * (0.2 + 0.04 * s.t(i)); }, 1e-4);
    s.Near(
        "tangential acceleration", [&](int i) { return Dot(s.a(i), s.v(i)) / Norm(s.v(i)); },
        [](int) { return 0.16; }, 1e-4);
}

// Speed √16.25 and acceleration 8 are constant, so the radius of curvature is v²/|a| = 16.25 / 8 ≈
// 2.03.
void Helix(const Samples& s) {
    s.Near(
        "speed", [&](int i) { return s.tab().SpeedTab[i]; }, [](int) { return std::sqrt(16.25); },
        1e-5);
    s.Near(
        "acceleration", [&](int i) { return s.tab().AccMagTab[i]; }, [](int) { return 8.0; }, 1e-5);
    s.Near(
        "radius of curvature", [&](int i) { return s.tab().RadiusTab[i]; },
        [](int) { return 16.25 / 8; }, 2e-3);
}

void ConicalHelix(const Samples& s) {
    // Height 0.5t and radius 0.4z together give a radius of 0.2t.
    s.Near(
        "height", [&](int i) { return s.r(i).z; }, [&](int i) { return 0.5 * s.t(i); }, 1e-5);
    s.Near(
        "distance from the axis on the cone", [&](int i) { return Horizontal(s.r(i)); },
        [&](int i) { return 0.4 * s.r(i).z; }, 1e-5);
}

void DampedSpiral(const Samples& s) {
    s.Near(
        "z", [&](int i) { return s.r(i).z; }, [](int) { return 4.0; }, 0);
    s.Near(
        "distance from the axis", [&](int i) { return Horizontal(s.r(i)); },
        [&](int i) { return 4 * std::exp(-0.1 * s.t(i)); }, 1e-5);
    // An exponential spiral crosses every radius at the same angle.
    const double cosine = -0.1 / std::sqrt(1 + 0.01);
    s.Near(
        "angle between velocity and radius",
        [&](int i) {
            const Vec radial{s.r(i).x, s.r(i).y, 0};
            return Dot(s.v(i), radial) / (Norm(s.v(i)) * Norm(radial));
        },
        [&](int) { return cosine; }, 1e-4);
}

// A vertical line at x = -3, y = 0.
void OnTheSpring(const Samples& s) {
    // x and y are checked with tolerance 0.
    s.Near(
        "x", [&](int i) { return s.r(i).x; }, [](int) { return -3.0; }, 0);
    s.Near(
        "y", [&](int i) { return s.r(i).y; }, [](int) { return 0.0; }, 0);
}

void HarmonicOscillation(const Samples& s) {
    OnTheSpring(s);
    // z'' = -omega^2 z with omega = 1, and the energy per unit mass is kept.
    s.Near(
        "restoring acceleration", [&](int i) { return s.a(i).z; }, [&](int i) { return -s.r(i).z; },
        1e-5);
    // (v_z² + z²)/2 = 4.5 corresponds to an amplitude of 3, since z²/2 = 4.5 at a turning point.
    s.Near(
        "energy", [&](int i) { return (s.v(i).z * s.v(i).z + s.r(i).z * s.r(i).z) / 2; },
        [](int) { return 4.5; }, 1e-5);
}

void DampedOscillation(const Samples& s) {
    OnTheSpring(s);
    // z'' + 2b z' + (omega^2 + b^2) z = 0 with b = 0.1, omega = 1.5.
    s.Near(
        "equation of motion", [&](int i) { return s.a(i).z + 0.2 * s.v(i).z + 2.26 * s.r(i).z; },
        [](int) { return 0.0; }, 1e-5);
    // The amplitude is 3e^(−0.1t), with a slack of 1e-6 for rounding.
    s.Holds("within the envelope",
            [&](int i) { return std::abs(s.r(i).z) <= 3 * std::exp(-0.1 * s.t(i)) + 1e-6; });
}

void Lissajous(const Samples& s) {
    // x stays exactly 0. The y check uses ω² = 1 and the z check uses ω² = 1.5² = 2.25.
    s.Near(
        "x", [&](int i) { return s.r(i).x; }, [](int) { return 0.0; }, 0);
    s.Near(
        "y oscillation, omega 1", [&](int i) { return s.a(i).y; }, [&](int i) { return -s.r(i).y; },
        1e-5);
    s.Near(
        "z oscillation, omega 1.5", [&](int i) { return s.a(i).z; },
        [&](int i) { return -2.25 * s.r(i).z; }, 1e-5);
}

struct PhysicsCase {
    // An ASCII label used for the test name and in printed output.
    const char* label;
    // The exact example name that Named searches for.
    std::string_view name;
    void (*check)(const Samples&);
};

// Gives gtest the label to print in place of the raw bytes of the struct.
void PrintTo(const PhysicsCase& c, std::ostream* out) {
    *out << c.label;
}

class ExamplePhysics : public testing::TestWithParam<PhysicsCase> {};

TEST_P(ExamplePhysics, HoldsAtEverySample) {
    const Example* example = Named(GetParam().name);
    ASSERT_NE(example, nullptr) << "no example named " << GetParam().name;
    // tab stays alive until the check returns, which the reference inside Samples requires.
    const auto tab = Computed(example->equations);
    GetParam().check(Samples(*tab));
}

// Test names come from the label, because gtest accepts only letters, digits and underscores in
// them.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExamplePhysics,
    testing::Values(
        PhysicsCase{"UniformLine", "Rovnoměrný přímočarý pohyb", UniformLine},
        PhysicsCase{"AcceleratedLine", "Rovnoměrně zrychlený přímočarý pohyb", AcceleratedLine},
        PhysicsCase{"DeceleratedLine", "Rovnoměrně zpomalený přímočarý pohyb", DeceleratedLine},
        PhysicsCase{"ObliqueThrow", "Šikmý vrh", ObliqueThrow},
        PhysicsCase{"ThrowFromHeight", "Šikmý vrh z výšky", ThrowFromHeight},
        PhysicsCase{"CircleWithDrift", "Pohyb po kružnici s posuvem", CircleWithDrift},
        PhysicsCase{"Cycloid", "Cykloida", Cycloid}, PhysicsCase{"Epicycle", "Epicykl", Epicycle},
        PhysicsCase{"UniformCircle", "Rovnoměrný pohyb po kružnici", UniformCircle},
        PhysicsCase{"AcceleratedCircle", "Rovnoměrně zrychlený pohyb po kružnici",
                    AcceleratedCircle},
        PhysicsCase{"Helix", "Pohyb po šroubovici", Helix},
        PhysicsCase{"ConicalHelix", "Pohyb po kuželové šroubovici", ConicalHelix},
        PhysicsCase{"DampedSpiral", "Tlumená spirála", DampedSpiral},
        PhysicsCase{"HarmonicOscillation", "Harmonické kmitání", HarmonicOscillation},
        PhysicsCase{"DampedOscillation", "Tlumené kmitání", DampedOscillation},
        PhysicsCase{"Lissajous", "Lissajousův obrazec", Lissajous}),
    [](const testing::TestParamInfo<PhysicsCase>& test) { return test.param.label; });

} // namespace
