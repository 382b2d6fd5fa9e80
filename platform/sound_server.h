#pragma once
// The sound server of the desktop: PulseAudio, or PipeWire in its place.

#include <string>

// Whether the server that libpulse would reach takes a connection within
// the time. A frozen server accepts the socket and then never answers,
// which is why there is a time limit.
bool sound_server_answers(int withinMs);

// The server's address as a player would look for it: PULSE_SERVER, else
// the socket in the user's runtime folder.
std::string sound_server_address();
