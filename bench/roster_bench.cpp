// Room roster figures against the simulated client:
//   1. AddRoomToList for a room of 23 members (fixture "room23"): the time
//      of one call, which opens the client's process, reads two records per
//      entry and asks the screen name once per entry;
//   2. RoomCount with 30 client windows open (the welcome window, the room
//      and 28 member windows in front of it), which looks the room up among
//      them on every call.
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

#include "chat/chat_room.h"
#include "chat/room_names.h"
#include "chat/roster.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

#ifndef _WIN32
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double mean = 0, best = 0, worst = 0;
};

// Runs action runs times and gives the times of one run in milliseconds.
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

int CountClientWindows() {
    const aol::Hwnd area = aol::FindClientArea();
    int n = 0;
    for (aol::Hwnd c = aol::FindChild(area, aol::cls::kChild); c != 0;
         c = aol::FindChildAfter(area, c, aol::cls::kChild))
        ++n;
    return n;
}

// Opens member windows (double-clicks on the room list) until 30 client
// windows are open.
bool OpenThirtyClientWindows() {
    const aol::Hwnd list = aol::FindRoomList(aol::FindChatRoom());
    for (int i = 0; CountClientWindows() < 30 && i < 40; ++i) {
        aol::Send(list, aol::msg::LB_SETCURSEL, static_cast<std::uintptr_t>(i % 23), 0);
        aol::Post(list, aol::msg::WM_LBUTTONDBLCLK, 0, 0);
        const int before = CountClientWindows();
        aol::WaitFor([&] { return CountClientWindows() > before; });
    }
    return CountClientWindows() == 30;
}

void Report(const char* what, int runs, const Figures& f, const char* where) {
    std::printf("%s (%s): %d runs, mean %.3f ms, best %.3f ms, worst %.3f ms\n", what, where,
                runs, f.mean, f.best, f.worst);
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

}  // namespace

int main() {
    const char* where = "aolsim.exe, another process";
    aol::simclient::AolSimProcess aolsim =
        aol::simclient::StartAolSim(AolSimPath(), "--fixture room23");
    if (!aolsim.running()) {
        std::printf("roster_bench: aolsim.exe did not start (%s)\n", AolSimPath().c_str());
        return 1;
    }
    aol::SetClientWaitLimit(10.0);
    HWND form = CreateWindowExA(0, "STATIC", "bench", WS_POPUP, 0, 0, 200, 400, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    HWND listBox = CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 200, 400, form, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    const aol::Hwnd list = aol::plat::win32::FromHwnd(listBox);

    const int runs = 50;
    int added = 0;
    Figures f = Time(
        runs, [&] { SendMessageA(listBox, LB_RESETCONTENT, 0, 0); },
        [&] { aol::AddRoomToList(list, true); });
    added = static_cast<int>(SendMessageA(listBox, LB_GETCOUNT, 0, 0));
    std::printf("room of %d members, %d names added per call\n", aol::RoomCount(), added);
    Report("AddRoomToList", runs, f, where);

    if (!OpenThirtyClientWindows()) {
        std::printf("roster_bench: could not open 30 client windows (%d)\n", CountClientWindows());
    } else {
        const int countRuns = 200;
        std::int32_t count = 0;
        f = Time(countRuns, [] {}, [&] { count = aol::RoomCount(); });
        std::printf("%d client windows open, RoomCount gives %d\n", CountClientWindows(), count);
        Report("RoomCount", countRuns, f, where);
    }

    DestroyWindow(form);
    aol::simclient::StopAolSim(aolsim);
    return 0;
}

#else

int main() {
    const char* where = "simulated desktop, in-process client";
    aol::sim::Desktop& desk = aol::sim::Desktop::Reset();
    {
        aol::simclient::InProcessClient client(*aol::simclient::NamedFixture("room23"));
        const aol::Hwnd form = desk.CreateWindow(desk.ProgramPid(), "Form", "bench", 0);
        const aol::Hwnd list = desk.CreateWindow(desk.ProgramPid(), "ListBox", "", form,
                                                 aol::sim::Behaviour::ListBox);
        const int runs = 2000;
        Figures f = Time(
            runs, [&] { desk.Items(list).clear(); }, [&] { aol::AddRoomToList(list, true); });
        std::printf("room of %d members, %zu names added per call\n", aol::RoomCount(),
                    desk.Items(list).size());
        Report("AddRoomToList", runs, f, where);

        if (!OpenThirtyClientWindows()) {
            std::printf("roster_bench: could not open 30 client windows (%d)\n",
                        CountClientWindows());
        } else {
            const int countRuns = 20000;
            std::int32_t count = 0;
            f = Time(countRuns, [] {}, [&] { count = aol::RoomCount(); });
            std::printf("%d client windows open, RoomCount gives %d\n", CountClientWindows(),
                        count);
            Report("RoomCount", countRuns, f, where);
        }
        std::printf("(times on the simulated desktop are the library's processing only; "
                    "run the Windows build under Wine for the real figures)\n");
    }
    return 0;
}

#endif
