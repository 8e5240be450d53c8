// The fault run under Wine: the calls of call_list.cpp, each a run of
// aoldrv.exe, against aolsim.exe as a separate Windows process, with
// afk.exe away in the room beside them all along.
//
//   wine_fault_run.exe [--seed N] [--rounds N] [--hang-rounds N]
//                      [--wait-limit SECONDS] [--driver AOLDRV.EXE] [--verbose]
//
// --driver runs another aoldrv.exe than the one built beside this program
// (the 64-bit build's, which drives the same 32-bit client).
//
// First a clean round: every call against a fresh client, its output
// checked and its time taken. Then --rounds rounds (100) in which aolsim.exe
// is ended (its process terminated) at a random moment, and --hang-rounds
// rounds (20) in which it hangs at a random moment for a random time of up
// to 5 s (the control channel's "hang"). A round starts a fresh aolsim.exe
// and runs a stretch of the calls in order: the moment is a call picked at
// random and a random point of the time it took in the clean round, and the
// stretch runs from that call (or the one before, when it needs it: a room
// link before the wait for the room) to the first call begun after the fault
// (after the hang has passed). The calls before would only meet a client
// that answers, and those after the same client as that one. The picks come from a generator with a fixed seed (--seed),
// so a run can be repeated.
//
// Every call must end within the wait limit (aoldrv's --wait-limit, 2 s)
// plus two seconds plus the pauses it makes by design, and end with aoldrv's
// status 0 (or 2, a bad call; none of the calls is one). afk.exe, started
// once beside the first client and set away, must still be running after
// every round, and at the end, once a client is back, still tell the room
// every "minute" that the member is away and answer a line addressed to the
// member.
//
// Prints one line of figures (rounds, calls, the longest call, failures)
// and each failure; exits 1 when there is any.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "chat/chat_room.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "driver/driver.h"
#include "platform/codepage.h"
#include "platform/win32/win32.h"
#include "simclient/client.h"
#include "simclient/control.h"
#include "wine/child_process.h"
#include "wine_fault/call_list.h"

namespace aol::wine_fault {
namespace {

using wine_tests::WindowsOf;
using wine_tests::WindowsPath;

// aolsim.exe's fixture for every round: the demo's room, with the mailbox
// and the saved mail behind it.
constexpr const char* kFixture = "mailbox";
// afk.exe's minute, shortened so that it talks to the client all along.
constexpr const char* kAfkTimerMs = "1000";
// A call still running this long past its bound is ended by the run.
constexpr double kGiveUpAfter = 20.0;
// The longest hang: long enough for a call that gave up on the client at
// the wait limit of 2 s to wait for it twice more.
constexpr double kLongestHang = 5.0;
// A round runs the script from the call the fault is planned for (or the one
// before, which that call needs) to the first call begun after the fault
// (after the hang passed). The calls before would only meet a client that
// answers, those after the same client as that one.
constexpr int kCallsAfterTheFault = 1;

struct Options {
    unsigned seed = 15;
    int rounds = 100;
    int hangRounds = 20;
    double waitLimit = 2.0;
    std::string driver = AOL_DRIVER_EXE;
    bool verbose = false;
};

double Now() { return plat::MonotonicSeconds(); }

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

// ---- Starting programs --------------------------------------------------------

// One argument quoted for CommandLineToArgvW and the C runtime.
std::string Quote(const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') out.append(2 * backslashes + 1, '\\');
        else out.append(backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');
    return out + "\"";
}

struct DriverRun {
    double began = 0;    // on Now()
    double seconds = 0;  // from the start of the process to its end
    DWORD status = 0;
    bool started = false;
    bool ended = false;  // false: still running at the run's own limit, terminated
    int boxes = 0;       // its own message boxes, answered OK
    std::string out;
};

std::string ReadFileText(HANDLE file) {
    std::string text;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    return text;
}

// Runs aoldrv.exe with the arguments, its output to a file of its own, and
// waits for it to end (at most limit seconds, then ends it). The member
// answers OK to every message box it shows (a listing's "Done", a profile),
// as soon as it is there.
DriverRun RunDriver(const std::string& exe, const std::vector<std::string>& args, double limit,
                    const std::string& outPath, HANDLE began) {
    DriverRun run;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE out = CreateFileA(outPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_TEMPORARY, nullptr);
    HANDLE none = CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inherit, OPEN_EXISTING, 0, nullptr);
    std::string command = Quote(exe);
    for (const std::string& a : args) command += " " + Quote(a);
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = none;
    startup.hStdOutput = out;
    startup.hStdError = none;
    PROCESS_INFORMATION info{};
    run.began = Now();
    if (began) SetEvent(began);
    if (out != INVALID_HANDLE_VALUE &&
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &info)) {
        run.started = true;
        CloseHandle(info.hThread);
        std::vector<HWND> answered;
        DWORD waited = WAIT_TIMEOUT;
        while (waited == WAIT_TIMEOUT && Now() - run.began < limit) {
            waited = WaitForSingleObject(info.hProcess, 20);
            for (HWND box : WindowsOf(info.dwProcessId, "#32770")) {
                if (std::find(answered.begin(), answered.end(), box) != answered.end()) continue;
                answered.push_back(box);
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }
        }
        run.boxes = static_cast<int>(answered.size());
        run.seconds = Now() - run.began;
        if (waited == WAIT_OBJECT_0) {
            run.ended = true;
            GetExitCodeProcess(info.hProcess, &run.status);
        } else {
            TerminateProcess(info.hProcess, 1);
            WaitForSingleObject(info.hProcess, 5000);
        }
        CloseHandle(info.hProcess);
        run.out = ReadFileText(out);
    }
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (none != INVALID_HANDLE_VALUE) CloseHandle(none);
    return run;
}

// ---- aolsim.exe ---------------------------------------------------------------

void EndAolSim(simclient::AolSimProcess& p) {
    if (!p.running()) return;
    TerminateProcess(p.info.hProcess, 1);
    WaitForSingleObject(p.info.hProcess, 10000);
    CloseHandle(p.info.hThread);
    CloseHandle(p.info.hProcess);
    p.info = PROCESS_INFORMATION{};
    p.control = nullptr;
}

// The client's windows the calls' arguments name.
struct Windows {
    Hwnd frame = 0, room = 0, view = 0, entry = 0, list = 0;
};

Windows LookUp() {
    Windows w;
    w.frame = FindFrame();
    w.room = FindChatRoom();
    w.view = FindConversationView(w.room);
    w.entry = FindEntryBox(w.room);
    w.list = FindRoomList(w.room);
    return w;
}

std::string Fill(std::string text, const Windows& w) {
    const std::pair<const char*, Hwnd> names[] = {
        {"{frame}", w.frame}, {"{room}", w.room}, {"{view}", w.view},
        {"{entry}", w.entry}, {"{list}", w.list}};
    for (const auto& [name, window] : names) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, std::strlen(name), std::to_string(window));
    }
    return text;
}

