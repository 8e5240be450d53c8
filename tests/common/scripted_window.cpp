/*
 * Answers the four text and list messages from the fields a test sets and, outside Windows, ties
 * the object to a window on the simulated desktop. There a message reaches the lambda given to
 * CreateWindow, which passes it to Answer; nullopt marks it as not handled. The lambda holds this,
 * so the destructor destroys the window while the object still exists.
 */
#include "common/scripted_window.h"

#include <algorithm>
#include <cstring>

#include "platform/messages.h"

#ifndef _WIN32
#include "platform/sim/desktop.h"
#endif

namespace aol::testing {


std::optional<std::intptr_t> ScriptedWindow::Answer(std::uint32_t message, std::uintptr_t wParam,
                                                    std::intptr_t lParam) {
    switch (message) {
    case msg::WM_GETTEXTLENGTH:
    case msg::WM_GETTEXT:
    case msg::LB_GETTEXTLEN:
    case msg::LB_GETTEXT:
        break;
    default:
        return std::nullopt;
    }
    // The hook runs before a field is read, so a change it makes already shows in this answer.
    // Other messages have returned above and never reach it.
    if (before) before(message);
    switch (message) {
    case msg::WM_GETTEXTLENGTH:
        if (lengthAnswer) return *lengthAnswer;
        return static_cast<std::intptr_t>(text.size());
    case msg::WM_GETTEXT: {
        largestTextBuffer = std::max(largestTextBuffer, wParam);
        if (wParam == 0 || lParam == 0) return 0;
        // wParam counts the ending zero: with 7, at most 6 characters are copied and out[6] closes
        // them. Zero has returned above, so the subtraction cannot wrap.
        const std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
        char* out = reinterpret_cast<char*>(lParam);
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
        return static_cast<std::intptr_t>(n);
    }
    case msg::LB_GETTEXTLEN:
        // The index is checked before the scripted length, so a missing entry gives LB_ERR even
        // when itemLengthAnswer is set.
        if (wParam >= items.size()) return msg::LB_ERR;
        if (itemLengthAnswer) return *itemLengthAnswer;
        return static_cast<std::intptr_t>(items[wParam].size());
    default:  // LB_GETTEXT
        if (wParam >= items.size() || lParam == 0) return msg::LB_ERR;
        return WriteEntry(lParam, items[wParam]);
    }
}

#ifndef _WIN32

// The desktop holds the entry to the buffer it handed out and counts one
// that would have run past it.
std::intptr_t ScriptedWindow::WriteEntry(std::intptr_t lParam, const Ansi& entry) {
    return sim::Desktop::Current().AnswerText(lParam, entry);
}

void ScriptedWindow::BeginTest() { sim::Desktop::Reset(); }

ScriptedWindow::ScriptedWindow() {
    sim::Desktop& desk = sim::Desktop::Current();
    handle_ = desk.CreateWindow(
        desk.ProgramPid(), "AolScriptedWindow", "", 0, sim::Behaviour::Plain,
        [this](Hwnd, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) {
            return Answer(m, wp, lp);
        });
}

ScriptedWindow::~ScriptedWindow() { sim::Desktop::Current().DestroyWindow(handle_); }

#endif

}  // namespace aol::testing
