#pragma once
// Opening the audio device, with a silent stand-in when there is none, and
// opening it again once it is lost.

#include <string>

// Starts SDL's audio and opens the mixer: through the sound server when it
// answers, else on a card, or on the driver that SDL_AUDIODRIVER names.
// When none opens it falls back to SDL's dummy driver, which consumes the
// mix silently in real time, and says on standard error what it tried.
// Gives the bytes per second of the mixed output, all its channels
// together. False when even that fails.
bool open_sound_device(int& bytesPerSecond);

// Whether the open device is the silent stand-in.
bool sound_device_is_silent();

// What the device plays through, as the lines about it name it.
std::string sound_device_name();

// Closes the device and SDL's audio. A stream held up by a frozen server
// holds its thread, and the close would wait as long as the server stays
// frozen: when stuck, the device's connections are cut first.
void close_sound_device(bool stuck);

// Whether opening a device again is worth a try now: the sound server
// answers, or the player named the driver and it did open once.
bool sound_device_may_return();

// Opens a device again, in the format of the first one, which the loaded
// sounds were converted to; never the silent stand-in. False, with the
// device closed, when none opens in that format.
bool reopen_sound_device();

// Back to the silent stand-in, after a try that found no device.
bool reopen_silent_sound_device();
