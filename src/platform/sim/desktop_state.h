// The simulated desktop's shared state, seen only by its own source files:
// every window, process, queue, timer, menu, message box, file and the screen,
// and the small helpers several of those files use.
#pragma once

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "platform/sim/file_system.h"

namespace aol::sim {

namespace detail {

constexpr Hwnd kFirstHandle = 0x100;
constexpr Pid kProgramPid = 100;
constexpr Pid kPidStep = 4;
constexpr std::uint32_t kFirstAddress = 0x00400000;
constexpr std::uint32_t kBlockGap = 64;
constexpr ProcessHandle kFirstProcessHandle = 0x1000;
constexpr double kDay = 86400.0;
// Clock comparisons allow for the rounding of many small steps added up.
constexpr double kEpsilon = 1e-9;

inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = AsciiLower(c);
    return out;
}

inline bool SameClass(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace detail

namespace detail {

// A shared lock, and the state of programs run side by side
// (desktop_programs.cpp).
struct SharedLock {
    std::string name;
    Pid holder = 0;
    int takes = 0;
};
struct ProgramsRun {
    std::mutex mutex;
    std::condition_variable turnChanged;
    std::vector<Pid> pids;
    std::vector<bool> ended;
    std::vector<int> order;
    std::size_t nextInOrder = 0;
    int turn = -1;  // the body that runs now; -1 when all have ended
    int steps = 0;
};

}  // namespace detail

struct Desktop::Impl {
    struct Window {
        Pid owner = 0;
        std::string className;
        Ansi text;
        Hwnd parent = 0;
        std::vector<Hwnd> children;
        Behaviour behaviour = Behaviour::Plain;
        WndProc proc;
        bool visible = true;
        bool enabled = true;
        bool topmost = false;
        int zOrderCalls = 0;
        Rect rect;
        std::vector<ListItem> items;
        int selection = -1;
        bool checked = false;
        bool mouseDown = false;
        bool spaceDown = false;
        MenuHandle menu = 0;
        bool minimized = false;
        bool unicode = false;
        // An edit's selection (caret at its end), in characters.
        std::size_t selStart = 0, selEnd = 0;
        // An edit holding what was pasted keeps it in UTF-16, as Wine's
        // edits do; text then holds its ANSI form, which readers get.
        bool holdsWide = false;
        Text wide;
    };

    // The buffer of a text-reading message on its way through SendText.
    struct TextBuffer {
        std::size_t units = 0;
        bool wide = false;
    };

    struct Hook {
        Hwnd window = 0;
        std::function<void(std::uint32_t, std::uintptr_t)> action;
        bool running = false;
    };

    struct Queued {
        Hwnd window;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        double postedAt;
    };

    struct Process {
        std::string name;
        bool alive = true;
        bool hung = false;
        double hungSince = 0;  // when it last stopped looking at its messages
        double inputDelay = 0;
        double answerDelay = 0;  // every message sent to it takes this long
        std::uint32_t allowedAccess = 0xFFFFFFFFu;
        std::map<std::uint32_t, std::vector<unsigned char>> memory;
        std::uint32_t nextAddress = detail::kFirstAddress;
        std::deque<Queued> queue;
    };

    struct OpenHandle {
        Pid pid;
        std::uint32_t access;
    };

    struct Timer {
        Hwnd window;
        double interval;
        double due;
        std::function<void()> action;
    };

    struct Scheduled {
        double at;
        long long order;
        std::function<void()> action;
    };

    struct PassAction {
        std::function<void()> action;
        bool running = false;
    };

    std::uint64_t serial = 0;

    // Windows and the window manager's order of top-level windows.
    Hwnd nextHandle = detail::kFirstHandle;
    std::map<Hwnd, Window> windows;
    std::vector<Hwnd> topLevel;
    int blockedPlacements = 0;  // see Desktop::WaitForPlacement

    // Processes.
    std::map<Pid, Process> processes;
    Pid nextPid = detail::kProgramPid;
    std::map<ProcessHandle, OpenHandle> openHandles;
    ProcessHandle nextProcessHandle = detail::kFirstProcessHandle;
    std::uint32_t lastOpenAccess = 0;

    // Messages.
    std::vector<Delivered> log;
    std::map<int, Hook> hooks;
    int nextHook = 1;

    // Text messages: the code page, the buffers handed out, Wine's rule.
    unsigned codePage = 1252;
    std::map<std::intptr_t, TextBuffer> textBuffers;
    int overruns = 0;
    bool utf16ListAnswers = false;

    // Menus (handles share the window handles' numbering).
    std::map<MenuHandle, std::vector<MenuItem>> menus;
    bool menusUnreadable = false;

    // Cursor.
    Point cursor;
    int releaseCaptureCalls = 0;

    // Clock, schedules and timers.
    double now = 0;
    double timeOfDayOffset = 43200.0;
    double idleStep = 0.01;
    std::vector<Scheduled> scheduled;
    long long scheduleOrder = 0;
    std::map<int, PassAction> passActions;
    int nextPassAction = 1;
    std::map<int, Timer> timers;
    int nextTimer = 1;
    int passes = 0;
    // When the program's posted messages were last run, and the longest
    // stretch without such a turn since the last reset.
    double lastProgramTurn = 0;
    double longestWithoutTurn = 0;
    bool quitPosted = false;
    int quitCode = 0;

    // Message boxes.
    std::vector<MessageBoxRecord> boxes;
    double boxAutoClose = 1.0;

    // Passes that let only the other processes run (desktop_popup.cpp).
    int outsidePasses = 0;

    // Focus, activation, the clipboard and named mutexes (desktop_input.cpp).
    Hwnd focus = 0;
    Hwnd active = 0;
    Text clipboard;
    std::vector<std::string> mutexes;

    std::vector<Ansi> sounds;
    std::vector<Ansi> mci;

    // Files, and the screen.
    FileSystem files;
    Screen screen;

    std::vector<ListItem> noItems;  // handed out for a window without a list

    // The fault run (desktop_faults.cpp): the process counted, the fault and
    // its message, and what has happened since.
    struct FaultPlan {
        Pid pid = 0;
        Fault fault = Fault::None;
        int at = 0;
        bool counting = false;
        FaultRecord record;
    };
    FaultPlan faultPlan;

    // Shared locks and the programs run side by side (desktop_programs.cpp).
    std::vector<detail::SharedLock> sharedLocks;
    std::map<std::uintptr_t, std::size_t> sharedLockHandles;  // handle -> lock
    std::uintptr_t nextSharedLockHandle = 1;
    Pid runningProgram = detail::kProgramPid;
    std::unique_ptr<detail::ProgramsRun> programs;
    std::vector<Pid> lastProgramPids;
    int lastProgramSteps = 0;

    Window* Find(Hwnd h) {
        auto it = windows.find(h);
        return it == windows.end() ? nullptr : &it->second;
    }
    const Window* Find(Hwnd h) const {
        auto it = windows.find(h);
        return it == windows.end() ? nullptr : &it->second;
    }
    Process* FindProcess(Pid pid) {
        auto it = processes.find(pid);
        return it == processes.end() ? nullptr : &it->second;
    }
    const Process* FindProcess(Pid pid) const {
        auto it = processes.find(pid);
        return it == processes.end() ? nullptr : &it->second;
    }
    std::vector<Hwnd>* Siblings(Hwnd parent) {
        if (parent == 0) return &topLevel;
        Window* p = Find(parent);
        return p ? &p->children : nullptr;
    }
};

}  // namespace aol::sim
