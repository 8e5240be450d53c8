// List files with 40,000 items: the time SaveListBox takes to write a list
// box of 40,000 items to its file and LoadListBox to read the file back into
// an empty list box, and the same for a pair of lists (SaveListPairs,
// LoadListPairs). The loaders are timed two ways side by side: with the
// program's pending messages run once per field (as they first did), and as
// they are, every 5 ms of loading; on Windows with the longest time the
// program's window went without its messages running during the load (the
// longest wait of another thread's message to it, sent all the while).
// For scale, the time the list box itself takes to be given 40,000 items,
// and 40,000 runs of the program's pending messages.
//
// On Windows (run it under Wine: scripts/bench build/win) the lists are real
// LISTBOX controls of the benchmark's own and the file is on the disk, in
// the temporary folder. Natively they are simulated controls and a file of
// the simulated desktop: the figures are the library's own processing cost.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "local/list_files.h"
#include "platform/codepage.h"
#include "platform/platform.h"

#ifdef _WIN32
#include "platform/win32/win32.h"
#else
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "platform/sim/file_system.h"
#endif

namespace {

using aol::Hwnd;
using aol::Text;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 40000;
constexpr int kRuns = 5;

struct Figures {
    double best = 0, mean = 0, worst = 0;
};

// Runs prepare (untimed) then work, kRuns times; the times of work in ms.
Figures Time(const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const Clock::time_point start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Figures f;
    f.best = *std::min_element(ms.begin(), ms.end());
    f.worst = *std::max_element(ms.begin(), ms.end());
    for (double m : ms) f.mean += m / ms.size();
    return f;
}

void Print(const char* what, const Figures& f) {
    std::printf("%-50s best %8.1f ms   mean %8.1f ms   worst %8.1f ms\n", what, f.best, f.mean,
                f.worst);
}

#ifdef _WIN32
HWND holder = nullptr;

Hwnd NewList() {
    if (holder == nullptr) {
        holder = CreateWindowExA(0, "STATIC", "local bench", WS_OVERLAPPED, 0, 0, 200, 200,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    return aol::plat::win32::FromHwnd(CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VSCROLL, 0,
                                                      0, 150, 150, holder, nullptr,
                                                      GetModuleHandleA(nullptr), nullptr));
}
void Add(Hwnd list, const std::string& item) {
    SendMessageA(aol::plat::win32::ToHwnd(list), LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(item.c_str()));
}
void Empty(Hwnd list) { SendMessageA(aol::plat::win32::ToHwnd(list), LB_RESETCONTENT, 0, 0); }
long Count(Hwnd list) {
    return static_cast<long>(SendMessageA(aol::plat::win32::ToHwnd(list), LB_GETCOUNT, 0, 0));
}
Text Folder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return aol::FromAnsi(temp);
}
long FileSize(const Text& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(aol::ToAnsi(path).c_str(), GetFileExInfoStandard, &data)) return -1;
    return static_cast<long>(data.nFileSizeLow);
}
void Remove(const Text& path) { DeleteFileA(aol::ToAnsi(path).c_str()); }

