#pragma once
// Stands in for the sound system under the bank: every slot holds a fake
// sample of its own, and each play is recorded as the slot it came from.

#include <vector>

// Slots 1 to 7 of the SoundBank get their fake samples; the record is emptied.
void install_fake_sounds();
void forget_played_sounds();
// Slots in the order they were played.
const std::vector<int>& played_sounds();
int times_played(int slot);
