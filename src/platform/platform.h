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
// To another thread's window every send of the seam (this one and the text
// calls below) waits less when send_limits.h says so: not past the time
// budget in force, not at all right after the thread failed to answer, and
// not at all for a thread the window manager judges hung.
bool SendToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam, std::intptr_t* result,
                 double timeoutSeconds);

// ---- Texts read from windows ---------------------------------------------
//
// The reading rules are one piece of code for both implementations
// (text_reads.cpp), above one raw call each implementation provides.

// Longest text, in characters, any read takes: a window that announces a
// longer one is read as if it announced this many.
constexpr std::size_t kMostTextChars = std::size_t{16} << 20;

// What came back from a message that fills a buffer with text (WM_GETTEXT,
// LB_GETTEXT, CB_GETLBTEXT).
struct TextReply {
    bool answered = false;     // the window exists and handled it in time
    std::intptr_t result = 0;  // the message's own answer (a count, LB_ERR)
    bool wide = false;         // chars holds UTF-16, else bytes holds ANSI bytes
    Ansi bytes;                // the buffer up to its first zero
    Text chars;                // the same for a wide send
    // Units that came back before the terminator.
    std::size_t Units() const { return wide ? chars.size() : bytes.size(); }
};

// The raw call: sends message with wParam and, as lParam, a zeroed buffer of
// bufferUnits units (bytes, or UTF-16 characters when wide), waiting at most
// timeoutSeconds, and gives back what the window manager left in it (never
// more than bufferUnits units). No conversion of its own: a wide send to an
// ANSI window comes back converted by the window manager with the system's
// ANSI code page, and under Wine an ANSI LB_GETTEXT to another process's list
// comes back in UTF-16.
TextReply SendForText(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                      std::size_t bufferUnits, bool wide, double timeoutSeconds);

// Whether the window's procedure works in UTF-16 (a window made with the
// wide calls): its texts are read wide, so that no character it holds is
// narrowed by the window manager, which would give a look-alike ("8" for
// the infinity sign) for one the code page lacks.
bool IsUnicodeWindow(Hwnd window);

// The system's ANSI code page (not always Windows-1252): the window
// manager's conversion of a window's bytes to UTF-16, and back. A character
// the code page lacks becomes "?", never a look-alike.
Ansi WideToSystemAnsi(const Text& wide);
Text SystemAnsiToWide(const Ansi& bytes);

// WM_GETTEXT with a buffer of bufferChars characters (terminator included):
// at most bufferChars - 1 characters of the start of the window's text.
Text SendGetText(Hwnd window, int bufferChars, double timeoutSeconds);
// The window's whole text: WM_GETTEXTLENGTH, then WM_GETTEXT with room to
// spare, then a fresh WM_GETTEXTLENGTH that must agree with what was read
// (or, for a window whose lengths never agree with its text, the same text
// read twice in a row); read again, a bounded number of times, when the text
// changed under the read. False, with *text empty, when the window did not
// answer or its text could not be read whole: a text cut by a change is
// never given.
bool ReadWholeText(Hwnd window, Text* text, double timeoutSeconds);
// WM_SETTEXT with wParam 0. False when the window does not exist or did not
// handle it within timeoutSeconds.
bool SendSetText(Hwnd window, const Text& text, double timeoutSeconds);
// LB_GETTEXTLEN then LB_GETTEXT (sent wide) for one entry of a list. Returns
// false when the list has no such entry (LB_ERR), did not answer, or the
// entry could not be read whole. Reads an entry that grew past its buffer
// again with its new length.
bool ListGetText(Hwnd list, int index, Text* text, double timeoutSeconds);
// The same for an entry of a combo box's list (CB_GETLBTEXTLEN, then
// CB_GETLBTEXT sent wide).
bool ComboGetText(Hwnd combo, int index, Text* text, double timeoutSeconds);

// The window manager's broadcast handle (HWND_BROADCAST), in its 16-bit and
// its 32-bit form: a message posted or sent to it goes to every top-level
// window on the desktop. No window is ever this handle.
constexpr bool IsBroadcastHandle(Hwnd window) {
    return window == 0xFFFFu || window == 0xFFFFFFFFu;
}

// Queues a message for the window's thread and returns at once. A handle
// that names no single window (0, the broadcast handle, a window that does
// not exist) gets nothing, and every other call of the seam that takes a
// window does nothing for such a handle.
bool PostToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam);

// SetWindowPos. For another thread's window the window manager waits for
// that thread to handle the change, without a time limit, unless flags hold
// SWP_ASYNCWINDOWPOS: then the change is left to the thread and the call
// returns at once (for the caller's own windows it is made at once either
// way).
bool PlaceWindow(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx,
                  int cy, unsigned flags);