// ---- The fault, from a thread of its own ---------------------------------------

enum class Fault { None, End, Hang };

struct FaultPlan {
    Fault fault = Fault::None;
    std::size_t call = 0;  // it strikes in this call of the list,
    double offset = 0;     // this long after the call began
    double hangFor = 0;    // Hang: how long
    // Filled in by the thread.
    std::atomic<double> struck{-1};  // on Now(); -1: not yet
    std::atomic<bool> delivered{false};
};

struct FaultThread {
    FaultPlan* plan;
    simclient::AolSimProcess* client;
    HANDLE callBegan;  // set when the plan's call begins
    HANDLE roundOver;  // set when the round's calls are done: strike at once
};

DWORD WINAPI StrikeAtTheMoment(void* parameter) {
    auto* t = static_cast<FaultThread*>(parameter);
    HANDLE first[] = {t->callBegan, t->roundOver};
    if (WaitForMultipleObjects(2, first, FALSE, INFINITE) == WAIT_OBJECT_0)
        WaitForSingleObject(t->roundOver, plat::win32::ToMilliseconds(t->plan->offset));
    const double now = Now();
    if (t->plan->fault == Fault::End) {
        t->plan->delivered = TerminateProcess(t->client->info.hProcess, 1) != FALSE;
    } else if (t->plan->fault == Fault::Hang) {
        char command[64];
        std::snprintf(command, sizeof command, "hang %.3f", t->plan->hangFor);
        t->plan->delivered = simclient::SendControlTo(t->client->control, command, 5000);
    }
    t->plan->struck = now;
    return 0;
}

// ---- afk.exe -----------------------------------------------------------------

bool Eventually(const std::function<bool()>& condition, double seconds) {
    const double until = Now() + seconds;
    while (!condition()) {
        if (Now() > until) return condition();
        Sleep(20);
    }
    return true;
}

std::vector<std::string> SaidLines(const std::string& log) {
    std::vector<std::string> said;
    std::istringstream in(simclient::ReadWholeFile(log));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("said ", 0) == 0) said.push_back(line.substr(5));
    return said;
}

