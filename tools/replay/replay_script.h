#pragma once
// The replay tool's input: one step per line, "COUNT KEYS", the keys held
// for COUNT frames. KEYS is "-" (nothing held) or key names joined by "+".
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <string>

struct ReplayKey {
    const char* name;
    int code; // virtual-key code
};

constexpr ReplayKey ReplayKeys[] = {
    {"Q", 81}, {"D", 68}, {"Z", 90}, {"P", 80},
    {"Up", 38}, {"Down", 40}, {"Left", 37}, {"Right", 39},
    {"Enter", 13}, {"Escape", 27}, {"F2", 113},
};
constexpr int ReplayKeyCount = sizeof ReplayKeys / sizeof ReplayKeys[0];

struct ReplayStep {
    int64_t frames;
    uint32_t heldKeys; // bit i: ReplayKeys[i] is held
};

enum class ReplayLine { Step, Skip, Invalid };

ReplayLine parse_replay_line(const std::string& line, ReplayStep& step);
