/*
 * Reads a script in lines of bounded length and turns a counted line into a frame count and a mask
 * of held keys. A line that does not fit that form comes back as Invalid, which lets the caller
 * try it as a route step.
 */
#include "tools/replay/replay_script.h"

#include <cctype>
#include <cstring>

bool parse_key_names(const std::string& keys, uint32_t& heldKeys)
{
    heldKeys = 0;
    if (keys == "-")
        return true;
    size_t start = 0;
    // The <= makes a name that ends in "+" look up the empty text after it, instead of ignoring
    // the stray "+".
    while (start <= keys.size()) {
        size_t end = keys.find('+', start);
        if (end == std::string::npos)
            end = keys.size();
        std::string name = keys.substr(start, end - start);
        int found = -1;
        for (int i = 0; i < ReplayKeyCount; ++i)
            if (name == ReplayKeys[i].name)
                found = i;
        if (found < 0)
            return false;
        heldKeys |= 1u << found;
        start = end + 1;
    }
    return true;
}

ReplayLine parse_replay_line(const std::string& line, ReplayStep& step)
{
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#')
        return ReplayLine::Skip;

    size_t countEnd = line.find_first_of(" \t", first);
    if (countEnd == std::string::npos)
        return ReplayLine::Invalid;
    std::string count = line.substr(first, countEnd - first);
    if (count.empty())
        return ReplayLine::Invalid;
    for (char digit : count)
        if (!std::isdigit(static_cast<unsigned char>(digit)))
            return ReplayLine::Invalid;
    // Leading zeros are not counted, so "0000000012" passes as 12, and a count of only zeros
    // passes as 0 frames. The limit keeps std::stoll below in range.
    size_t significant = count.find_first_not_of('0');
    if (significant != std::string::npos && count.size() - significant > MostCountDigits)
        return ReplayLine::CountTooLarge;

    size_t keysStart = line.find_first_not_of(" \t", countEnd);
    if (keysStart == std::string::npos)
        return ReplayLine::Invalid;
    size_t keysEnd = line.find_first_of(" \t\r", keysStart);
    std::string keys = line.substr(keysStart, keysEnd == std::string::npos ? std::string::npos : keysEnd - keysStart);
    if (keysEnd != std::string::npos && line.find_first_not_of(" \t\r", keysEnd) != std::string::npos)
        return ReplayLine::Invalid;

    uint32_t heldKeys = 0;
    if (!parse_key_names(keys, heldKeys))
        return ReplayLine::Invalid;
    // The step is written only here, once the whole line has been accepted.
    step.frames = std::stoll(count);
    step.heldKeys = heldKeys;
    return ReplayLine::Step;
}

ScriptRead read_script_line(std::istream& in, std::string& line)
{
    line.clear();
    for (int character; (character = in.get()) != std::char_traits<char>::eof();) {
        if (character == '\n')
            return ScriptRead::Line;
        // Checked after the line end, so a line of exactly MostScriptLineBytes still passes. On
        // TooLong the rest of the line stays in the stream.
        if (line.size() == MostScriptLineBytes)
            return ScriptRead::TooLong;
        line.push_back(char(character));
    }
    // A last line without a line end still counts as a line.
    return line.empty() ? ScriptRead::End : ScriptRead::Line;
}
