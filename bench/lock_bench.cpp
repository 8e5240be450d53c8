// What the client's lock costs.
//
// - A take and give-back of ClientLock with no one else holding it (its
//   client looked up, the lock opened, taken, given back and closed), and a
//   take inside a hold (what a routine called by a routine pays).
// - ChatSend as it is (taking the lock) beside ChatSend inside a hold of
//   the caller's (the lock's cost taken out): the routine's time with the
//   lock held by no one else against its time alone.
// - Windows build: how long a second holder waits (a second thread, which
//   waits as a second program would: the lock is held per thread). One thread holds the
//   lock for 50 ms while another asks for it: the second's wait beyond
//   those 50 ms is the hand-over; and two threads each saying a line in the
//   room at once through ChatSend, the second after the first.
//
// Under Wine against aolsim.exe in another process answering at once;
// natively on the simulated desktop, in processor time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "chat/chat_room.h"
#include "client/client_lock.h"
#include "client/settings.h"
#include "platform/platform.h"

#ifdef _WIN32
#include "platform/win32/win32.h"
#include "simclient/control.h"
#else
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"
#endif

namespace {

using namespace aol;
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of rounds of `each` calls, per call, in microseconds.
double PerCall(int rounds, int each, const std::function<void()>& call) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < each; ++i) call();
        times.push_back(Microseconds(start, Clock::now()) / each);
    }
    return Median(times);
}

void Print(const char* what, double us) { std::printf("%-52s %10.2f us\n", what, us); }

void LockFigures(int chatCalls) {
    Print("ClientLock taken and given back, no one else:",
          PerCall(21, 1000, [] { const ClientLock lock; }));
    {
        const ClientLock outer;
        Print("ClientLock inside a hold:", PerCall(21, 1000, [] { const ClientLock lock; }));
    }
    // In turns, so that both see the room as it grows alike.
    std::vector<double> aloneTimes, lockedTimes;
    for (int round = 0; round < 11; ++round) {
        {
            const ClientLock outer;
            aloneTimes.push_back(PerCall(1, chatCalls, [] { ChatSend(u"x"); }));
        }
        lockedTimes.push_back(PerCall(1, chatCalls, [] { ChatSend(u"x"); }));
    }
    const double alone = Median(aloneTimes);
    const double locked = Median(lockedTimes);
    Print("ChatSend alone (inside the caller's hold):", alone);
    Print("ChatSend taking the lock, no one else holding it:", locked);
    std::printf("%-52s %10.2f us (%.1f%%)\n", "difference (the lock's share, and noise):", locked - alone,
                alone > 0 ? 100.0 * (locked - alone) / alone : 0.0);
}

#ifdef _WIN32

struct Handover {
    HANDLE taken = nullptr;   // set once the holder has the lock
    double releasedAt = 0;    // when the holder gave it back (s, monotonic)
    double heldSeconds = 0.05;
};

DWORD WINAPI HoldFor(LPVOID parameter) {
    Handover& h = *static_cast<Handover*>(parameter);
    {
        const ClientLock lock;
        SetEvent(h.taken);
        Sleep(static_cast<DWORD>(h.heldSeconds * 1000));
        h.releasedAt = plat::MonotonicSeconds();
    }
    return 0;
}

DWORD WINAPI SayLine(LPVOID) {
    ChatSend(u"from the other thread");
    return 0;
}

void WaitFigures() {
    std::vector<double> handovers, waits;
    for (int i = 0; i < 20; ++i) {
        Handover h;
        h.taken = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE holder = CreateThread(nullptr, 0, HoldFor, &h, 0, nullptr);
        WaitForSingleObject(h.taken, INFINITE);
        const double asked = plat::MonotonicSeconds();
        double gotAt = 0;
        {
            const ClientLock lock;
            gotAt = plat::MonotonicSeconds();
        }
        WaitForSingleObject(holder, INFINITE);
        CloseHandle(holder);
        CloseHandle(h.taken);
        waits.push_back((gotAt - asked) * 1e3);
        handovers.push_back((gotAt - h.releasedAt) * 1e6);
    }
    std::printf("%-52s %10.2f ms\n", "second thread's wait, first holding 50 ms:", Median(waits));
    Print("  from the first's release to the second's hold:", Median(handovers));

    std::vector<double> seconds;
    for (int i = 0; i < 20; ++i) {
        HANDLE other = CreateThread(nullptr, 0, SayLine, nullptr, 0, nullptr);
        const auto start = Clock::now();
        ChatSend(u"from this thread");
        seconds.push_back(Microseconds(start, Clock::now()));
        WaitForSingleObject(other, INFINITE);
        CloseHandle(other);
    }
    Print("ChatSend started beside another thread's ChatSend:", Median(seconds));
}

int Run() {
    simclient::AolSimProcess aol =
        simclient::StartAolSim(simclient::WindowsPath(AOL_SIMCLIENT_EXE), "--fixture demo");
    if (!aol.running()) {
        std::printf("aolsim.exe did not start\n");
        return 1;
    }
    SetClientWaitLimit(10.0);
    LockFigures(10);
    WaitFigures();
    simclient::StopAolSim(aol);
    return 0;
}

#else

int Run() {
    sim::Desktop::Reset();
    simclient::InProcessClient aol(simclient::DemoFixture());
    std::printf("(simulated desktop: processor time per call; the figures that matter are"
                " measured under Wine)\n");
    LockFigures(200);
    return 0;
}

#endif

}  // namespace

int main() { return Run(); }
