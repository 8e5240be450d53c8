// Mail figures against the simulated client:
//   1. DeleteDuplicateMail on 550 entries of which 50 are duplicates, with
//      the progress caption on a visible window of the program and without
//      it, against the walk as first written (every pair read from the
//      client), which is timed on fewer entries and scaled by the square of
//      the length (its work is one read of both fields per pair);
//   2. what one progress caption costs on a visible and on a hidden window;
//   3. ListMailFirstTab on 550 entries, up to its closing box.
// On Windows (run it under Wine: scripts/bench build/win) the client is
// aolsim.exe, a separate process reached through the real window manager;
// aolsim.exe is taken from $AOL_SIMCLIENT_EXE or from the build's
// src/simclient folder. Natively the client runs on the simulated desktop and
// the figures are the library's own processing cost.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../tests/common/literal_mail_walks.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "mail/mail_listing.h"
#include "mail/mail_walks.h"
#include "mail/mailbox.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "simclient/mail_fixture.h"

#ifndef _WIN32
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/sim/inprocess.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 550;
constexpr int kDuplicates = 50;

struct Figures {
    double mean = 0, best = 0, worst = 0;
};

// Runs action runs times (before() first, untimed) and gives the times of
// one run in milliseconds.
Figures Time(int runs, const std::function<void()>& before, const std::function<void()>& action) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        before();
        const auto t0 = Clock::now();
        action();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    Figures f;
    for (double m : ms) f.mean += m;
    f.mean /= static_cast<double>(ms.size());
    f.best = *std::min_element(ms.begin(), ms.end());
    f.worst = *std::max_element(ms.begin(), ms.end());
    return f;
}

void Report(const char* what, int runs, const Figures& f) {
    std::printf("%s: %d runs, mean %.1f ms, best %.1f ms, worst %.1f ms\n", what, runs, f.mean,
                f.best, f.worst);
}

std::int32_t FirstTabCount() { return aol::MailListCount(aol::FindMailboxList(aol::FindMailbox(), 1)); }

// The figures, with the ways to refill the first tab list, to make a window
// of the program and to set up and time a listing given by the platform.
struct Platform {
    std::function<void(int count, int duplicates)> fill;
    aol::Hwnd visibleWindow = 0;
    aol::Hwnd hiddenWindow = 0;
    aol::Hwnd listBox = 0;
    std::function<void()> clearListBox;
    std::function<int()> listBoxCount;
    // Time from the start of a listing to its closing box, in ms (the box
    // is closed as soon as it shows).
    std::function<double()> timeListingToBox;
};

