#include "gfx/file_names.h"

std::string file_extension(const std::string& path)
{
    // A leading dot starts a hidden name, not an extension; directory
    // separators do not stop the search.
    size_t dot = path.rfind('.');
    if (path.size() < 2 || dot == std::string::npos || dot == 0 || dot + 1 == path.size())
        return {};
    return path.substr(dot + 1);
}

void lower_case_in_place(std::string& text)
{
    // ASCII only: Latin-1 letters stay as they are whatever the locale.
    for (char& character : text)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
}

std::string loader_extension(const std::string& path)
{
    std::string extension = file_extension(path);
    lower_case_in_place(extension);
    return extension;
}
