// Runs one handler of the window so that no exception leaves its window
// procedure (or timer): an exception thrown through the window manager's own
// code ends the program on Windows. A handler that fails (out of memory, a
// client that answered nonsense) ends its event, not the program.
#pragma once

#include <utility>

namespace aol {

// True when the handler ran to its end, false when it threw.
template <typename Handler>
bool RunGuarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace aol
