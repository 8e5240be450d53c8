// Figures of the instant-message routines.
//
// Under Wine (the Windows build): SendIM to a member signed on and to one
// signed off, and CheckIMs, against aolsim.exe in another process that
// answers at once: the median, the fastest and the slowest of 20 calls each,
// from the call to its return; and, for comparison, the client's own time
// from the link to its window.
//
// Natively: the same calls on the simulated desktop, in processor time per
// call and messages sent or posted to the client per call.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "client/actions.h"
#include "client/keyword.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "im/send_im.h"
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

constexpr int kCalls = 20;

double Milliseconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Figures {
    double median = 0, fastest = 0, slowest = 0;
};

Figures Summary(std::vector<double> v) {
    Figures f;
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    f.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    f.fastest = v.front();
    f.slowest = v.back();
    return f;
}

// Neither the box nor a Send Instant Message window is left.
bool ClientIsClear() {
    const Text box = u"America Online";
    const Text send = u"Send Instant Message";
    return plat::FindTopWindow("#32770", &box) == 0 &&
           plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &send) == 0;
}

// Times kCalls calls, letting the client clear its windows between them
// (outside the timing).
std::vector<double> Time(const std::function<void()>& call) {
    std::vector<double> times;
    for (int i = 0; i < kCalls; ++i) {
        const auto start = Clock::now();
        call();
        times.push_back(Milliseconds(start, Clock::now()));
        WaitFor(ClientIsClear);
    }
    return times;
}

void Print(const char* what, const std::vector<double>& times, const char* unit) {
    const Figures f = Summary(times);
    std::printf("%-32s median %8.2f %s (fastest %8.2f, slowest %8.2f) over %zu calls\n", what,
                f.median, unit, f.fastest, f.slowest, times.size());
}

#ifdef _WIN32

int Run() {
    simclient::AolSimProcess aol =
        simclient::StartAolSim(simclient::WindowsPath(AOL_SIMCLIENT_EXE), "--fixture demo");
    if (!aol.running()) {
        std::printf("aolsim.exe did not start\n");
        return 1;
    }
    SetClientWaitLimit(10.0);
    // aolsim.exe answering at once, in another process, under Wine.
    Print("SendIM to a member signed on:", Time([] { SendIM(u"Bob", u"hi"); }), "ms");
    Print("SendIM to a member signed off:", Time([] { SendIM(u"Nobody", u"hi"); }), "ms");
    Print("CheckIMs:", Time([] { CheckIMs(u"Bob"); }), "ms");
    // The client's own share: from the link to its window, which aolsim.exe
    // builds with real windows under Wine.
    Print("the link until its window shows:", Time([] {
              const Text send = u"Send Instant Message";
              Keyword(u"aol://9293:Bob");
              Hwnd window = 0;
              WaitFor([&] {
                  window = plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &send);
                  return window != 0;
              });
              CloseWindow(window);
          }),
          "ms");
    simclient::StopAolSim(aol);
    return 0;
}

#else

int Run() {
    sim::Desktop& desk = sim::Desktop::Reset();
    simclient::InProcessClient aol(simclient::DemoFixture());
    std::printf("(simulated desktop: processor time per call; the figures that matter are"
                " measured under Wine)\n");
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"SendIM to a member signed on:", [] { SendIM(u"Bob", u"hi"); }},
        {"SendIM to a member signed off:", [] { SendIM(u"Nobody", u"hi"); }},
        {"CheckIMs:", [] { CheckIMs(u"Bob"); }},
    };
    for (const Case& c : cases) {
        desk.ClearLog();
        std::vector<double> times = Time(c.call);
        for (double& t : times) t *= 1000;  // microseconds
        Print(c.what, times, "us");
        std::printf("  %.1f messages to the client per call\n",
                    static_cast<double>(desk.Log().size()) / kCalls);
    }
    return 0;
}

#endif

}  // namespace

int main() { return Run(); }
