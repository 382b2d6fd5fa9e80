#pragma once
// The game's sound effects, as notes for the synthesiser: one design for
// each slot of sound/sound_files.h, which names the files.

#include "sound/sound_files.h"
#include "tools/data_generator/synth.h"

#include <string>
#include <vector>

struct SoundDesign {
    SoundSlot slot;
    double rmsLevel;        // dB of full scale: the fanfare loudest, the frequent jump and coin lowest
    std::vector<Note> notes;
};

std::vector<SoundDesign> sound_designs();