// ShowWindow: for another thread's window the window manager waits for that
// thread, without a time limit.
bool ShowWindowAs(Hwnd window, int command);
// ShowWindowAsync: the same change, left to another thread to make when it
// gets to it (the call returns at once); made at once for the caller's own
// windows.
bool ShowWindowWithoutWaiting(Hwnd window, int command);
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
// Whether the window exists and belongs to the calling thread (the
// program's own windows), whose changes are made before a call returns.
bool WindowOfThisThread(Hwnd window);
// Whether the window belongs to another thread of the calling process. The
// window manager reads such a window's caption (GetWindowText) by a message
// it sends and waits for without a limit; another process's caption it
// reads without asking that process.
bool WindowOfAnotherOwnThread(Hwnd window);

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
// A window's outer rectangle in pixels, in screen coordinates (for a
// minimized window, where the system keeps it while minimized). False, and
// the area left as it was, for a window that does not exist.
struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
bool WindowArea(Hwnd window, WindowRect* area);

// The screen's width in pixels, and its twips (1/1440 inch) per pixel across
// (vertical false) or down (vertical true).
int ScreenWidth();
double TwipsPerPixel(bool vertical);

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

// ---- Locks shared by the programs of the desktop ----------------------------
// A named lock that one thread of one program holds at a time (on Windows a
// named mutex of the session). The holder may take it again inside its own
// hold; each take is released once. A lock whose holder ended without
// releasing it is taken over by the next taker.

using LockHandle = std::uintptr_t;

// Opens the lock of this name, making it when no program has it open; 0
// when it cannot be had. Every opened lock must be closed.
LockHandle OpenSharedLock(const Text& name);
void CloseSharedLock(LockHandle lock);

enum class LockTake {
    Taken,      // now held by the caller
    TakenOver,  // now held by the caller; its last holder ended holding it
    Busy,       // held by another: not taken within the time
};

// Takes the lock, waiting at most maxSeconds (0: only a look). Returns Busy
// as soon as a window message arrives for the program, so the caller can let
// it run and wait again. Lets none of the program's messages run itself.
LockTake TakeSharedLock(LockHandle lock, double maxSeconds);
// Gives one take of the caller's back.
void ReleaseSharedLock(LockHandle lock);

// ---- Files ----------------------------------------------------------------
// Paths in the platform's form (on Windows: absolute, or relative to the
// current folder), handed over so that they name exactly the file the text
// names: on Windows in the wide form; on the simulated desktop, whose names
// are in the ANSI code page, a path with a character that page cannot hold
// names nothing. A path holding character 0 names nothing on either.

// A directory search with the default attributes: the name (without its
// folder) of the first plain file that the path matches, the wildcards * and
// ? allowed in its last part. Read-only and archived files are found; hidden
// files, system files and folders never are. The empty text when nothing
// matches, also for the empty path.
Text FindPlainFile(const Text& path);

// Attribute bits of a file or folder: read-only 1, hidden 2, system 4,
// folder 16, archive 32 (0: none; other bits the file system keeps are left
// out), or -1 when there is no such file or folder.
constexpr std::uint32_t kReadOnlyBit = 1;
constexpr std::uint32_t kHiddenBit = 2;
constexpr std::uint32_t kSystemBit = 4;
constexpr std::uint32_t kFolderBit = 16;
constexpr std::uint32_t kArchiveBit = 32;
std::int32_t FileAttributeBits(const Text& path);
// Gives the file exactly these bits (of read-only, hidden, system, archive).
bool SetFileAttributeBits(const Text& path, std::uint32_t bits);

// Sequential files. An opened file is 0 when it could not be opened; every
// opened file must be closed.
using FileHandle = std::uintptr_t;
// An existing file, read from its start.
FileHandle OpenFileForReading(const Text& path);
// Creates the file, or empties it when it exists. Fails, as on Windows, for
// a read-only, hidden or system file, for a folder and where the folder
// does not exist.
FileHandle OpenFileForWriting(const Text& path);
// Up to size bytes from where the last read ended; 0 at the end of the file
// and on a failure.
std::size_t ReadFileBytes(FileHandle file, void* buffer, std::size_t size);
bool WriteFileBytes(FileHandle file, const void* bytes, std::size_t size);
bool CloseOpenedFile(FileHandle file);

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
// timers), for a twentieth of a second at most: a timer whose handler takes
// longer than its interval always has a message pending, and the caller
// still comes back to its own clock. A quit request met here is passed on:
// it stays pending, so the program's main loop still sees it.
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
// The platform's upper-case mapping, one character for one.
char16_t UpperChar(char16_t c);

}  // namespace aol::plat
