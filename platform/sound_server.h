#pragma once
// The sound server of the desktop: PulseAudio, or PipeWire in its place.

#include <string>

enum class SoundServerReply {
    Answers,
    Absent,    // nothing takes the connection
    NoAnswer,  // something takes it and says nothing, as a frozen server does
};

struct SoundServerProbe {
    SoundServerReply reply;
    bool onPipeWire; // PipeWire standing in for PulseAudio
};

// How the server that libpulse would reach takes a connection, within the time.
SoundServerProbe probe_sound_server(int withinMs);

// The server's address as a player would look for it: PULSE_SERVER, else
// the socket in the user's runtime folder.
std::string sound_server_address();
