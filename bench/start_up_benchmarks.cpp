// The three loading steps of start-up, each timed whole and repeated: the
// twelve pictures, the font's 244 glyphs, the sounds. Each repetition
// loads afresh into the same records, as start-up does once.

#include "bench/game_session.h"
#include "gfx/glyph_font.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int LoadRepetitions = 7;

void BM_LoadPictures(benchmark::State& state)
{
    open_game_session();
    for (auto _ : state)
        load_game_textures();
}

void BM_LoadFont(benchmark::State& state)
{
    open_game_session();
    for (auto _ : state)
        load_font(FontTable[GameFont], "Images/arial.ttf", 60);
}

void BM_LoadSounds(benchmark::State& state)
{
    open_game_session();
    for (auto _ : state)
        load_game_sounds();
}

}

BENCHMARK(BM_LoadPictures)->UseRealTime()->Iterations(1)->Repetitions(LoadRepetitions);
BENCHMARK(BM_LoadFont)->UseRealTime()->Iterations(1)->Repetitions(LoadRepetitions);
BENCHMARK(BM_LoadSounds)->UseRealTime()->Iterations(1)->Repetitions(LoadRepetitions);
