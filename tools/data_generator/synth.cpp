#include "tools/data_generator/synth.h"

#include "tools/data_generator/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double PeakShare = 0.45;      // of full scale, after mixing
constexpr double EdgeFadeSeconds = 0.008;
constexpr double TailSeconds = 0.02;    // silence after the last note
constexpr double AttackSeconds = 0.004;
constexpr double DecaySeconds = 0.08;
constexpr double SustainLevel = 0.7;
constexpr double ReleaseSeconds = 0.03;

double envelope(double t, double length)
{
    const double release = std::min(ReleaseSeconds, length / 3);
    double level;
    if (t < AttackSeconds)
        level = t / AttackSeconds;
    else
        level = SustainLevel + (1 - SustainLevel) * std::exp(-(t - AttackSeconds) / DecaySeconds);
    if (t > length - release)
        level *= std::max(0.0, (length - t) / release);
    return level;
}

double waveform(Voice voice, double phase, double duty, double noiseValue)
{
    switch (voice) {
    case Voice::Square:
        return phase < duty ? 1.0 : -1.0;
    case Voice::Triangle:
        return 4.0 * std::abs(phase - 0.5) - 1.0;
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
    double noiseValue = 0;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = note.fromHz * std::pow(note.toHz / note.fromHz, t / note.length);
        phase += hz / SampleRate;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noiseValue = static_cast<double>(random()) / random.max() * 2.0 - 1.0;
        }
        mix[first + i] += note.volume * envelope(t, note.length) * waveform(note.voice, phase, note.duty, noiseValue);
    }
}

}

double note_hz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::vector<int16_t> render_notes(const std::vector<Note>& notes)
{
    double end = 0;
    for (const Note& note : notes)
        end = std::max(end, note.start + note.length);
    std::vector<double> mix(static_cast<size_t>((end + TailSeconds) * SampleRate), 0.0);

    std::mt19937 random(20240501);   // fixed seed: the same files on every build
    for (const Note& note : notes)
        add_note(mix, note, random);

    double peak = 0;
    for (double value : mix)
        peak = std::max(peak, std::abs(value));
    const double gain = peak > 0 ? PeakShare / peak : 0;

    const double fadeSamples = EdgeFadeSeconds * SampleRate;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        const double fromEdge = static_cast<double>(std::min(i, mix.size() - 1 - i));
        const double fade = std::min(1.0, fromEdge / fadeSamples);
        samples[i] = static_cast<int16_t>(std::lround(mix[i] * gain * fade * 32767));
    }
    return samples;
}
