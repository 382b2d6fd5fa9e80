#pragma once
// A small chiptune synthesiser: band-limited square and triangle voices and a
// noise voice, each note with its own envelope and an optional pitch glide.

#include <cstdint>
#include <vector>

enum class Voice { Square, Triangle, Noise };

struct Note {
    Voice voice;
    double start;            // seconds from the beginning of the sound
    double length;           // seconds, release included
    double fromHz;           // pitch at the start (for noise: how often it changes)
    double toHz;             // pitch at the end; equal to fromHz for a steady note
    double volume;           // relative loudness, 0..1
    double duty = 0.5;       // square voice only: share of the period spent high
    double sustain = 0.7;    // level the note settles to after its attack: low for a ping
};

// MIDI note number to frequency: 69 is A4, 440 Hz.
double note_hz(int midiNote);

// Mixes the notes, fades both ends in and out so that the first and last
// samples are silent, and scales the whole to the given RMS level in dB of
// full scale: how loud a sound is follows its role, not its peak. Throws
// std::range_error when the peak would then pass half of full scale (two
// overlapping plays must not clip).
std::vector<int16_t> render_notes(const std::vector<Note>& notes, double rmsLevel);
