#pragma once
// The sound server of the desktop: PulseAudio, or PipeWire in its place.

#include <string>

enum class SoundServerReply {
    Answers,
    Absent,    // nothing takes the connection
    NoAnswer,  // something takes it and says nothing, as a frozen server does
};

// How the server that libpulse would reach takes a connection, within the time.
SoundServerReply sound_server_reply(int withinMs);

// The server's address as a player would look for it: PULSE_SERVER, else
// the socket in the user's runtime folder.
std::string sound_server_address();
