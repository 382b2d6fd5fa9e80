#pragma once
// Watching the sound stream from a thread of its own: a device whose mixing
// stops, or that SDL gives up, is closed and opened again once a device
// answers, at most every 2 s; a game that started silent takes the sound
// server when one appears. One line on standard error when the sound goes
// and one when it comes back.

#include <mutex>

// Held while the device is closed or opened; the game's thread only tries
// it, so that a frozen server never holds up a frame.
extern std::mutex SoundDeviceLock;

// Starts the watch over the open device, whose mixer has that many channels.
void start_sound_stream_watch(int mixerChannels);
