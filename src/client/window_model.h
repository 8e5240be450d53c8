// The client's window tree and the messages the library exchanges with it.
// Every routine looks its windows up afresh from the frame; nothing here
// keeps a handle between calls.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace aol {

// Class names of the client's windows.
namespace cls {
constexpr const char* kFrame = "AOL Frame25";
constexpr const char* kMdiClient = "MDIClient";
constexpr const char* kChild = "AOL Child";
constexpr const char* kRichText = "RICHCNTL";
constexpr const char* kListbox = "_AOL_Listbox";
constexpr const char* kIcon = "_AOL_Icon";
constexpr const char* kStatic = "_AOL_Static";
constexpr const char* kCheckbox = "_AOL_Checkbox";
constexpr const char* kGlyph = "_AOL_Glyph";
constexpr const char* kToolbarHost = "AOL Toolbar";
constexpr const char* kToolbar = "_AOL_Toolbar";
constexpr const char* kCombobox = "_AOL_Combobox";
constexpr const char* kEdit = "Edit";
constexpr const char* kDialog = "#32770";
constexpr const char* kButton = "Button";
// The texts of a message box ("#32770"): the second holds its words.
constexpr const char* kBoxText = "Static";
constexpr const char* kPopupMenu = "#32768";
}  // namespace cls

// The client's frame, and its client area "MDIClient" (0 when not there).
Hwnd FindFrame();
// The process id of the client's frame; 0 without a client.
std::uint32_t ClientProcessId();
Hwnd FindClientArea();

// First direct child of a class (and caption, when given); 0 for a parent 0.
Hwnd FindChild(Hwnd parent, const char* className);
Hwnd FindChildAfter(Hwnd parent, Hwnd after, const char* className);
// Counted lookup: the n-th (from 1) direct child of a class, or 0.
Hwnd FindNthChild(Hwnd parent, const char* className, int n);

// The first of the client area's client windows ("AOL Child"), in the window
// manager's order, for which test holds; 0 when none does or the client is
// not there.
Hwnd FindClientWindow(const std::function<bool(Hwnd)>& test);

// Whether a client window is a chat room: it holds a rich-text box, a list,
// an icon and a label. The chat routines and the wait for a room both go by
// it.
bool LooksLikeChatRoom(Hwnd window);

// Sends a message to a client window, waiting at most ClientWaitLimit for
// the client to handle it. Returns the answer, or 0 when the window is gone
// or the client did not handle it in time.
std::intptr_t Send(Hwnd window, std::uint32_t message, std::uintptr_t wParam = 0,
                   std::intptr_t lParam = 0);
// The same, telling whether the message was handled.
bool SendChecked(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam, std::intptr_t* result);
// Queues a message for the client; nothing for a window of 0.
void Post(Hwnd window, std::uint32_t message, std::uintptr_t wParam = 0,
          std::intptr_t lParam = 0);

}  // namespace aol