bool Said(const std::string& log, const Text& line) {
    const std::string hex = simclient::HexBytes(ToAnsi(line));
    const auto said = SaidLines(log);
    return std::find(said.begin(), said.end(), hex) != said.end();
}

std::string BoxText(HWND box) {
    for (HWND c = FindWindowExA(box, nullptr, "Static", nullptr); c;
         c = FindWindowExA(box, c, "Static", nullptr)) {
        char text[512] = {};
        GetWindowTextA(c, text, sizeof text);
        if (text[0]) return text;
    }
    return std::string();
}

// ---- The run -------------------------------------------------------------------

struct Failure {
    std::string round;  // "clean", "end 12", "hang 3", "afk.exe"
    std::string what;
};

struct Figures {
    int rounds = 0;
    int endRounds = 0, hangRounds = 0;
    int calls = 0;
    int faultsInsideACall = 0;  // the fault struck while a call was running
    double longest = 0;
    std::string longestWhat;
    std::vector<Failure> failures;
};

class Run {
public:
    explicit Run(const Options& options) : options_(options), random_(options.seed) {
        driver_ = WindowsPath(options.driver);
        client_ = WindowsPath(AOL_SIMCLIENT_EXE);
        afk_ = WindowsPath(AOL_AFK_EXE);
        out_ = simclient::FreshLogPath("wine_fault_out");
        // The run's own lookups, while the client is fresh.
        SetClientWaitLimit(5.0);
    }

    int Go() {
        const double began = Now();
        Prepare();
        if (figures_.failures.empty()) {
            for (int r = 1; r <= options_.rounds; ++r) Round(Fault::End, r);
            for (int r = 1; r <= options_.hangRounds; ++r) Round(Fault::Hang, r);
        }
        Finish();
        Report(Now() - began);
        DeleteFileA(out_.c_str());
        return figures_.failures.empty() ? 0 : 1;
    }

private:
    void Fail(const std::string& round, const std::string& what) {
        figures_.failures.push_back({round, what});
    }

    bool StartClient(const std::string& log) {
        std::string args = std::string("--fixture ") + kFixture;
        if (!log.empty()) args += " --log \"" + log + "\"";
        const double began = Now();
        aol_ = simclient::StartAolSim(client_, args);
        if (options_.verbose) std::printf("aolsim.exe up in %s\n", Seconds(Now() - began).c_str());
        return aol_.running();
    }

    // The first client with its log, afk.exe beside it set away, and the
    // clean round.
    void Prepare() {
        firstLog_ = simclient::FreshLogPath("wine_fault_first");
        if (!StartClient(firstLog_)) return Fail("clean", "aolsim.exe did not start");
        if (!afk_process_.Start(afk_, std::string("--timer-ms ") + kAfkTimerMs))
            return Fail("afk.exe", "did not start");
        if (!Eventually(
                [&] {
                    auto found = WindowsOf(afk_process_.ProcessId(), "AfkForm");
                    if (!found.empty()) afkWindow_ = found[0];
                    return afkWindow_ != nullptr;
                },
                20))
            return Fail("afk.exe", "its window did not open");
        if (!Eventually([&] { return Said(firstLog_, LoadBannerLine1()); }, 15))
            return Fail("afk.exe", "did not announce itself in the room");
        HWND on = FindWindowExA(afkWindow_, nullptr, "Button", "afk on");
        if (!on) return Fail("afk.exe", "has no \"afk on\" button");
        PostMessageA(on, BM_CLICK, 0, 0);
        const Text reason = MinuteReasonLine(kText1Start);
        if (!Eventually([&] { return Said(firstLog_, reason); }, 15))
            return Fail("afk.exe", "said no minute notice after \"afk on\"");

        // The clean round: every call does its work, in its time.
        const Windows w = LookUp();
        if (!w.room || !w.list || !w.view || !w.entry) return Fail("clean", "no chat room found");
        const double roundBegan = Now();
        for (const Call& call : Calls()) {
            DriverRun run = Drive(call, w, "clean");
            cleanCalls_.push_back(run.seconds);
            if (options_.verbose)
                std::printf("  %-18s %s, %d boxes: [%s]\n", call.routine,
                            Seconds(run.seconds).c_str(), run.boxes, run.out.c_str());
            if (!run.ended || run.status != driver::kExitOk) continue;  // failed already
            if (call.clean) {
                const std::string expected = Fill(call.clean, w);
                if (run.out != expected)
                    Fail("clean", Label(call) + " printed [" + run.out + "], expected [" +
                                      expected + "]");
            }
        }
        cleanSeconds_ = Now() - roundBegan;
        EndAolSim(aol_);
        DeleteFileA(firstLog_.c_str());
        if (options_.verbose) std::printf("clean round: %s\n", Seconds(cleanSeconds_).c_str());
    }

