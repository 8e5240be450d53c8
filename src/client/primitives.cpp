#include "client/primitives.h"

#include <cmath>
#include <limits>

#include "client/client_lock.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

double RoundHalfEven(double value) {
    double down = std::floor(value);
    double fraction = value - down;
    if (fraction > 0.5) return down + 1;
    if (fraction < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

void Pause(std::int32_t seconds) {
    PauseUntil(seconds, std::numeric_limits<double>::infinity());
}

void PauseUntil(std::int32_t seconds, double deadline) {
    if (seconds < 0) return;
    // The pause ends when the time of day has gone from the rounded start
    // to start + seconds. That span is measured on the monotonic clock from
    // the first reading, so it also ends across midnight and for pauses of
    // a day or more.
    const double first = plat::TimeOfDay();
    const double startedAt = plat::MonotonicSeconds();
    const double start = RoundHalfEven(first);
    double span = start + static_cast<double>(seconds) - first;
    if (deadline - startedAt < span) span = deadline - startedAt;
    for (;;) {
        const double left = span - (plat::MonotonicSeconds() - startedAt);
        if (left <= 0) return;
        LetMessagesRun();
        const double stillLeft = span - (plat::MonotonicSeconds() - startedAt);
        if (stillLeft <= 0) return;
        IdleBriefly(stillLeft);
    }
}

Text GetCaption(Hwnd window) {
    if (window == 0) return Text();
    // Another thread of this program would be asked without a limit by the
    // window manager's caption read: it is asked here, within the limit.
    if (plat::WindowOfAnotherOwnThread(window)) return GetText(window);
    const int length = plat::CaptionLength(window);
    if (length <= 0) return Text();
    // A caption longer than any text read is read as that long.
    const int most = static_cast<int>(plat::kMostTextChars);
    return plat::ReadCaption(window, (length < most ? length : most) + 1);
}

bool ReadText(Hwnd control, Text* text) {
    if (text != nullptr) text->clear();
    return control != 0 && plat::ReadWholeText(control, text, ClientWaitLimit());
}

Text GetText(Hwnd control) {
    Text text;
    ReadText(control, &text);
    return text;
}

Text GetListText(Hwnd list) {
    Text text;
    if (list == 0 || !plat::ListGetText(list, 0, &text, ClientWaitLimit())) return Text();
    return text;
}

void SetText(Hwnd control, const Text& text) {
    if (control == 0) return;
    const ClientLock lock(control);
    if (lock.Held()) plat::SendSetText(control, text, ClientWaitLimit());
}

// The change is left to the window's thread when that is another one
// (SWP_ASYNCWINDOWPOS), so a window of a hung process cannot hold the
// caller; the program's own windows change at once.
void StayOnTop(Hwnd window) {
    if (window != 0)
        plat::PlaceWindow(window, msg::HWND_TOPMOST, 0, 0, 0, 0,
                           msg::SWP_NOSIZE | msg::SWP_NOMOVE | msg::SWP_ASYNCWINDOWPOS);
}

void NotOnTop(Hwnd window) {
    if (window != 0)
        plat::PlaceWindow(window, msg::HWND_NOTOPMOST, 0, 0, 0, 0,
                           msg::SWP_NOSIZE | msg::SWP_NOMOVE | msg::SWP_ASYNCWINDOWPOS);
}

}  // namespace aol
