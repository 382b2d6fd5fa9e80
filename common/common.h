#pragma once
// Small helpers every part of the game uses.

#include <cstddef>
#include <cstdint>
#include <string>

// Prints the text with a line end on standard error, writes it to
// "ERROR.txt" in the working directory (no line end added; whatever stood
// there, a link included, is replaced, not written through), and ends the
// process with exit status 1. When ERROR.txt cannot be written, a second
// line on standard error says so.
[[noreturn]] void abort_with_message(const std::string& text);

// The same without the exit handlers, for when what they would close is
// gone or busy: freeglut's would talk to a lost X connection once more, or
// wait on one that Xlib holds while it reports an error.
[[noreturn]] void abort_with_message_at_once(const std::string& text);

// The same for when memory has run out: allocates nothing, says nothing
// more when ERROR.txt cannot be written, and ends at once, without the
// exit handlers.
[[noreturn]] void abort_with_fixed_message(const char* text);

// Standard error in the user's charset: the game's texts are Latin-1
// bytes, and a terminal in UTF-8 would show their accents as garbage.
// prepare_standard_error takes the charset from the locale (LC_CTYPE) once,
// at start-up; write_standard_error_line writes the text converted, with a
// line end, and allocates nothing once prepared (a program that did not
// prepare it is prepared on its first line). Characters the charset lacks
// come out as an approximation or "?"; in the C locale and in Latin-1 the
// bytes go out as they are.
void prepare_standard_error();
void write_standard_error_line(const char* text, size_t size);

// True when the path names a regular file (links followed) that can be
// opened for reading. Never blocks: a FIFO counts as missing.
bool file_exists(const std::string& path);

// Text from outside (an input line, an environment variable) as a message
// may show it: its first mostBytes bytes, each byte that is not printable
// ASCII (or is a backslash) as \xHH, and "..." when cut.
std::string printable_excerpt(const std::string& text, size_t mostBytes);

// The text with the ASCII capitals A to Z made small, every other byte kept.
std::string ascii_lower_case(std::string text);

// The number as "%d" writes it.
std::string int_to_text(int32_t number);
