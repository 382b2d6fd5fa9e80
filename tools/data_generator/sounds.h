#pragma once
// The game's seven sound effects, as notes for the synthesiser.

#include "tools/data_generator/synth.h"

#include <string>
#include <vector>

struct SoundDesign {
    std::string fileName;   // bare name, read from the game's working directory
    double rmsLevel;        // dB of full scale: the fanfare loudest, the frequent jump and coin lowest
    std::vector<Note> notes;
};

std::vector<SoundDesign> sound_designs();
