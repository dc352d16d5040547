/*
 * Computes ρ·cos θ and ρ·sin θ along an arc with few library calls. AngleWalk carries cos and sin
 * from each angle to the next by a rotation by Δ, caching the rotations of recent Δs;
 * RoundedSurely rounds the walked product to single only where every value within SinCosBound
 * would round alike, and Term calls the library's sine or cosine otherwise.
 */
#include "model/arc_terms.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace model::arc {

AngleWalk::AngleWalk(double theta)
    : cos_(std::cos(theta))
    , sin_(std::sin(theta)) {}

void AngleWalk::Turn(double delta) {
    const Turning& r = TurningBy(delta);
    const double c = cos_ * r.cos - sin_ * r.sin;
    sin_ = sin_ * r.cos + cos_ * r.sin;
    cos_ = c;
}

const AngleWalk::Turning& AngleWalk::TurningBy(double delta) {
    for (const Turning& r : turnings_)
        if (r.delta == delta) return r;
    Turning& r = turnings_[next_];
    // Once all entries are filled, the entry written longest ago is overwritten, in turn.
    next_ = (next_ + 1) % turnings_.size();
    r = Turning{delta, std::cos(delta), std::sin(delta)};
    return r;
}

std::optional<float> RoundedSurely(float rho, double v) {
    const double y = rho * v;
    // The bound, and a few units in the last place of the products' own rounding.
    const double margin = rho * SinCosBound + std::fabs(y) * 0x1p-50;
    const float lo = static_cast<float>(y - margin);
    const float hi = static_cast<float>(y + margin);
    if (std::bit_cast<std::uint32_t>(lo) != std::bit_cast<std::uint32_t>(hi)) return std::nullopt;
    return lo;
}

float Term(float rho, float theta, double walked, bool sine) {
    if (const std::optional<float> f = RoundedSurely(rho, walked)) return *f;
    const double x = theta;
    return static_cast<float>(rho * (sine ? std::sin(x) : std::cos(x)));
}

} // namespace model::arc
