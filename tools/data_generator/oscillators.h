#pragma once
// Band-limited square and triangle waves, summed from their harmonics: a
// partial above half the sample rate would fold back as a false tone, and in
// a glide it runs the wrong way.

// phase: 0..1 through the period; hz: the pitch at this sample, which sets
// how many harmonics fit. Both waves have no DC offset.
double band_limited_pulse(double phase, double duty, double hz);   // high for the first `duty` of the period
double band_limited_triangle(double phase, double hz);
