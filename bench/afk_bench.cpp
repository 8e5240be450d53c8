// Figures of the AFK tool.
//
// Under Wine (the Windows build): afk.exe beside aolsim.exe as two Windows
// processes: the reply latency over 25 addressed lines (median and 95th
// percentile, from the line said to the reply said), afk.exe's processor
// share while away in a quiet room over 60 s, the cost of one scan look of
// Chat1 with a 1 KB and a 64 KB conversation view (next to one full read),
// and with the client hung: the longest gap between two messages the AFK
// window handled while the client hangs for 30 s, and the time from
// WM_CLOSE to the window gone (with a client judged hung and with one that
// hung just before).
//
// Natively: the same scan look on the simulated desktop, in messages and
// processor time per look, and the hung-client figures in simulated time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/chat1.h"
#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/window_model.h"
#include "common/figures.h"

#ifdef _WIN32
#include <sstream>

#include "platform/codepage.h"
#include "platform/win32/win32.h"
#include "simclient/client.h"
#include "simclient/control.h"
#include "wine/linux_process.h"
#else
#include "app/sim_form1.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"
#endif

namespace {

using namespace aol;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Microseconds of one quiet look (after the first, which reads the view),
// and of one full read of the view.
struct LookCost {
    double lookMicros = 0;
    double fullReadMicros = 0;
    long fullReadsDuringLooks = 0;
    std::size_t viewBytes = 0;
};

LookCost MeasureLooks(int looks) {
    LookCost cost;
    const Hwnd view = FindConversationView(FindChatRoom());
    Chat1 chat;
    chat.StartScanning();
    const long before = chat.FullReads();
    const auto start = Clock::now();
    for (int i = 0; i < looks; ++i) chat.Look();
    cost.lookMicros = Seconds(start, Clock::now()) * 1e6 / looks;
    cost.fullReadsDuringLooks = chat.FullReads() - before;
    chat.StopScanning();
    const auto readStart = Clock::now();
    constexpr int kReads = 20;
    for (int i = 0; i < kReads; ++i) cost.viewBytes = GetText(view).size();
    cost.fullReadMicros = Seconds(readStart, Clock::now()) * 1e6 / kReads;
    return cost;
}

void PrintCost(const char* label, const LookCost& c) {
    std::printf("scan look, %-6s view (%6zu chars): %8.1f us per quiet look (%ld full reads);"
                " one full read %8.1f us\n",
                label, c.viewBytes, c.lookMicros, c.fullReadsDuringLooks, c.fullReadMicros);
}

const std::string kLine60(56, 'x');

#ifdef _WIN32

using figures::Percentile;

std::size_t Count(const std::string& haystack, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

std::string Hex(const Text& line) { return simclient::HexBytes(ToAnsi(line)); }

HWND TopWindowOf(DWORD pid, const char* cls) {
    for (HWND w = FindWindowExA(nullptr, nullptr, cls, nullptr); w;
         w = FindWindowExA(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

template <typename Condition>
bool Until(Condition c, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!c()) {
        if (Clock::now() > end) return false;
        Sleep(1);
    }
    return true;
}

double CpuSecondsOf(const std::string& program) { return wine_tests::LinuxCpuSeconds(program); }

struct HungTyping {
    int count = 0;
    double longest = 0;
    double median = 0;
};

// Types into Text1 for seconds (from start) and times each character.
HungTyping TypeWhileHung(HWND form, double seconds, Clock::time_point start) {
    HungTyping out;
    HWND edit = FindWindowExA(form, nullptr, "Edit", nullptr);
    std::vector<double> waits;
    while (Seconds(start, Clock::now()) < seconds) {
        DWORD_PTR before = 0, now = 0;
        if (!SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &before)) break;
        const auto posted = Clock::now();
        PostMessageA(edit, WM_CHAR, 'z', 0);
        const bool taken = Until(
            [&] {
                return SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &now) &&
                       now > before;
            },
            60);
        waits.push_back(taken ? Seconds(posted, Clock::now()) : 60.0);
        Sleep(20);
    }
    out.count = static_cast<int>(waits.size());
    out.longest = waits.empty() ? 0 : *std::max_element(waits.begin(), waits.end());
    out.median = Percentile(waits, 0.5);
    return out;
}

// Posts WM_CLOSE and gives the seconds until the window is gone.
double CloseAndTime(const PROCESS_INFORMATION& afk, HWND form) {
    const auto closing = Clock::now();
    PostMessageA(form, WM_CLOSE, 0, 0);
    Until([&] { return !IsWindow(form); }, 60);
    const double took = Seconds(closing, Clock::now());
    WaitForSingleObject(afk.hProcess, 10000);
    return took;
}

// Starts afk.exe, waits for its window and its load lines, and goes away.
bool StartAfk(PROCESS_INFORMATION* afk, HWND* form, const std::string& log) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string command = "\"" + simclient::WindowsPath(AOL_AFK_EXE) + "\"";
    const std::size_t before = Count(simclient::ReadWholeFile(log), "said ");
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, afk))
        return false;
    *form = nullptr;
    Until([&] { return (*form = TopWindowOf(afk->dwProcessId, "AfkForm")) != nullptr; }, 20);
    Until([&] { return Count(simclient::ReadWholeFile(log), "said ") >= before + 3; }, 10);
    PostMessageA(FindWindowExA(*form, nullptr, "Button", "afk on"), BM_CLICK, 0, 0);
    Until([&] { return Count(simclient::ReadWholeFile(log), "said ") >= before + 6; }, 10);
    return *form != nullptr;
}

