/*
 * Renders notes by adding them all into one buffer of doubles, then fading, measuring and scaling
 * that buffer as a whole. The fade comes before the measurement, so the level holds for what is
 * really heard. One random generator runs through all the notes, which makes the noise depend on
 * their order.
 */
#include "tools/data_generator/synth.h"

#include "tools/data_generator/oscillators.h"
#include "tools/data_generator/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Two overlapping plays of the loudest sound must still fit in full scale.
constexpr double HighestPeakShare = 0.5;
constexpr double EdgeFadeSeconds = 0.008;
constexpr double TailSeconds = 0.02;    // silence after the last note
constexpr double AttackSeconds = 0.004;
constexpr double DecaySeconds = 0.08;
constexpr double ReleaseSeconds = 0.03;

double envelope(double t, double length, double sustain)
{
    // Capped at a third of the note, so that a short one is not all release: 0.06 s gets 0.02 s
    // instead of 0.03 s.
    const double release = std::min(ReleaseSeconds, length / 3);
    double level;
    if (t < AttackSeconds)
        level = t / AttackSeconds;
    else
        level = sustain + (1 - sustain) * std::exp(-(t - AttackSeconds) / DecaySeconds);
    if (t > length - release)
        level *= std::max(0.0, (length - t) / release);
    return level;
}

double waveform(Voice voice, double phase, double duty, double hz, double noiseValue)
{
    switch (voice) {
    case Voice::Square:
        return band_limited_pulse(phase, duty, hz);
    case Voice::Triangle:
        return band_limited_triangle(phase, hz);
    case Voice::Noise:
        return noiseValue;
    }
    return 0;
}

void add_note(std::vector<double>& mix, const Note& note, std::mt19937& random)
{
    const size_t first = static_cast<size_t>(note.start * SampleRate);
    const size_t count = static_cast<size_t>(note.length * SampleRate);
    double phase = 0;
    // Noise eases from one random level to the next along a half cosine: a
    // sudden step would spread its energy up to half the sample rate.
    double noiseFrom = 0, noiseTo = 0;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Equal times change the pitch by equal ratios: 900 to 160 Hz passes about 379 Hz halfway,
        // not 530. Both pitches must be above zero.
        const double hz = note.fromHz * std::pow(note.toHz / note.fromHz, t / note.length);
        // Summed up sample by sample, so the wave stays continuous while the pitch changes.
        phase += hz / SampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noiseFrom = noiseTo;
            // Drawn for tones as well, so altering a square note's pitch can also change the noise
            // of later notes.
            noiseTo = static_cast<double>(random()) / random.max() * 2.0 - 1.0;
        }
        const double noiseValue = noiseFrom + (noiseTo - noiseFrom) * (1 - std::cos(Pi * phase)) / 2;
        mix[first + i] += note.volume * envelope(t, note.length, note.sustain) *
                          waveform(note.voice, phase, note.duty, hz, noiseValue);
    }
}

}

double note_hz(int midiNote)
{
    // Twelve semitones double the frequency; note 60 gives about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::vector<int16_t> render_notes(const std::vector<Note>& notes, double rmsLevel)
{
    double end = 0;
    for (const Note& note : notes)
        end = std::max(end, note.start + note.length);
    // The tail keeps the buffer from being empty even without notes, which the size() - 1 and the
    // division by size() below rely on.
    std::vector<double> mix(static_cast<size_t>((end + TailSeconds) * SampleRate), 0.0);

    std::mt19937 random(20240501);   // fixed seed: the same files on every build
    for (const Note& note : notes)
        add_note(mix, note, random);

    const double fadeSamples = EdgeFadeSeconds * SampleRate;
    double sumOfSquares = 0, peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // Zero for the first and last sample. The fade of about 353 samples is shorter than the
        // tail, so at the end it falls on silence.
        const double fromEdge = static_cast<double>(std::min(i, mix.size() - 1 - i));
        mix[i] *= std::min(1.0, fromEdge / fadeSamples);
        sumOfSquares += mix[i] * mix[i];
        peak = std::max(peak, std::abs(mix[i]));
    }
    const double rms = std::sqrt(sumOfSquares / mix.size());
    // -20 dB asks for an RMS of 0.1, so a mix at 0.25 gets a gain of 0.4. A silent mix stays
    // silent instead of dividing by zero.
    const double gain = rms > 0 ? std::pow(10.0, rmsLevel / 20) / rms : 0;
    if (peak * gain > HighestPeakShare) {
        char message[100];
        std::snprintf(message, sizeof message, "at %.1f dB RMS it peaks at %.1f dB, above half of full scale",
                      rmsLevel, 20 * std::log10(peak * gain));
        throw std::range_error(message);
    }

    std::vector<int16_t> samples(mix.size());
    // The peak check above keeps every sample within 16384 either way, well inside int16_t.
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(mix[i] * gain * 32768));
    return samples;
}
