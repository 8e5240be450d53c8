// The busy room (common/busy_room.h) under Wine: afk.exe away beside
// aolsim.exe, a line said every 1/20 s through aolsim's control window, the
// view trimmed from the top as it grows (at any character, then by whole
// lines, in turns), every message box of afk.exe answered as it comes; with
// samples of afk.exe's memory and its window, GDI and kernel handle counts.
// For the benchmark also: a quiet room first (a few addressed lines, nothing
// else said), a plain reader of the same view beside afk.exe (a program that
// reads the whole view every 100 ms and does nothing else), the processor
// share of both, and the time from each addressed line said to its reply
// said. For the Wine test (half a minute) and the benchmark (minutes).
// Windows only.
#pragma once

#include "platform/win32/win32.h"

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/busy_room.h"
#include "common/figures.h"
#include "platform/codepage.h"
#include "simclient/client.h"
#include "simclient/control.h"
#include "simclient/fixtures.h"
#include "wine/linux_process.h"

namespace aol::busyroom {

struct WineSample {
    double at = 0;              // seconds since away
    std::uint64_t lines = 0;    // lines said by others so far
    double workingSetKb = -1;   // GetProcessMemoryInfo
    double privateKb = -1;      // ... its committed private bytes
    double linuxRssKb = -1;     // the Wine process's resident memory (Linux)
    long linuxFds = -1;         // ... its open Linux file descriptors
    long kernelHandles = -1;    // GetProcessHandleCount
    long gdiObjects = -1, userObjects = -1;  // GetGuiResources
    long windows = -1;          // windows of the process (top level and children)
    // Processor share (% of one core) since the sample before, of afk.exe
    // and of the plain reader (-1: not measured).
    double afkCpuPercent = -1, readerCpuPercent = -1;
};

// One stretch of the run (the quiet room, the busy room): its length, the
// processor share of afk.exe and of the plain reader over it (of their Linux
// processes: under Wine, GetProcessTimes gives one and the same figure for
// both, not theirs; -1: not measured), and the reply latency of the
// addressed lines said in it.
struct PhaseFigures {
    double seconds = 0;
    double afkCpuPercent = -1, readerCpuPercent = -1;
    std::size_t addressed = 0, answered = 0;  // replies found for the addressed lines
    double medianMs = -1, p90Ms = -1, worstMs = -1;
};

struct WineRun {
    std::string afkExe, aolsimExe;  // Windows paths
    double seconds = 30;
    double linesPerSecond = 20;
    std::size_t trimChars = 50000;
    double modeEvery = 60;
    double sampleEvery = 10;
    unsigned timerMs = 10000;  // afk.exe's minute timer
    simclient::ViewForm viewForm = simclient::ViewForm::CrLfBetween;  // the chat view's form
    // Seconds of a quiet room before the busy one (0: none): an addressed
    // line every quietLineEvery seconds, nothing else said.
    double quietSeconds = 0;
    double quietLineEvery = 2;
    // False: the busy room's lines addressed to the member are said with a
    // word before them (addressed to no one), so no reply and no message box
    // comes: what reading the room costs alone.
    bool addressedLines = true;
    // The plain reader started beside afk.exe for the whole run (Windows
    // path; empty: none).
    std::string readerExe;
    std::function<void(const WineSample&)> onSample;
};

struct WineResult {
    bool started = false;
    std::string failure;  // what did not start, when not started
    Outcome outcome;
    std::uint64_t linesSaid = 0;
    std::uint64_t linesRefused = 0;  // say commands aolsim.exe did not take
    double secondsAway = 0;
    std::vector<WineSample> samples;
    bool afkRunningAtEnd = false;
    PhaseFigures quiet, busy;
    bool readerRan = false;
};

namespace detail {

inline std::vector<HWND> TopWindowsOf(DWORD pid, const char* cls) {
    std::vector<HWND> out;
    for (HWND w = FindWindowExA(nullptr, nullptr, cls, nullptr); w;
         w = FindWindowExA(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid && IsWindowVisible(w)) out.push_back(w);
    }
    return out;
}

inline BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

struct TopCount {
    DWORD pid;
    long count;
};

inline BOOL CALLBACK CountTop(HWND w, LPARAM param) {
    TopCount* c = reinterpret_cast<TopCount*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != c->pid) return TRUE;
    ++c->count;
    EnumChildWindows(w, CountChild, reinterpret_cast<LPARAM>(&c->count));
    return TRUE;
}

inline long WindowCount(DWORD pid) {
    TopCount c{pid, 0};
    EnumWindows(CountTop, reinterpret_cast<LPARAM>(&c));
    return c.count;
}

// VmRSS of the Linux process whose command line names the program, and
// the number of its open file descriptors.
inline double LinuxRssKb(const std::string& program, long* fds = nullptr) {
    const std::string folder = wine_tests::LinuxProcessFolder(program);
    if (folder.empty()) return -1;
    double found = -1;
    std::istringstream status(simclient::ReadWholeFile(folder + "\\status"));
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) found = std::stod(line.substr(6));
    if (fds != nullptr) {
        *fds = 0;
        WIN32_FIND_DATAA fd;
        HANDLE each = FindFirstFileA((folder + "\\fd\\*").c_str(), &fd);
        if (each != INVALID_HANDLE_VALUE) {
            do {
                if (fd.cFileName[0] != '.') ++*fds;
            } while (FindNextFileA(each, &fd));
            FindClose(each);
        }
    }
    return found;
}