int Run() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string log = std::string(temp) + "afk_bench.log";
    DeleteFileA(log.c_str());
    simclient::AolSimProcess aol = simclient::StartAolSim(
        simclient::WindowsPath(AOL_SIMCLIENT_EXE), "--fixture demo --history 5000 --log \"" + log + "\"");
    if (!aol.running()) {
        std::printf("aolsim.exe did not start\n");
        return 1;
    }

    // Scan looks against the real client's view, from this process.
    auto fill = [&](std::size_t bytes) {
        const Hwnd view = FindConversationView(FindChatRoom());
        for (std::size_t have = GetText(view).size(); have < bytes; have = GetText(view).size()) {
            const std::size_t lines = std::max<std::size_t>(1, (bytes - have) / 64);
            for (std::size_t i = 0; i < lines; ++i) simclient::SendControl(aol, "say Bob " + kLine60);
        }
    };
    fill(1024);
    PrintCost("1 KB", MeasureLooks(500));
    fill(64 * 1024);
    PrintCost("64 KB", MeasureLooks(500));
    simclient::SendControl(aol, "open-room Town Square");

    // afk.exe beside it, away.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION afk{};
    std::string command = "\"" + simclient::WindowsPath(AOL_AFK_EXE) + "\"";
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &afk)) {
        std::printf("afk.exe did not start\n");
        simclient::StopAolSim(aol);
        return 1;
    }
    HWND form = nullptr;
    Until([&] { return (form = TopWindowOf(afk.dwProcessId, "AfkForm")) != nullptr; }, 20);
    const std::string on = "said " + Hex(u"</b></u></i><font face=arial>\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: [reason?] \u2022\u00F7\u2022");
    Until([&] { return Count(simclient::ReadWholeFile(log), "said ") >= 3; }, 10);
    PostMessageA(FindWindowExA(form, nullptr, "Button", "afk on"), BM_CLICK, 0, 0);
    Until([&] { return simclient::ReadWholeFile(log).find(on) != std::string::npos; }, 10);

    const std::string reply = "said " + Hex(u"\u2022\u00F7\u2022 <u>Bob</u> \u00FF\u00F8\u00FBr m\u00EA\u0161\u0161\u00E5g\u00E9 w\u00E5\u0161 r\u00E8\u00E7\u00F8rd\u00EAd \u2022\u00F7\u2022");
    std::vector<double> latencies;
    constexpr int kLines = 25;
    for (int i = 0; i < kLines; ++i) {
        const std::size_t before = Count(simclient::ReadWholeFile(log), reply);
        const auto said = Clock::now();
        simclient::SendControl(aol, "say Bob .JoeSmith ping " + std::to_string(i));
        if (!Until([&] { return Count(simclient::ReadWholeFile(log), reply) > before; }, 5)) continue;
        latencies.push_back(Seconds(said, Clock::now()) * 1000);
        for (int box = 0; box < 2; ++box) {
            HWND b = nullptr;
            Until([&] { return (b = TopWindowOf(afk.dwProcessId, "#32770")) != nullptr; }, 5);
            if (b) PostMessageA(FindWindowExA(b, nullptr, "Button", nullptr), BM_CLICK, 0, 0);
            Until([&] { return !b || !IsWindow(b); }, 5);
        }
        Sleep(150);
    }
    std::printf("reply latency over %zu addressed lines: median %.1f ms, 95th percentile %.1f ms\n",
                latencies.size(), Percentile(latencies, 0.5), Percentile(latencies, 0.95));

    // Away in a quiet room.
    constexpr double kQuiet = 60;
    const double cpuStart = CpuSecondsOf("afk.exe");
    const double serverStart = CpuSecondsOf("wineserver");
    const auto wallStart = Clock::now();
    Sleep(static_cast<DWORD>(kQuiet * 1000));
    const double cpu = CpuSecondsOf("afk.exe") - cpuStart;
    const double server = CpuSecondsOf("wineserver") - serverStart;
    const double wall = Seconds(wallStart, Clock::now());
    if (cpuStart < 0) {
        std::printf("afk.exe's processor time could not be read\n");
    } else {
        std::printf("afk.exe away in a quiet room: %.2f s of processor time in %.1f s = %.2f %% of one core"
                    " (wineserver meanwhile, for all Wine programs: %.2f %%)\n",
                    cpu, wall, 100 * cpu / wall, serverStart < 0 ? 0.0 : 100 * server / wall);
    }

    // The client hangs for 30 s while the member is away. A character typed
    // into Text1 (posted) is taken when the window's message loop runs; its
    // wait, measured from outside with sent messages (which the window
    // answers even while it waits on the client), bounds the gap between
    // two messages the window handled. Then the window is closed while the
    // client still hangs (judged hung by then).
    constexpr double kHang = 30;
    simclient::SendControl(aol, "hang " + std::to_string(static_cast<int>(kHang)));
    Until([&] { return simclient::ReadWholeFile(log).find("hang 30000") != std::string::npos; }, 10);
    const auto hungAt = Clock::now();
    const HungTyping typing = TypeWhileHung(form, kHang - 5, hungAt);
    std::printf("client hung %.0f s: the AFK window took %d typed characters, the longest after %.0f ms"
                " (median %.0f ms): no gap between two handled messages was longer\n",
                kHang, typing.count, typing.longest * 1000, typing.median * 1000);
    std::printf("WM_CLOSE to the window gone, client judged hung: %.0f ms\n",
                CloseAndTime(afk, form) * 1000);
    CloseHandle(afk.hThread);
    CloseHandle(afk.hProcess);

    // Once more, closing half a second after the client hung (before the
    // window manager judges it hung).
    Until([&] { return simclient::SendControl(aol, "say Bob back", 500); }, kHang + 10);
    if (StartAfk(&afk, &form, log)) {
        simclient::SendControl(aol, "hang 10");
        Until([&] { return simclient::ReadWholeFile(log).find("hang 10000") != std::string::npos; }, 10);
        Sleep(500);
        std::printf("WM_CLOSE to the window gone, client hung 0.5 s before: %.0f ms\n",
                    CloseAndTime(afk, form) * 1000);
        CloseHandle(afk.hThread);
        CloseHandle(afk.hProcess);
    }
    simclient::StopAolSim(aol);
    DeleteFileA(log.c_str());
    return 0;
}

