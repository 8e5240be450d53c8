// The AFK window away for a long time in a busy room (tests/common/
// busy_room.h): some 20 lines a second from six speakers, repeats, near
// misses and addressed lines in mixed case, the view trimmed from the top as
// it grows (past 50,000 characters about half drops off, at any character
// and by whole lines in turns), every message box answered as it comes.
// Prints whether every addressed line got one reply and two boxes and every
// minute notice came once with its number, and what the program holds at
// the start, along the way and at the end, and per thousand lines.
//
// Natively: Form1 on the simulated desktop for 24 hours of virtual time
// (--hours N to change it): Chat1's views and lines held, the windows of the
// program's process, the process handles open, and the resident memory of
// the whole run (which holds the simulated desktop's own records too).
//
// Under Wine (the Windows build): afk.exe beside aolsim.exe for 5 minutes
// of the busy room (--minutes N, for a soak of any length), after half a
// minute of a quiet room (--quiet-seconds N; an addressed line every 2 s,
// nothing else said): afk.exe's working set and private bytes, its kernel
// handles, GDI and user objects, its windows, and the resident memory of
// its Wine process; beside it a plain reader of the same view
// (plain_view_reader.exe: the view's length and its whole text every
// 100 ms, nothing else), and the processor share of both (% of one core,
// of each one's Linux process) in the quiet room, in the busy room and per
// sample; and the reply latency (from a line
// said to its reply said: median, 90th percentile, worst) in each room.
// With --no-addressed the busy room's addressed lines are said with a word
// before them: no reply and no message box, what reading the room costs.
//
// In every form of the client's chat view, one after another, or in the one
// that --view-form names (crlf-between, crlf-after, cr-between, cr-after).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "simclient/fixtures.h"

#ifdef _WIN32
#include "wine/busy_room_wine.h"
#else
#include "sim/busy_room_run.h"
#endif

namespace {

using aol::simclient::ViewForm;

// The forms --view-form names: all four (the default, or "all"), or one;
// none for a name that is no form.
std::vector<ViewForm> Forms(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--view-form") != 0 || std::strcmp(argv[i + 1], "all") == 0) continue;
        if (auto form = aol::simclient::ParseViewForm(argv[i + 1])) return {*form};
        return {};
    }
    return aol::simclient::AllViewForms();
}

double Option(int argc, char** argv, const char* name, double fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atof(argv[i + 1]);
    return fallback;
}

void PrintOutcome(const aol::busyroom::Outcome& o) {
    std::printf("addressed lines %zu, replies %zu, boxes %zu, minute notices %zu: %s\n",
                o.addressed, o.replies, o.boxes, o.minutes,
                o.faults.empty() ? "each line answered once, each notice once" : "FAULTS");
    for (const std::string& f : o.faults) std::printf("  fault: %s\n", f.c_str());
}

#ifdef _WIN32

void PrintPhase(const char* room, const aol::busyroom::PhaseFigures& p) {
    std::printf("%s, %.0f s: processor, afk.exe %.2f %% of one core, the plain reader %.2f %%\n",
                room, p.seconds, p.afkCpuPercent, p.readerCpuPercent);
    std::printf("%s: reply latency over %zu of %zu addressed lines: median %.0f ms, 90th percentile "
                "%.0f ms, worst %.0f ms\n",
                room, p.answered, p.addressed, p.medianMs, p.p90Ms, p.worstMs);
}

int RunForm(ViewForm form, int argc, char** argv) {
    using namespace aol::busyroom;
    WineRun run;
    run.afkExe = aol::simclient::WindowsPath(AOL_AFK_EXE);
    run.aolsimExe = aol::simclient::WindowsPath(AOL_SIMCLIENT_EXE);
    run.readerExe = aol::simclient::WindowsPath(AOL_PLAIN_READER_EXE);
    run.viewForm = form;
    run.seconds = 60 * Option(argc, argv, "--minutes", 5);
    run.quietSeconds = Option(argc, argv, "--quiet-seconds", 30);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-addressed") == 0) run.addressedLines = false;
    run.modeEvery = 60;
    run.sampleEvery = 30;
    run.timerMs = 60000;
    std::printf("afk.exe beside aolsim.exe (view form %s), %.0f s of a quiet room, then %.0f s of a busy "
                "room (%.0f lines a second, trim at %zu characters)\n",
                aol::simclient::ViewFormName(form).c_str(), run.quietSeconds, run.seconds,
                run.linesPerSecond, run.trimChars);
    std::printf("%8s %8s %10s %10s %10s %8s %5s %5s %7s %9s %7s %7s\n", "seconds", "lines", "working KB",
                "private KB", "Linux RSS", "handles", "GDI", "USER", "windows", "Linux fds", "afk %",
                "reader %");
    run.onSample = [](const WineSample& s) {
        std::printf("%8.0f %8llu %10.0f %10.0f %10.0f %8ld %5ld %5ld %7ld %9ld %7.2f %7.2f\n", s.at,
                    static_cast<unsigned long long>(s.lines), s.workingSetKb, s.privateKb,
                    s.linuxRssKb, s.kernelHandles, s.gdiObjects, s.userObjects, s.windows,
                    s.linuxFds, s.afkCpuPercent, s.readerCpuPercent);
        std::fflush(stdout);
    };
    const WineResult r = RunWineBusyRoom(run);
    if (!r.started) {
        std::printf("did not start: %s\n", r.failure.c_str());
        return 1;
    }
    if (!r.readerRan) std::printf("the plain reader did not start\n");
    std::printf("%llu lines said in %.0f s (%llu refused), afk.exe %s at the end\n",
                static_cast<unsigned long long>(r.linesSaid), r.secondsAway,
                static_cast<unsigned long long>(r.linesRefused),
                r.afkRunningAtEnd ? "running" : "GONE");
    PrintOutcome(r.outcome);
    if (run.quietSeconds > 0) PrintPhase("quiet room", r.quiet);
    PrintPhase("busy room", r.busy);
    if (r.samples.size() >= 2 && r.linesSaid > 0) {
        const WineSample& a = r.samples.front();
        const WineSample& b = r.samples.back();
        const double k = static_cast<double>(r.linesSaid) / 1000.0;
        std::printf("per thousand lines: working set %+.1f KB, private %+.1f KB, Linux RSS %+.1f KB, "
                    "handles %+.2f, GDI %+.2f, USER %+.2f, windows %+.2f\n",
                    (b.workingSetKb - a.workingSetKb) / k, (b.privateKb - a.privateKb) / k,
                    (b.linuxRssKb - a.linuxRssKb) / k, (b.kernelHandles - a.kernelHandles) / k,
                    (b.gdiObjects - a.gdiObjects) / k, (b.userObjects - a.userObjects) / k,
                    (b.windows - a.windows) / k);
        // From the first minute of the busy room on (the view full by then).
        for (const WineSample& w : r.samples) {
            if (w.at < r.quiet.seconds + 60 || &w == &b) continue;
            const double kw = static_cast<double>(b.lines - w.lines) / 1000.0;
            if (kw <= 0) break;
            std::printf("per thousand lines from %.0f s on: working set %+.1f KB, private %+.1f KB, "
                        "Linux RSS %+.1f KB, Linux fds %+.2f\n",
                        w.at, (b.workingSetKb - w.workingSetKb) / kw, (b.privateKb - w.privateKb) / kw,
                        (b.linuxRssKb - w.linuxRssKb) / kw,
                        static_cast<double>(b.linuxFds - w.linuxFds) / kw);
            break;
        }
    }
    return r.outcome.faults.empty() && r.afkRunningAtEnd ? 0 : 1;
}

