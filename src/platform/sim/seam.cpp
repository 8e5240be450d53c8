// The platform seam on the simulated desktop: every call goes to
// sim::Desktop::Current(), with texts converted to and from the ANSI code
// page where they cross to the window manager. The text reads' rules are
// shared with the Win32 layer (platform/text_reads.cpp); here is only their
// raw call, which the desktop answers as the window manager does.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/messages.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/send_limits.h"
#include "platform/sim/desktop.h"

namespace aol::plat {

namespace {

sim::Desktop& Desk() { return sim::Desktop::Current(); }

// The receiving thread of another process's window, for the rules of
// send_limits.h: each process runs its windows on one thread. What was known
// of the processes of an earlier desktop is forgotten.
std::uint64_t Receiver(const sim::Desktop& desk, sim::Pid owner) {
    static std::uint64_t knownDesktop = 0;
    if (desk.Serial() != knownDesktop) {
        answers::ForgetAll();
        knownDesktop = desk.Serial();
    }
    return owner;
}

// Every message the program sends: to one of its own windows a plain call of
// the window procedure; to another process's window within the rules of
// send_limits.h, given up at once when the window manager judges the
// receiver hung.
bool SendFromProgram(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam, std::intptr_t* result, double timeoutSeconds) {
    sim::Desktop& desk = Desk();
    if (result != nullptr) *result = 0;
    if (!desk.Exists(window)) return false;
    const sim::Pid owner = desk.Owner(window);
    if (owner == desk.ProgramPid())
        return desk.Send(window, message, wParam, lParam, result, timeoutSeconds);
    // Another program beside this one may take its turn before the message.
    desk.ProgramStep();
    if (!desk.Exists(window)) return false;
    const std::uint64_t receiver = Receiver(desk, owner);
    const answers::SendPlan plan = answers::PlanSend(receiver, timeoutSeconds);
    if (!plan.send) return false;
    const bool answered =
        desk.Send(window, message, wParam, lParam, result, plan.timeoutSeconds, true);
    // A window that went away meanwhile says nothing about its process.
    if (answered || desk.Exists(window)) answers::NoteAnswer(receiver, plan, answered);
    return answered;
}

// At most bufferChars - 1 characters, as a buffer with its terminator holds.
Ansi CutToBuffer(const Ansi& text, int bufferChars) {
    if (bufferChars <= 0) return Ansi();
    return text.substr(0, static_cast<std::size_t>(bufferChars - 1));
}

}  // namespace

// ---- Window manager -------------------------------------------------------

Hwnd FindTopWindow(const char* className, const Text* caption) {
    if (caption == nullptr) return Desk().Find(0, 0, className, nullptr);
    const Ansi wanted = ToAnsi(*caption);
    return Desk().Find(0, 0, className, &wanted);
}

Hwnd FindChildWindow(Hwnd parent, Hwnd childAfter, const char* className,
                  const Text* caption) {
    if (parent == 0) return 0;
    if (caption == nullptr) return Desk().Find(parent, childAfter, className, nullptr);
    const Ansi wanted = ToAnsi(*caption);
    return Desk().Find(parent, childAfter, className, &wanted);
}

// The program's own windows are asked with WM_GETTEXT(LENGTH); the caption
// of another process's window is read straight from the window manager, as
// it does for windows of other processes (no message, so a hung owner does
// not block the reader).
int CaptionLength(Hwnd window) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) return 0;
    if (desk.Owner(window) == desk.ProgramPid()) {
        std::intptr_t length = 0;
        if (!SendFromProgram(window, msg::WM_GETTEXTLENGTH, 0, 0, &length, 5.0)) return 0;
        return static_cast<int>(std::max<std::intptr_t>(length, 0));
    }
    return static_cast<int>(desk.WindowText(window).size());
}

Text ReadCaption(Hwnd window, int bufferChars) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window) || bufferChars <= 0) return Text();
    if (desk.Owner(window) == desk.ProgramPid()) return SendGetText(window, bufferChars, 5.0);
    return FromAnsi(CutToBuffer(desk.WindowText(window), bufferChars));
}

bool SendToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam, std::intptr_t* result,
                 double timeoutSeconds) {
    return SendFromProgram(window, message, wParam, lParam, result, timeoutSeconds);
}

