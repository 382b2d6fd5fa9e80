#include "common/common.h"

std::string ascii_lower_case(std::string text)
{
    // Not tolower: under a Latin-1 locale it would change the accented bytes too.
    for (char& character : text)
        if (character >= 'A' && character <= 'Z')
            character = char(character - 'A' + 'a');
    return text;
}
