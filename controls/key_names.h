#pragma once
// The keys a player may give an action in touches.txt, by the names the file
// uses: a letter or a digit, F1 to F12, "espace", "entree", "echap" and the
// arrows "fleche-haut", "fleche-bas", "fleche-gauche", "fleche-droite",
// whatever the case.

#include <string>

// The virtual-key code of a key's name; 0 for no key of ours.
int key_from_name(const std::string& name);
// The key's name as the menu's hint shows it: "Q", "espace", "F5".
std::string key_name(int code);
