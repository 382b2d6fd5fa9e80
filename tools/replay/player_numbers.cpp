/*
 * Serves the rows of PlayerNumbers: finds one by its word and reads or prints the Actor field that
 * its member pointer selects.
 */
#include "tools/replay/player_numbers.h"

#include <cstdio>

const PlayerNumber* player_number_named(std::string_view word)
{
    // The row without a word is passed over first, because a string_view cannot be compared with a
    // null pointer.
    for (const PlayerNumber& number : PlayerNumbers)
        if (number.word != nullptr && word == number.word)
            return &number;
    return nullptr;
}

double player_number(const PlayerNumber& number, const Actor& player)
{
    // Each row sets one of the two pointers; a double holds either type exactly.
    return number.real != nullptr ? double(player.*number.real) : double(player.*number.whole);
}

std::string player_number_text(const PlayerNumber& number, const Actor& player)
{
    char text[64]; // the largest float, its 39 digits and three decimals
    if (number.real != nullptr)
        std::snprintf(text, sizeof text, "%.3f", double(player.*number.real));
    else
        std::snprintf(text, sizeof text, "%d", player.*number.whole);
    return text;
}

std::string player_numbers_line(const Actor& player)
{
    std::string line;
    for (const PlayerNumber& number : PlayerNumbers)
        line += (line.empty() ? "" : " ") + player_number_text(number, player);
    return line;
}
