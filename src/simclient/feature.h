// A part of the simulated client that lives in a file of its own (the
// toolbar's pop-up menus, the member lookups, the preferences, ...). The
// core hands each part every message to the client's windows before it
// looks at the message itself, the keywords it does not know, and the
// control commands of aolsim.exe it does not know.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/types.h"

namespace aol::simclient {

class Feature {
public:
    virtual ~Feature() = default;

    // A message to one of the client's windows: a value when the part
    // handled it, nullopt to leave it to the core and the window's own
    // behaviour. A part that keeps a window forgets it on WM_CLOSE and
    // leaves the message to the window's own behaviour, which closes it.
    virtual std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                                std::uintptr_t wParam,
                                                std::intptr_t lParam) = 0;

    // Enter on the keyword box with a keyword or link the core does not know
    // (trimmed of spaces). True when the part took it.
    virtual bool OnKeyword(const Ansi& keyword) {
        (void)keyword;
        return false;
    }

    // A command of aolsim.exe's control channel the core does not know: the
    // first word and the rest, as UTF-8. True when the part did it.
    virtual bool Control(const std::string& verb, const std::string& rest) {
        (void)verb;
        (void)rest;
        return false;
    }
};

// The first word of a control command's rest, or the "quoted" words at its
// start; rest keeps what follows (without the one space after it).
std::string TakeControlWord(std::string& rest);

// A control command's text argument (UTF-8) as the client's bytes
// (Windows-1252).
Ansi ControlText(const std::string& utf8);

}  // namespace aol::simclient
