// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ρ·cos θ and ρ·sin θ at the angles of an osculating arc, rounded to single exactly as from
// the library's cosine and sine, with a library call for only a few angles of each arc.
// Inline: the arcs of every sample call these 200 times.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace model::arc {

// cos and sin of the arc angles in turn. The angles step by the exact difference Δ of
// consecutive singles, which takes only a few values along one arc (two a binade of θ), so
// the library gives cos Δ and sin Δ once each and every angle follows from the one before
// by a rotation. The rotation keeps the error's size, and each step adds a few units in the
// last place, so after 100 steps the values are within 10⁻¹³ of the library's.
class AngleWalk {
public:
    explicit AngleWalk(double theta)
        : cos_(std::cos(theta))
        , sin_(std::sin(theta)) {}
    double Cos() const { return cos_; }
    double Sin() const { return sin_; }
    void Turn(double delta) {
        const Turning& r = TurningBy(delta);
        const double c = cos_ * r.cos - sin_ * r.sin;
        sin_ = sin_ * r.cos + cos_ * r.sin;
        cos_ = c;
    }

private:
    struct Turning {
        double delta = 0.0; // 0: empty
        double cos = 1.0;
        double sin = 0.0;
    };
    // The same Δ mostly comes again at once, so the last one is looked at first.
    const Turning& TurningBy(double delta) {
        if (turnings_[last_].delta == delta) return turnings_[last_];
        for (std::size_t k = 0; k < turnings_.size(); ++k) {
            if (turnings_[k].delta == delta) {
                last_ = k;
                return turnings_[k];
            }
        }
        last_ = next_;
        next_ = (next_ + 1) % turnings_.size();
        turnings_[last_] = Turning{delta, std::cos(delta), std::sin(delta)};
        return turnings_[last_];
    }

    double cos_;
    double sin_;
    std::array<Turning, 16> turnings_{};
    std::size_t last_ = 0;
    std::size_t next_ = 0;
};

// Far more than AngleWalk and the library can differ by.
constexpr double SinCosBound = 0x1p-40;

// ρ·v rounded to single, where v is within SinCosBound of the library's value: the single
// that every product within the bound rounds to, or nothing where they may round apart.
inline std::optional<float> RoundedSurely(float rho, double v) {
    const double y = rho * v;
    // The bound, and a few units in the last place of the products' own rounding.
    const double margin = rho * SinCosBound + std::fabs(y) * 0x1p-50;
    const float lo = static_cast<float>(y - margin);
    const float hi = static_cast<float>(y + margin);
    if (std::bit_cast<std::uint32_t>(lo) != std::bit_cast<std::uint32_t>(hi)) return std::nullopt;
    return lo;
}

// ρ·cos θ, or ρ·sin θ, rounded to single as from the library's function, from the walk's
// value; the library is called only where the rounding test cannot tell.
inline float Term(float rho, float theta, double walked, bool sine) {
    if (const std::optional<float> f = RoundedSurely(rho, walked)) return *f;
    const double x = theta;
    return static_cast<float>(rho * (sine ? std::sin(x) : std::cos(x)));
}

} // namespace model::arc
