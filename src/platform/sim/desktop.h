// The simulated desktop: a small, deterministic stand-in for the Windows
// window manager, kernel and clock, on which the library's platform seam is
// implemented for native builds and tests.
//
// Everything runs on one real thread. "Processes" are owners of windows and
// of a byte-addressed memory; the program under test is process ProgramPid().
// Sent messages are handled before Send returns (unless the owning process
// is hung); posted messages wait in the owning process's queue until that
// process runs its messages, which happens on every pass of the program's
// message pump (DoEvents), after the process's input delay has passed.
//
// The clock is virtual. Idle() moves it on by a small fixed step, so waits,
// pauses and minute timers run in simulated time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/types.h"

namespace aol::sim {

using Pid = std::uint32_t;

class FileSystem;  // platform/sim/file_system.h

// Built-in behaviour of a window class, as the real window manager's
// standard controls have it. A window proc (below) sees every message first.
enum class Behaviour {
    Plain,     // caption only: WM_SETTEXT / WM_GETTEXT(LENGTH) on its text
    Edit,      // like Plain, with a selection (EM_SETSEL, EM_GETSEL): WM_CHAR
               // with a printable character and WM_PASTE replace it, and the
               // parent hears EN_CHANGE (WM_COMMAND, lParam the edit)
    ListBox,   // LB_* messages on a list of (text, item data)
    ComboBox,  // CB_* messages on a list; the window's text is the shown text
    CheckBox,  // BM_GETCHECK / BM_SETCHECK; a click (down, up) toggles
    Button,    // a push button: a click or space key (down, up) presses it
};

// A window proc: gets first pick of every message sent or posted to the
// window. Returning a value means "handled"; nullopt gives the message to
// the built-in behaviour.
using WndProc = std::function<std::optional<std::intptr_t>(
    Hwnd window, std::uint32_t message, std::uintptr_t wParam,
    std::intptr_t lParam)>;

struct ListItem {
    Ansi text;
    std::uint32_t data = 0;
};

// A message box shown by the program (MessageBox through the seam).
struct MessageBoxRecord {
    Hwnd window = 0;  // its "#32770" window while it is open
    Ansi text;
    Ansi caption;
    unsigned flags = 0;
    double shownAt = 0;   // Now() when shown
    double closedAt = -1; // Now() when closed; -1 while open
    bool open() const { return closedAt < 0; }
};

struct MenuItem {
    std::int32_t id = 0;     // -1 for an item that opens a submenu
    Ansi text;               // empty for a separator
    MenuHandle submenu = 0;
    bool separator = false;
};

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The desktop the seam works on. Reset() starts a new, empty one (every
    // test starts with Reset()).
    static Desktop& Current();
    static Desktop& Reset();
    // A number no other desktop of this run has had (the seam forgets what
    // it knew of another desktop's processes by it).
    std::uint64_t Serial() const;

    // ---- Processes and their memory
    Pid ProgramPid() const;
    Pid CreateProcess(const std::string& name);
    // Ends a process: destroys all its windows and its memory.
    void EndProcess(Pid pid);
    bool ProcessAlive(Pid pid) const;
    // A hung process handles no message: sends to it time out and its
    // posted queue waits.
    void SetHung(Pid pid, bool hung);
    // The window manager's judgement: a process that has not looked at its
    // messages for kHungAfter seconds counts as hung (a send that asks to
    // give up on such a process returns at once). Here a process looks at
    // its messages whenever it is not hung, so this is: hung for that long.
    static constexpr double kHungAfter = 5.0;
    bool JudgedHung(Pid pid) const;
    // Posted messages to the process are handled only once they have waited
    // this long (simulated seconds).
    void SetInputDelay(Pid pid, double seconds);
    // A slow process: every message sent to it is answered this long after
    // it was sent (the sender blocked meanwhile). A send with a shorter
    // timeout gives up when it ends, and the message is handled all the same.
    void SetAnswerDelay(Pid pid, double seconds);
    // Memory of a process, addressed by 32-bit addresses. Alloc returns a
    // fresh, zero-filled block (never address 0 or the first page).
    std::uint32_t Alloc(Pid pid, std::size_t size);
    void WriteMemory(Pid pid, std::uint32_t address, const void* bytes,
                     std::size_t size);
    // False when any byte of the range is not allocated memory of the
    // process; bytes up to the first bad one are copied.
    bool ReadMemory(Pid pid, std::uint32_t address, void* buffer,
                    std::size_t size) const;
    // Count of OpenProcess handles not closed yet (tests check closing).
    int OpenProcessHandles() const;
    ProcessHandle OpenProcess(std::uint32_t access, Pid pid);
    bool CloseProcess(ProcessHandle handle);
    // Fails for a closed handle and for one opened without PROCESS_VM_READ.
    bool ReadProcess(ProcessHandle handle, std::uint32_t address, void* buffer,
                     std::size_t size) const;
    std::uint32_t LastOpenAccess() const;  // access mask of the last open
    // Opening the process for any right outside this mask fails, as for a
    // program that lacks those rights (default: every right allowed).
    void SetAllowedAccess(Pid pid, std::uint32_t mask);

    // ---- Windows
    // A new child is listed after its older siblings. parent 0: top level.
    Hwnd CreateWindow(Pid owner, const std::string& className,
                      const Ansi& text, Hwnd parent,
                      Behaviour behaviour = Behaviour::Plain,
                      WndProc proc = nullptr);
    void DestroyWindow(Hwnd window);  // and its children
    bool Exists(Hwnd window) const;
    // Lists the window first among its siblings.
    void BringToFront(Hwnd window);
    std::vector<Hwnd> Children(Hwnd parent) const;  // in the manager's order
    Hwnd Parent(Hwnd window) const;
    Pid Owner(Hwnd window) const;
    std::string ClassName(Hwnd window) const;
    Ansi WindowText(Hwnd window) const;
    void SetWindowText(Hwnd window, const Ansi& text);  // direct, no message
    bool Visible(Hwnd window) const;
    void SetVisible(Hwnd window, bool visible);
    // Whether the window takes a person's input (EnableWindow). Posted mouse
    // and key messages stand for a person's input: a window that is
    // disabled, or lies in a disabled window, does not get them (they are
    // dropped, unlogged), as the window manager routes no input there.
    bool Enabled(Hwnd window) const;
    void SetEnabled(Hwnd window, bool enabled);
    // Replaces the window's procedure, as subclassing does, and gives the
    // old one back (for tests that make a window misbehave).
    WndProc SetWindowProc(Hwnd window, WndProc proc);
    bool Topmost(Hwnd window) const;
    int ZOrderCalls(Hwnd window) const;  // SetWindowPos calls on it
    // A SetWindowPos call: counted; HWND_TOPMOST (-1) makes the window
    // topmost, HWND_NOTOPMOST (-2) returns it to the ordinary layer.
    void PlaceInZOrder(Hwnd window, std::intptr_t insertAfter);
    struct Rect { int x = 0, y = 0, cx = 0, cy = 0; };
    Rect Position(Hwnd window) const;
    void SetPosition(Hwnd window, Rect rect);

    // Lookups as the seam does them (class without regard to case).
    Hwnd Find(Hwnd parent, Hwnd after, const char* className,
              const Ansi* caption) const;

    // Built-in controls' content.
    std::vector<ListItem>& Items(Hwnd listOrCombo);
    int Selection(Hwnd listOrCombo) const;
    bool Checked(Hwnd checkBox) const;
    void SetChecked(Hwnd checkBox, bool checked);

    // ---- Messages
    // Sends a message: handled before Send returns, or, for a hung owner,
    // given up after timeoutSeconds (the sender loses that time). With
    // abortIfHung, an owner the window manager judges hung (JudgedHung)
    // makes Send give up at once instead, as SMTO_ABORTIFHUNG does.
    bool Send(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam, std::intptr_t* result,
              double timeoutSeconds, bool abortIfHung = false);
    // Posts a message to the window's process. The broadcast handle (0xFFFF,
    // or 0xFFFFFFFF) posts it to every top-level window, as the window
    // manager does.
    bool Post(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam);
    // A placement or show of the window (SetWindowPos, ShowWindow) that
    // waits for the window's process to handle it, as the window manager
    // does without a time limit for another process's window: a hung
    // process keeps the caller blocked until it answers again, here
    // kUnansweredPlacement simulated seconds. Each such block is counted.
    static constexpr double kUnansweredPlacement = 60.0;
    void WaitForPlacement(Hwnd window);
    int BlockedPlacements() const;
    // Every message sent or posted to a window, in the order handled
    // (posted ones when handled), for tests to inspect.
    struct Delivered {
        Hwnd window;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        bool posted;
        double at;
    };
    const std::vector<Delivered>& Log() const;
    void ClearLog();
    // Runs hook(message, wParam) just before each message sent or posted to the
    // window is handled, so a test can change the window between two
    // messages of one read. A hook is not run again from inside itself.
    int HookMessages(Hwnd window,
                     std::function<void(std::uint32_t message, std::uintptr_t wParam)> hook);
    void Unhook(int hookId);

    // ---- Text messages as the window manager carries them
    // The system's ANSI code page: 1252 (the default) or 1251; any other
    // page is refused (returns false, the page stays). The window manager
    // converts a window's bytes with it where a text message crosses between
    // an ANSI and a UTF-16 side.
    bool SetAnsiCodePage(unsigned codePage);
    unsigned AnsiCodePage() const;
    Text SystemToWide(const Ansi& bytes) const;
    // As the system's WideCharToMultiByte: a character the page lacks
    // becomes a look-alike where the system has one (a few of them here:
    // the infinity sign "8", Omega "O", A and a with macron "A" and "a"),
    // else "?"; without lookAlikes (WC_NO_BEST_FIT_CHARS) always "?". The
    // window manager narrows a UTF-16 window's answer to an ANSI reader
    // with look-alikes.
    Ansi WideToSystem(const Text& wide, bool lookAlikes = true) const;
    // A window whose procedure works in UTF-16 (default: ANSI, as windows of
    // the simulated client are): the text buffers of WM_GETTEXT, LB_GETTEXT
    // and CB_GETLBTEXT reach it as UTF-16; its built-in behaviour keeps its
    // texts as bytes and widens them with the code page.
    void SetUnicode(Hwnd window, bool unicode);
    bool Unicode(Hwnd window) const;
    // Wine's way with another process's list: an ANSI LB_GETTEXT or
    // CB_GETLBTEXT to a UTF-16 list of another process gets the list's
    // UTF-16 answer as it is, two bytes a character (default: off, the
    // window manager converts as Windows does).
    void SetUtf16ListAnswers(bool on);
    // A text-reading message (WM_GETTEXT, LB_GETTEXT, CB_GETLBTEXT) sent with
    // a buffer of bufferUnits units (bytes, or UTF-16 characters when wide),
    // converted between the sender's and the window's forms as the window
    // manager does; a hung receiver costs the whole timeout, as Send (or
    // nothing, with abortIfHung, once it is judged hung).
    plat::TextReply SendText(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                             std::size_t bufferUnits, bool wide, double timeoutSeconds,
                             bool abortIfHung = false);
    // Writes text as the answer into the buffer of a text-reading message
    // (lParam), in the buffer's form and never past its end, as a list does
    // for LB_GETTEXT; returns the text's length (the list's answer). A text
    // too long for its buffer fills it, without a terminator, and is counted
    // in BufferOverruns(): on Windows it would have run past the buffer. A
    // buffer the desktop did not hand out gets the whole text.
    std::intptr_t AnswerText(std::intptr_t lParam, const Ansi& text);
    int BufferOverruns() const;

    // ---- Menus
    MenuHandle CreateMenu();
    void AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text);
    void AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text);
    void AppendSeparator(MenuHandle menu);
    void SetMenu(Hwnd window, MenuHandle menu);
    // When set, the menus of this window's process cannot be read by other
    // processes (item counts answer -1), as under some window managers.
    void SetMenusUnreadable(bool unreadable);
    MenuHandle GetMenu(Hwnd window) const;
    MenuHandle GetSubMenu(MenuHandle menu, int position) const;
    int MenuItemCount(MenuHandle menu) const;
    std::int32_t MenuItemID(MenuHandle menu, int position) const;
    // By command id (flags without MF_BYPOSITION) or by position.
    std::optional<Ansi> MenuString(MenuHandle menu, std::uint32_t item,
                                   unsigned flags) const;

    // ---- Cursor and capture
    Point Cursor() const;
    void SetCursor(Point p);
    int ReleaseCaptureCalls() const;
    void ReleaseCapture();

    // ---- Pop-up menus, the screen, and time for the other processes only
    // (desktop_popup.cpp)
    // The screen's size in pixels; 1024 x 768 unless set.
    Point ScreenSize() const;
    void SetScreenSize(Point size);
    // Shows menu as a pop-up menu of process owner, as the window manager's
    // menu loop does: a visible top-level "#32768" window in front of all
    // others, with no entry selected. A key (WM_KEYDOWN) sent or posted to
    // any window of the open menu acts on its deepest open level: Down
    // selects the next entry (the first when none is selected), Up the one
    // before (the last when none is), both passing over separators and going
    // round at the ends; Right, or Enter, on an entry with a submenu opens
    // the submenu as a further "#32768" window in front, its first entry
    // selected; Left or Escape closes an open submenu; Enter on any other
    // entry chooses it. Escape on the top level, Enter with nothing selected
    // and WM_CLOSE close the menu without a choice. Once the menu is done its
    // windows are gone and chosen gets the command id of the entry chosen,
    // or 0. Returns the top level's window (0 for a menu without entries or
    // a process that is not alive).
    Hwnd ShowPopupMenu(Pid owner, MenuHandle menu, Point at,
                       std::function<void(std::int32_t)> chosen);
    // Moves the clock on by min(IdleStep(), maxSeconds) and lets everything
    // but the program run: the due scheduled actions, the due timers of other
    // processes' windows, and the posted messages of every other process.
    // The program's own posted messages, its timers (and timers of no
    // window) and the pass actions wait for the program's next pass of its
    // pump. Counted in OutsidePasses(), not in Passes().
    void IdleOutsideProgram(double maxSeconds);
    int OutsidePasses() const;

    // ---- Clock
    double Now() const;          // simulated seconds since the desktop began
    double TimeOfDay() const;    // seconds since local midnight
    void SetTimeOfDay(double secondsSinceMidnight);
    double IdleStep() const;     // default 0.01 s
    void SetIdleStep(double seconds);
    // Runs Idle passes until the clock has moved on by seconds, so timers
    // and scheduled actions run at (about) their times.
    void Advance(double seconds);
    // Moves the clock on by seconds with no pass: time the program spends
    // working without looking at its messages (a test's stand-in for a
    // slow step).
    void Spend(double seconds);

    // Scheduled actions: run from the program's pump once Now() >= at.
    void At(double at, std::function<void()> action);
    void After(double delay, std::function<void()> action);
    // Actions run on every pass of the program's pump (scripted members,
    // a person pressing buttons). An action that runs the pump itself (a
    // message box, a pause) is not run again from inside its own run.
    int OnEveryPass(std::function<void()> action);
    void RemovePassAction(int id);

    // Timers of a window: action runs from the pump every interval seconds.
    int SetTimer(Hwnd window, double intervalSeconds,
                 std::function<void()> action);
    void KillTimer(int timerId);
    bool TimerActive(int timerId) const;

    // ---- The program's pump
    // One pass: due timers and actions, then the queues of all processes
    // (the program's own included, posted messages to its windows), then the
    // pass actions. Re-entrant: a handler may call it again.
    void DoEvents();
    // Moves the clock on by min(IdleStep(), maxSeconds) and runs a pass.
    void Idle(double maxSeconds);
    // Runs passes with Idle until the condition holds or limit simulated
    // seconds pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, double limit);
    int Passes() const;  // number of DoEvents passes so far
    // The longest the program's posted messages (a person's input) waited
    // for their turn since the last reset: the stretch between two passes
    // that ran them.
    double LongestWithoutProgramTurn() const;
    void ResetProgramTurns();

    void PostQuit(int code);
    bool QuitPosted() const;

    // ---- The program's message boxes
    // Shows a box as a "#32770" top-level window of the program with a
    // "Static" holding the text and a "Button" "OK", then runs the pump until
    // the box is closed (modal: the owner is disabled while the box is open,
    // and enabled again after, unless it was disabled before). Closed by
    // CloseMessageBox, by a click or space key on its button, or by the
    // auto-answer below.
    int RunMessageBox(Hwnd owner, const Ansi& text, const Ansi& caption,
                      unsigned flags);
    const std::vector<MessageBoxRecord>& MessageBoxes() const;
    // Index into MessageBoxes() of the open box shown last, or -1.
    int OpenMessageBox() const;
    void CloseMessageBox(int index);
    // When set (default 1 s), a box the test leaves alone is answered OK
    // after this many simulated seconds; negative: never.
    void SetMessageBoxAutoClose(double seconds);

    // ---- Profile files (INI): text files of the file system below, read
    // and written as the system's profile routines do (sections and keys
    // without regard to case, the first section of a name, quotation marks
    // around a value dropped; a file named without a folder in the Windows
    // folder). ProfileGet gives nothing for a missing file, section or key;
    // ProfileSet is false when the file cannot be written.
    //
    // With bufferChars, ProfileGet gives what the system copies into a
    // buffer of that many characters: at most bufferChars - 1 of them, and
    // for a value inside quotation marks the system's way: the text after
    // the opening mark is cut to bufferChars - 1 characters, and its last
    // character dropped when the buffer would have held that text whole (so
    // a quoted value that just fills the buffer loses its own last
    // character, not the closing mark). ProfileSet, as the ANSI routine,
    // writes a value of 32,767 characters or more as the empty value (its
    // conversion to UTF-16 cannot hold it).
    static constexpr std::size_t kProfileLongestValue = 32766;
    std::optional<Ansi> ProfileGet(const Ansi& file, const Ansi& section,
                                   const Ansi& key, int bufferChars = 0) const;
    bool ProfileSet(const Ansi& file, const Ansi& section, const Ansi& key,
                    const Ansi& value);

    // ---- Sounds played (for tests)
    std::vector<Ansi>& SoundsPlayed();
    std::vector<Ansi>& MciCommands();

    // ---- The file system: folders and files with their attribute bits,
    // which the seam's file calls and the profile files work on.
    FileSystem& Files();

    // ---- The screen: its size in pixels and its twips per pixel (default
    // a 1024 x 768 screen at 96 dots per inch, 15 twips per pixel).
    struct Screen {
        int width = 1024;
        int height = 768;
        double twipsPerPixelX = 15.0;
        double twipsPerPixelY = 15.0;
    };
    Screen ScreenSettings() const;
    void SetScreen(const Screen& screen);
    // A minimized window's area reads as the system parks it, at
    // (-32000, -32000) with a minimized title bar's size, and the seam's
    // moves leave it there; Position() keeps where it will be restored.
    // ShowWindowAs minimizes and restores it.
    bool Minimized(Hwnd window) const;
    void SetMinimized(Hwnd window, bool minimized);

    // ---- A person's input: focus, activation, minimizing from outside, the
    // clipboard, and named mutexes (desktop_input.cpp)
    // The window with the keyboard focus, where a person's keys go (0: none,
    // also once that window is gone). SetFocus sends WM_KILLFOCUS (wParam:
    // the new one) to the window that had it, then WM_SETFOCUS (wParam: the
    // old one) to the new one, as the window manager does.
    Hwnd Focus() const;
    void SetFocus(Hwnd window);
    // The active top-level window (0: none). Activate sends WM_ACTIVATE
    // WA_INACTIVE to the one that was active, then WA_ACTIVE to the new one;
    // a window that leaves WM_ACTIVATE to its built-in behaviour then takes
    // the focus itself (unless it is minimized), as DefWindowProc does.
    Hwnd ActiveWindow() const;
    void Activate(Hwnd window);
    // Minimized and restored from outside (the taskbar, another program), as
    // the window manager does it: minimizing takes the focus out of the
    // window (to none) before deactivating it; restoring activates it again.
    void Minimize(Hwnd window);
    void Restore(Hwnd window);
    // The clipboard's text, which WM_PASTE puts into an edit. An edit holds
    // a pasted text in UTF-16 (as Wine's edits do): it shows it whole
    // (ShownText), and readers of its bytes get it in the code page.
    void SetClipboardText(const Text& text);
    Text ShownText(Hwnd window) const;
    // Named mutexes of the session: taken unless another holder has it.
    bool TakeNamedMutex(const std::string& name);
    void ReleaseNamedMutex(const std::string& name);

    // ---- Faults of a process mid-call (desktop_faults.cpp)
    // A fault run ends or hangs the client at its k-th message and checks
    // what the program does then.
    enum class Fault {
        None,  // only count the messages
        End,   // the process ends, as EndProcess: windows gone, memory unreadable
        Hang,  // the process hangs, as SetHung: it stops answering, windows stay
    };
    // From now on counts the messages sent or posted to the windows of the
    // process (from 1, afresh on every call). The at-th one brings the fault
    // before it reaches the process: a send to the ended process fails at
    // once, one to the hung process waits out its timeout; a post to the
    // ended process fails, one to the hung process waits in its queue.
    void InjectFault(Pid pid, Fault fault, int at);
    void ClearFault();  // stops counting; the process stays as it is
    struct FaultRecord {
        int messages = 0;         // counted since InjectFault
        bool fired = false;       // the fault came
        double firedAt = -1;      // Now() when it came
        // Sends to any hung process that gave up since InjectFault, and the
        // simulated time they blocked their sender, in all and the first.
        int givenUp = 0;
        double givenUpSeconds = 0;
        double firstGiveUpSeconds = 0;
    };
    FaultRecord Faults() const;
    bool ProcessHung(Pid pid) const;

    // ---- Locks shared between programs, and programs side by side
    // (desktop_programs.cpp)
    // A named lock held by one program at a time (the seam's shared locks):
    // the holder may take it again, and each take is released once; the lock
    // of a holder that ended (EndProcess) is taken over by the next taker.
    // Handles are never 0.
    std::uintptr_t OpenSharedLock(const std::string& name);
    void CloseSharedLock(std::uintptr_t lock);
    int OpenSharedLocks() const;  // handles not closed yet (tests check closing)
    // For the running program (ProgramPid()), without waiting.
    plat::LockTake TakeSharedLock(std::uintptr_t lock);
    void ReleaseSharedLock(std::uintptr_t lock);
    // The lock's holder (0: none), and a hold by any process, as another
    // program holding it (for tests).
    Pid SharedLockHolder(const std::string& name) const;
    void HoldSharedLock(const std::string& name, Pid holder);

    // Runs each body as a program of its own, one at a time, each on a
    // thread of its own, and returns when all have ended. Body 0 is the
    // program ProgramPid() names outside the run; each other body is a new
    // process "program N". While a body runs, ProgramPid() is its process.
    // A program runs a step at a time: its step ends just before each message
    // it sends or posts to another process's window (ProgramStep) and at each
    // look of a wait for a shared lock held by another (ProgramWaits). order[i] is the body
    // that runs step i (0-based); once order is used up, or where it names a
    // body that has ended, the bodies that have not ended take turns, a step
    // each. A body must not end the test with a fatal assertion.
    void RunPrograms(const std::vector<std::function<void()>>& bodies,
                     const std::vector<int>& order);
    // The processes of the bodies of the last RunPrograms.
    std::vector<Pid> ProgramPids() const;
    // Ends the running program's step (the seam calls it); nothing outside
    // RunPrograms. ProgramWaits ends it for a program that waits for another
    // (a shared lock held by another): the turn goes to the next body that
    // has not ended, whatever order says, and the order is not used up.
    void ProgramStep();
    void ProgramWaits();
    // Steps run in the last RunPrograms (a test's bound for its orders).
    int ProgramSteps() const;

