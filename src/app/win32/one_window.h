// One AFK window for the member at the screen. The afk.exe whose window is
// open holds a named mutex of the Windows session; a second start finds it
// held, brings the open window to the front (restoring it when minimized)
// and ends without a window and without a line in the room, so the room
// never hears the banners twice nor gets two replies to one line.
#pragma once

#include "platform/win32/win32.h"

namespace aol {

class OneAfkWindow {
public:
    // Takes the session's mutex when no other afk.exe holds it. A mutex that
    // cannot be made at all lets this start open its window (as before).
    OneAfkWindow();
    ~OneAfkWindow();
    OneAfkWindow(const OneAfkWindow&) = delete;
    OneAfkWindow& operator=(const OneAfkWindow&) = delete;

    // Whether this start is the one to open the window.
    bool First() const { return first_; }
    // The window begins to close: a start from now on opens its own.
    void Release();

    // Brings the open AFK window of another afk.exe to the front, restored
    // when minimized, waiting up to seconds for it to appear (the other
    // start may be opening it). Sends it nothing: a window that does not
    // answer holds this start up for no time. False when none was found.
    static bool BringOpenWindowForward(const char* className, double seconds);

private:
    HANDLE mutex_ = nullptr;
    bool owned_ = false;
    bool first_ = true;
};

}  // namespace aol
