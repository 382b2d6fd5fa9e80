#pragma once
// Opening the audio device, with a silent stand-in when there is none.

// Starts SDL's audio and opens the mixer. When no device can be opened it
// falls back to SDL's dummy driver, which consumes the mix silently in real
// time, and says so on standard error. Gives the bytes per second of the
// mixed output, all its channels together. False when even that fails.
bool open_sound_device(int& bytesPerSecond);
