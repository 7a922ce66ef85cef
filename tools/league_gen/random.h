// The generator's own random numbers. The standard engine gives the same numbers
// with every standard library, the standard distributions do not, so the
// conversions are our own: the same seed gives the same files anywhere.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace leaguegen {

class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(engine_()) / 4294967296.0; }
    // Whole number lo..hi.
    int Between(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }
    bool Chance(double p) { return Uniform() < p; }
    // Normal (Box-Muller, one value per call).
    double Normal(double mean, double sd) {
        const double u1 = 1.0 - Uniform();
        const double u2 = Uniform();
        return mean + sd * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    }
    double Normal(double mean, double sd, double lo, double hi) { return std::clamp(Normal(mean, sd), lo, hi); }

private:
    std::mt19937 engine_;
};

}  // namespace leaguegen
