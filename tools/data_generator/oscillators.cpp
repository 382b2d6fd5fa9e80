#include "tools/data_generator/oscillators.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Harmonics fade out between these two, so that a glide gains or loses them
// smoothly, and none comes near half of the 44.1 kHz sample rate.
constexpr double FadeStartHz = 10000;
constexpr double CutOffHz = 15000;

double harmonic_weight(double harmonicHz)
{
    if (harmonicHz <= FadeStartHz)
        return 1;
    return 0.5 * (1 + std::cos(Pi * (harmonicHz - FadeStartHz) / (CutOffHz - FadeStartHz)));
}

// Sum over k of amplitude(k) * weight * cos(k * angle), with cos(k * angle)
// stepped by the Chebyshev recurrence instead of one cosine per harmonic.
template <typename Amplitude>
double sum_of_cosines(double angle, double hz, Amplitude amplitude)
{
    const double twiceCos = 2 * std::cos(angle);
    double previous = 1, current = std::cos(angle);
    double sum = 0;
    for (int k = 1; k * hz < CutOffHz; ++k) {
        sum += amplitude(k) * harmonic_weight(k * hz) * current;
        const double next = twiceCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

}

double band_limited_pulse(double phase, double duty, double hz)
{
    // A pulse of width d centred on phase d/2: 4 / (k pi) * sin(k pi d) * cos(2 pi k (phase - d/2)).
    return sum_of_cosines(2 * Pi * (phase - duty / 2), hz,
                          [duty](int k) { return 4 / (k * Pi) * std::sin(k * Pi * duty); });
}

double band_limited_triangle(double phase, double hz)
{
    // 1 at phase 0, -1 at phase 1/2: 8 / (k pi)^2 * cos(2 pi k phase) over the odd k.
    return sum_of_cosines(2 * Pi * phase, hz, [](int k) { return k % 2 ? 8 / (k * k * Pi * Pi) : 0.0; });
}
