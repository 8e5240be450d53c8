// Conversions between the library's text and the bytes that cross to the
// client and the window manager (the ANSI code page, Windows-1252), and the
// UTF-8 the command-line driver, the demo and tests speak.
#pragma once

#include <string>

#include "platform/types.h"

namespace aol {

// Converts between the library's text and the ANSI code page.
// Characters that Windows-1252 cannot hold become "?".
Ansi ToAnsi(const Text& text);
Text FromAnsi(const Ansi& bytes);
char16_t AnsiByteToChar(unsigned char byte);
// Whether every character of the text has a byte of its own in
// Windows-1252, so that ToAnsi gives it back exactly (no "?" for another).
bool AnsiCanHold(const Text& text);

// UTF-8 helpers for the command-line driver, the demo and tests.
Text FromUtf8(const std::string& utf8);
std::string ToUtf8(const Text& text);

}  // namespace aol
