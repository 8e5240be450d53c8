// A window of the test's own process whose texts a test scripts, made on the
// simulated desktop natively and as a real window on Windows, so one table
// of text reads runs through the seam on both. It answers WM_GETTEXTLENGTH,
// WM_GETTEXT, LB_GETTEXTLEN and LB_GETTEXT from its fields, each time after
// running the test's hook for that message (the place to change the window
// between two messages of one read).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/types.h"

namespace aol::testing {

class ScriptedWindow {
public:
    // Starts each test afresh: on the simulated desktop a new desktop, on
    // Windows nothing.
    static void BeginTest();

    ScriptedWindow();
    ~ScriptedWindow();
    ScriptedWindow(const ScriptedWindow&) = delete;
    ScriptedWindow& operator=(const ScriptedWindow&) = delete;

    Hwnd Handle() const { return handle_; }

    Ansi text;                 // the window's text (WM_GETTEXT)
    std::vector<Ansi> items;   // its list entries (LB_GETTEXT)
    // When set, WM_GETTEXTLENGTH answers this instead of the text's length.
    std::optional<std::intptr_t> lengthAnswer;
    // When set, LB_GETTEXTLEN answers this for an entry that is there.
    std::optional<std::intptr_t> itemLengthAnswer;
    // Run before each of the four messages is answered.
    std::function<void(std::uint32_t message)> before;
    // The largest WM_GETTEXT buffer size asked for.
    std::uintptr_t largestTextBuffer = 0;

    // Answers one of the four messages (nullopt for any other).
    std::optional<std::intptr_t> Answer(std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t lParam);

private:
    // Writes an entry whole into an LB_GETTEXT buffer, as a list does (the
    // message carries no buffer size); gives its length.
    static std::intptr_t WriteEntry(std::intptr_t lParam, const Ansi& entry);

    Hwnd handle_ = 0;
};

}  // namespace aol::testing
