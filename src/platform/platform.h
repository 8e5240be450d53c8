// The one seam between the library and the platform: the window-manager,
// kernel, multimedia and clock calls the library needs.
//
// Two implementations exist and exactly one is linked into a program:
//   - win32/  straight onto user32, kernel32 and winmm (the shipped program);
//   - sim/    the simulated desktop, for fast deterministic tests.
//
// Texts cross the seam as the library's 16-bit text; the implementation
// converts them to and from the ANSI code page (Windows-1252) where they go
// to the window manager. Every call is safe with a window handle of 0 or of
// a window that no longer exists: it does nothing and gives 0, false or the
// empty text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace aol::plat {

// ---- Window manager -------------------------------------------------------

// Top-level window by class (matched without regard to case) and, when
// caption is not null, by exact caption.
Hwnd FindTopWindow(const char* className, const Text* caption);

// Direct child of parent by class and optional caption, searching after
// childAfter (0: from the first child). A parent of 0 finds nothing.
Hwnd FindChildWindow(Hwnd parent, Hwnd childAfter, const char* className,
                  const Text* caption);

// Caption length in characters, and the caption read into a buffer of
// bufferChars characters (terminator included, so at most bufferChars - 1).
int CaptionLength(Hwnd window);
Text ReadCaption(Hwnd window, int bufferChars);

// Sends a message and waits until it has been handled. Gives up when the
// receiver has not handled it within timeoutSeconds (a hung client): returns
// false and leaves result 0. Also false for a window that does not exist.
bool SendToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam, std::intptr_t* result,
                 double timeoutSeconds);

// Text-carrying messages, with the code-page conversion done here.
// WM_GETTEXT with a buffer of bufferChars characters (terminator included).
Text SendGetText(Hwnd window, int bufferChars, double timeoutSeconds);
// WM_SETTEXT with wParam 0. False when the window does not exist or did not
// handle it within timeoutSeconds.
bool SendSetText(Hwnd window, const Text& text, double timeoutSeconds);
// LB_GETTEXTLEN then LB_GETTEXT for one entry of a list. Returns false when
// the list has no such entry (LB_ERR). Never overruns its buffer, also when
// the entry grows between the two messages, and reads the text right whether
// the list answers in the ANSI code page or in UTF-16.
bool ListGetText(Hwnd list, int index, Text* text, double timeoutSeconds);

// Queues a message for the window's thread and returns at once. A window of
// 0 gets nothing.
bool PostToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam);

bool PlaceWindow(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx,
                  int cy, unsigned flags);
bool ShowWindowAs(Hwnd window, int command);
bool IsShown(Hwnd window);
Point CursorPosition();
bool MoveCursor(int x, int y);
void ReleaseMouseCapture();

MenuHandle MenuBarOf(Hwnd window);
MenuHandle SubMenuAt(MenuHandle menu, int position);
int MenuItemCount(MenuHandle menu);  // -1 when the menu cannot be read
std::int32_t MenuItemId(MenuHandle menu, int position);  // -1: submenu or none
Text MenuItemText(MenuHandle menu, std::uint32_t item, int bufferChars,
                   unsigned flags);

// Thread of the window; its process id in *processId when not null.
std::uint32_t WindowThreadProcess(Hwnd window, std::uint32_t* processId);

// ---- Pop-up menus: finding one and waiting for it -------------------------

// The next top-level window after `after` (0: from the first) of the class
// and, when caption is not null, with exactly that caption, in the window
// manager's order; 0 when there is none. Lists every top-level window of a
// class, where FindTopWindow gives only the first.
Hwnd FindTopWindowAfter(Hwnd after, const char* className, const Text* caption);

// The screen's width and height in pixels.
Point ScreenSize();

// Sleeps briefly, at most maxSeconds, without letting any of the program's
// window messages run: the program's windows wait while other programs, the
// client among them, go on. For a wait that must not let the program's own
// handlers run between its looks.
void SleepWithoutMessages(double maxSeconds);

// ---- Kernel ---------------------------------------------------------------

ProcessHandle OpenClientProcess(std::uint32_t access, bool inherit,
                          std::uint32_t processId);
// Reads size bytes at address of the process. On failure returns false and
// the buffer may hold part of the bytes.
bool ReadClientMemory(ProcessHandle process, std::uint32_t address,
                       void* buffer, std::size_t size);
bool CloseProcess(ProcessHandle handle);

Text ReadIniString(const Text& section, const Text& key,
                             const Text& defaultValue, const Text& file,
                             int bufferChars);
bool WriteIniString(const Text& section, const Text& key,
                               const Text& value, const Text& file);

// ---- Multimedia -----------------------------------------------------------

bool PlaySoundFile(const Text& file, unsigned flags);
std::uint32_t SendMediaCommand(const Text& command);

// ---- Clock ----------------------------------------------------------------

// Seconds since local midnight, with fractions; restarts at 0 at midnight.
double TimeOfDay();
// Seconds on a clock that only goes forward (for measuring elapsed time).
double MonotonicSeconds();

// ---- The program's message pump and message boxes -------------------------

// Lets the program's pending window messages run (sent and posted ones,
// timers). A quit request met here is passed on: it stays pending, so the
// program's main loop still sees it.
void DoEvents();

// Sleeps until a message arrives for the program or maxSeconds has passed.
// Waits call it after a pass that found nothing, so they never spin.
void WaitForMessage(double maxSeconds);

// Shows a modal message box of the program and returns when the member has
// closed it; the answer is the button pressed (IDOK for the OK button).
int ShowMessageBox(Hwnd owner, const Text& text, const Text& caption,
               unsigned flags);

// ---- Text -----------------------------------------------------------------

// The platform's lower-case mapping, one character for one.
char16_t LowerChar(char16_t c);

}  // namespace aol::plat
