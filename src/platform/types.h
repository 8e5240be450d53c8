// Basic types shared by the whole library and both platform layers.
#pragma once

#include <cstdint>
#include <string>

namespace aol {

// Text inside the program: 16-bit Unicode characters.
using Text = std::u16string;

// Text as it crosses to the client and the window manager: bytes of the
// ANSI code page (Windows-1252).
using Ansi = std::string;

// A window of the client or of the program; 0 means "not found".
using Hwnd = std::uint32_t;

// A menu (menu bar or pop-up menu); 0 means "none".
using MenuHandle = std::uint32_t;

// An opened process; 0 means "could not be opened".
using ProcessHandle = std::uintptr_t;

struct Point {
    int x = 0;
    int y = 0;
};

}  // namespace aol
