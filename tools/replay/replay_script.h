#pragma once
// The replay tool's input: one step per line, "COUNT KEYS", the keys held
// for COUNT frames. KEYS is "-" (nothing held) or key names joined by "+".
// Blank lines and lines starting with '#' are skipped. Lines that start with
// a word are route steps (tools/replay/route_step.h).

#include "controls/replay_keys.h"

#include <cstdint>
#include <istream>
#include <string>

struct ReplayStep {
    int64_t frames;
    uint32_t heldKeys; // bit i: ReplayKeys[i] is held
};

// The most digits of a line's count (up to 999999999 frames, past leading
// zeros) and the longest line read: no step needs more.
constexpr size_t MostCountDigits = 9;
constexpr size_t MostScriptLineBytes = 4096;

enum class ReplayLine { Step, Skip, Invalid, CountTooLarge };

ReplayLine parse_replay_line(const std::string& line, ReplayStep& step);

enum class ScriptRead { Line, TooLong, End };
// The next line without its line end; TooLong, with its first
// MostScriptLineBytes bytes, when it goes on past them.
ScriptRead read_script_line(std::istream& in, std::string& line);
// KEYS as above into a mask of ReplayKeys bits; false for an unknown name.
bool parse_key_names(const std::string& keys, uint32_t& heldKeys);
