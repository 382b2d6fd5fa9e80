/*
 * Composes each sound effect as a list of timed notes. Phrases and glides append to the same list,
 * and voices sound together because each phrase has its own start time, not because of their order
 * in the list. sound_designs then pairs every list with its slot and level.
 */
#include "tools/data_generator/sounds.h"

namespace {

// Outside the MIDI range of 0 to 127, so it cannot be mistaken for a note.
constexpr int Rest = -1;

// How a voice plays its notes: which wave, how loud, how wide a pulse, and
// how far each note falls back after its attack.
struct Timbre {
    Voice voice;
    double volume;
    double duty = 0.5;
    double sustain = 0.7;
};

// Consecutive steady notes of one voice, each `step` seconds long; the last
// one lasts `lastLength`.
void add_phrase(std::vector<Note>& notes, Timbre timbre, double start, double step, std::vector<int> midiNotes,
                double lastLength = 0)
{
    for (size_t i = 0; i < midiNotes.size(); ++i) {
        // A lastLength of 0 means that the last note is as long as the others.
        const double length = (i + 1 == midiNotes.size() && lastLength > 0) ? lastLength : step;
        if (midiNotes[i] != Rest) {
            const double hz = note_hz(midiNotes[i]);
            notes.push_back({timbre.voice, start, length, hz, hz, timbre.volume, timbre.duty, timbre.sustain});
        }
        // Advances for a rest too, which leaves a gap of one step.
        start += step;
    }
}

void add_glide(std::vector<Note>& notes, Timbre timbre, double start, double length, double fromHz, double toHz)
{
    notes.push_back({timbre.voice, start, length, fromHz, toHz, timbre.volume, timbre.duty, timbre.sustain});
}

// Note numbers used below: 60 is C4.
std::vector<Note> new_game_fanfare()
{
    std::vector<Note> notes;
    // The eighth entry starts at 7 * 0.09 = 0.63 s and ends at 1.25 s; the bass below rings until
    // 0.54 + 0.8 = 1.34 s and so sets the length of the sound.
    add_phrase(notes, {Voice::Square, 0.5}, 0.0, 0.09, {67, 72, 76, 79, 84, Rest, 79, 84}, 0.62);
    add_phrase(notes, {Voice::Square, 0.3, 0.25}, 0.0, 0.09, {64, 67, 72, 76, 79, Rest, 76, 79}, 0.62);
    add_phrase(notes, {Voice::Triangle, 0.8}, 0.0, 0.27, {48, 55, 48}, 0.8);
    // For noise the note number only sets how often the random level changes: 100 is about 2637
    // times a second.
    add_phrase(notes, {Voice::Noise, 0.15}, 0.0, 0.27, {100, 100, 100}, 0.06);
    return notes;
}

std::vector<Note> game_over_phrase()
{
    std::vector<Note> notes;
    add_phrase(notes, {Voice::Square, 0.35, 0.125}, 0.0, 0.38, {76, 74, 72, 71, 69}, 1.0);
    add_phrase(notes, {Voice::Triangle, 0.9}, 0.0, 0.76, {57, 53, 52}, 1.3);
    return notes;
}

std::vector<Note> back_to_menu_fall()
{
    std::vector<Note> notes;
    const Timbre lead = {Voice::Square, 0.45, 0.25};
    add_phrase(notes, lead, 0.0, 0.08, {84, 79, 76, 72});
    // Starts at 0.32 s, just as the four notes of 0.08 s end; a change to that step must move this
    // start too.
    add_glide(notes, lead, 0.32, 0.3, note_hz(67), note_hz(55));
    add_phrase(notes, {Voice::Triangle, 0.7}, 0.0, 0.16, {60, 55}, 0.3);
    return notes;
}

std::vector<Note> shrink_sweep()
{
    std::vector<Note> notes;
    add_glide(notes, {Voice::Square, 0.45, 0.25}, 0.0, 0.6, 900, 160);
    // Half of both lead pitches, so the two voices stay an octave apart all the way down.
    add_glide(notes, {Voice::Triangle, 0.7}, 0.0, 0.6, 450, 80);
    return notes;
}

// Two quick pings, the second ringing out.
std::vector<Note> coin_chime()
{
    std::vector<Note> notes;
    add_phrase(notes, {Voice::Square, 0.5, 0.5, 0.1}, 0.0, 0.07, {83, 88}, 0.3);
    return notes;
}

std::vector<Note> jump_sweep()
{
    std::vector<Note> notes;
    add_glide(notes, {Voice::Square, 0.5, 0.25, 0.4}, 0.0, 0.22, 260, 720);
    return notes;
}

std::vector<Note> power_up_arpeggio()
{
    std::vector<Note> notes;
    const Timbre lead = {Voice::Square, 0.45};
    add_phrase(notes, lead, 0.0, 0.065, {72, 76, 79, 84, 74, 78, 81, 86, 76, 80, 83, 88});
    // Twelve steps of 0.065 s end at 0.78 s, where this note enters. The last bass note starts
    // there as well, and both stop at 0.98 s.
    add_phrase(notes, lead, 0.78, 0.2, {91});
    add_phrase(notes, {Voice::Triangle, 0.7}, 0.0, 0.26, {48, 50, 52, 55}, 0.2);
    return notes;
}

}

std::vector<SoundDesign> sound_designs()
{
    return {
        {StartSound, -18.5, new_game_fanfare()},
        {GameOverSound, -19.5, game_over_phrase()},
        {BackToMenuSound, -20, back_to_menu_fall()},
        {ShrinkSound, -20.5, shrink_sweep()},
        {CoinSound, -22, coin_chime()},
        {JumpSound, -22, jump_sweep()},
        {GrowSound, -19, power_up_arpeggio()},
    };
}
