#pragma once
// The text of a touches.txt: one line an action, "ACTION = KEY", blank lines
// and '#' to the end of a line skipped, lines ended by LF or CRLF. Actions
// by their French names (ActionNames), keys by theirs (controls/key_names.h);
// an action the text leaves out keeps today's key. Nothing of a text with a
// bad line is used.

#include "controls/default_keys.h"

#include <cstddef>
#include <string>

constexpr size_t MostTouchesLineBytes = 200;

// Each action's name in the file.
constexpr const char* ActionNames[ActionCount] = {
    "gauche",     // WalkLeft
    "droite",     // WalkRight
    "saut",       // Jump
    "attaque",    // Attack
    "vue-haut",   // PanUp
    "vue-bas",    // PanDown
    "vue-gauche", // PanLeft
    "vue-droite", // PanRight
    "choix",      // Choose
    "retour",     // Back
    "quitter",    // Quit
    "plein-ecran" // FullScreen
};

struct TouchesReading {
    ActionKeyCodes keys; // the keys of the whole text
    int badLine;         // the first line that cannot be used, counted from 1; 0 when none
    std::string problem; // what is wrong with it, in French
};

TouchesReading read_touches_text(const std::string& text);
