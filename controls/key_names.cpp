/*
 * Translates between the names a player writes for keys and their virtual-key codes. Both
 * directions try the same groups: letters and digits by arithmetic, function keys by number, the
 * rest through NamedKeys, so an entry added to that table works both ways. A name or code outside
 * these groups gives 0 or an empty string.
 */
#include "controls/key_names.h"

#include "common/common.h"
#include "platform/keyboard_state.h"


namespace {

constexpr int Space = 32;
constexpr int F1 = 112;
constexpr int FunctionKeyCount = 12;

struct NamedKey {
    const char* name; // in lower case
    int code;
};

constexpr NamedKey NamedKeys[] = {
    {"espace", Space},
    {"entree", VirtualKey::Enter},
    {"echap", VirtualKey::Escape},
    {"fleche-haut", VirtualKey::Up},
    {"fleche-bas", VirtualKey::Down},
    {"fleche-gauche", VirtualKey::Left},
    {"fleche-droite", VirtualKey::Right},
};

// Gives the number after the f, or 0 for any other name: "f12" builds 1, then 1 * 10 + 2 = 12,
// while "f", "f05" and "f13" give 0.
int function_key_number(const std::string& lower)
{
    if (lower.size() < 2 || lower.size() > 3 || lower[0] != 'f' || lower[1] == '0')
        return 0;
    int number = 0;
    for (size_t digit = 1; digit < lower.size(); ++digit) {
        if (lower[digit] < '0' || lower[digit] > '9')
            return 0;
        number = number * 10 + (lower[digit] - '0');
    }
    return number <= FunctionKeyCount ? number : 0;
}

}

int key_from_name(const std::string& name)
{
    std::string lower = ascii_lower_case(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return lower[0] - 'a' + 'A';
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return lower[0];
    // "f5" becomes 112 + 5 - 1 = 116.
    if (int number = function_key_number(lower))
        return F1 + number - 1;
    for (const NamedKey& key : NamedKeys)
        if (lower == key.name)
            return key.code;
    return 0;
}

std::string key_name(int code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, char(code));
    if (code >= F1 && code < F1 + FunctionKeyCount)
        return "F" + std::to_string(code - F1 + 1);
    for (const NamedKey& key : NamedKeys)
        if (code == key.code)
            return key.name;
    return "";
}