    std::string Label(const Call& call) const {
        std::string label = call.routine;
        for (const std::string& a : call.args) label += " " + a;
        return label;
    }

    // One call: its time, its status.
    // began, when given, is set as the process starts.
    DriverRun Drive(const Call& call, const Windows& w, const std::string& round,
                    HANDLE began = nullptr) {
        std::vector<std::string> args = {"-e", "--wait-limit", WaitLimitText(), call.routine};
        for (const std::string& a : call.args) args.push_back(Fill(a, w));
        const double bound = options_.waitLimit + 2.0 + call.pauses;
        DriverRun run = RunDriver(driver_, args, bound + kGiveUpAfter, out_, began);
        ++figures_.calls;
        if (run.seconds > figures_.longest) {
            figures_.longest = run.seconds;
            figures_.longestWhat = std::string(call.routine) + ", round " + round;
        }
        if (!run.started) {
            Fail(round, Label(call) + ": aoldrv.exe did not start");
        } else if (!run.ended) {
            Fail(round, Label(call) + ": still running after " + Seconds(run.seconds) +
                            ", ended by the run");
        } else {
            if (run.seconds > bound)
                Fail(round, Label(call) + ": took " + Seconds(run.seconds) + ", bound " +
                                Seconds(bound));
            if (run.status != driver::kExitOk && run.status != driver::kExitBadCall) {
                char status[32];
                std::snprintf(status, sizeof status, "0x%08lX",
                              static_cast<unsigned long>(run.status));
                Fail(round, Label(call) + ": aoldrv.exe ended with status " + status);
            }
        }
        return run;
    }

    std::string WaitLimitText() const {
        char text[32];
        std::snprintf(text, sizeof text, "%g", options_.waitLimit);
        return text;
    }

    void Round(Fault fault, int number) {
        const std::string name = std::string(fault == Fault::End ? "end " : "hang ") +
                                 std::to_string(number);
        ++figures_.rounds;
        (fault == Fault::End ? figures_.endRounds : figures_.hangRounds)++;
        FaultPlan plan;
        plan.fault = fault;
        plan.call = std::uniform_int_distribution<std::size_t>(0, Calls().size() - 1)(random_);
        plan.offset =
            std::uniform_real_distribution<double>(0.0, cleanCalls_[plan.call])(random_);
        plan.hangFor = std::uniform_real_distribution<double>(0.5, kLongestHang)(random_);
        if (!StartClient(std::string())) return Fail(name, "aolsim.exe did not start");
        const Windows w = LookUp();
        if (!w.room) Fail(name, "no chat room found in the fresh client");

        if (options_.verbose)
            std::printf("%s: %s %s into %s%s\n", name.c_str(),
                        fault == Fault::End ? "ended" : "hangs", Seconds(plan.offset).c_str(),
                        Calls()[plan.call].routine,
                        fault == Fault::Hang ? (" for " + Seconds(plan.hangFor)).c_str() : "");
        HANDLE began = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE over = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        FaultThread strike{&plan, &aol_, began, over};
        HANDLE thread = CreateThread(nullptr, 0, StrikeAtTheMoment, &strike, 0, nullptr);
        std::vector<std::pair<double, double>> spans;  // each call's start and end
        int callsAfter = 0;
        const std::size_t first =
            Calls()[plan.call].needsPrevious && plan.call > 0 ? plan.call - 1 : plan.call;
        for (std::size_t i = first; i < Calls().size(); ++i) {
            const Call& call = Calls()[i];
            DriverRun run = Drive(call, w, name, i == plan.call ? began : nullptr);
            spans.emplace_back(run.began, run.began + run.seconds);
            if (options_.verbose)
                std::printf("  %-18s %s\n", call.routine, Seconds(run.seconds).c_str());
            const double struck = plan.struck;
            if (struck >= 0 && run.began >= struck + (fault == Fault::Hang ? plan.hangFor : 0) &&
                ++callsAfter >= kCallsAfterTheFault)
                break;
        }
        SetEvent(over);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        CloseHandle(over);
        CloseHandle(began);
        if (!plan.delivered) Fail(name, "the fault could not be delivered");
        const double struck = plan.struck;
        for (const auto& [from, to] : spans)
            if (struck >= from && struck < to) ++figures_.faultsInsideACall;
        EndAolSim(aol_);
        std::fflush(stdout);
        if (!afk_process_.Running()) {
            if (afkAlive_) Fail("afk.exe", "ended during round " + name);
            afkAlive_ = false;
        }
    }

