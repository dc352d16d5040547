#pragma once
// ρ·cos θ and ρ·sin θ at the angles of an osculating arc, rounded to single exactly as from
// the library's cosine and sine, with a library call for only a few angles of each arc.

#include <array>
#include <cstddef>
#include <optional>

namespace model::arc {

// cos and sin of the arc angles in turn. The angles step by the exact difference Δ of
// consecutive singles, which takes only a few values along one arc (two a binade of θ), so
// the library gives cos Δ and sin Δ once each and every angle follows from the one before
// by a rotation. The rotation keeps the error's size, and each step adds a few units in the
// last place, so after 100 steps the values are within 10⁻¹³ of the library's.
class AngleWalk {
public:
    explicit AngleWalk(double theta);
    double Cos() const { return cos_; }
    double Sin() const { return sin_; }
    void Turn(double delta);

private:
    struct Turning {
        double delta = 0.0; // 0: empty
        double cos = 1.0;
        double sin = 0.0;
    };
    const Turning& TurningBy(double delta);

    double cos_;
    double sin_;
    std::array<Turning, 16> turnings_{};
    std::size_t next_ = 0;
};

// Far more than AngleWalk and the library can differ by.
constexpr double SinCosBound = 0x1p-40;

// ρ·v rounded to single, where v is within SinCosBound of the library's value: the single
// that every product within the bound rounds to, or nothing where they may round apart.
std::optional<float> RoundedSurely(float rho, double v);

// ρ·cos θ, or ρ·sin θ, rounded to single as from the library's function, from the walk's
// value; the library is called only where the rounding test cannot tell.
float Term(float rho, float theta, double walked, bool sine);

} // namespace model::arc
