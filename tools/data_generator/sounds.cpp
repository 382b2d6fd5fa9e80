#include "tools/data_generator/sounds.h"

namespace {

constexpr int Rest = -1;

// Consecutive steady notes of one voice, each `step` seconds long; the last
// one lasts `lastLength`.
void add_phrase(std::vector<Note>& notes, Voice voice, double start, double step, std::vector<int> midiNotes,
                double volume, double duty = 0.5, double lastLength = 0)
{
    for (size_t i = 0; i < midiNotes.size(); ++i) {
        const double length = (i + 1 == midiNotes.size() && lastLength > 0) ? lastLength : step;
        if (midiNotes[i] != Rest) {
            const double hz = note_hz(midiNotes[i]);
            notes.push_back({voice, start, length, hz, hz, volume, duty});
        }
        start += step;
    }
}

void add_glide(std::vector<Note>& notes, Voice voice, double start, double length, double fromHz, double toHz,
               double volume, double duty = 0.5)
{
    notes.push_back({voice, start, length, fromHz, toHz, volume, duty});
}

// Note numbers used below: 60 is C4.
std::vector<Note> new_game_fanfare()
{
    std::vector<Note> notes;
    add_phrase(notes, Voice::Square, 0.0, 0.09, {67, 72, 76, 79, 84, Rest, 79, 84}, 0.5, 0.5, 0.62);
    add_phrase(notes, Voice::Square, 0.0, 0.09, {64, 67, 72, 76, 79, Rest, 76, 79}, 0.3, 0.25, 0.62);
    add_phrase(notes, Voice::Triangle, 0.0, 0.27, {48, 55, 48}, 0.8, 0.5, 0.8);
    add_phrase(notes, Voice::Noise, 0.0, 0.27, {100, 100, 100}, 0.15, 0.5, 0.06);
    return notes;
}

std::vector<Note> game_over_phrase()
{
    std::vector<Note> notes;
    add_phrase(notes, Voice::Square, 0.0, 0.38, {76, 74, 72, 71, 69}, 0.35, 0.125, 1.0);
    add_phrase(notes, Voice::Triangle, 0.0, 0.76, {57, 53, 52}, 0.9, 0.5, 1.3);
    return notes;
}

std::vector<Note> back_to_menu_fall()
{
    std::vector<Note> notes;
    add_phrase(notes, Voice::Square, 0.0, 0.08, {84, 79, 76, 72}, 0.45, 0.25);
    add_glide(notes, Voice::Square, 0.32, 0.3, note_hz(67), note_hz(55), 0.45, 0.25);
    add_phrase(notes, Voice::Triangle, 0.0, 0.16, {60, 55}, 0.7, 0.5, 0.3);
    return notes;
}

std::vector<Note> shrink_sweep()
{
    std::vector<Note> notes;
    add_glide(notes, Voice::Square, 0.0, 0.6, 900, 160, 0.45, 0.25);
    add_glide(notes, Voice::Triangle, 0.0, 0.6, 450, 80, 0.7);
    return notes;
}

std::vector<Note> coin_chime()
{
    std::vector<Note> notes;
    add_phrase(notes, Voice::Square, 0.0, 0.07, {83, 88}, 0.5, 0.5, 0.22);
    return notes;
}

std::vector<Note> jump_sweep()
{
    std::vector<Note> notes;
    add_glide(notes, Voice::Square, 0.0, 0.22, 260, 720, 0.5, 0.25);
    return notes;
}

std::vector<Note> power_up_arpeggio()
{
    std::vector<Note> notes;
    add_phrase(notes, Voice::Square, 0.0, 0.065, {72, 76, 79, 84, 74, 78, 81, 86, 76, 80, 83, 88}, 0.45, 0.5);
    add_phrase(notes, Voice::Square, 0.78, 0.2, {91}, 0.45, 0.5);
    add_phrase(notes, Voice::Triangle, 0.0, 0.26, {48, 50, 52, 55}, 0.7, 0.5, 0.2);
    return notes;
}

}

std::vector<SoundDesign> sound_designs()
{
    return {
        {"debut.wav", new_game_fanfare()},
        {"qef_gameover.wav", game_over_phrase()},
        {"qef_tovikdie.wav", back_to_menu_fall()},
        {"qex_tovik-retrecit.wav", shrink_sweep()},
        {"qex_piece.wav", coin_chime()},
        {"qex_saut.wav", jump_sweep()},
        {"qex_super-tovik.wav", power_up_arpeggio()},
    };
}
