#pragma once
// The parts of a picture's file name that choose its loader.

#include <string>

std::string file_extension(const std::string& path);
void lower_case_in_place(std::string& text);
// The extension in lower case: what chooses the loader.
std::string loader_extension(const std::string& path);