void RunFigures(Platform& p, int literalEntries, int literalDuplicates) {
    const aol::Text caption = u"Mail Tools";
    aol::SetText(p.visibleWindow, caption);

    // ---- 1. The duplicate walk
    int removed = 0;
    auto refill = [&] { p.fill(kEntries, kDuplicates); };
    const int runs = 3;
    Figures f = Time(runs, refill, [&] {
        aol::DeleteDuplicateMail(p.visibleWindow, true);
    });
    removed = kEntries - FirstTabCount();
    std::printf("DeleteDuplicateMail, %d entries with %d duplicates: %d removed\n", kEntries,
                kDuplicates, removed);
    Report("  ours, progress caption on a visible window", runs, f);
    f = Time(runs, refill, [&] { aol::DeleteDuplicateMail(p.hiddenWindow, false); });
    Report("  ours, no progress caption", runs, f);

    const double scale = (static_cast<double>(kEntries) * kEntries) /
                         (static_cast<double>(literalEntries) * literalEntries);
    for (bool showProgress : {true, false}) {
        p.fill(literalEntries, literalDuplicates);
        const auto t0 = Clock::now();
        aol::literal::DeleteDuplicateMail(showProgress ? p.visibleWindow : p.hiddenWindow,
                                          showProgress);
        const double literalMs =
            std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const int literalRemoved = literalEntries - FirstTabCount();
        std::printf("  as first written (%s), %d entries with %d duplicates (%d removed): "
                    "%.1f ms; scaled by (%d/%d)^2 = %.1f to %d entries: about %.1f s\n",
                    showProgress ? "a caption per pair on a visible window" : "no caption",
                    literalEntries, literalDuplicates, literalRemoved, literalMs, kEntries,
                    literalEntries, scale, kEntries, literalMs * scale / 1000.0);
    }

    // What one pass of the walk asks of the client: the list looked up
    // afresh, its count and one entry.
    const int looks = 2000;
    auto perCall = [&](const std::function<void()>& action) {
        const auto c0 = Clock::now();
        for (int i = 0; i < looks; ++i) action();
        return std::chrono::duration<double, std::micro>(Clock::now() - c0).count() / looks;
    };
    const aol::Hwnd list = aol::FindMailboxList(aol::FindMailbox(), 1);
    std::printf("one look-up of the first tab list %.1f us, its count %.1f us, one entry read "
                "%.1f us\n",
                perCall([] { aol::FindMailboxList(aol::FindMailbox(), 1); }),
                perCall([&] { aol::MailListCount(list); }),
                perCall([&] { aol::ReadMailEntry(list, 7); }));

    // ---- 2. One progress caption
    const int captions = 20000;
    for (aol::Hwnd window : {p.visibleWindow, p.hiddenWindow}) {
        const auto c0 = Clock::now();
        for (int i = 0; i < captions; ++i)
            aol::SetText(window, u"Now checking #" + aol::FromAnsi(std::to_string(i % 550)) +
                                     u" for match with #" + aol::FromAnsi(std::to_string(i)));
        const double us =
            std::chrono::duration<double, std::micro>(Clock::now() - c0).count() / captions;
        std::printf("progress caption on a %s window: %.2f us each (%d pairs of 550 entries: "
                    "%.2f s)\n",
                    window == p.visibleWindow ? "visible" : "hidden", us,
                    kEntries * (kEntries - 1) / 2, us * kEntries * (kEntries - 1) / 2 / 1e6);
    }

    // ---- 3. The first tab listing
    p.fill(kEntries, kDuplicates);
    std::vector<double> toBox;
    for (int i = 0; i < runs; ++i) {
        p.clearListBox();
        toBox.push_back(p.timeListingToBox());
    }
    double mean = 0;
    for (double m : toBox) mean += m;
    mean /= runs;
    std::printf("ListMailFirstTab, %d entries: %d items; up to its closing box: mean %.1f ms, "
                "best %.1f ms, worst %.1f ms\n",
                kEntries, p.listBoxCount(), mean, *std::min_element(toBox.begin(), toBox.end()),
                *std::max_element(toBox.begin(), toBox.end()));
}

}  // namespace

#ifdef _WIN32

// Included after the shared part: <windows.h> defines the message names as
// macros, which would clash with the library's own constants above.
#include "platform/win32/win32.h"
#include "simclient/control.h"