private:
    // Logs a message and hands it to the window proc, then to the built-in
    // behaviour; 0 for a window that does not exist.
    std::intptr_t Deliver(Hwnd window, std::uint32_t message,
                          std::uintptr_t wParam, std::intptr_t lParam,
                          bool posted);
    std::intptr_t DefaultHandling(Hwnd window, std::uint32_t message,
                                  std::uintptr_t wParam, std::intptr_t lParam);
    // An edit's built-in handling of its selection, typing and pasting.
    std::intptr_t EditMessage(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                              std::intptr_t lParam);
    // The parts of a pass of the pump: due scheduled actions, due timers and
    // the processes' posted messages (the program's own too, or not).
    void RunDueScheduled();
    void RunDueTimers(bool programToo);
    void RunQueues(bool programToo);
    void RunHooks(Hwnd window, std::uint32_t message, std::uintptr_t wParam);
    // The fault run's share of the send and post paths (desktop_faults.cpp):
    // counts a message to a window of the process, bringing the fault when
    // its turn has come; notes a send that gave up on a hung receiver.
    void CountMessageTo(Pid owner);
    void NoteGiveUp(double seconds);
    // Hands the turn of RunPrograms on (desktop_programs.cpp).
    void HandTurnOn(bool waiting);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace aol::sim