TextReply SendForText(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                      std::size_t bufferUnits, bool wide, double timeoutSeconds) {
    // As every message of the program (SendFromProgram): the rules of
    // send_limits.h for another process's window.
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window) || desk.Owner(window) == desk.ProgramPid())
        return desk.SendText(window, message, wParam, bufferUnits, wide, timeoutSeconds);
    desk.ProgramStep();
    if (!desk.Exists(window)) {
        TextReply none;
        none.wide = wide;
        return none;
    }
    const std::uint64_t receiver = Receiver(desk, desk.Owner(window));
    const answers::SendPlan plan = answers::PlanSend(receiver, timeoutSeconds);
    if (!plan.send) {
        TextReply none;
        none.wide = wide;
        return none;
    }
    TextReply reply = desk.SendText(window, message, wParam, bufferUnits, wide,
                                    plan.timeoutSeconds, true);
    if (reply.answered || desk.Exists(window)) answers::NoteAnswer(receiver, plan, reply.answered);
    return reply;
}

bool IsUnicodeWindow(Hwnd window) { return Desk().Unicode(window); }

// Without look-alikes, as the Win32 layer asks (WC_NO_BEST_FIT_CHARS).
Ansi WideToSystemAnsi(const Text& wide) { return Desk().WideToSystem(wide, false); }

Text SystemAnsiToWide(const Ansi& bytes) { return Desk().SystemToWide(bytes); }

bool SendSetText(Hwnd window, const Text& text, double timeoutSeconds) {
    const Ansi bytes = ToAnsi(text);
    std::intptr_t result = 0;
    return SendFromProgram(window, msg::WM_SETTEXT, 0,
                           reinterpret_cast<std::intptr_t>(bytes.c_str()), &result,
                           timeoutSeconds);
}

bool PostToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam) {
    if (window == 0 || IsBroadcastHandle(window)) return false;
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) return false;
    if (desk.Owner(window) != desk.ProgramPid()) desk.ProgramStep();
    return desk.Post(window, message, wParam, lParam);
}

bool PlaceWindow(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx,
                  int cy, unsigned flags) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) return false;
    if ((flags & msg::SWP_ASYNCWINDOWPOS) == 0) desk.WaitForPlacement(window);
    if ((flags & msg::SWP_NOZORDER) == 0) desk.PlaceInZOrder(window, insertAfter);
    if (desk.Minimized(window)) return true;  // the system keeps it parked
    sim::Desktop::Rect rect = desk.Position(window);
    if ((flags & msg::SWP_NOMOVE) == 0) {
        rect.x = x;
        rect.y = y;
    }
    if ((flags & msg::SWP_NOSIZE) == 0) {
        rect.cx = cx;
        rect.cy = cy;
    }
    desk.SetPosition(window, rect);
    return true;
}

namespace {

// The change of ShowWindow, made at once; true when the window was visible
// before, as the window manager answers.
bool ShowNow(sim::Desktop& desk, Hwnd window, int command) {
    const bool was = desk.Visible(window);
    desk.SetVisible(window, command != msg::SW_HIDE);
    if (command == msg::SW_MINIMIZE || command == msg::SW_SHOWMINIMIZED ||
        command == msg::SW_SHOWMINNOACTIVE || command == msg::SW_FORCEMINIMIZE) {
        desk.SetMinimized(window, true);
    } else if (command == msg::SW_RESTORE || command == msg::SW_SHOWNORMAL ||
               command == msg::SW_MAXIMIZE) {
        desk.SetMinimized(window, false);
    }
    return was;
}

}  // namespace

bool ShowWindowAs(Hwnd window, int command) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) return false;
    desk.WaitForPlacement(window);
    return ShowNow(desk, window, command);
}

// The desktop makes the change at once (its other processes have no thread
// of their own to leave it to); the caller does not wait for the owner.
bool ShowWindowWithoutWaiting(Hwnd window, int command) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) return false;
    ShowNow(desk, window, command);
    return true;
}

// The program runs on one thread.
bool WindowOfAnotherOwnThread(Hwnd) { return false; }

bool WindowOfThisThread(Hwnd window) {
    const sim::Desktop& desk = Desk();
    return desk.Exists(window) && desk.Owner(window) == desk.ProgramPid();
}

// Visible only when the window and all its ancestors are.
bool IsShown(Hwnd window) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) return false;
    for (Hwnd w = window; w != 0; w = desk.Parent(w)) {
        if (!desk.Visible(w)) return false;
    }
    return true;
}

Point CursorPosition() { return Desk().Cursor(); }

bool MoveCursor(int x, int y) {
    Desk().SetCursor(Point{x, y});
    return true;
}

void ReleaseMouseCapture() { Desk().ReleaseCapture(); }