namespace {

std::string AolSimPath() {
    if (const char* path = std::getenv("AOL_SIMCLIENT_EXE")) return path;
    char own[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, own, MAX_PATH);
    std::string dir(own);
    dir = dir.substr(0, dir.find_last_of("\\/"));
    return dir + "\\..\\src\\simclient\\aolsim.exe";
}

// The listing's closing box: the time it shows, and closed at once.
Clock::time_point g_boxShown;
HHOOK g_hook = nullptr;

LRESULT CALLBACK CloseBoxes(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        char cls[16] = {};
        GetClassNameA(reinterpret_cast<HWND>(wParam), cls, sizeof cls);
        if (lstrcmpA(cls, "#32770") == 0) {
            g_boxShown = Clock::now();
            PostMessageA(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

}  // namespace

int main() {
    aol::simclient::AolSimProcess aolsim =
        aol::simclient::StartAolSim(AolSimPath(), "--fixture mailbox");
    if (!aolsim.running()) {
        std::printf("mail_bench: aolsim.exe did not start (%s)\n", AolSimPath().c_str());
        return 1;
    }
    std::printf("(aolsim.exe, another process)\n");
    aol::SetClientWaitLimit(10.0);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND visible = CreateWindowExA(0, "STATIC", "Mail Tools", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                                   20, 320, 80, nullptr, nullptr, instance, nullptr);
    HWND hidden = CreateWindowExA(0, "STATIC", "Mail Tools", WS_OVERLAPPEDWINDOW, 0, 0, 320, 80,
                                  nullptr, nullptr, instance, nullptr);
    HWND holder = CreateWindowExA(0, "STATIC", "lists", WS_POPUP, 0, 0, 200, 400, nullptr, nullptr,
                                  instance, nullptr);
    HWND listBox = CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 200, 400, holder, nullptr,
                                   instance, nullptr);
    g_hook = SetWindowsHookExA(WH_CBT, CloseBoxes, nullptr, GetCurrentThreadId());

    Platform p;
    p.fill = [&](int count, int duplicates) {
        aol::simclient::SendControl(aolsim, "mail-fill new " + std::to_string(count) + " " +
                                                std::to_string(duplicates));
    };
    p.visibleWindow = aol::plat::win32::FromHwnd(visible);
    p.hiddenWindow = aol::plat::win32::FromHwnd(hidden);
    p.listBox = aol::plat::win32::FromHwnd(listBox);
    p.clearListBox = [&] { SendMessageA(listBox, LB_RESETCONTENT, 0, 0); };
    p.listBoxCount = [&] { return static_cast<int>(SendMessageA(listBox, LB_GETCOUNT, 0, 0)); };
    p.timeListingToBox = [&] {
        const auto t0 = Clock::now();
        g_boxShown = t0;
        aol::ListMailFirstTab(p.listBox);
        return std::chrono::duration<double, std::milli>(g_boxShown - t0).count();
    };
    RunFigures(p, 110, 10);

    UnhookWindowsHookEx(g_hook);
    DestroyWindow(holder);
    DestroyWindow(hidden);
    DestroyWindow(visible);
    aol::simclient::StopAolSim(aolsim);
    return 0;
}

#else

int main() {
    aol::sim::Desktop& desk = aol::sim::Desktop::Reset();
    std::printf("(simulated desktop, in-process client; the figures are the library's own "
                "processing; run the Windows build under Wine for the real ones)\n");
    {
        aol::simclient::InProcessClient client(*aol::simclient::NamedFixture("mailbox"));
        const aol::Hwnd visible = desk.CreateWindow(desk.ProgramPid(), "Form", "Mail Tools", 0);
        const aol::Hwnd hidden = desk.CreateWindow(desk.ProgramPid(), "Form", "Mail Tools", 0);
        desk.SetVisible(hidden, false);
        const aol::Hwnd listBox = desk.CreateWindow(desk.ProgramPid(), "ListBox", "", 0,
                                                    aol::sim::Behaviour::ListBox);
        Platform p;
        p.fill = [&](int count, int duplicates) {
            client->Mail().SetEntries(aol::simclient::MailList::NewMail,
                                      aol::simclient::GeneratedMail(count, duplicates));
            desk.ClearLog();
        };
        p.visibleWindow = visible;
        p.hiddenWindow = hidden;
        p.listBox = listBox;
        p.clearListBox = [&] { desk.Items(listBox).clear(); };
        p.listBoxCount = [&] { return static_cast<int>(desk.Items(listBox).size()); };
        p.timeListingToBox = [&] {
            desk.SetMessageBoxAutoClose(0);
            const auto t0 = Clock::now();
            aol::ListMailFirstTab(listBox);
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        };
        RunFigures(p, 110, 10);
    }
    return 0;
}

#endif