#else

int RunForm(ViewForm form, int argc, char** argv) {
    using namespace aol::busyroom;
    SimRun run;
    run.seconds = 3600 * Option(argc, argv, "--hours", 24);
    // Hourly samples, the trim's mode turned every half hour (more often in
    // a run shorter than that).
    run.sampleEvery = std::min(3600.0, run.seconds);
    run.modeEvery = std::min(1800.0, run.seconds / 2);
    run.viewForm = form;
    std::printf("Form1 on the simulated desktop (view form %s), %g h of virtual time in a busy room (%.0f lines a second, trim at %zu characters)\n",
                aol::simclient::ViewFormName(form).c_str(), run.seconds / 3600, run.linesPerSecond,
                run.trimChars);
    std::printf("%7s %9s %11s %8s %8s %6s %11s %7s\n", "hours", "lines", "resident KB", "windows",
                "handles", "views", "lines held", "queued");
    run.onSample = [](const SimSample& s) {
        std::printf("%7.1f %9llu %11ld %8zu %8d %6zu %11zu %7zu\n", s.at / 3600,
                    static_cast<unsigned long long>(s.lines), s.residentKb, s.windows,
                    s.processHandles, s.viewsHeld, s.linesHeld, s.linesQueued);
        std::fflush(stdout);
    };
    const SimResult r = RunSimBusyRoom(run);
    std::printf("%llu lines said, %d trims of the view, %ld looks, %ld whole reads, %.0f s of processor time\n",
                static_cast<unsigned long long>(r.linesSaid), r.trims, r.looks, r.fullReads, r.wallSeconds);
    PrintOutcome(r.outcome);
    if (r.samples.size() >= 2 && r.linesSaid > 0) {
        const SimSample& a = r.samples.front();
        const SimSample& b = r.samples.back();
        const double k = static_cast<double>(r.linesSaid) / 1000.0;
        std::printf("per thousand lines: resident memory %+.2f KB, windows %+.4f, handles %+.4f, "
                    "lines held %+.4f\n",
                    static_cast<double>(b.residentKb - a.residentKb) / k,
                    (static_cast<double>(b.windows) - static_cast<double>(a.windows)) / k,
                    static_cast<double>(b.processHandles - a.processHandles) / k,
                    (static_cast<double>(b.linesHeld) - static_cast<double>(a.linesHeld)) / k);
        if (r.samples.size() >= 3) {
            // From the first sample after the start (the view full by then).
            const SimSample& w = r.samples[1];
            const double kw = static_cast<double>(b.lines - w.lines) / 1000.0;
            std::printf("per thousand lines after the first sample: resident memory %+.2f KB, "
                        "lines held %+.4f\n",
                        static_cast<double>(b.residentKb - w.residentKb) / kw,
                        (static_cast<double>(b.linesHeld) - static_cast<double>(w.linesHeld)) / kw);
        }
    }
    return r.outcome.faults.empty() ? 0 : 1;
}

#endif

}  // namespace

int main(int argc, char** argv) {
    const std::vector<ViewForm> forms = Forms(argc, argv);
    if (forms.empty()) {
        std::fprintf(stderr, "--view-form takes crlf-between, crlf-after, cr-between, cr-after or all\n");
        return 2;
    }
    int status = 0;
    for (ViewForm form : forms) {
        if (RunForm(form, argc, argv) != 0) status = 1;
        std::printf("\n");
        std::fflush(stdout);
    }
    return status;
}