#else

// The AFK window on the simulated desktop with the client hung: the longest
// stretch without a pass of the program's loop (the window answers nothing
// in between) while the client hangs for hangSeconds, the member away and a
// minute notice falling into the hang; then the simulated seconds from
// WM_CLOSE to the window gone, closing closeAfter seconds into the hang.
struct SimHang {
    double longestGap = 0;
    double closeSeconds = 0;
};

SimHang MeasureSimHang(double hangSeconds, double closeAfter) {
    SimHang out;
    sim::Desktop& desk = sim::Desktop::Reset();
    desk.SetMessageBoxAutoClose(0.5);
    simclient::InProcessClient aol(simclient::DemoFixture());
    {
        SimForm1 form;
        form.Open();
        PostClick(form.Command1());
        desk.Advance(50);  // the first minute notice comes 10 s into the hang
        desk.SetHung(aol.Pid(), true);
        double last = desk.Now();
        const int pass = desk.OnEveryPass([&] {
            out.longestGap = std::max(out.longestGap, desk.Now() - last);
            last = desk.Now();
        });
        desk.Advance(std::min(hangSeconds, closeAfter));
        desk.RemovePassAction(pass);
        const double closing = desk.Now();
        plat::PostToWindow(form.Window(), msg::WM_CLOSE, 0, 0);
        desk.RunUntil([&] { return !form.IsOpen(); }, 600);
        out.closeSeconds = desk.Now() - closing;
    }
    return out;
}

int Run() {
    {
        const SimHang hung = MeasureSimHang(30, 30);
        std::printf("simulated: client hung 30 s, member away: longest gap between two passes of"
                    " the window's loop %.2f s; WM_CLOSE to the window gone %.2f s\n",
                    hung.longestGap, hung.closeSeconds);
        const SimHang fresh = MeasureSimHang(30, 0.5);
        std::printf("simulated: WM_CLOSE half a second into the hang: window gone after %.2f s\n",
                    fresh.closeSeconds);
    }
    sim::Desktop::Reset();
    simclient::InProcessClient aol(simclient::DemoFixture());
    aol->SetViewHistoryLimit(5000);
    auto fill = [&](std::size_t bytes) {
        while (aol->ViewText().size() < bytes) aol->Say("Bob", kLine60);
    };
    std::printf("(simulated desktop; latency and processor share are measured under Wine)\n");
    for (std::size_t kb : {1, 64}) {
        fill(kb * 1024);
        PrintCost(kb == 1 ? "1 KB" : "64 KB", MeasureLooks(2000));
        Chat1 chat;
        chat.StartScanning();
        sim::Desktop::Current().ClearLog();
        constexpr int kLooks = 100;
        for (int i = 0; i < kLooks; ++i) chat.Look();
        const Hwnd view = FindConversationView(FindChatRoom());
        std::size_t messages = 0;
        for (const auto& d : sim::Desktop::Current().Log())
            if (d.window == view) ++messages;
        std::printf("  messages to the view: %.2f per quiet look\n",
                    static_cast<double>(messages) / kLooks);
    }
    return 0;
}

#endif

}  // namespace

int main() { return Run(); }