// The longest a message sent from another thread to the benchmark's window
// waits for its answer while work runs, in ms: the longest stretch in which
// the window's messages did not run (another thread's message is answered
// only when the window's thread looks at its messages). The other thread
// sends one message after another the whole time.
double LongestGap(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    double longest = 0;
    std::thread asker([&] {
        while (!done) {
            const double before = aol::plat::MonotonicSeconds();
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(holder, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
            const double waited = aol::plat::MonotonicSeconds() - before;
            if (started && !done) longest = std::max(longest, waited);
            started = true;
        }
        finished = true;
    });
    while (!started) aol::plat::DoEvents();
    work();
    done = true;
    while (!finished) aol::plat::DoEvents();  // the thread's last message
    asker.join();
    return longest * 1000;
}
#else
aol::sim::Desktop& Desk() { return aol::sim::Desktop::Current(); }
Hwnd NewList() {
    return Desk().CreateWindow(Desk().ProgramPid(), "ListBox", "", 0,
                               aol::sim::Behaviour::ListBox);
}
void Add(Hwnd list, const std::string& item) {
    std::intptr_t answer = 0;
    aol::plat::SendToWindow(list, aol::msg::LB_ADDSTRING, 0,
                            reinterpret_cast<std::intptr_t>(item.c_str()), &answer, 5.0);
}
void Empty(Hwnd list) { Desk().Items(list).clear(); }
long Count(Hwnd list) { return static_cast<long>(Desk().Items(list).size()); }
Text Folder() { return u"C:\\"; }
long FileSize(const Text& path) {
    auto bytes = Desk().Files().Contents(aol::ToAnsi(path));
    return bytes ? static_cast<long>(bytes->size()) : -1;
}
void Remove(const Text& path) { Desk().Files().Remove(aol::ToAnsi(path)); }
#endif

// Prints the longest stretch without a run of messages, where it can be
// measured (on Windows; the simulated clock does not move while loading).
void PrintGap(const std::function<void()>& work) {
#ifdef _WIN32
    std::printf("  longest stretch without the window's messages running: %.1f ms\n",
                LongestGap(work));
#else
    (void)work;
#endif
}

}  // namespace

int main() {
#ifndef _WIN32
    aol::sim::Desktop::Reset();
#endif
    std::vector<std::string> items;
    for (int i = 0; i < kItems; ++i) items.push_back("member " + std::to_string(i) + ", away");
    // Items without commas, so that the file loads back as as many items.
    for (std::string& item : items) item = item.substr(0, item.find(','));

    Hwnd full = NewList();
    Hwnd second = NewList();
    Hwnd target = NewList();
    Hwnd targetSecond = NewList();
    for (const std::string& item : items) {
        Add(full, item);
        Add(second, item);
    }
    const Text file = Folder() + u"aol_local_bench.txt";

    std::printf("%d items of up to %zu characters\n", kItems, items.back().size());
    Print("the list box given 40,000 items (LB_ADDSTRING)",
          Time([&] { Empty(target); }, [&] {
              for (const std::string& item : items) Add(target, item);
          }));
    Print("40,000 runs of pending messages (DoEvents)",
          Time([] {}, [] {
              for (int i = 0; i < kItems; ++i) aol::plat::DoEvents();
          }));

    Print("SaveListBox, 40,000 items", Time([] {}, [&] { aol::SaveListBox(file, full); }));
    std::printf("  file of %ld bytes\n", FileSize(file));
    const auto loadListBy = [&](double every) {
        return [&, every] { aol::loading::LoadListBoxSpaced(file, target, every); };
    };
    const auto emptyTarget = [&] { Empty(target); };
    Print("LoadListBox, 40,000 items, messages per field", Time(emptyTarget, loadListBy(0)));
    std::printf("  %ld items loaded\n", Count(target));
    Empty(target);
    PrintGap(loadListBy(0));
    Print("LoadListBox, 40,000 items, messages every 5 ms",
          Time(emptyTarget, [&] { aol::LoadListBox(file, target); }));
    std::printf("  %ld items loaded\n", Count(target));
    Empty(target);
    PrintGap([&] { aol::LoadListBox(file, target); });

    Print("SaveListPairs, 40,000 pairs", Time([] {}, [&] {
              aol::SaveListPairs(file, full, second);
          }));
    std::printf("  file of %ld bytes\n", FileSize(file));
    const auto emptyBoth = [&] {
        Empty(target);
        Empty(targetSecond);
    };
    Print("LoadListPairs, 40,000 pairs, messages per field", Time(emptyBoth, [&] {
              aol::loading::LoadListPairsSpaced(file, target, targetSecond, 0);
          }));
    std::printf("  %ld and %ld items loaded\n", Count(target), Count(targetSecond));
    Print("LoadListPairs, 40,000 pairs, messages every 5 ms", Time(emptyBoth, [&] {
              aol::LoadListPairs(file, target, targetSecond);
          }));
    std::printf("  %ld and %ld items loaded\n", Count(target), Count(targetSecond));
    emptyBoth();
    PrintGap([&] { aol::LoadListPairs(file, target, targetSecond); });

    Remove(file);
    return 0;
}
