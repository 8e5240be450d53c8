// The library's wait for a client window, on the real window manager (run
// it under Wine or on Windows; scripts/bench does):
//   1. a wait for a window that never comes, which lasts the whole wait
//      limit: the processor time it uses, as a share of one core;
//   2. a window that appears in another thread: the time from its creation
//      to the wait seeing it, over a series of appearances.
// Natively, on the simulated desktop with its virtual clock, neither figure
// means anything, so the program only says so.
#include <cstdio>

#ifndef _WIN32

int main() {
    std::printf("wait_bench measures the real window manager: run the Windows build "
                "(scripts/bench build/win).\n");
    return 0;
}

#else

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "client/settings.h"
#include "client/wait.h"
#include "platform/win32/win32.h"

namespace {

double ProcessCpuSeconds() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
    auto seconds = [](const FILETIME& t) {
        ULARGE_INTEGER v;
        v.LowPart = t.dwLowDateTime;
        v.HighPart = t.dwHighDateTime;
        return static_cast<double>(v.QuadPart) / 1e7;  // 100 ns units
    };
    return seconds(kernel) + seconds(user);
}

void IdleCost(double limit) {
    aol::SetClientWaitLimit(limit);
    const aol::Text caption = u"Never Shown";
    int passes = 0;
    const double cpu0 = ProcessCpuSeconds();
    const double wall0 = aol::plat::MonotonicSeconds();
    const bool found = aol::WaitFor([&] {
        ++passes;
        return aol::plat::FindTopWindow("AolBenchNever", &caption) != 0;
    });
    const double wall = aol::plat::MonotonicSeconds() - wall0;
    const double cpu = ProcessCpuSeconds() - cpu0;
    std::printf("wait for a window that never comes: limit %.1f s, lasted %.3f s, %s, "
                "%d passes (%.1f per second)\n",
                limit, wall, found ? "FOUND (unexpected)" : "gave up", passes,
                passes / wall);
    std::printf("  processor time %.3f s = %.2f %% of one core\n", cpu, 100.0 * cpu / wall);
}

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Creates the target window in its own thread after a delay, notes the time
// of its creation, keeps it for a moment and destroys it.
void ShowTargetLater(double delay, std::atomic<double>* createdAt) {
    Sleep(static_cast<DWORD>(delay * 1000));
    HWND window = CreateWindowExA(0, "AolBenchTarget", "Bench Target", WS_OVERLAPPED, 0, 0,
                                  50, 50, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    createdAt->store(aol::plat::MonotonicSeconds());
    const double until = aol::plat::MonotonicSeconds() + 0.2;
    MSG message;
    while (aol::plat::MonotonicSeconds() < until) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(1);
    }
    DestroyWindow(window);
}

void AppearanceLatency(int rounds) {
    WNDCLASSA target{};
    target.lpfnWndProc = TargetProc;
    target.hInstance = GetModuleHandleA(nullptr);
    target.lpszClassName = "AolBenchTarget";
    RegisterClassA(&target);
    aol::SetClientWaitLimit(5.0);
    const aol::Text caption = u"Bench Target";

    std::vector<double> latencies;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        std::atomic<double> createdAt{0};
        // Delays spread over the idle interval, so appearances fall at every
        // point of it.
        const double delay = 0.05 + 0.0137 * (round % 8);
        std::thread shower(ShowTargetLater, delay, &createdAt);
        double seenAt = 0;
        const bool found = aol::WaitFor([&] {
            if (aol::plat::FindTopWindow("AolBenchTarget", &caption) == 0) return false;
            seenAt = aol::plat::MonotonicSeconds();
            return true;
        });
        shower.join();
        if (!found || createdAt.load() == 0) {
            ++missed;
            continue;
        }
        latencies.push_back(std::max(0.0, seenAt - createdAt.load()));
    }
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty()) {
        std::printf("window appearance: never seen in %d rounds\n", rounds);
        return;
    }
    double sum = 0;
    for (double l : latencies) sum += l;
    const auto at = [&](double q) {
        return latencies[static_cast<std::size_t>(q * (latencies.size() - 1))];
    };
    std::printf("window appearing in another thread, seen by the wait after "
                "(%zu rounds, %d missed):\n",
                latencies.size(), missed);
    std::printf("  min %.2f ms, median %.2f ms, mean %.2f ms, 90th %.2f ms, max %.2f ms\n",
                1000 * latencies.front(), 1000 * at(0.5), 1000 * sum / latencies.size(),
                1000 * at(0.9), 1000 * latencies.back());
}

}  // namespace

int main(int argc, char** argv) {
    const double limit = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 40;
    std::printf("wait_bench: idle sleep between passes %.0f ms\n", 1000 * aol::kIdleSleep);
    IdleCost(limit > 0 ? limit : 5.0);
    AppearanceLatency(rounds > 0 ? rounds : 40);
    return 0;
}

#endif
