#pragma once
// Stands in for the sound system under the bank: every slot holds a fake
// sample of its own, and each play is recorded as the slot it came from.

#include <vector>

// Every slot of the game's sound list gets a fake sample of its own; the record is emptied.
void install_fake_sounds();
void forget_played_sounds();
// Slots in the order they were played.
const std::vector<int>& played_sounds();
int times_played(int slot);