MenuHandle MenuBarOf(Hwnd window) { return Desk().GetMenu(window); }

MenuHandle SubMenuAt(MenuHandle menu, int position) {
    return Desk().GetSubMenu(menu, position);
}

int MenuItemCount(MenuHandle menu) { return Desk().MenuItemCount(menu); }

std::int32_t MenuItemId(MenuHandle menu, int position) {
    return Desk().MenuItemID(menu, position);
}

Text MenuItemText(MenuHandle menu, std::uint32_t item, int bufferChars,
                   unsigned flags) {
    std::optional<Ansi> found = Desk().MenuString(menu, item, flags);
    if (!found) return Text();
    return FromAnsi(CutToBuffer(*found, bufferChars));
}

std::uint32_t WindowThreadProcess(Hwnd window, std::uint32_t* processId) {
    sim::Desktop& desk = Desk();
    if (!desk.Exists(window)) {
        if (processId != nullptr) *processId = 0;
        return 0;
    }
    const sim::Pid pid = desk.Owner(window);
    if (processId != nullptr) *processId = pid;
    return pid + 1;  // each process runs its windows on one thread
}

// ---- Kernel ---------------------------------------------------------------

ProcessHandle OpenClientProcess(std::uint32_t access, bool /*inherit*/,
                          std::uint32_t processId) {
    return Desk().OpenProcess(access, processId);
}

bool ReadClientMemory(ProcessHandle process, std::uint32_t address,
                       void* buffer, std::size_t size) {
    return Desk().ReadProcess(process, address, buffer, size);
}

bool CloseProcess(ProcessHandle handle) { return Desk().CloseProcess(handle); }

Text ReadIniString(const Text& section, const Text& key,
                             const Text& defaultValue, const Text& file,
                             int bufferChars) {
    std::optional<Ansi> value =
        Desk().ProfileGet(ToAnsi(file), ToAnsi(section), ToAnsi(key), bufferChars);
    // As the system does, a default value loses its trailing spaces.
    Ansi fallback = ToAnsi(defaultValue);
    while (!fallback.empty() && fallback.back() == ' ') fallback.pop_back();
    return FromAnsi(CutToBuffer(value ? *value : fallback, bufferChars));
}

bool WriteIniString(const Text& section, const Text& key,
                               const Text& value, const Text& file) {
    return Desk().ProfileSet(ToAnsi(file), ToAnsi(section), ToAnsi(key), ToAnsi(value));
}

// ---- Multimedia -----------------------------------------------------------

bool PlaySoundFile(const Text& file, unsigned /*flags*/) {
    Desk().SoundsPlayed().push_back(ToAnsi(file));
    return true;
}

std::uint32_t SendMediaCommand(const Text& command) {
    Desk().MciCommands().push_back(ToAnsi(command));
    return 0;
}

// ---- Clock ----------------------------------------------------------------

double TimeOfDay() { return Desk().TimeOfDay(); }

double MonotonicSeconds() { return Desk().Now(); }

// ---- The program's message pump and message boxes -------------------------

void DoEvents() { Desk().DoEvents(); }

// A sleep on the simulated desktop lasts one idle step of the virtual clock
// (a test that lengthens the step makes long waits take few passes).
void WaitForMessage(double maxSeconds) {
    if (maxSeconds > 0) Desk().Idle(Desk().IdleStep());
    else Desk().DoEvents();
}

int ShowMessageBox(Hwnd owner, const Text& text, const Text& caption,
               unsigned flags) {
    return Desk().RunMessageBox(owner, ToAnsi(text), ToAnsi(caption), flags);
}

// ---- Shared locks -----------------------------------------------------------

LockHandle OpenSharedLock(const Text& name) { return Desk().OpenSharedLock(ToAnsi(name)); }

void CloseSharedLock(LockHandle lock) { Desk().CloseSharedLock(lock); }

// A lock held by another program: that program may take its turn, then the
// clock moves on by a sleep, the program's own messages left waiting,
// before the last look.
LockTake TakeSharedLock(LockHandle lock, double maxSeconds) {
    sim::Desktop& desk = Desk();
    const LockTake first = desk.TakeSharedLock(lock);
    if (first != LockTake::Busy || !(maxSeconds > 0)) return first;
    desk.ProgramWaits();
    desk.IdleOutsideProgram(std::min(desk.IdleStep(), maxSeconds));
    return desk.TakeSharedLock(lock);
}

void ReleaseSharedLock(LockHandle lock) { Desk().ReleaseSharedLock(lock); }

}  // namespace aol::plat