inline std::string BoxText(HWND box) {
    for (HWND c = FindWindowExA(box, nullptr, "Static", nullptr); c;
         c = FindWindowExA(box, c, "Static", nullptr)) {
        char text[1024] = {};
        GetWindowTextA(c, text, sizeof text);
        if (text[0] != '\0') return text;
    }
    return std::string();
}

inline std::string Quoted(const std::string& name) {
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

inline Ansi FromHex(const std::string& hex) {
    Ansi bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Follows the client's log as it grows (every 5 ms, reading only what was
// appended) and notes when each line said appeared, from a thread of its
// own: the time a reply was said, seen within a few milliseconds.
class SaidTimes {
public:
    using Clock = std::chrono::steady_clock;
    SaidTimes(const std::string& log, Clock::time_point start) : start_(start) {
        file_ = CreateFileA(log.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        thread_ = std::thread([this] {
            while (!stop_.load()) {
                Poll();
                Sleep(5);
            }
            Poll();
        });
    }
    ~SaidTimes() {
        stop_ = true;
        thread_.join();
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    SaidTimes(const SaidTimes&) = delete;
    SaidTimes& operator=(const SaidTimes&) = delete;

    // Every line said so far: seconds since start, and its bytes as hex.
    std::vector<std::pair<double, std::string>> Said() {
        std::lock_guard<std::mutex> hold(mutex_);
        return said_;
    }

private:
    void Poll() {
        if (file_ == INVALID_HANDLE_VALUE) return;
        char buffer[65536];
        DWORD got = 0;
        while (ReadFile(file_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            const double at = std::chrono::duration<double>(Clock::now() - start_).count();
            pending_.append(buffer, got);
            std::size_t from = 0;
            for (std::size_t end = pending_.find('\n'); end != std::string::npos;
                 end = pending_.find('\n', from)) {
                if (pending_.compare(from, 5, "said ") == 0) {
                    std::lock_guard<std::mutex> hold(mutex_);
                    said_.emplace_back(at, pending_.substr(from + 5, end - from - 5));
                }
                from = end + 1;
            }
            pending_.erase(0, from);
        }
    }

    Clock::time_point start_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::string pending_;
    std::mutex mutex_;
    std::vector<std::pair<double, std::string>> said_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// An addressed line as said: when (seconds since start) and by whom.
struct Addressed {
    double at = 0;
    std::string speaker;
};

// The reply latency of the addressed lines: each takes the first reply with
// its speaker's name said after it and after the reply taken by the line
// before (the replies come in the order of the lines).
inline void Latencies(const std::vector<Addressed>& lines,
                      const std::vector<std::pair<double, std::string>>& said, PhaseFigures& out) {
    std::vector<double> ms;
    std::size_t next = 0;
    for (const Addressed& line : lines) {
        const std::string reply = simclient::HexBytes(ToAnsi(RecordedLine(FromAnsi(line.speaker))));
        std::size_t j = next;
        while (j < said.size() && (said[j].first < line.at || said[j].second != reply)) ++j;
        if (j == said.size()) continue;
        ms.push_back((said[j].first - line.at) * 1000);
        next = j + 1;
    }
    out.addressed = lines.size();
    out.answered = ms.size();
    if (ms.empty()) return;
    out.medianMs = figures::Percentile(ms, 0.5);
    out.p90Ms = figures::Percentile(ms, 0.9);
    out.worstMs = *std::max_element(ms.begin(), ms.end());
}

// Percent of one core between two readings of a processor clock.
inline double Percent(double before, double after, double seconds) {
    if (before < 0 || after < 0 || seconds <= 0) return -1;
    return 100 * (after - before) / seconds;
}

}  // namespace detail

inline WineResult RunWineBusyRoom(const WineRun& run) {
    using Clock = std::chrono::steady_clock;
    WineResult result;
    const std::string log = simclient::FreshLogPath("busy_room");
    simclient::AolSimProcess aol = simclient::StartAolSim(
        run.aolsimExe, "--fixture demo --history 1000000 --log \"" + log + "\" --view-form " +
                           simclient::ViewFormName(run.viewForm));
    if (!aol.running()) {
        result.failure = "aolsim.exe did not start";
        return result;
    }
    bool anyCharacter = true;
    simclient::SendControl(aol, "trim " + std::to_string(run.trimChars) + " chars");

    std::string command = "\"" + run.afkExe + "\" --timer-ms " + std::to_string(run.timerMs);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION afk{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &afk)) {
        simclient::StopAolSim(aol);
        result.failure = "afk.exe did not start";
        return result;
    }
    HWND form = nullptr;
    for (int i = 0; i < 2000 && form == nullptr; ++i) {
        auto found = detail::TopWindowsOf(afk.dwProcessId, "AfkForm");
        if (!found.empty()) form = found[0];
        else Sleep(10);
    }
    HWND on = form ? FindWindowExA(form, nullptr, "Button", "afk on") : nullptr;
    if (on == nullptr) {
        TerminateProcess(afk.hProcess, 1);
        CloseHandle(afk.hThread);
        CloseHandle(afk.hProcess);
        simclient::StopAolSim(aol);
        result.failure = "no AFK window";
        return result;
    }
    result.started = true;
    // The plain reader beside it, reading the same view all along.
    PROCESS_INFORMATION reader{};
    if (!run.readerExe.empty()) {
        std::string readerCommand = "\"" + run.readerExe + "\"";
        STARTUPINFOA readerStartup{};
        readerStartup.cb = sizeof readerStartup;
        result.readerRan = CreateProcessA(nullptr, &readerCommand[0], nullptr, nullptr, FALSE, 0,
                                          nullptr, nullptr, &readerStartup, &reader) != FALSE;
    }
    Sleep(2500);  // the load lines
    const std::size_t saidBeforeAway = [&] {
        std::size_t n = 0;
        std::istringstream in(simclient::ReadWholeFile(log));
        std::string line;
        while (std::getline(in, line)) n += line.rfind("said ", 0) == 0;
        return n;
    }();
    PostMessageA(on, BM_CLICK, 0, 0);

    // The member at the screen: answers every box as it comes.
    std::atomic<bool> stop{false};
    std::vector<Text> boxes;
    std::thread answerer([&] {
        while (!stop.load()) {
            auto open = detail::TopWindowsOf(afk.dwProcessId, "#32770");
            if (open.empty()) {
                Sleep(10);
                continue;
            }
            HWND box = open[0];
            HWND ok = FindWindowExA(box, nullptr, "Button", nullptr);
            if (ok == nullptr) {
                Sleep(5);
                continue;
            }
            boxes.push_back(FromAnsi(detail::BoxText(box)));
            PostMessageA(ok, BM_CLICK, 0, 0);
            for (int i = 0; i < 500 && IsWindow(box) && IsWindowVisible(box); ++i) Sleep(5);
        }
    });

    HANDLE query = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, afk.dwProcessId);
    // The whole path: other afk.exe may run on the machine.
    const std::string afkName = run.afkExe;
    const std::string afkFolder = wine_tests::LinuxProcessFolder(afkName);
    const std::string readerFolder =
        result.readerRan ? wine_tests::LinuxProcessFolder(run.readerExe) : std::string();
    auto afkCpu = [&] { return wine_tests::LinuxCpuSecondsIn(afkFolder); };
    auto readerCpu = [&] { return wine_tests::LinuxCpuSecondsIn(readerFolder); };
    std::vector<RoomLine> addressed;
    std::vector<detail::Addressed> quietLines, busyLines;
    std::uint64_t k = 0;
    const Clock::time_point start = Clock::now();
    detail::SaidTimes saidTimes(log, start);
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // Processor clocks at the sample before, and at a phase's start.
    double afkBefore = afkCpu(), readerBefore = readerCpu();
    double sampledAt = elapsed();
    struct PhaseStart {
        double at, afk, reader;
    };
    auto phaseStart = [&] { return PhaseStart{elapsed(), afkCpu(), readerCpu()}; };
    auto phaseEnd = [&](const PhaseStart& from, PhaseFigures& out) {
        out.seconds = elapsed() - from.at;
        out.afkCpuPercent = detail::Percent(from.afk, afkCpu(), out.seconds);
        out.readerCpuPercent = detail::Percent(from.reader, readerCpu(), out.seconds);
    };
    auto sample = [&] {
        WineSample s;
        s.at = elapsed();
        s.lines = k;
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        if (query && GetProcessMemoryInfo(query, &memory, sizeof memory)) {
            s.workingSetKb = static_cast<double>(memory.WorkingSetSize) / 1024.0;
            s.privateKb = static_cast<double>(memory.PagefileUsage) / 1024.0;
        }
        DWORD handles = 0;
        if (query && GetProcessHandleCount(query, &handles)) s.kernelHandles = static_cast<long>(handles);
        if (query) {
            s.gdiObjects = static_cast<long>(GetGuiResources(query, GR_GDIOBJECTS));
            s.userObjects = static_cast<long>(GetGuiResources(query, GR_USEROBJECTS));
        }
        s.windows = detail::WindowCount(afk.dwProcessId);
        s.linuxRssKb = detail::LinuxRssKb(afkName, &s.linuxFds);
        const double afkNow = afkCpu(), readerNow = readerCpu();
        s.afkCpuPercent = detail::Percent(afkBefore, afkNow, s.at - sampledAt);
        s.readerCpuPercent = detail::Percent(readerBefore, readerNow, s.at - sampledAt);
        afkBefore = afkNow;
        readerBefore = readerNow;
        sampledAt = s.at;
        result.samples.push_back(s);
        if (run.onSample) run.onSample(s);
    };
    Sleep(3000);  // the "afk on" lines
    sample();
    // The quiet room: an addressed line now and then, nothing else.
    if (run.quietSeconds > 0) {
        const PhaseStart quiet = phaseStart();
        static const char* const kQuietSpeakers[] = {"Bob", "Ann"};
        for (int i = 0; elapsed() - quiet.at < run.quietSeconds; ++i) {
            const double due = quiet.at + (i + 0.5) * run.quietLineEvery;
            if (due >= quiet.at + run.quietSeconds) {
                Sleep(static_cast<DWORD>(std::max(0.0, quiet.at + run.quietSeconds - elapsed()) * 1000));
                break;
            }
            if (elapsed() < due) Sleep(static_cast<DWORD>((due - elapsed()) * 1000));
            RoomLine line;
            line.speaker = kQuietSpeakers[i % 2];
            line.text = ".JoeSmith quiet " + std::to_string(i);
            line.addressed = true;
            if (simclient::SendControl(aol, "say " + line.speaker + " " + line.text, 5000)) {
                addressed.push_back(line);
                quietLines.push_back({elapsed(), line.speaker});
            } else {
                ++result.linesRefused;
            }
        }
        phaseEnd(quiet, result.quiet);
        sample();
    }
    const PhaseStart busy = phaseStart();
    const double busyFrom = busy.at;
    double nextSample = busyFrom + run.sampleEvery, nextMode = busyFrom + run.modeEvery;
    while (elapsed() - busyFrom < run.seconds) {
        const double due = busyFrom + static_cast<double>(k) / run.linesPerSecond;
        const double now = elapsed();
        if (now < due) {
            Sleep(static_cast<DWORD>(std::max(1.0, (due - now) * 1000.0)));
            continue;
        }
        RoomLine line = Line(k++);
        if (line.addressed && !run.addressedLines) {
            line.text = "re " + line.text;
            line.addressed = false;
        }
        if (simclient::SendControl(aol, "say " + detail::Quoted(line.speaker) + " " + line.text, 5000)) {
            if (line.addressed) {
                addressed.push_back(line);
                busyLines.push_back({elapsed(), line.speaker});
            }
        } else {
            ++result.linesRefused;
        }
        if (now >= nextMode) {
            anyCharacter = !anyCharacter;
            simclient::SendControl(aol, "trim " + std::to_string(run.trimChars) +
                                            (anyCharacter ? " chars" : " lines"));
            nextMode += run.modeEvery;
        }
        if (now >= nextSample) {
            sample();
            nextSample += run.sampleEvery;
        }
    }
    result.linesSaid = k;
    result.secondsAway = elapsed();
    phaseEnd(busy, result.busy);
    Sleep(5000);  // the last lines answered, their boxes closed
    sample();
    {
        const auto said = saidTimes.Said();
        detail::Latencies(quietLines, said, result.quiet);
        detail::Latencies(busyLines, said, result.busy);
    }
    stop = true;
    answerer.join();
    result.afkRunningAtEnd = WaitForSingleObject(afk.hProcess, 0) == WAIT_TIMEOUT;

    std::vector<Text> said;
    {
        std::istringstream in(simclient::ReadWholeFile(log));
        std::string line;
        std::size_t n = 0;
        while (std::getline(in, line)) {
            if (line.rfind("said ", 0) != 0) continue;
            if (n++ < saidBeforeAway) continue;
            said.push_back(FromAnsi(detail::FromHex(line.substr(5))));
        }
    }
    // The last notice may still be on its way at the end: one fewer than
    // the timer's periods (none for a run shorter than two of them).
    const auto periods = static_cast<std::size_t>((run.seconds + run.quietSeconds) * 1000.0 / run.timerMs);
    result.outcome = Check(said, boxes, addressed, periods > 0 ? periods - 1 : 0);

    PostMessageA(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(afk.hProcess, 15000) != WAIT_OBJECT_0) TerminateProcess(afk.hProcess, 1);
    if (query) CloseHandle(query);
    CloseHandle(afk.hThread);
    CloseHandle(afk.hProcess);
    if (result.readerRan) {
        TerminateProcess(reader.hProcess, 0);
        WaitForSingleObject(reader.hProcess, 5000);
        CloseHandle(reader.hThread);
        CloseHandle(reader.hProcess);
    }
    simclient::StopAolSim(aol);
    DeleteFileA(log.c_str());
    return result;
}

}  // namespace aol::busyroom