    // A client back: afk.exe still away, still answering.
    void Finish() {
        if (!afk_process_.Running()) {
            if (afkAlive_) Fail("afk.exe", "not running at the end");
            return;
        }
        if (!WindowsOf(afk_process_.ProcessId(), "#32770").empty())
            Fail("afk.exe", "showed a message box during the rounds");
        const std::string log = simclient::FreshLogPath("wine_fault_last");
        if (!StartClient(log)) return Fail("afk.exe", "the last aolsim.exe did not start");
        const Text reason = MinuteReasonLine(kText1Start);
        if (!Eventually([&] { return Said(log, reason); }, 20))
            Fail("afk.exe", "told the client that came back nothing");
        if (!simclient::SendControl(aol_, "say Bob .JoeSmith are you there?"))
            Fail("afk.exe", "the line to it could not be said");
        else if (!Eventually([&] { return Said(log, RecordedLine(u"Bob")); }, 20))
            Fail("afk.exe", "did not answer the line addressed to the member");
        // Its two boxes (who, what), closed by their OK buttons.
        for (const char* text : {"Bob", ".JoeSmith are you there?"}) {
            HWND box = nullptr;
            Eventually(
                [&] {
                    auto boxes = WindowsOf(afk_process_.ProcessId(), "#32770");
                    box = boxes.empty() ? nullptr : boxes[0];
                    return box != nullptr && BoxText(box) == text;
                },
                10);
            if (!box || BoxText(box) != text) {
                Fail("afk.exe", std::string("did not show the box \"") + text + "\"");
                break;
            }
            PostMessageA(FindWindowExA(box, nullptr, "Button", nullptr), BM_CLICK, 0, 0);
            Eventually([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5);
        }
        PostMessageA(afkWindow_, WM_CLOSE, 0, 0);
        if (!Eventually([&] { return !afk_process_.Running(); }, 15))
            Fail("afk.exe", "did not end when its window was closed");
        if (!Said(log, UnloadBannerLine1())) Fail("afk.exe", "did not say its unload banner");
        afk_process_.Stop();
        simclient::StopAolSim(aol_);
        DeleteFileA(log.c_str());
    }

    void Report(double seconds) {
        std::printf(
            "wine fault run: %d rounds (%d ended, %d hanging), %d calls (%d faults struck inside a "
            "call), longest call %s (%s), %zu failures, %s in all\n",
            figures_.rounds, figures_.endRounds, figures_.hangRounds, figures_.calls,
            figures_.faultsInsideACall, Seconds(figures_.longest).c_str(),
            figures_.longestWhat.c_str(), figures_.failures.size(), Seconds(seconds).c_str());
        for (const Failure& f : figures_.failures)
            std::printf("  FAIL %s: %s\n", f.round.c_str(), f.what.c_str());
        std::fflush(stdout);
    }

    Options options_;
    std::mt19937 random_;
    std::string driver_, client_, afk_, out_, firstLog_;
    simclient::AolSimProcess aol_;
    wine_tests::ChildProcess afk_process_;
    HWND afkWindow_ = nullptr;
    bool afkAlive_ = true;
    double cleanSeconds_ = 0;
    std::vector<double> cleanCalls_;  // each call's time in the clean round
    Figures figures_;
};

bool ParseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--verbose") o->verbose = true;
        else if (a == "--seed" && more) o->seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--rounds" && more) o->rounds = std::atoi(argv[++i]);
        else if (a == "--hang-rounds" && more) o->hangRounds = std::atoi(argv[++i]);
        else if (a == "--wait-limit" && more) o->waitLimit = std::strtod(argv[++i], nullptr);
        else if (a == "--driver" && more) o->driver = argv[++i];
        else return false;
    }
    return o->rounds >= 0 && o->hangRounds >= 0 && o->waitLimit > 0;
}

}  // namespace
}  // namespace aol::wine_fault

int main(int argc, char** argv) {
    aol::wine_fault::Options options;
    if (!aol::wine_fault::ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: wine_fault_run [--seed N] [--rounds N] [--hang-rounds N] "
                     "[--wait-limit SECONDS] [--driver AOLDRV.EXE] [--verbose]\n");
        return 2;
    }
    return aol::wine_fault::Run(options).Go();
}
